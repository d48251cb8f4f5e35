// The layout rules on small records of the tests' own, and the framework records where they are subtle.
#include <gtest/gtest.h>

#include "layouts/flags.h"
#include "layouts/records.h"

namespace {

using namespace tv;

enum Colour { red, green };

// Two records with virtual functions and no base: each starts with its own 2-byte pointer.
struct Left {
    static constexpr auto layout = record(virtualFunctions, {member<uchar>("tag")});
};
struct Right {
    static constexpr auto layout = record(virtualFunctions, {member<int>("count")});
};
struct Both {
    static constexpr auto layout = record(bases<Left, Right>, {member<ushort>("after")});
};

// Three bases: the third starts where the first two end together, not where the second does.
struct Third {
    static constexpr auto layout = record({member<ushort>("z")});
};
struct ThreeBases {
    static constexpr auto layout = record(bases<Left, Right, Third>, {member<uchar>("own")});
};

// The largest record the 16-bit target can hold.
struct Largest {
    static constexpr auto layout = record({member<char[65534]>("text"), member<char>("last")});
};
struct LargestArray {
    static constexpr auto layout =
        record({member<TPoint[16383]>("points"), member<ushort>("count"), member<char>("last")});
};

struct Plain {
    static constexpr auto layout = record({member<int>("first"), member<int>("second")});
};
struct Added {
    static constexpr auto layout = record({member<int>("first"), member<char>("odd"), member<int>("second")});
};
struct Moved {
    static constexpr auto layout = record({member<int>("second"), member<int>("first")});
};
struct WithStatic {
    static constexpr auto layout =
        record({member<int>("first"), staticMember<int>("shared"), member<int>("second")});
};
struct OnPlain {
    static constexpr auto layout = record(bases<Plain>, {member<int>("own")});
};
struct OnAdded {
    static constexpr auto layout = record(bases<Added>, {member<int>("own")});
};
struct Nested {
    static constexpr auto layout = record({member<uchar>("pad"), member<Both>("inner")});
};
// A member declared again in a derived record hides the base's, and a static one hides it too.
struct Hiding {
    static constexpr auto layout = record(bases<Added>, {member<char>("second"), staticMember<int>("odd")});
};
struct OnHiding {
    static constexpr auto layout = record(bases<Hiding>);
};

struct Widths {
    static constexpr auto layout = record({
        member<char>("c"),
        member<uchar>("uc"),
        member<int>("i"),
        member<ushort>("us"),
        member<Colour>("e"),
        member<char*>("p"),
        member<Both**>("pp"),
        member<int[3]>("a"),
        member<uchar>("end"),
    });
};

TEST(LayoutRules, MembersFollowEachOtherWithoutPadding) {
    EXPECT_EQ(offsetOf<Widths>("c"), 0);
    EXPECT_EQ(offsetOf<Widths>("uc"), 1);
    EXPECT_EQ(offsetOf<Widths>("i"), 2);
    EXPECT_EQ(offsetOf<Widths>("us"), 4);
    EXPECT_EQ(offsetOf<Widths>("e"), 6);
    EXPECT_EQ(offsetOf<Widths>("p"), 8);
    EXPECT_EQ(offsetOf<Widths>("pp"), 12);
    EXPECT_EQ(offsetOf<Widths>("a"), 16);
    EXPECT_EQ(offsetOf<Widths>("end"), 22);
    EXPECT_EQ(sizeOf<Widths>, 23);
}

TEST(LayoutRules, AddingOrMovingAMemberMovesWhatFollows) {
    EXPECT_EQ(offsetOf<Plain>("second"), 2);
    EXPECT_EQ(offsetOf<Added>("second"), 3);  // a one-byte member makes what follows odd
    EXPECT_EQ(offsetOf<Moved>("second"), 0);
    EXPECT_EQ(offsetOf<Moved>("first"), 2);
    EXPECT_EQ(offsetOf<OnPlain>("own"), 4);
    EXPECT_EQ(offsetOf<OnAdded>("own"), 5);  // and so does growing a base
}

TEST(LayoutRules, StaticMembersTakeNoSpace) {
    EXPECT_EQ(offsetOf<WithStatic>("second"), 2);
    EXPECT_EQ(sizeOf<WithStatic>, sizeOf<Plain>);
}

TEST(LayoutRules, DerivedMembersHideBaseMembers) {
    EXPECT_EQ(offsetOf<Hiding>("second"), 5);  // its own, after Added's 5 bytes
    EXPECT_EQ(offsetOf<Hiding>("first"), 0);
    EXPECT_EQ(offsetOf<OnHiding>("second"), 5);
    EXPECT_EQ(sizeOf<OnHiding>, 6);
}

TEST(LayoutRules, BasePartsComeFirstInListOrder) {
    EXPECT_EQ(offsetOf<OnPlain>("first"), 0);  // a derived record adds no pointer of its own
    EXPECT_EQ(offsetOf<OnPlain>("second"), 2);
    EXPECT_EQ(offsetOf<Left>("tag"), 2);
    EXPECT_EQ(offsetOf<Both>("tag"), 2);
    EXPECT_EQ(offsetOf<Both>("count"), 5);  // Right's part starts at 3, after its own pointer
    EXPECT_EQ(offsetOf<Both>("after"), 7);
    EXPECT_EQ(sizeOf<Both>, 9);
    EXPECT_EQ(offsetOf<ThreeBases>("z"), 7);  // after Left's 3 bytes and Right's 4
    EXPECT_EQ(offsetOf<ThreeBases>("own"), 9);
    EXPECT_EQ(sizeOf<ThreeBases>, 10);
}

TEST(LayoutRules, ARecordMayTakeAllOfTheTargetsBytes) {
    EXPECT_EQ(offsetOf<Largest>("last"), 65534);
    EXPECT_EQ(sizeOf<Largest>, 65535);
    EXPECT_EQ(offsetOf<LargestArray>("count"), 65532);
    EXPECT_EQ(sizeOf<LargestArray>, 65535);
}

TEST(LayoutRules, PathsAddTheirSteps) {
    EXPECT_EQ(offsetOf<Nested>("inner"), 1);
    EXPECT_EQ(offsetOf<Nested>("inner", "count"), 6);
    EXPECT_EQ(offsetOf<Nested>("inner", "after"), 8);
    EXPECT_EQ(sizeOf<Nested>, 10);
}

// Offsets of the framework's records that no equate publishes but that the published ones rest on.
TEST(FrameworkRecords, OddOffsetsAndSecondVtablePointer) {
    EXPECT_EQ(offsetOf<TScroller>("drawFlag"), 35);
    EXPECT_EQ(offsetOf<TScroller>("limit"), 45);
    EXPECT_EQ(offsetOf<TGroup>("endState"), 53);
    EXPECT_EQ(offsetOf<TTextDevice>("alloc_"), 51);  // streambuf's part at 49 starts with its pointer
    EXPECT_EQ(offsetOf<TTextDevice>("egptr_"), 83);
    EXPECT_EQ(offsetOf<TEditor>("keyState"), 92);
    EXPECT_EQ(offsetOf<TTerminal>("delta", "y"), 32);
    EXPECT_EQ(sizeOf<TDrawBuffer>, 2 * maxViewWidth);
}

TEST(FrameworkRecords, InheritedMembersKeepTheirOffsets) {
    EXPECT_EQ(offsetOf<TFrame>("size", "x"), offsetOf<TView>("size", "x"));
    EXPECT_EQ(offsetOf<TFrame>("owner"), offsetOf<TView>("owner"));
    EXPECT_EQ(offsetOf<TTerminal>("owner"), 26);
    EXPECT_EQ(offsetOf<TGroup>("clip", "b", "y"), 44);
}

TEST(Flags, DistinctSingleBits) {
    EXPECT_TRUE(distinctSingleBits({0x0001, 0x0002, 0x8000}));
    EXPECT_FALSE(distinctSingleBits({0x0001, 0x0001}));
    EXPECT_FALSE(distinctSingleBits({0x0300}));
    EXPECT_FALSE(distinctSingleBits({0x0000}));
}

}  // namespace
