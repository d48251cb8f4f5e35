// The layout rules on small records of the tests' own, and the framework records where they are subtle;
// the lookups and the nearest names that the mistakes rest on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "layouts/flags.h"
#include "layouts/records.h"

namespace {

using namespace layouts;

enum Colour { red, green };

// Two records with virtual functions and no base: each starts with its own 2-byte pointer.
struct Left {
    static constexpr auto layout = record("Left", virtualFunctions, {member<uchar>("tag")});
};
struct Right {
    static constexpr auto layout = record("Right", virtualFunctions, {member<int>("count")});
};
struct Both {
    static constexpr auto layout = record("Both", bases<Left, Right>, {member<ushort>("after")});
};

// Three bases: the third starts where the first two end together, not where the second does.
struct Third {
    static constexpr auto layout = record("Third", {member<ushort>("z")});
};
struct ThreeBases {
    static constexpr auto layout = record("ThreeBases", bases<Left, Right, Third>, {member<uchar>("own")});
};

// The largest record the 16-bit target can hold.
struct Largest {
    static constexpr auto layout = record("Largest", {member<char[65534]>("text"), member<char>("last")});
};
struct LargestArray {
    static constexpr auto layout = record(
        "LargestArray", {member<TPoint[16383]>("points"), member<ushort>("count"), member<char>("last")});
};

struct Plain {
    static constexpr auto layout = record("Plain", {member<int>("first"), member<int>("second")});
};
struct Added {
    static constexpr auto layout =
        record("Added", {member<int>("first"), member<char>("odd"), member<int>("second")});
};
struct Moved {
    static constexpr auto layout = record("Moved", {member<int>("second"), member<int>("first")});
};
struct WithStatic {
    static constexpr auto layout =
        record("WithStatic", {member<int>("first"), staticMember<int>("shared"), member<int>("second")});
};
struct OnPlain {
    static constexpr auto layout = record("OnPlain", bases<Plain>, {member<int>("own")});
};
struct OnAdded {
    static constexpr auto layout = record("OnAdded", bases<Added>, {member<int>("own")});
};
struct Nested {
    static constexpr auto layout = record("Nested", {member<uchar>("pad"), member<Both>("inner")});
};
// A member declared again in a derived record hides the base's, and a static one hides it too.
struct Hiding {
    static constexpr auto layout =
        record("Hiding", bases<Added>, {member<char>("second"), staticMember<int>("odd")});
};
struct OnHiding {
    static constexpr auto layout = record("OnHiding", bases<Hiding>);
};

// x is ambiguous in Again, and stays so one base further down.
struct Again {
    static constexpr auto layout = record("Again", bases<TPoint, TPoint>);
};
struct OnAgain {
    static constexpr auto layout = record("OnAgain", bases<Again>, {member<int>("own")});
};

struct Widths {
    static constexpr auto layout = record("Widths", {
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

// The scalars whose widths on the 16-bit target are not those of the host.
struct Scalars {
    static constexpr auto layout = record("Scalars", {
                                                         member<signed char>("sc"),
                                                         member<short>("s"),
                                                         member<unsigned>("u"),
                                                         member<long>("l"),
                                                         member<unsigned long>("ul"),
                                                         member<float>("f"),
                                                         member<double>("d"),
                                                         member<long double>("ld"),
                                                         member<long double[2]>("lds"),
                                                         member<uchar>("end"),
                                                     });
};

// A row of the tables below: what is laid out, its value by the layout rules, and the one expected.
struct LaidOut {
    const char* what;
    std::uint32_t value;
    std::uint32_t expected;
};
// clang-format off
#define OFFSET_OF(R, ...) #R ": " #__VA_ARGS__, offsetOf<R>(__VA_ARGS__)
#define SIZE_OF(R) "sizeOf<" #R ">", sizeOf<R>
// clang-format on

void expectLaidOut(std::span<const LaidOut> rows) {
    for (const LaidOut& row : rows) {
        EXPECT_EQ(row.value, row.expected) << row.what;
    }
}

const LaidOut byTheRules[] = {
    // Members follow each other without padding, at the target's widths.
    {OFFSET_OF(Widths, "c"), 0},
    {OFFSET_OF(Widths, "uc"), 1},
    {OFFSET_OF(Widths, "i"), 2},
    {OFFSET_OF(Widths, "us"), 4},
    {OFFSET_OF(Widths, "e"), 6},
    {OFFSET_OF(Widths, "p"), 8},
    {OFFSET_OF(Widths, "pp"), 12},
    {OFFSET_OF(Widths, "a"), 16},
    {OFFSET_OF(Widths, "end"), 22},
    {SIZE_OF(Widths), 23},
    // The scalars whose widths on the target are not those of the host's.
    {OFFSET_OF(Scalars, "s"), 1},
    {OFFSET_OF(Scalars, "u"), 3},
    {OFFSET_OF(Scalars, "l"), 5},
    {OFFSET_OF(Scalars, "ul"), 9},
    {OFFSET_OF(Scalars, "f"), 13},
    {OFFSET_OF(Scalars, "d"), 17},
    {OFFSET_OF(Scalars, "ld"), 25},
    {OFFSET_OF(Scalars, "lds"), 35},
    {OFFSET_OF(Scalars, "end"), 55},
    {SIZE_OF(Scalars), 56},
    // Adding or moving a member moves what follows; a one-byte member makes it odd.
    {OFFSET_OF(Plain, "second"), 2},
    {OFFSET_OF(Added, "second"), 3},
    {OFFSET_OF(Moved, "second"), 0},
    {OFFSET_OF(Moved, "first"), 2},
    {OFFSET_OF(OnPlain, "own"), 4},
    {OFFSET_OF(OnAdded, "own"), 5},  // and so does growing a base
    // Static members take no space.
    {OFFSET_OF(WithStatic, "second"), 2},
    {SIZE_OF(WithStatic), sizeOf<Plain>},
    // A derived record's own members hide its bases'.
    {OFFSET_OF(Hiding, "second"), 5},  // its own, after Added's 5 bytes
    {OFFSET_OF(Hiding, "first"), 0},
    {OFFSET_OF(OnHiding, "second"), 5},
    {SIZE_OF(OnHiding), 6},
    // Base parts come first, in list order; a derived record adds no pointer of its own.
    {OFFSET_OF(OnPlain, "first"), 0},
    {OFFSET_OF(OnPlain, "second"), 2},
    {OFFSET_OF(Left, "tag"), 2},
    {OFFSET_OF(Both, "tag"), 2},
    {OFFSET_OF(Both, "count"), 5},  // Right's part starts at 3, after its own pointer
    {OFFSET_OF(Both, "after"), 7},
    {SIZE_OF(Both), 9},
    {OFFSET_OF(ThreeBases, "z"), 7},  // after Left's 3 bytes and Right's 4
    {OFFSET_OF(ThreeBases, "own"), 9},
    {SIZE_OF(ThreeBases), 10},
    // A record may take all of the target's bytes.
    {OFFSET_OF(Largest, "last"), 65534},
    {SIZE_OF(Largest), 65535},
    {OFFSET_OF(LargestArray, "count"), 65532},
    {SIZE_OF(LargestArray), 65535},
    // A path adds its steps.
    {OFFSET_OF(Nested, "inner"), 1},
    {OFFSET_OF(Nested, "inner", "count"), 6},
    {OFFSET_OF(Nested, "inner", "after"), 8},
    {SIZE_OF(Nested), 10},
};

TEST(LayoutRules, OffsetsAndSizes) {
    expectLaidOut(byTheRules);
}

// Offsets of the framework's records that no equate publishes but that the published ones rest on.
const LaidOut frameworkRecords[] = {
    {OFFSET_OF(TScroller, "drawFlag"), 35},
    {OFFSET_OF(TScroller, "limit"), 45},
    {OFFSET_OF(TGroup, "endState"), 53},
    {OFFSET_OF(TTextDevice, "alloc_"), 51},  // streambuf's part at 49 starts with its pointer
    {OFFSET_OF(TTextDevice, "egptr_"), 83},
    {OFFSET_OF(TEditor, "keyState"), 92},
    {OFFSET_OF(TTerminal, "delta", "y"), 32},
    {SIZE_OF(TDrawBuffer), 2 * maxViewWidth},
    // Inherited members keep their offsets.
    {OFFSET_OF(TFrame, "size", "x"), offsetOf<TView>("size", "x")},
    {OFFSET_OF(TFrame, "owner"), offsetOf<TView>("owner")},
    {OFFSET_OF(TTerminal, "owner"), 26},
    {OFFSET_OF(TGroup, "clip", "b", "y"), 44},
};

TEST(FrameworkRecords, OffsetsThePublishedOnesRestOn) {
    expectLaidOut(frameworkRecords);
}

TEST(LayoutRules, ArrayWidthsStopJustPastTheTarget) {
    struct Case {
        Size n;
        std::uint32_t element;
        std::uint32_t width;
    };
    // Each product past the target is tooWide, also where it wraps in a 32- or 64-bit Size.
    const Case cases[] = {
        {16383, 4, 65532},
        {65535, 1, 65535},
        {1, 65535, 65535},
        {65536, 1, tooWide},
        {1, 65536, tooWide},
        {65536, 65536, tooWide},           // 2^32: 0 in a 32-bit Size
        {2, 1U << 31U, tooWide},           // 2^32 again, from an element past the target
        {~Size{0} / 16 + 1, 16, tooWide},  // 2^64 or 2^32: 0 in either Size
        {3, noRuleWidth, noRuleWidth},     // an element without a rule, already reported
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arrayWidth(c.n, c.element), c.width) << c.n << " of " << c.element;
    }
}

TEST(Lookups, OwnMembersHideBasesAndTwoBasesAreAmbiguous) {
    struct Case {
        const RecordView* record;
        const char* name;
        int count;
        std::uint32_t offset;
    };
    const Case cases[] = {
        {&viewOf<Hiding>, "second", 1, 5},      // its own, not Added's at 3
        {&viewOf<OnHiding>, "second", 1, 5},    // the same one base down
        {&viewOf<ThreeBases>, "z", 1, 7},       // in the third base
        {&viewOf<TTerminal>, "alloc_", 1, 51},  // in the second base two bases down
        {&viewOf<Again>, "x", 2, 0},
        {&viewOf<OnAgain>, "x", 2, 0},  // two bases that both declare x, one base down
        {&viewOf<Plain>, "third", 0, 0},
    };
    for (const Case& c : cases) {
        const Found found = lookUp(*c.record, c.name, keyOf(c.name));
        EXPECT_EQ(found.count, c.count) << c.record->name << " " << c.name;
        if (c.count == 1) {
            EXPECT_EQ(found.offset, c.offset) << c.record->name << " " << c.name;
        }
    }
}

// Worked out as a build works them out, where reading past the distance row stops the compile.
struct Distance {
    const char* name;
    const char* other;
    Size edits;
};
constexpr const char* longName =
    "aNameLongerThanTheSixtyThreeLettersThatTheDistanceLooksAtSoFarXYZ_0123456789";
constexpr const char* sameStart =
    "aNameLongerThanTheSixtyThreeLettersThatTheDistanceLooksAtSoFarXYZ_9876543210";
constexpr Distance distances[] = {
    {"lockFlag", "lockFlag", 0},
    {"lockflag", "lockFlag", 1},
    {"llockFlag", "lockFlag", 1},
    {"ockFlag", "lockFlag", 1},
    {"lockFlg", "lockFlag", 1},
    {"abc", "", 3},
    {"", "abc", 3},
    {"cursorPtr", "curPtr", 3},
    {longName, sameStart, 0},
};
constexpr Size distanceCount = sizeof distances / sizeof distances[0];
struct Distances {
    Size edits[distanceCount];
};
constexpr Distances distancesFound = [] {
    Distances found{};
    for (Size i = 0; i < distanceCount; ++i) {
        found.edits[i] = editDistance(distances[i].name, distances[i].other);
    }
    return found;
}();

TEST(Mistakes, EditDistances) {
    for (Size i = 0; i < distanceCount; ++i) {
        EXPECT_EQ(distancesFound.edits[i], distances[i].edits)
            << distances[i].name << " -> " << distances[i].other;
    }
}

// The nearest name through the search itself, in every slot and every base; "" when there is none.
struct Nearest {
    const RecordView* record;
    const char* misspelt;
    const char* nearest;
};
constexpr Nearest nearestCases[] = {
    {&viewOf<TScroller>, "drawflag", "drawFlag"},  // in TScroller's last slot
    {&viewOf<TGroup>, "x", "next"},                // a name, though free slots are nearer to "x"
    {&viewOf<TFrame>, "ownr", "owner"},            // in its base
    {&viewOf<TTerminal>, "egptr", "egptr_"},       // in the second base two bases down
    {&viewOf<TRect>, "by", "b"},                   // not its first slot
    {&viewOf<TObject>, "x", ""},
};
constexpr Size nearestCount = sizeof nearestCases / sizeof nearestCases[0];
struct NearestNames {
    const char* names[nearestCount];
};
consteval NearestNames findNearestNames() {
    NearestNames found{};
    for (Size i = 0; i < nearestCount; ++i) {
        found.names[i] = nearestName(*nearestCases[i].record, nearestCases[i].misspelt);
    }
    return found;
}
constexpr NearestNames nearestFound = findNearestNames();

TEST(Mistakes, NearestNames) {
    for (Size i = 0; i < nearestCount; ++i) {
        EXPECT_STREQ(nearestFound.names[i], nearestCases[i].nearest)
            << nearestCases[i].record->name << " " << nearestCases[i].misspelt;
    }
}

// A mistake names the record it was found in by the name its declaration gives, which must be
// the record's own.
TEST(FrameworkRecords, EachIsNamedAsItIsDeclared) {
    const std::ifstream file(RECORDS_SOURCE);
    ASSERT_TRUE(file) << RECORDS_SOURCE;
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const std::regex declaration(
        R"re(struct (\w+) \{\s*((enum|static constexpr bool) [^;]*;[^\n]*\s*)*static constexpr auto layout =\s*record\("(\w*)")re");
    std::size_t records = 0;
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
        EXPECT_EQ((*it)[4].str(), (*it)[1].str());
        ++records;
    }
    std::size_t layouts = 0;
    for (std::size_t at = source.find("auto layout ="); at != std::string::npos;
         at = source.find("auto layout =", at + 1)) {
        ++layouts;
    }
    EXPECT_EQ(records, layouts);
    EXPECT_GT(records, 10U);
}

// Which flag the check names, and the one whose bit it repeats (3: none).
TEST(Flags, EachIsABitOfItsOwnInItsWord) {
    struct Case {
        Flag flags[3];
        Size flag;
        Size other;
    };
    const Case cases[] = {
        {{{"sfA", 0x0001, 1}, {"sfB", 0x0002, 2}, {"sfC", 0x8000, 3}}, 3, 3},
        {{{"sfA", 0x0008, 1}, {"ofA", 0x0008, 2}, {"ofB", 0x0010, 3}}, 3, 3},  // the same bit of two words
        {{{"sfA", 0x0001, 1}, {"smA", 0x0001, 2}, {"smB", 0x0002, 3}}, 3, 3},  // words of one first letter
        {{{"ofA", 0x0100, 1}, {"ofB", 0x0200, 2}, {"ofAB", 0x0300, 3}},
         3,
         3},  // made of two flags of its word
        {{{"sfA", 0x0001, 1}, {"sfB", 0x0002, 2}, {"sfC", 0x0002, 3}}, 2, 1},
        {{{"ofA", 0x0100, 1}, {"sfB", 0x0200, 2}, {"ofAB", 0x0300, 3}}, 2, 3},  // a bit of another word
        {{{"ofA", 0x0100, 1}, {"ofAB", 0x0300, 2}, {"ofB", 0x0200, 3}}, 3, 3},  // whatever the order
        {{{"sfA", 0x0001, 1}, {"sfB", 0x0000, 2}, {"sfC", 0x0004, 3}}, 1, 3},
    };
    for (const Case& c : cases) {
        const BitMistake mistake = firstBitMistake(c.flags);
        EXPECT_EQ(mistake.flag, c.flag)
            << c.flags[0].name << ", " << c.flags[1].name << ", " << c.flags[2].name;
        EXPECT_EQ(mistake.other, c.other)
            << c.flags[0].name << ", " << c.flags[1].name << ", " << c.flags[2].name;
    }
}

std::vector<std::string> linesOf(const char* path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The list holds each flag of layouts/flag_list.h, at the line that declares it.
TEST(Flags, AreListedWithTheirLines) {
    const std::vector<std::string> lines = linesOf(FLAG_LIST_SOURCE);
    const auto declared = std::ranges::count_if(
        lines, [](const std::string& line) { return line.starts_with("GEN_EQUATES_FLAG("); });
    EXPECT_EQ(std::ssize(allFlags), declared);
    for (const Flag& flag : allFlags) {
        const std::string declaration = "GEN_EQUATES_FLAG(" + std::string(flag.name) + ", ";
        EXPECT_TRUE(flag.line <= lines.size() && lines[flag.line - 1].starts_with(declaration))
            << flag.name << " at line " << flag.line;
    }
    EXPECT_EQ(ofCentered, ofCenterX | ofCenterY);
}

}  // namespace
