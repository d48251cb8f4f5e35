// The header check's comparison on headers made by hand, and the declarations it compares them
// with: gen-equates' own, at the lines of records.h that declare them.
#include "checker/compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checker/declarations.h"
#include "layouts/flags.h"

namespace {

using checker::DeclaredRecord;
using checker::Difference;
using checker::Headers;
using checker::Member;
using checker::Place;

// A root with a virtual-table pointer, a record derived from it, and one declared in part, each
// as if records.h declared it at the lines given.
struct Root {
    // The last number in each call is the line in records.h: 21 for count, 20 for the record
    // itself. The expected messages quote these, as in "records.h:20 declares it with
    // virtualFunctions".
    static constexpr auto layout =
        layouts::record("Root", layouts::virtualFunctions, {layouts::member<int>("count", 21)}, 20);
};
// The static stands between two data members, so the cases can turn either sort into the other and
// insert members in between.
struct Leaf {
    static constexpr auto layout =
        layouts::record("Leaf", layouts::bases<Root>,
                        {layouts::member<layouts::uchar>("tag", 31), layouts::staticMember<int>("shared", 32),
                         layouts::member<int>("last", 33)},
                        30);
};
// With firstMembersOnly set, the declared members need only be the first ones. The headers from
// agreeing() give Part a second member, more, and that is no difference.
struct Part {
    // cppcheck-suppress unusedStructMember ; read by checker::declarationOf
    static constexpr bool firstMembersOnly = true;
    static constexpr auto layout = layouts::record("Part", {layouts::member<int>("first", 41)}, 40);
};
// The order matters: agreeing() and the cases reach Root, Leaf and Part as 0, 1 and 2. The headers
// hold pointers into this array, which lives as long as the program. It is defined ahead of
// declarations, which is built from it.
const DeclaredRecord records[] = {checker::declarationOf<Root>(), checker::declarationOf<Leaf>(),
                                  checker::declarationOf<Part>()};
const layouts::Flag flags[] = {{"sfOne", 0x0001, 7}};
const checker::Declarations declarations{records, flags, "records.h", "flag_list.h"};

// The 5 is the same everywhere and never shows in an expected message, since said() prints only
// file and line.
Place at(unsigned line) {
    return {"fw.h", line, 5};
}
// The type's name is "int" at any width. Leaf's tag is declared uchar and still agrees as
// data("tag", 1, 11), so here the width decides and not the name.
Member data(const char* name, std::uint32_t width, unsigned line) {
    return {name, "int", width, nullptr, false, at(line), {}};
}
// The width is left empty, and the type's text is what the message then quotes: "declares tag as a
// bit-field of uchar". With an empty name, the message places the member by the one before it.
Member without(const char* name, const char* type, unsigned line) {
    return {name, type, {}, nullptr, false, at(line), {}};
}
// A static has no width either, but being marked static it is not reported for that.
Member shared(const char* name, unsigned line) {
    return {name, "int", {}, nullptr, true, at(line), {}};
}

// The headers as they agree with the declarations above; each case changes them.
Headers agreeing() {
    // Built afresh on each call, so a case can change its headers without touching the next one's.
    Headers headers;
    // After the pointer and place come the alignment, bases, data and static members, the name and
    // place of a virtual function, and whether the bases have virtual functions. Only Leaf has
    // true there, because its base Root has draw.
    headers.records = {
        {&records[0], at(1), 1, {}, {data("count", 2, 3)}, "draw", at(2), false},
        {&records[1],
         at(10),
         1,
         {{"Root", false, at(10)}},
         {data("tag", 1, 11), shared("shared", 12), data("last", 2, 13)},
         "",
         {},
         true},
        {&records[2], at(20), 1, {}, {data("first", 2, 21), data("more", 2, 22)}, "", {}, false},
    };
    headers.flags = {{true, 0x0001, at(30)}};
    return headers;
}

// Gives each difference as "fw.h:11: Leaf declares ...". The tests compare whole lists, so an
// extra, missing or reordered difference fails as well as a wrong word.
std::vector<std::string> said(const std::vector<Difference>& differences) {
    std::vector<std::string> lines;
    std::ranges::transform(differences, std::back_inserter(lines), [](const Difference& difference) {
        return difference.place.file + ":" + std::to_string(difference.place.line) + ": " + difference.says;
    });
    return lines;
}

// The starting point of the cases below: each makes its change to these headers, so a difference
// found here would turn up in their results too.
TEST(Comparison, AgreeingHeadersHaveNoDifference) {
    EXPECT_EQ(said(checker::compare(agreeing(), declarations)), std::vector<std::string>{});
}

// Each change to the agreeing headers, and what the comparison says of it.
TEST(Comparison, WhatTheLayoutRulesCannotExpressIsADifference) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing and work only on the
        // headers passed in.
        void (*change)(Headers&);
        // An empty list means that the change must go unreported.
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"a static that records.h does not list",
         [](Headers& h) {
             // Goes in at index 1, between tag and shared. An unlisted static takes no space, so
             // the members after it still line up.
             h.records[1].members.insert(h.records[1].members.begin() + 1, shared("helpBase", 14));
         },
         {}},
        {"a static that records.h lists as data",
         [](Headers& h) { h.records[1].members[0].isStatic = true; },
         {"fw.h:11: Leaf declares tag static; records.h:31 declares it as a data member (1 byte)"}},
        {"data that records.h lists as static",
         [](Headers& h) { h.records[1].members[1] = data("shared", 2, 12); },
         {"fw.h:12: Leaf declares shared as a data member (2 bytes); records.h:32 declares it static"}},
        {"an anonymous union, which names no member to line up",
         [](Headers& h) {
             // Placed right after tag, which is why the message says "after tag". Its line, 14, is
             // the union's own.
             h.records[1].members.insert(h.records[1].members.begin() + 1,
                                         without("", "an anonymous union", 14));
         },
         {"fw.h:14: Leaf declares an anonymous union after tag, which no layout rule covers"}},
        {"a member without a rule, never as wide as its type",
         [](Headers& h) { h.records[1].members[0] = without("tag", "a bit-field of uchar", 11); },
         {"fw.h:11: Leaf declares tag as a bit-field of uchar, which no layout rule covers"}},
        {"a virtual base",
         [](Headers& h) { h.records[1].bases[0].isVirtual = true; },
         {"fw.h:10: Leaf derives from Root as a virtual base, which no layout rule covers"}},
        {"a record aligned to more than a byte",
         [](Headers& h) { h.records[0].alignment = 2; },
         {"fw.h:1: Root is aligned to 2 bytes by #pragma pack or an alignment attribute; the target packs "
          "every record to the byte"}},
        {"the first virtual function of a derived record's chain",
         [](Headers& h) {
             h.records[1].virtualFunction = "print";
             h.records[1].virtualPlace = at(15);
             h.records[1].basesHaveVirtualFunctions = false;
         },
         {"fw.h:15: Leaf declares a virtual member function, print, where its bases declare none, so it has "
          "a virtual-table pointer of its own, which no layout rule covers"}},
        {"a virtual function of a derived record whose bases have one",
         [](Headers& h) {
             // The same function as in the case before, but the flag stays true: Leaf shares its
             // base's virtual-table pointer and the layout does not change.
             h.records[1].virtualFunction = "print";
             h.records[1].virtualPlace = at(15);
         },
         {}},
        {"a root without virtual functions",
         [](Headers& h) { h.records[0].virtualFunction.clear(); },
         {"fw.h:1: Root declares no virtual member function, so it has no virtual-table pointer; "
          "records.h:20 declares it with virtualFunctions"}},
        {"a member past those of a record declared in part",
         [](Headers& h) { h.records[2].members.push_back(without("", "an anonymous struct", 23)); },
         {}},
        {"a member added last",
         [](Headers& h) { h.records[1].members.push_back(data("more", 2, 14)); },
         {"fw.h:14: Leaf declares more (2 bytes) after last; records.h:33 declares nothing after last"}},
        {"a record that the headers do not define",
         [](Headers& h) { h.records.erase(h.records.begin() + 2); },
         {"records.h:40: the headers define no class or struct Part"}},
        {"a flag of another value",
         [](Headers& h) { h.flags[0].value = 0x0002; },
         {"fw.h:30: sfOne is 0x0002; flag_list.h:7 declares it 0x0001"}},
        {"a flag that is no integer",
         [](Headers& h) { h.flags[0].value.reset(); },
         {"fw.h:30: sfOne is not an integer constant; flag_list.h:7 declares it 0x0001"}},
        {"a flag not defined in the framework's namespace",
         [](Headers& h) {
             // With no definition to point to, the message takes the flag's place in flag_list.h
             // instead of fw.h:30, and names the scope that was searched.
             h.flags[0].defined = false;
             h.scope = "ui";
         },
         {"flag_list.h:7: the headers define no constant sfOne in namespace ui or one that encloses it"}},
    };
    for (const Case& c : cases) {
        Headers headers = agreeing();
        c.change(headers);
        // EXPECT_EQ lets the loop go on after a failure, and c.what tells which case failed.
        EXPECT_EQ(said(checker::compare(headers, declarations)), c.says) << c.what;
    }
}

// The first line of the file is at index 0. A file that cannot be opened gives an empty list.
std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Whether line (from 1) of a file's text holds the words.
bool says(const std::vector<std::string>& text, unsigned line, const std::string& words) {
    // The range is checked first because line is unsigned: 0 - 1 would wrap round to a huge index.
    return line >= 1 && line <= text.size() && text[line - 1].find(words) != std::string::npos;
}

// The flags' mistakes say, when the build stops at one, the words that the fix says of a value it
// would write: each call of layouts/mistakes.h spells the words of its macro.
TEST(Declarations, FlagMistakesInTheWordsOfTheFix) {
    std::ifstream in(std::string(LAYOUTS_DIR) + "/mistakes.h");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The macro joins the string literals on either side, so the search is for the call as the
    // source spells it, with the macro's words written out. Changing the words in one place only,
    // or breaking the call over two lines, fails the test.
    EXPECT_NE(text.find("__builtin_printf(\"" GEN_EQUATES_BIT_OF_ANOTHER_FLAG "\", flag, other);"),
              std::string::npos);
    EXPECT_NE(text.find("__builtin_printf(\"" GEN_EQUATES_BITS_OF_NO_FLAG "\", flag);"), std::string::npos);
}

// Every record that records.h declares, each at the line of its record() call and each member at
// its own line.
TEST(Declarations, EveryRecordOfRecordsHAtItsLines) {
    const checker::Declarations ours = checker::frameworkDeclarations(LAYOUTS_DIR);
    const std::vector<std::string> text = linesOf(ours.recordsFile);
    // Counted in the text itself, so a record declared in records.h but left out of the checker's
    // list shows up as a smaller count.
    const auto layouts = std::ranges::count_if(text, [](const std::string& line) {
        return line.find("static constexpr auto layout =") != std::string::npos;
    });
    EXPECT_EQ(std::ssize(ours.records), layouts);
    for (const DeclaredRecord& record : ours.records) {
        // The closing quote is part of the search, so a record's name does not match a longer one
        // that begins with it.
        EXPECT_TRUE(says(text, ours.placeOf(record).line, "record(\"" + std::string(record.name) + "\""))
            << record.name << " at line " << record.line;
        for (const layouts::Field& field : record.fields) {
            // The quote and bracket after the name require it to be the call's last argument in
            // records.h, unlike the records above, which pass a line number after it.
            EXPECT_TRUE(says(text, ours.placeOf(field).line, "(\"" + std::string(field.name) + "\")"))
                << record.name << "::" << field.name << " at line " << field.line;
        }
    }
    // For flags only the number is compared, not their lines.
    EXPECT_EQ(ours.flags.size(), std::size(layouts::allFlags));
}

}  // namespace
