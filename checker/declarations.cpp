// The list of the declarations gen-equates is built from, and where records.h and flags.h declare each.
#include "checker/declarations.h"

#include <algorithm>
#include <iterator>

#include "checker/declarations_text.h"
#include "layouts/flags.h"
#include "layouts/records.h"

namespace checker {
namespace {

template <typename R>
constexpr bool firstMembersOnly() {
    if constexpr (requires { R::firstMembersOnly; }) {
        return R::firstMembersOnly;
    }
    return false;
}
template <typename R>
constexpr DeclaredRecord declared() {
    constexpr auto& layout = R::layout;
    return {layout.name,
            &tv::viewOf<R>,
            {layout.fields, layout.count},
            {layout.bases, layout.baseCount},
            tv::sizeOf<R>,
            layout.hasVirtualFunctions,
            firstMembersOnly<R>()};
}

// Every record of layouts/records.h.
// clang-format off
const DeclaredRecord records[] = {
    declared<tv::TPoint>(),
    declared<tv::TRect>(),
    declared<tv::TObject>(),
    declared<tv::TView>(),
    declared<tv::TFrame>(),
    declared<tv::TGroup>(),
    declared<tv::TEditor>(),
    declared<tv::TScroller>(),
    declared<tv::streambuf>(),
    declared<tv::TTextDevice>(),
    declared<tv::TTerminal>(),
    declared<tv::MouseEventType>(),
    declared<tv::TDrawBuffer>(),
};
// clang-format on

// Every flag of layouts/flag_list.h.
const std::span<const tv::Flag> flags = tv::allFlags;

std::vector<std::string_view> linesOf(const char* text) {
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace

const DeclaredRecord* Declarations::named(std::string_view name) const {
    const auto found =
        std::ranges::find_if(records, [&](const DeclaredRecord& record) { return name == record.name; });
    return found != records.end() ? &*found : nullptr;
}

std::string Declarations::nameOf(const tv::RecordView* view) const {
    const auto found =
        std::ranges::find_if(records, [&](const DeclaredRecord& record) { return record.view == view; });
    return found != records.end() ? found->name : "a record the check does not list";
}

Place Declarations::placeOf(std::string_view record, std::string_view member) const {
    static const std::vector<std::string_view> lines = linesOf(recordsText);
    const std::string head = "struct " + std::string(record) + " {";
    std::string quoted = "(\"";  // appended: g++ 12 warns falsely about "(\"" + std::string
    quoted += member;
    quoted += "\")";
    std::size_t i = 0;
    while (i < lines.size() && !lines[i].starts_with(head)) {
        ++i;
    }
    for (std::size_t j = i; !member.empty() && j < lines.size() && !lines[j].starts_with("};"); ++j) {
        if (lines[j].find(quoted) != std::string_view::npos) {
            i = j;
            break;
        }
    }
    return {recordsFile, static_cast<unsigned>(i + 1), 1};
}

Place Declarations::placeOf(const DeclaredFlag& flag) const {
    return {flagsFile, flag.line, 1};
}

std::vector<std::string> Declarations::unlisted() const {
    std::vector<std::string> missing;
    const std::vector<std::string_view> lines = linesOf(recordsText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with("struct ") && line.ends_with(" {") &&
            named(line.substr(7, line.size() - 9)) == nullptr) {
            missing.push_back(
                "layouts/records.h:" + std::to_string(i + 1) + ": " +
                std::string(line.substr(7, line.size() - 9)) +
                " is not in the records of checker/declarations.cpp, so the check cannot compare it");
        }
    }
    return missing;
}

const Declarations& frameworkDeclarations() {
    static const Declarations declarations{records, flags, "layouts/records.h", "layouts/flag_list.h"};
    return declarations;
}

}  // namespace checker
