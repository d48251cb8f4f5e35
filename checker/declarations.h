// The declarations gen-equates is built from, as the header check compares them with the headers:
// the records of layouts/records.h and the flags of layouts/flag_list.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "checker/place.h"
#include "layouts/flag.h"

namespace checker {

struct DeclaredRecord {
    const char* name;
    const layouts::RecordView* view;
    std::span<const layouts::Field> fields;
    std::span<const layouts::BasePart> bases;
    std::uint32_t size;
    bool hasVirtualFunctions;
    bool firstMembersOnly;  // the rest of the record is not declared, so not compared
    std::uint32_t line;     // where records.h declares it
};

// A record as records.h declares it.
template <typename R>
constexpr bool firstMembersOnly() {
    if constexpr (requires { R::firstMembersOnly; }) {
        return R::firstMembersOnly;
    }
    return false;
}
template <typename R>
constexpr DeclaredRecord declarationOf() {
    constexpr auto& layout = R::layout;
    return {layout.name,
            &layouts::viewOf<R>,
            {layout.fields, layout.count},
            {layout.bases, layout.baseCount},
            layouts::sizeOf<R>,
            layout.hasVirtualFunctions,
            firstMembersOnly<R>(),
            layout.line};
}

using DeclaredFlag = layouts::Flag;

struct Declarations {
    std::span<const DeclaredRecord> records;
    std::span<const DeclaredFlag> flags;
    std::string recordsFile;  // the path of layouts/records.h that the differences cite
    std::string flagsFile;    // of layouts/flag_list.h

    [[nodiscard]] const DeclaredRecord* named(std::string_view name) const;
    [[nodiscard]] std::string nameOf(const layouts::RecordView* view) const;
    // Where layouts/records.h declares a record or a member, and flag_list.h a flag.
    [[nodiscard]] Place placeOf(const DeclaredRecord& record) const;
    [[nodiscard]] Place placeOf(const layouts::Field& field) const;
    [[nodiscard]] Place placeOf(const DeclaredFlag& flag) const;
};

// The declarations gen-equates is built from, cited in the copy of layouts/ given.
Declarations frameworkDeclarations(const std::string& layouts);

}  // namespace checker
