// The list of the declarations gen-equates is built from, and where records.h and flag_list.h declare each.
#include "checker/declarations.h"

#include <algorithm>
#include <iterator>

#include "layouts/flags.h"
#include "layouts/records.h"

namespace checker {
namespace {

// Every record of layouts/records.h, as checker/list_records.cmake finds them there.
const DeclaredRecord records[] = {
#include "records.inc"
};

// Every flag of layouts/flag_list.h.
const std::span<const layouts::Flag> flags = layouts::allFlags;

}  // namespace

const DeclaredRecord* Declarations::named(std::string_view name) const {
    const auto found =
        std::ranges::find_if(records, [&](const DeclaredRecord& record) { return name == record.name; });
    return found != records.end() ? &*found : nullptr;
}

std::string Declarations::nameOf(const layouts::RecordView* view) const {
    const auto found =
        std::ranges::find_if(records, [&](const DeclaredRecord& record) { return record.view == view; });
    return found != records.end() ? found->name : "a record the check does not list";
}

Place Declarations::placeOf(const DeclaredRecord& record) const {
    return {recordsFile, record.line, 1};
}

Place Declarations::placeOf(const layouts::Field& field) const {
    return {recordsFile, field.line, 1};
}

Place Declarations::placeOf(const DeclaredFlag& flag) const {
    return {flagsFile, flag.line, 1};
}

Declarations frameworkDeclarations(const std::string& layouts) {
    return {records, flags, layouts + "/records.h", layouts + "/flag_list.h"};
}

}  // namespace checker
