// The layout rules on small records of the tests' own, and the framework records where they are subtle.
#include <gtest/gtest.h>

#include "layouts/flags.h"
#include "layouts/records.h"

namespace {

using namespace tv;

enum Colour { red, green };

// Two records with virtual functions and no base: each starts with its own 2-byte pointer.
struct Left : Record<Bases<>, VirtualFunctions, Member<"tag", uchar>> {};
struct Right : Record<Bases<>, VirtualFunctions, Member<"count", int>> {};
struct Both : Record<Bases<Left, Right>, Member<"after", ushort>> {};

struct Plain : Record<Bases<>, Member<"first", int>, Member<"second", int>> {};
struct Added : Record<Bases<>, Member<"first", int>, Member<"odd", char>, Member<"second", int>> {};
struct Moved : Record<Bases<>, Member<"second", int>, Member<"first", int>> {};
struct WithStatic : Record<Bases<>, Member<"first", int>, Static<"shared", int>, Member<"second", int>> {};
struct OnPlain : Record<Bases<Plain>, VirtualFunctions, Member<"own", int>> {};
struct OnAdded : Record<Bases<Added>, Member<"own", int>> {};
struct Nested : Record<Bases<>, Member<"pad", uchar>, Member<"inner", Both>> {};

struct Widths : Record<Bases<>, Member<"c", char>, Member<"uc", uchar>, Member<"i", int>,
                       Member<"us", ushort>, Member<"e", Colour>, Member<"p", char*>, Member<"pp", Both**>,
                       Member<"a", int[3]>, Member<"end", uchar>> {};

TEST(LayoutRules, MembersFollowEachOtherWithoutPadding) {
    EXPECT_EQ((offsetOf<Widths, "c">), 0);
    EXPECT_EQ((offsetOf<Widths, "uc">), 1);
    EXPECT_EQ((offsetOf<Widths, "i">), 2);
    EXPECT_EQ((offsetOf<Widths, "us">), 4);
    EXPECT_EQ((offsetOf<Widths, "e">), 6);
    EXPECT_EQ((offsetOf<Widths, "p">), 8);
    EXPECT_EQ((offsetOf<Widths, "pp">), 12);
    EXPECT_EQ((offsetOf<Widths, "a">), 16);
    EXPECT_EQ((offsetOf<Widths, "end">), 22);
    EXPECT_EQ(sizeOf<Widths>, 23);
}

TEST(LayoutRules, AddingOrMovingAMemberMovesWhatFollows) {
    EXPECT_EQ((offsetOf<Plain, "second">), 2);
    EXPECT_EQ((offsetOf<Added, "second">), 3);  // a one-byte member makes what follows odd
    EXPECT_EQ((offsetOf<Moved, "second">), 0);
    EXPECT_EQ((offsetOf<Moved, "first">), 2);
    EXPECT_EQ((offsetOf<OnPlain, "own">), 4);
    EXPECT_EQ((offsetOf<OnAdded, "own">), 5);  // and so does growing a base
}

TEST(LayoutRules, StaticMembersTakeNoSpace) {
    EXPECT_EQ((offsetOf<WithStatic, "second">), 2);
    EXPECT_EQ(sizeOf<WithStatic>, sizeOf<Plain>);
}

TEST(LayoutRules, BasePartsComeFirstInListOrder) {
    EXPECT_EQ((offsetOf<OnPlain, "first">), 0);  // a derived record adds no pointer of its own
    EXPECT_EQ((offsetOf<OnPlain, "second">), 2);
    EXPECT_EQ((offsetOf<Left, "tag">), 2);
    EXPECT_EQ((offsetOf<Both, "tag">), 2);
    EXPECT_EQ((offsetOf<Both, "count">), 5);  // Right's part starts at 3, after its own pointer
    EXPECT_EQ((offsetOf<Both, "after">), 7);
    EXPECT_EQ(sizeOf<Both>, 9);
}

TEST(LayoutRules, PathsAddTheirSteps) {
    EXPECT_EQ((offsetOf<Nested, "inner">), 1);
    EXPECT_EQ((offsetOf<Nested, "inner", "count">), 6);
    EXPECT_EQ((offsetOf<Nested, "inner", "after">), 8);
    EXPECT_EQ(sizeOf<Nested>, 10);
}

// Offsets of the framework's records that no equate publishes but that the published ones rest on.
TEST(FrameworkRecords, OddOffsetsAndSecondVtablePointer) {
    EXPECT_EQ((offsetOf<TScroller, "drawFlag">), 35);
    EXPECT_EQ((offsetOf<TScroller, "limit">), 45);
    EXPECT_EQ((offsetOf<TGroup, "endState">), 53);
    EXPECT_EQ((offsetOf<TTextDevice, "alloc_">), 51);  // streambuf's part at 49 starts with its pointer
    EXPECT_EQ((offsetOf<TTextDevice, "egptr_">), 83);
    EXPECT_EQ((offsetOf<TEditor, "keyState">), 92);
    EXPECT_EQ((offsetOf<TTerminal, "delta", "y">), 32);
    EXPECT_EQ(sizeOf<TDrawBuffer>, 2 * maxViewWidth);
}

TEST(FrameworkRecords, InheritedMembersKeepTheirOffsets) {
    EXPECT_EQ((offsetOf<TFrame, "size", "x">), (offsetOf<TView, "size", "x">));
    EXPECT_EQ((offsetOf<TFrame, "owner">), (offsetOf<TView, "owner">));
    EXPECT_EQ((offsetOf<TTerminal, "owner">), 26);
    EXPECT_EQ((offsetOf<TGroup, "clip", "b", "y">), 44);
}

TEST(Flags, DistinctSingleBits) {
    EXPECT_TRUE(distinctSingleBits({0x0001, 0x0002, 0x8000}));
    EXPECT_FALSE(distinctSingleBits({0x0001, 0x0001}));
    EXPECT_FALSE(distinctSingleBits({0x0300}));
    EXPECT_FALSE(distinctSingleBits({0x0000}));
}

}  // namespace
