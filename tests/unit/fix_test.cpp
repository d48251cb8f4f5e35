// The fix's writer on records.h and flag_list.h as gen-equates has them, or as a developer may write
// them otherwise, against headers made by hand: the files it writes, the lines it says and its
// refusals, a row a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "checker/declaration_text.h"
#include "checker/declarations.h"
#include "checker/edits.h"
#include "checker/write_declarations.h"

namespace {

using checker::DeclaredRecord;
using checker::HeaderRecord;
using checker::Headers;
using checker::LayoutType;
using checker::Member;
using Replacements = std::vector<std::pair<std::string, std::string>>;

// Opens in binary so that the comparisons in run see the file's own bytes, line ends included. A
// file that cannot be opened gives an empty string, and nothing here reports it.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The declarations are worked out at the first call and kept until the program ends. Each Fixture
// copies the records out of them, so a case that changes its headers leaves the next case's
// starting point as it was.
const checker::Declarations& ours() {
    static const checker::Declarations declarations = checker::frameworkDeclarations(LAYOUTS_DIR);
    return declarations;
}
// Takes its paths from ours(), so the first call here also works out the declarations. These two
// texts are what every case starts from, before its own records and flagList replacements.
const checker::LayoutFiles& ourFiles() {
    static const checker::LayoutFiles files{contentsOf(ours().recordsFile), contentsOf(ours().flagsFile)};
    return files;
}

// All places share one file and column, so the line alone tells them apart. The fw.h:54:5 of
// several refusals below, for example, comes from the at(54) in without.
checker::Place at(unsigned line) {
    return {"fw.h", line, 5};
}

// A member's type as the headers' reader gives it, for one that records.h spells `type`.
LayoutType typeOf(const std::string& type, const layouts::Field& field) {
    // A record's name is taken from the field when the member is a record itself, and from the
    // spelling less its star when it is a pointer: TView* gives TView. Any other type leaves the
    // name empty.
    const bool isPointer = type.ends_with("*");
    std::string record = field.isRecord ? ours().nameOf(field.record)
                         : isPointer    ? type.substr(0, type.size() - 1)
                                        : "";
    // Dropping the star from a pointer to char or ushort leaves the name of a scalar. It is
    // cleared here, so that the type below does not count as a pointer to a record.
    if (record == "char" || record == "ushort") {
        record.clear();
    }
    // The same spelling goes in twice, so the type reads alike under both of its names. The first
    // row of WritesEachKindOfChange sets the two apart.
    return {type, type, record, isPointer && !record.empty(), 1};
}

// The headers as they agree with gen-equates' own declarations, each member of the type that
// records.h spells it with, and records declared anew after them.
struct Fixture {
    // A deque, since adding at its end leaves the earlier strings where they are. The declared
    // records keep c_str() pointers into these strings, and a vector that grew would move them and
    // leave those pointers dangling.
    std::deque<std::string> names;  // of the records declared anew, which `all` points to
    // The records of records.h come first, in their order, and those declared anew after them, so
    // the first ours().records.size() entries are what records.h has. The headers keep pointers to
    // these elements, so nothing may be added once the constructor has filled it.
    std::vector<DeclaredRecord> all;
    Headers headers;

    // Fills all completely before it builds any header record, because each header record takes
    // the address of an element of all. The loops then walk records and flags in their declared
    // order, which flag() and the places in the expected messages rest on.
    explicit Fixture(const std::vector<std::string>& declaredAnew)
        : all(ours().records.begin(), ours().records.end()) {
        // A record declared anew starts empty, without bases or fields. Its contents come from the
        // headers, where a case puts them with defined().
        std::ranges::transform(declaredAnew, std::back_inserter(all), [&](const std::string& name) {
            return DeclaredRecord{names.emplace_back(name).c_str(), nullptr, {}, {}, 0, false, false, 0};
        });
        const checker::RecordsText text = checker::readRecordsText(ourFiles().records);
        unsigned line = 1;
        for (std::size_t r = 0; r < ours().records.size(); ++r) {
            const DeclaredRecord& declared = all[r];
            // The braces evaluate their entries from left to right, so the two at(line++) calls
            // have a fixed order. The 1 is the alignment, a record packed to the byte. The last
            // entry is set for any record with a base, without asking the bases themselves.
            HeaderRecord header{&declared,  at(line++),
                                1,          {},
                                {},         declared.hasVirtualFunctions ? "draw" : "",
                                at(line++), !declared.bases.empty()};
            std::ranges::transform(declared.bases, std::back_inserter(header.bases),
                                   [&](const layouts::BasePart& base) {
                                       return checker::Base{ours().nameOf(base.record), false, at(line++)};
                                   });
            // Each declared record must have a call in the text, with its members in the same
            // order as the declared fields, since the result is used unchecked and indexed by the
            // field's number.
            const checker::RecordCall* call = text.callOf(declared.name);
            for (std::size_t i = 0; i < declared.fields.size(); ++i) {
                const layouts::Field& field = declared.fields[i];
                const std::string type = call->members[i].type;
                // A static member has no width, and a member that is itself a record points to its
                // entry in all. The type is the spelling from records.h, so that an unchanged
                // fixture gives the fix nothing to write.
                header.members.push_back({field.name,
                                          type,
                                          field.isStatic ? std::nullopt : std::optional(field.width),
                                          field.isRecord ? named(ours().nameOf(field.record)) : nullptr,
                                          field.isStatic,
                                          at(line++),
                                          {},
                                          typeOf(type, field)});
            }
            headers.records.push_back(std::move(header));
        }
        // One entry for each declared flag, at the same index, which is how flag() finds it again.
        // The lines go on from the last record's, so sfFocused comes to fw.h:114.
        for (const layouts::Flag& declared : ours().flags) {
            headers.flags.push_back({true, declared.value, at(line++)});
        }
    }

    // Searches the declared records, those declared anew included, and gives null for a name that
    // neither has. The case with TPalette rests on that null: its member is held as a record that
    // nothing declares yet.
    [[nodiscard]] const DeclaredRecord* named(std::string_view name) const {
        const auto found =
            std::ranges::find_if(all, [&](const DeclaredRecord& record) { return name == record.name; });
        return found != all.end() ? &*found : nullptr;
    }
    // The name must be among the header records, as the result of the search is used unchecked.
    // The search also reads declared of the records it passes, so none of them may have it null.
    HeaderRecord& record(std::string_view name) {
        return *std::ranges::find_if(
            headers.records, [&](const HeaderRecord& record) { return name == record.declared->name; });
    }
    // The parameter hides the method of the same name, hence this->record.
    std::vector<Member>& members(std::string_view record) { return this->record(record).members; }
    // Gives the member itself, so that a case can assign a whole new one over it or change a
    // single field. The member must exist under that name at the time: after a rename, the old
    // name no longer finds it.
    Member& member(std::string_view record, std::string_view name) {
        return *std::ranges::find(members(record), name, &Member::name);
    }
    // A record declared anew, as the headers define it.
    HeaderRecord& defined(std::string_view name, std::vector<std::string> bases) {
        // The name must be one of the case's declaredAnew, or named() gives null and later
        // searches by name would read through it. Members are left for the case to fill in through
        // the returned reference.
        HeaderRecord& added = headers.records.emplace_back();
        added.declared = named(name);
        added.place = at(100);
        for (std::string& base : bases) {
            added.bases.push_back({std::move(base), false, at(101)});
        }
        // Follows the same rule as the constructor: having a base counts as having one with
        // virtual functions. TStatusLine, on TView, so gets no virtual-table pointer of its own to
        // refuse.
        added.basesHaveVirtualFunctions = !added.bases.empty();
        return added;
    }
    // Finds the flag by its index in the declared list, so the name must be one that flag_list.h
    // declares. Cases may change an entry's value or clear its defined mark, but must not remove
    // entries, which would shift those after it.
    checker::HeaderFlag& flag(std::string_view name) {
        const auto found = std::ranges::find(ours().flags, name, &layouts::Flag::name);
        return headers.flags[static_cast<std::size_t>(found - ours().flags.begin())];
    }
};

// Members as the headers' reader gives them: data of a scalar, of a record, a pointer, a static.
Member data(const std::string& name, const std::string& type, std::uint32_t width) {
    // Each of these helpers has a line of its own, from 50 to 54, so a place in a message tells
    // which kind of member it is about.
    return {name, type, width, nullptr, false, at(50), {}, {type, type}};
}
// The caller gives the width, since the record may be one that nothing declares yet. In that case
// f.named gives null, and the case passes 0.
Member held(const Fixture& f, const std::string& name, const std::string& record, std::uint32_t width) {
    return {name, record, width, f.named(record), false, at(51), {}, {record, record, record, false, 1}};
}
Member pointer(const std::string& name, const std::string& record) {
    // A pointer takes 4 bytes whatever it points to. The header spells it with a space before the
    // star and the layout type without one, so a case sees which of the two is written to
    // records.h.
    return {name,  record + " *", 4,  nullptr,
            false, at(52),        {}, {record + "*", record + "*", record, true, 1}};
}
Member shared(const std::string& name, const std::string& type) {
    // A static pointer keeps the name of its record: TStatusLine* gives TStatusLine. In the case
    // that uses it this is the record being declared, and no forward declaration is expected for
    // it.
    const bool isPointer = type.ends_with("*");
    const std::string record = isPointer ? type.substr(0, type.size() - 1) : "";
    return {name, type, std::nullopt, nullptr, true, at(53), {}, {type, type, record, isPointer, 1}};
}
Member without(const std::string& name, const std::string& type) {
    // Neither a width nor static, which is how a type without a layout rule comes from the reader.
    // The type's text is used in the refusal as it stands, as in "a bit-field of uchar".
    return {name, type, std::nullopt, nullptr, false, at(54), {}, {type, type}};
}

std::string replaced(std::string text, const Replacements& changes) {
    // The changes are made in turn, each to the first place where its text stands after the
    // changes before it. A text that occurs more than once therefore needs enough around it to
    // make the intended place the first.
    for (const auto& [from, to] : changes) {
        const std::size_t found = text.find(from);
        EXPECT_NE(found, std::string::npos) << from;
        // A text that is not found fails the test and is passed over. Replacing at npos would
        // throw and end the whole table of cases instead.
        if (found != std::string::npos) {
            text.replace(found, from.size(), to);
        }
    }
    return text;
}

// A row gives its fields by position, so it writes {} for those it passes over and leaves out
// those after its last. What a row leaves empty is still compared: a row without says expects the
// fix to report no change.
struct Case {
    const char* what;
    std::function<void(Fixture&)> change;  // of the headers
    // Applied to records.h as the developer wrote it, after the replacements in records, and not
    // to gen-equates' own text.
    Replacements writes = {};              // what the fix changes in records.h
    std::vector<std::string> says = {};
    std::vector<std::string> refuses = {};
    Replacements flagWrites = {};
    Replacements records = {};                   // records.h as its developer wrote it, from gen-equates' own
    std::vector<std::string> declaredAnew = {};  // records the table names that records.h lacks
    // Each entry is a record and one of its members, as in MouseEventType and buttons.
    std::vector<checker::TableMember> table = {};
    std::vector<std::string> wanted = {};  // records the headers must be read again for
    Replacements flagList = {};            // flag_list.h as its developer wrote it
};

// Hands back through files the two texts that the fix was given, because run needs them to work
// out what the fix should have made of them.
checker::Rewrite rewriteOf(const Case& c, checker::LayoutFiles& files) {
    Fixture f(c.declaredAnew);
    c.change(f);
    files = {replaced(ourFiles().records, c.records), replaced(ourFiles().flags, c.flagList)};
    // Both sets look at the same f.all. The first stops at the records that records.h has; the
    // second goes on to those declared anew, so a case without any gives the fix two equal sets.
    // The file names are given bare, so that the messages read records.h:77 wherever the sources
    // lie.
    const checker::Declarations compared{std::span(f.all).first(ours().records.size()), ours().flags,
                                         "records.h", "flag_list.h"};
    const checker::Declarations declared{f.all, ours().flags, "records.h", "flag_list.h"};
    return checker::rewriteDeclarations(f.headers, compared, declared, files, c.table);
}

// Compares everything the fix gives back, also what the row expects to be empty, and names the row
// in each failure. The checks are EXPECT, so one difference does not keep the others from being
// shown.
void run(const Case& c) {
    checker::LayoutFiles files;
    const checker::Rewrite rewrite = rewriteOf(c, files);
    EXPECT_EQ(rewrite.wanted, c.wanted) << c.what;
    EXPECT_EQ(rewrite.refusals, c.refuses) << c.what;
    EXPECT_EQ(rewrite.changes, c.says) << c.what;
    // A refusal, or a record still to be read, must leave both files exactly as they were given,
    // whatever else the headers change.
    const bool writes = c.refuses.empty() && c.wanted.empty();
    EXPECT_EQ(rewrite.files.records, writes ? replaced(files.records, c.writes) : files.records) << c.what;
    EXPECT_EQ(rewrite.files.flags, writes ? replaced(files.flags, c.flagWrites) : files.flags) << c.what;
}

// A size assertion of records.h, as it reads before the fix and after.
std::pair<std::string, std::string> resized(const std::string& record, int from, int to) {
    // The text begins inside the assertion and ends with its message, so one replacement covers
    // the size in both places. For TGroup from 55 to 56 it finds sizeOf<TGroup>, 55>, "TGroup must
    // be 55 bytes".
    const auto assertion = [&](int size) {
        return "sizeOf<" + record + ">, " + std::to_string(size) + ">, \"" + record + " must be " +
               std::to_string(size) + " bytes\"";
    };
    return {assertion(from), assertion(to)};
}
template <typename List>
List plus(List one, const List& other) {
    // Works on its own copy of the first list, so pointGrows and pointGrowsSaid stay as they are
    // for the other case that uses them.
    one.insert(one.end(), other.begin(), other.end());
    return one;
}

// What two more bytes of TPoint grow, and what the fix says of it but of TPoint.
const Replacements pointGrows = {
    resized("TPoint", 4, 6),      resized("TRect", 8, 12),        resized("TView", 30, 36),
    resized("TFrame", 30, 36),    resized("TGroup", 55, 65),      resized("TEditor", 94, 106),
    resized("TScroller", 49, 59), resized("TTextDevice", 87, 97), resized("TTerminal", 97, 107)};
// Each record grows by 2 bytes for every TPoint in it, directly or through a base or a member.
// TRect has two, 8 to 12; TView has three, 30 to 36; TGroup has those three and the two of its
// TRect, 55 to 65. The lines are those of records.h after the fix, so both cases that use this
// list must leave the same number of lines above each assertion.
const std::vector<std::string> pointGrowsSaid = {
    "records.h:36: TRect: size 8 -> 12",         "records.h:63: TView: size 30 -> 36",
    "records.h:68: TFrame: size 30 -> 36",       "records.h:81: TGroup: size 55 -> 65",
    "records.h:113: TEditor: size 94 -> 106",    "records.h:125: TScroller: size 49 -> 59",
    "records.h:147: TTextDevice: size 87 -> 97", "records.h:157: TTerminal: size 97 -> 107"};

// The other tests rest on this one: since the untouched fixture gives no change, no refusal and
// the same bytes, what another row reports comes from that row's own change.
TEST(Fix, AgreeingHeadersChangeNothing) {
    run({"the headers as records.h declares them", [](Fixture&) {}});
}

// Each kind of change the fix writes, as a developer would write it by hand.
TEST(Fix, WritesEachKindOfChange) {
    const Case cases[] = {
        {"a member widened, and what agrees kept as records.h has it, whatever the header calls it",
         [](Fixture& f) {
             // The one real change of this row: one byte becomes two, and TGroup goes from 55 to
             // 56.
             f.member("TGroup", "lockFlag") = data("lockFlag", "ushort", 2);
             // These two members get other names for their types but keep their widths. The row
             // expects no edit for them, so the spelling in records.h stays.
             f.member("TGroup", "endState").layoutType = {"uint", "unsigned"};
             f.member("TGroup", "phase").layoutType = {"phaseType", "int"};
         },
         {{R"(member<uchar>("lockFlag"))", R"(member<ushort>("lockFlag"))"}, resized("TGroup", 55, 56)},
         {"records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56"}},
        {"a member added before the end grows the records derived from its record",
         [](Fixture& f) {
             // Index 3 puts the new member after next, size and options. TView goes from 30 to 32,
             // and each record derived from it, directly or further down, grows by the same 2
             // bytes.
             std::vector<Member>& members = f.members("TView");
             members.insert(members.begin() + 3, data("helpCtx", "ushort", 2));
         },
         {{R"(member<ushort>("options"),)",
           "member<ushort>(\"options\"),\n        member<ushort>(\"helpCtx\"),"},
          resized("TView", 30, 32),
          resized("TFrame", 30, 32),
          resized("TGroup", 55, 57),
          resized("TEditor", 94, 96),
          resized("TScroller", 49, 51),
          resized("TTextDevice", 87, 89),
          resized("TTerminal", 97, 99)},
         {"records.h:50: TView: helpCtx added; size 30 -> 32", "records.h:69: TFrame: size 30 -> 32",
          "records.h:82: TGroup: size 55 -> 57", "records.h:114: TEditor: size 94 -> 96",
          "records.h:126: TScroller: size 49 -> 51", "records.h:148: TTextDevice: size 87 -> 89",
          "records.h:158: TTerminal: size 97 -> 99"}},
        {"a member removed",
         [](Fixture& f) { f.members("TEditor").pop_back(); },
         {{"        member<int>(\"keyState\"),\n", ""}, resized("TEditor", 94, 92)},
         {"records.h:110: TEditor: keyState removed; size 94 -> 92"}},
        {"a member moved",
         [](Fixture& f) { std::swap(f.members("TView")[0], f.members("TView")[1]); },
         {{"member<TView*>(\"next\"),\n        member<TPoint>(\"size\"),",
           "member<TPoint>(\"size\"),\n        member<TView*>(\"next\"),"}},
         {"records.h:47: TView: size moved"}},
        {"a member renamed",
         [](Fixture& f) { f.member("TView", "eventMask").name = "evMask"; },
         {{R"(member<ushort>("eventMask"))", R"(member<ushort>("evMask"))"}},
         {"records.h:50: TView: evMask added, eventMask removed"}},
        {"a member made static",
         [](Fixture& f) { f.member("TGroup", "endState") = shared("endState", "ushort"); },
         {{R"(member<ushort>("endState"))", R"(staticMember<ushort>("endState"))"},
          resized("TGroup", 55, 53)},
         {"records.h:78: TGroup: endState made static; size 55 -> 53"}},
        {"bases reordered",
         [](Fixture& f) { std::swap(f.record("TTextDevice").bases[0], f.record("TTextDevice").bases[1]); },
         {{"bases<TScroller, streambuf>", "bases<streambuf, TScroller>"}},
         {"records.h:145: TTextDevice: bases TScroller, streambuf -> streambuf, TScroller"}},
        {"a base replaced, which grows the records derived from it",
         [](Fixture& f) { f.record("TScroller").bases[0].name = "TGroup"; },
         {{R"(record("TScroller", bases<TView>)", R"(record("TScroller", bases<TGroup>)"},
          resized("TScroller", 49, 74),
          resized("TTextDevice", 87, 112),
          resized("TTerminal", 97, 122)},
         {"records.h:116: TScroller: bases TView -> TGroup; size 49 -> 74",
          "records.h:147: TTextDevice: size 87 -> 112", "records.h:157: TTerminal: size 97 -> 122"}},
        {"a virtual function at the root of a chain grows every record that holds it or derives from one "
         "that does",
         [](Fixture& f) {
             // TPoint has no base, so a virtual function gives it a pointer of its own, 2 bytes,
             // which records.h can declare. The same on a record that has a base is refused, as
             // the case with TView further down shows.
             f.record("TPoint").virtualFunction = "draw";
             f.record("TPoint").virtualPlace = at(2);
         },
         plus<Replacements>({{R"(record("TPoint", {)", R"(record("TPoint", virtualFunctions, {)"}},
                            pointGrows),
         plus<std::vector<std::string>>({"records.h:23: TPoint: virtualFunctions added; size 4 -> 6"},
                                        pointGrowsSaid)},
        {"a flag's value, whether the header makes it a constant, an enumerator or a macro",
         [](Fixture& f) { f.flag("sfFocused").value = 0x1000; },
         {},
         {"flag_list.h:9: sfFocused 0x0040 -> 0x1000"},
         {},
         {{"(sfFocused, 0x0040)", "(sfFocused, 0x1000)"}}},
        {"a flag that another is made of: that one keeps its expression, which comes to the header's value",
         [](Fixture& f) {
             // ofCentered is made of ofCenterX and ofCenterY. With the new value that is 0x0800 |
             // 0x0200 = 0x0A00, so the header's two changes agree with each other, and the edit of
             // ofCenterX alone brings both flags to the header's values.
             f.flag("ofCenterX").value = 0x0800;
             f.flag("ofCentered").value = 0x0A00;
         },
         {},
         {"flag_list.h:24: ofCenterX 0x0100 -> 0x0800"},
         {},
         {{"(ofCenterX, 0x0100)", "(ofCenterX, 0x0800)"}}},
    };
    // Each row builds its own Fixture, so the rows do not depend on each other's changes or on
    // their order.
    for (const Case& c : cases) {
        run(c);
    }
}

// Records declared anew: one that a row names, with its base, a static and what it points to
// declared forward; one that a member holds, before the record that holds it.
TEST(Fix, DeclaresRecordsAnew) {
    // The two rows about TPalette are one change at two moments. In the first nothing declares the
    // record, so the fix asks for it through wanted and writes nothing. In the second the headers
    // have been read with it, and it can be written.
    const Case cases[] = {
        {"a record that a row names",
         [](Fixture& f) {
             // The expected 44 bytes are TView's 30, the pointer's 4, TRect's 8 and the ushort's
             // 2; the static adds none. TStatusItem is known as a pointer's target alone, so a
             // forward declaration is enough for it.
             HeaderRecord& line = f.defined("TStatusLine", {"TView"});
             line.members = {shared("active", "TStatusLine*"), pointer("items", "TStatusItem"),
                             held(f, "hint", "TRect", 8), data("helpCtx", "ushort", 2)};
         },
         {{"struct TCommandSet;\n", "struct TCommandSet;\nstruct TStatusItem;\n"},
          {"// clang-format on", R"(struct TStatusLine {
    static constexpr auto layout = record("TStatusLine", bases<TView>, {
        staticMember<TStatusLine*>("active"),
        member<TStatusItem*>("items"),
        member<TRect>("hint"),
        member<ushort>("helpCtx"),
    });
};
static_assert(sameSize<sizeOf<TStatusLine>, 44>, "TStatusLine must be 44 bytes");

// clang-format on)"}},
         {"records.h:176: TStatusLine: declared from the headers, 44 bytes"},
         {},
         {},
         {},
         {"TStatusLine"}},
        {"a record that a member of records.h's holds, and that records.h lacks, is read first",
         [](Fixture& f) { f.members("TTerminal").push_back(held(f, "palette", "TPalette", 0)); },
         {},
         {},
         {},
         {},
         {},
         {},
         {},
         {"TPalette"}},
        {"then declared before the record that holds it",
         [](Fixture& f) {
             // TPalette must stand above TTerminal in records.h, since a member held by value
             // needs its record complete. Its 4 bytes take TTerminal from 97 to 101.
             f.defined("TPalette", {}).members = {data("data", "uchar[4]", 4)};
             Member palette = held(f, "palette", "TPalette", 4);
             f.members("TTerminal").push_back(palette);
         },
         {{"struct TTerminal {", R"(struct TPalette {
    static constexpr auto layout = record("TPalette", {
        member<uchar[4]>("data"),
    });
};
static_assert(sameSize<sizeOf<TPalette>, 4>, "TPalette must be 4 bytes");

struct TTerminal {)"},
          {R"(member<ushort>("queBack"),)",
           "member<ushort>(\"queBack\"),\n        member<TPalette>(\"palette\"),"},
          resized("TTerminal", 97, 101)},
         {"records.h:162: TTerminal: palette added; size 97 -> 101",
          "records.h:149: TPalette: declared from the headers, 4 bytes"},
         {},
         {},
         {},
         {"TPalette"}},
        {"the members of a record declared in part, up to the one that a row names",
         [](Fixture& f) {
             // Both members are in the header, but the table names where and buttons. The expected
             // edit stops at buttons and leaves doubleClick out, and no size is reported for a
             // record declared in part.
             f.members("MouseEventType").push_back(data("buttons", "uchar", 1));
             f.members("MouseEventType").push_back(data("doubleClick", "Boolean", 2));
         },
         {{R"(member<TPoint>("where"),)", "member<TPoint>(\"where\"),\n        member<uchar>(\"buttons\"),"}},
         {"records.h:164: MouseEventType: buttons added"},
         {},
         {},
         {},
         {},
         {{"MouseEventType", "where"}, {"MouseEventType", "buttons"}}},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

// What records.h cannot declare: the check's own line for it, and nothing written.
TEST(Fix, RefusesWhatRecordsHCannotDeclare) {
    // Each of these rows leaves writes and says empty, so it also checks that a refusal comes
    // without any report of a change.
    const Case cases[] = {
        {"an anonymous union, also where the headers change what the fix could write",
         [](Fixture& f) {
             // This change alone could be written, as the first row of WritesEachKindOfChange
             // shows. Here it must be held back because the same headers also have something that
             // is refused.
             f.member("TGroup", "lockFlag") = data("lockFlag", "ushort", 2);
             // The union has no name to report, so the message places it by the member before it:
             // pushed at the end of TGroup, it comes after endState.
             Member onion = without("", "an anonymous union");
             onion.holds = {"u1", "u2"};
             f.members("TGroup").push_back(onion);
         },
         {},
         {},
         {"fw.h:54:5: error: TGroup declares an anonymous union after endState, which no layout rule "
          "covers"}},
        {"a member of a type without a rule: a bit-field, a near pointer, long long",
         [](Fixture& f) { f.member("TView", "growMode") = without("growMode", "a bit-field of uchar"); },
         {},
         {},
         {"fw.h:54:5: error: TView declares growMode as a bit-field of uchar, which no layout rule covers"}},
        {"a virtual base",
         [](Fixture& f) { f.record("TTextDevice").bases[0].isVirtual = true; },
         {},
         {},
         {"fw.h:93:5: error: TTextDevice derives from TScroller as a virtual base, which no layout rule "
          "covers"}},
        {"a record packed to more than a byte",
         [](Fixture& f) { f.record("TGroup").alignment = 2; },
         {},
         {},
         {"fw.h:31:5: error: TGroup is aligned to 2 bytes by #pragma pack or an alignment attribute; the "
          "target "
          "packs every record to the byte"}},
        {"a derived record's own virtual-table pointer",
         [](Fixture& f) {
             // Both lines are needed. The fixture marks TView's base as having virtual functions,
             // and with that mark a virtual function would add no pointer. The place is the one
             // the fixture gave it, fw.h:12.
             f.record("TView").virtualFunction = "draw";
             f.record("TView").basesHaveVirtualFunctions = false;
         },
         {},
         {},
         {"fw.h:12:5: error: TView declares a virtual member function, draw, where its bases declare none, "
          "so "
          "it "
          "has a virtual-table pointer of its own, which no layout rule covers"}},
        {"a flag on the bit of another flag of its word, which flags.h would refuse",
         [](Fixture& f) { f.flag("sfFocused").value = 0x0020; },
         {},
         {},
         {"fw.h:114:5: error: sfFocused would be 0x0020, but then sfFocused is the bit of sfSelected: each "
          "flag of "
          "a word must be a bit of its own"}},
        {"a flag wider than its word",
         [](Fixture& f) { f.flag("sfFocused").value = 0x10000; },
         {},
         {},
         {"fw.h:114:5: error: sfFocused would be 0x10000, wider than the 16 bits of its word"}},
        {"a record, a flag that the headers lack, and one that is no integer",
         [](Fixture& f) {
             // Leaves the flags alone, so their places stay the same. The comparison is with a
             // std::string, so it is by letters and not by address.
             std::erase_if(f.headers.records, [](const HeaderRecord& record) {
                 return record.declared->name == std::string("TDrawBuffer");
             });
             // Two different lacks with two different places. A constant that the headers do not
             // define can be reported only where flag_list.h declares it; one that is defined but
             // has no integer value is reported at its place in the header. The messages follow
             // the order of flag_list.h, not the order of these lines.
             f.flag("sfExposed").defined = false;
             f.flag("sfShadow").value.reset();
         },
         {},
         {},
         {"records.h:170:1: error: the headers define no class or struct TDrawBuffer",
          "fw.h:111:5: error: sfShadow is not an integer constant; flag_list.h:6 declares it 0x0008",
          "flag_list.h:14:1: error: the headers define no constant sfExposed"}},
        {"the records and flags in another namespace than the one the call names",
         [](Fixture& f) {
             // The name uic begins with ui but is neither that namespace nor one around it.
             // Everything is then moved there: each record and flag is listed as found elsewhere
             // and taken from where the call looks.
             f.headers.scope = "ui";
             for (const DeclaredRecord& record : ours().records) {
                 f.headers.elsewhere.push_back({record.name, "uic", true, at(1)});
             }
             // The flags stay in the list, marked undefined, because flag() finds them by index.
             // The records can simply be cleared below.
             for (const layouts::Flag& flag : ours().flags) {
                 f.headers.elsewhere.push_back({flag.name, "uic", true, at(2)});
                 f.flag(flag.name).defined = false;
             }
             // With all of them gone, the row expects a single refusal that counts them and names
             // the namespace to use, instead of one line for each missing name.
             f.headers.records.clear();
         },
         {},
         {},
         {"fw.h:1:5: error: the headers define 13 records and 24 flags in namespace uic, not in namespace ui "
          "or one "
          "that encloses it: name it with NAMESPACE uic"}},
        {"a record the table names that the headers lack",
         [](Fixture&) {},
         {},
         {},
         {"gen-equates-check-headers: the headers define no class or struct TStatusLine, which records.h "
          "lacks and "
          "must declare"},
         {},
         {},
         {"TStatusLine"}},
        {"a record declared anew with a member of no rule",
         [](Fixture& f) { f.defined("TStatusLine", {"TView"}).members = {without("flags", "long long")}; },
         {},
         {},
         {"fw.h:54:5: error: no layout rule covers what the header declares here"},
         {},
         {},
         {"TStatusLine"}},
    };
    // These rows call the fix the same way as the rows that write; run tells from the refusals
    // that the files must come back unchanged.
    for (const Case& c : cases) {
        run(c);
    }
}

// records.h in the other forms that the compiler accepts: the fix edits the declarations that its
// tokens show, whatever the comments, the spacing and the assertions' words.
TEST(Fix, EditsRecordsHAsTheCompilerReadsIt) {
    // Here records and flagList first rewrite the files as a developer might have, and writes is
    // then looked for in that text. In the first row the eight spaces before member matter: the
    // comment added above has the same call after a brace, and without the spaces the replacement
    // would find the comment first. In the last row 64 equals 0x0040 and stays, while 2048 differs
    // from 0x1000 and is replaced.
    const Case cases[] = {
        {"a comment that names a call is not a declaration",
         [](Fixture& f) { f.member("TGroup", "lockFlag") = data("lockFlag", "ushort", 2); },
         {{R"(        member<uchar>("lockFlag"))", R"(        member<ushort>("lockFlag"))"},
          resized("TGroup", 55, 56)},
         {"records.h:78: TGroup: lockFlag uchar -> ushort; size 55 -> 56"},
         {},
         {},
         {{"// Records that are only pointed to",
           "// A record reads: record(\"TGroup\", bases<TView>, {member<uchar>(\"lockFlag\")}).\n// Records "
           "that are "
           "only pointed to"}}},
        {"a size assertion in its author's words follows the size",
         [](Fixture& f) { f.members("TEditor").push_back(data("spare", "ushort", 2)); },
         {{"member<int>(\"keyState\"),\n",
           "member<int>(\"keyState\"),\n        member<ushort>(\"spare\"),\n"},
          {R"(sameSize<sizeOf<TEditor>, 94>, "TEditor is 94 bytes")",
           R"(sameSize<sizeOf<TEditor>, 96>, "TEditor is 96 bytes")"}},
         {"records.h:111: TEditor: spare added; size 94 -> 96"},
         {},
         {},
         {{R"("TEditor must be 94 bytes")", R"("TEditor is 94 bytes")"}}},
        {"an assertion spaced otherwise, without a message",
         [](Fixture& f) { f.member("TGroup", "lockFlag") = data("lockFlag", "ushort", 2); },
         {{R"(member<uchar>("lockFlag"))", R"(member<ushort>("lockFlag"))"},
          {"TGroup > ==\n    55", "TGroup > ==\n    56"}},
         {"records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56"},
         {},
         {},
         {{R"(static_assert(sameSize<sizeOf<TGroup>, 55>, "TGroup must be 55 bytes");)",
           "static_assert(sizeOf < TGroup > ==\n    55);"}}},
        {"members on one line are written a line each",
         [](Fixture& f) { f.member("TPoint", "y") = data("y", "long", 4); },
         plus<Replacements>(
             {{R"(record("TPoint", {member<int>("x"), member<int>("y")}))",
               "record(\"TPoint\", {\n        member<int>(\"x\"),\n        member<long>(\"y\"),\n    })"}},
             pointGrows),
         plus<std::vector<std::string>>({"records.h:25: TPoint: y int -> long; size 4 -> 6"}, pointGrowsSaid),
         {},
         {},
         {{"record(\"TPoint\", {\n        member<int>(\"x\"),\n        member<int>(\"y\"),\n    })",
           R"(record("TPoint", {member<int>("x"), member<int>("y")}))"}}},
        {"a record whose call spans other lines",
         [](Fixture& f) { f.member("TGroup", "lockFlag") = data("lockFlag", "ushort", 2); },
         {{"record(\n        \"TGroup\", bases<TView>, {", "record(\"TGroup\", bases<TView>, {"},
          {R"(member<uchar>("lockFlag"))", R"(member<ushort>("lockFlag"))"},
          resized("TGroup", 55, 56)},
         {"records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56"},
         {},
         {},
         {{"static constexpr auto layout = record(\"TGroup\", bases<TView>, {",
           "static constexpr auto layout = record(\n        \"TGroup\", bases<TView>, {"}}},
        {"a flag in decimal that agrees is kept, and one that does not written in hexadecimal",
         [](Fixture& f) { f.flag("sfExposed").value = 0x1000; },
         {},
         {"flag_list.h:14: sfExposed 0x0800 -> 0x1000"},
         {},
         {{"(sfExposed, 2048)", "(sfExposed, 0x1000)"}},
         {},
         {},
         {},
         {},
         {{"(sfFocused, 0x0040)", "(sfFocused, 64)"}, {"(sfExposed, 0x0800)", "(sfExposed, 2048)"}}},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

// Edits that overlap, or insert twice at one place, are refused before anything is written.
TEST(Fix, RefusesEditsThatConflict) {
    // Offsets count in the text as given, and the edits may come in any order: position 4 is still
    // the e, although the edit at 1 is listed after it.
    EXPECT_EQ(checker::apply("abcdef", {{4, 1, "E"}, {1, 2, "BC"}}).text, "aBCdEf");
    // An insertion and a replacement may share a place. The inserted text goes first, even when it
    // is listed second.
    EXPECT_EQ(checker::apply("abc", {{1, 1, "B"}, {1, 0, "x"}}).text, "axBc");
    // The first edit covers offsets 1 to 3 and the second starts at 2, inside it. The conflict
    // reported is the offset where the later one starts.
    EXPECT_EQ(checker::apply("abcdef", {{1, 3, "X"}, {2, 1, "Y"}}).conflict, 2U);
    // Two insertions at one offset have no order between them, so they conflict although neither
    // covers any text.
    EXPECT_EQ(checker::apply("abc", {{1, 0, "x"}, {1, 0, "y"}}).conflict, 1U);
    // Offset 3 moves by 2 for the one letter that became three and by 1 for the insertion at 3
    // itself, which gives 6. The edit at 5 lies after it and does not count.
    EXPECT_EQ(checker::movedBy({{0, 1, "xyz"}, {3, 0, "!"}, {5, 1, ""}}, 3), 6U);
}

}  // namespace
