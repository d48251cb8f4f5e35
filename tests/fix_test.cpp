// The fix's writer on records.h and flag_list.h as gen-equates has them, or as a developer may write
// them otherwise, against headers made by hand: the files it writes, the lines it says and its
// refusals, a row a case.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "checker/declaration_text.h"
#include "checker/declarations.h"
#include "checker/write_declarations.h"

namespace {

using checker::HeaderRecord;
using checker::Headers;
using checker::Member;

// Binary mode keeps the line ends as they are stored, so the later comparisons are of exact text.
// A file that cannot be opened gives an empty string and no error.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Worked out on the first call and kept until the program ends, so the pointers that agreeing()
// takes into its records stay valid in every case.
const checker::Declarations& ours() {
    static const checker::Declarations declarations = checker::frameworkDeclarations(LAYOUTS_DIR);
    return declarations;
}
const checker::LayoutFiles& theirFiles() {
    static const checker::LayoutFiles files{contentsOf(ours().recordsFile), contentsOf(ours().flagsFile)};
    return files;
}

// The file and column are fixed, so only the line tells one place from another.
checker::Place at(unsigned line) {
    return {"fw.h", line, 5};
}

// A member's type as the headers' reader gives it, for one that records.h spells `type`.
checker::LayoutType typeOf(const std::string& type, const layouts::Field& field) {
    const bool pointer = type.ends_with("*");
    // Where the field is not a record itself, a pointer's target is read from the spelling by
    // cutting the last character: TView* gives TView. Anything else, such as Boolean, gives an
    // empty name.
    const std::string record = field.isRecord ? ours().nameOf(field.record)
                               : pointer      ? type.substr(0, type.size() - 1)
                                              : "";
    // char and ushort are the only scalars that records.h points to, so they are the only ones
    // ruled out by name. A member pointing to another scalar, say int*, would pass for a pointer
    // to a record until that scalar is added here.
    const bool isRecord = record.find('[') == std::string::npos && record != "char" && record != "ushort";
    return {type, type, isRecord ? record : "", pointer && isRecord, 1};
}

// The headers as they agree with gen-equates' own declarations, each member of the type that
// records.h spells it with.
Headers agreeing() {
    const checker::RecordsText text = checker::readRecordsText(theirFiles().records);
    Headers headers;
    unsigned line = 1;
    for (const checker::DeclaredRecord& record : ours().records) {
        // A braced list is evaluated from left to right, so the two line++ in it have a fixed
        // order and each place gets a line of its own.
        HeaderRecord header{
            &record,    at(line++),           1, {}, {}, record.hasVirtualFunctions ? "draw" : "",
            at(line++), !record.bases.empty()};
        for (const layouts::BasePart& base : record.bases) {
            header.bases.push_back({ours().nameOf(base.record), false, at(line++)});
        }
        // The text's members and the record's fields are paired by position, static ones included,
        // so both must list the same members in the same order.
        const checker::RecordCall* call = text.callOf(record.name);
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const layouts::Field& field = record.fields[i];
            const std::string type = call->members[i].type;
            // A static member takes no space in the record, so it gets no width at all, not a
            // width of zero.
            header.members.push_back({field.name,
                                      type,
                                      field.isStatic ? std::nullopt : std::optional(field.width),
                                      field.isRecord ? ours().named(ours().nameOf(field.record)) : nullptr,
                                      field.isStatic,
                                      at(line++),
                                      {},
                                      typeOf(type, field)});
        }
        headers.records.push_back(std::move(header));
    }
    for (const layouts::Flag& flag : ours().flags) {
        headers.flags.push_back({true, flag.value, at(line++)});
    }
    return headers;
}

// Gives a reference into headers, so that a case changes the record in place.
HeaderRecord& recordOf(Headers& headers, std::string_view name) {
    return *std::ranges::find_if(headers.records,
                                 [&](const HeaderRecord& record) { return name == record.declared->name; });
}
Member& memberOf(Headers& headers, std::string_view record, std::string_view name) {
    std::vector<Member>& members = recordOf(headers, record).members;
    return *std::ranges::find(members, name, &Member::name);
}
// A plain member, neither static nor a record, for a case to put in place of an agreeing one.
Member data(const std::string& name, const std::string& type, std::uint32_t width, unsigned line) {
    return {name, type, width, nullptr, false, at(line), {}, {type, type}};
}

std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& changes) {
    for (const auto& [from, to] : changes) {
        // Each change takes the first match in the text as the earlier changes left it.
        // member<ushort>("bufSize") would hit TEditor's and never TTerminal's, so a change needs
        // enough text to be found first. One that is not found fails the test, and the rest still
        // apply.
        const std::size_t found = text.find(from);
        EXPECT_NE(found, std::string::npos) << from;
        if (found != std::string::npos) {
            text.replace(found, from.size(), to);
        }
    }
    return text;
}

// A list left out is an expectation too: without says or refuses, the fix must report no change or
// no refusal.
struct Case {
    const char* what;
    std::function<void(Headers&)> headers;
    std::vector<std::pair<std::string, std::string>> records = {};  // records.h as the developer wrote it
    std::vector<std::pair<std::string, std::string>> writes = {};   // and what the fix changes in it
    std::vector<std::string> says = {};
    std::vector<std::string> refuses = {};
    std::vector<std::pair<std::string, std::string>> flagWrites = {};
};

// Starts each case from fresh agreeing headers, so no case sees another's edits.
void run(const Case& c) {
    Headers headers = agreeing();
    c.headers(headers);
    const checker::LayoutFiles files{replaced(theirFiles().records, c.records), theirFiles().flags};
    // Bare file names keep the directory out of the messages, which then begin as in records.h:77.
    const checker::Declarations declared{ours().records, ours().flags, "records.h", "flag_list.h"};
    const checker::Rewrite rewrite = checker::rewriteDeclarations(headers, declared, declared, files, {});
    EXPECT_EQ(rewrite.refusals, c.refuses) << c.what;
    EXPECT_EQ(rewrite.changes, c.says) << c.what;
    if (c.refuses.empty()) {
        // The expected text starts from the developer's version, so writes must quote the text as
        // c.records left it.
        EXPECT_EQ(rewrite.files.records, replaced(files.records, c.writes)) << c.what;
        EXPECT_EQ(rewrite.files.flags, replaced(files.flags, c.flagWrites)) << c.what;
    }
}

TEST(Fix, MendsEachKindOfChange) {
    const Case cases[] = {
        {"a member widened",
         [](Headers& h) {
             // The new member keeps the old one's line, read before the assignment overwrites it.
             // One more byte moves endState from 53 to 54 and the size from 55 to 56. The expected
             // message holds lockFlag's line in records.h, so adding a line above it there changes
             // the 77.
             Member& lockFlag = memberOf(h, "TGroup", "lockFlag");
             lockFlag = data("lockFlag", "ushort", 2, lockFlag.place.line);
         },
         {},
         {{R"(member<uchar>("lockFlag"))", R"(member<ushort>("lockFlag"))"},
          {R"(sizeOf<TGroup>, 55>, "TGroup must be 55 bytes")",
           R"(sizeOf<TGroup>, 56>, "TGroup must be 56 bytes")"}},
         {"records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56"}},
    };
    for (const Case& c : cases) {
        run(c);
    }
}

}  // namespace
