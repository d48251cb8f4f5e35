// Every row of the equate table is named as its path spells it: the golden file catches a changed
// value, but not a row whose name and path disagree, such as "TViewOriginY" given origin, x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// The record's name, then each member name of the path with its first letter in upper case; the
// mouse event's rows say "MsEvent" for MouseEventType.
std::string spelledName(const std::string& record, const std::vector<std::string>& path) {
    std::string name = record == "MouseEventType" ? "MsEvent" : record;
    for (std::string step : path) {
        step[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(step[0])));
        name += step;
    }
    return name;
}

// What is wrong with one generate(...) call, as the table writes it, or "" if nothing is.
std::string checkRow(const std::string& call) {
    static const std::regex offsetRow(R"re(generate\("(\w*)", offsetOf<(\w+)>\(((?:"\w+", )*"\w+")\)\))re");
    static const std::regex flagRow(R"re(generate\("(\w*)", ([A-Za-z_]\w*)\))re");
    static const std::regex step(R"re("(\w+)")re");
    std::smatch row;
    if (std::regex_match(call, row, offsetRow)) {
        std::vector<std::string> path;
        const std::string steps = row[3];
        for (std::sregex_iterator s(steps.begin(), steps.end(), step), end; s != end; ++s) {
            path.push_back((*s)[1]);
        }
        const std::string expected = spelledName(row[2], path);
        return row[1] == expected ? "" : row[1].str() + ": its path spells " + expected;
    }
    if (std::regex_match(call, row, flagRow)) {
        return row[1] == row[2] ? ""
                                : row[1].str() + ": a flag row takes its constant's name, " + row[2].str();
    }
    return R"(not a row of the form generate("Name", offsetOf<Record>("member", ...)) or generate("flag", flag): )" +
           call;
}

// A generate(...) call, with its white space run together into one space, and the line it starts on.
struct Row {
    std::string call;
    int line;
};
// The calls in a source from a place on.
std::vector<Row> rowsOf(const std::string& source, std::string::size_type from = 0) {
    std::vector<Row> rows;
    for (auto at = source.find("generate(", from); at != std::string::npos;
         at = source.find("generate(", at + 1)) {
        const auto end = source.find(");", at);
        std::string call;
        for (const char c : source.substr(at, end == std::string::npos ? end : end + 1 - at)) {
            if (std::isspace(static_cast<unsigned char>(c)) == 0) {
                call += c;
            } else if (!call.empty() && call.back() != ' ' && call.back() != '(') {
                call += ' ';
            }
        }
        const auto line =
            1 + std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        rows.push_back({call, static_cast<int>(line)});
    }
    return rows;
}

// The rows of genRefs, read from its source. A problem is reported at the row's own line.
std::vector<Row> tableRows() {
    std::ifstream in(GEN_REFS_SOURCE);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto body = source.find("void genRefs()");
    return body == std::string::npos ? std::vector<Row>{} : rowsOf(source, body);
}

TEST(RowNames, EveryRowOfTheTableSpellsItsPath) {
    const std::vector<Row> rows = tableRows();
    ASSERT_FALSE(rows.empty()) << "no generate(...) rows in genRefs in " << GEN_REFS_SOURCE;
    for (const Row& row : rows) {
        const std::string problem = checkRow(row.call);
        if (!problem.empty()) {
            ADD_FAILURE_AT(GEN_REFS_SOURCE, row.line) << problem;
        }
    }
}

// An include file that names an equate twice is one that YASM refuses.
TEST(RowNames, NoEquateIsNamedTwice) {
    static const std::regex name(R"re(generate\("(\w*)")re");
    std::map<std::string, int> firstLine;
    for (const Row& row : tableRows()) {
        std::smatch match;
        if (std::regex_search(row.call, match, name)) {
            const auto [first, isNew] = firstLine.emplace(match[1], row.line);
            if (!isNew) {
                ADD_FAILURE_AT(GEN_REFS_SOURCE, row.line)
                    << match[1] << " is named again: its first row is at line " << first->second;
            }
        }
    }
}

TEST(RowNames, TheRuleAcceptsAndRejects) {
    struct Case {
        const char* call;
        const char* problem;
    };
    const Case cases[] = {
        {R"(generate("TViewOriginY", offsetOf<TView>("origin", "y")))", ""},
        {R"(generate("TViewOriginY", offsetOf<TView>("origin", "x")))",
         "TViewOriginY: its path spells TViewOriginX"},
        {R"(generate("TGroupClipAY", offsetOf<TGroup>("clip", "a", "y")))", ""},
        {R"(generate("TGroupClipYA", offsetOf<TGroup>("clip", "a", "y")))",
         "TGroupClipYA: its path spells TGroupClipAY"},
        {R"(generate("TFrameSizeX", offsetOf<TFrame>("size", "x")))", ""},
        {R"(generate("TViewSizeX", offsetOf<TFrame>("size", "x")))",
         "TViewSizeX: its path spells TFrameSizeX"},
        {R"(generate("TEditorCurPtr", offsetOf<TEditor>("curPtr")))", ""},
        {R"(generate("TEditorCurptr", offsetOf<TEditor>("curPtr")))",
         "TEditorCurptr: its path spells TEditorCurPtr"},
        {R"(generate("MsEventWhereX", offsetOf<MouseEventType>("where", "x")))", ""},
        {R"(generate("MouseEventTypeWhereX", offsetOf<MouseEventType>("where", "x")))",
         "MouseEventTypeWhereX: its path spells MsEventWhereX"},
        {R"(generate("sfShadow", sfShadow))", ""},
        {R"(generate("sfShadow", ofFramed))", "sfShadow: a flag row takes its constant's name, ofFramed"},
        {R"(generate("TViewOwnerX", offsetOf<TView>("owner")))", "TViewOwnerX: its path spells TViewOwner"},
        {R"(generate("TViewOwner", offsetOf<TView>("owner", "x")))",
         "TViewOwner: its path spells TViewOwnerX"},
        {R"(generate("sfShadow", sfExposed))", "sfShadow: a flag row takes its constant's name, sfExposed"},
        {R"(generate("TPointX", 0))",
         R"(not a row of the form generate("Name", offsetOf<Record>("member", ...)) )"
         R"(or generate("flag", flag): generate("TPointX", 0))"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkRow(c.call), c.problem) << c.call;
    }
}

TEST(RowNames, RowsAreReadWhateverTheirLineBreaks) {
    const std::vector<Row> rows = rowsOf(
        "\ngenerate(\"TGroupClipAY\",\n        offsetOf<TGroup>(\"clip\", \"a\",\n"
        "            \"y\"));\n    generate(\"sfVisible\", sfVisible);");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].call, R"(generate("TGroupClipAY", offsetOf<TGroup>("clip", "a", "y")))");
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(checkRow(rows[0].call), "");
    EXPECT_EQ(checkRow(rows[1].call), "");
}

}  // namespace
