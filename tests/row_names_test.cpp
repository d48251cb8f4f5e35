// Every row of the equate table is named as its path spells it: the golden file catches a changed
// value, but not a row whose name and path disagree, such as "TViewOriginY" given origin, x.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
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
    return "not a row of the form generate(\"Name\", offsetOf<Record>(\"member\", ...)) or "
           "generate(\"flag\", "
           "flag): " +
           call;
}

// Every generate(...) call in a source, each with its white space run together into one space.
std::vector<std::string> rowsOf(const std::string& source) {
    std::vector<std::string> calls;
    for (auto at = source.find("generate("); at != std::string::npos; at = source.find("generate(", at + 1)) {
        const auto end = source.find(");", at);
        std::string call;
        for (const char c : source.substr(at, end == std::string::npos ? end : end + 1 - at)) {
            if (std::isspace(static_cast<unsigned char>(c)) == 0) {
                call += c;
            } else if (!call.empty() && call.back() != ' ' && call.back() != '(') {
                call += ' ';
            }
        }
        calls.push_back(call);
    }
    return calls;
}

TEST(RowNames, EveryRowOfTheTableSpellsItsPath) {
    std::ifstream in(GEN_REFS_SOURCE);
    ASSERT_TRUE(in) << GEN_REFS_SOURCE;
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string body = source.substr(source.find("void genRefs()"));
    const std::vector<std::string> rows = rowsOf(body);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        EXPECT_EQ(checkRow(row), "");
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
        {R"(generate("TPointX", 0))", "not a row of the form"},
    };
    for (const Case& c : cases) {
        const std::string problem = checkRow(c.call);
        EXPECT_EQ(problem.substr(0, std::string(c.problem).size()), c.problem) << c.call;
        EXPECT_EQ(problem.empty(), std::string(c.problem).empty()) << c.call;
    }
}

TEST(RowNames, RowsAreReadWhateverTheirLineBreaks) {
    const std::vector<std::string> rows = rowsOf(
        "generate(\"TGroupClipAY\",\n        offsetOf<TGroup>(\"clip\", \"a\",\n"
        "            \"y\"));\n    generate(\"sfVisible\", sfVisible);");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], R"(generate("TGroupClipAY", offsetOf<TGroup>("clip", "a", "y")))");
    EXPECT_EQ(checkRow(rows[0]), "");
    EXPECT_EQ(checkRow(rows[1]), "");
}

}  // namespace
