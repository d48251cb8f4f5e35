// The widths that the target's layout rules give the scalar types the front end names.
#pragma once

#include <clang-c/Index.h>

#include <cstdint>
#include <optional>

namespace checker {

// The width of a canonical type of that kind, where a layout rule gives it one of its own.
std::optional<std::uint32_t> scalarWidth(CXTypeKind kind);

}  // namespace checker
