// The target's scalar types as the front end names them: the width the layout rules give each,
// and the name records.h gives it.
#pragma once

#include <clang-c/Index.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "layouts/library_types.h"

namespace checker {

// The width of a canonical type of that kind, where a layout rule gives it one of its own.
std::optional<std::uint32_t> scalarWidth(CXTypeKind kind);

// The name records.h gives a type of that kind, or none.
const char* scalarName(CXTypeKind kind);

// Of the types the target's library defines, the one of that name, or none.
const layouts::LibraryType* libraryType(std::string_view name);

// Whether a type of that kind is arithmetic: an integer or a floating type.
bool isArithmetic(CXTypeKind kind);

// The rule's width of every enumeration of records.h, whatever the header fixes as its type.
std::uint32_t enumerationWidth();

}  // namespace checker
