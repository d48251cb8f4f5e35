// The scalar types that the target's C library defines, by name, as the target's own scalars: a
// framework header's member of one of them is as wide as the target makes it, never as wide as the
// building machine's library makes it. The header check sizes them by this table alone.
#pragma once

#include "layouts/layout.h"

namespace layouts {

struct LibraryType {
    const char* name;        // as <stddef.h> and <stdint.h> name it, and <cstddef> and <cstdint> in std
    const char* declaredAs;  // the target's scalar, as records.h declares a member of it
    std::uint32_t width;
};

#define GEN_EQUATES_LIBRARY_TYPE(name, type) \
    { #name, #type, Width < type> ::value }
inline constexpr LibraryType libraryTypes[] = {
    GEN_EQUATES_LIBRARY_TYPE(int8_t, signed char), GEN_EQUATES_LIBRARY_TYPE(uint8_t, uchar),
    GEN_EQUATES_LIBRARY_TYPE(int16_t, short),      GEN_EQUATES_LIBRARY_TYPE(uint16_t, ushort),
    GEN_EQUATES_LIBRARY_TYPE(int32_t, long),       GEN_EQUATES_LIBRARY_TYPE(uint32_t, unsigned long),
    GEN_EQUATES_LIBRARY_TYPE(size_t, unsigned),  // an object of the target holds at most 65,535 bytes
    GEN_EQUATES_LIBRARY_TYPE(ptrdiff_t, long),   // the distance of two 32-bit data pointers
};
#undef GEN_EQUATES_LIBRARY_TYPE

}  // namespace layouts
