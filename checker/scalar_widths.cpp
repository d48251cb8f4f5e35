// The table of the scalar types' widths, from the layout rules of layouts/.
#include "checker/scalar_widths.h"

#include <algorithm>
#include <iterator>

#include "layouts/layout.h"

namespace checker {
namespace {

// Finds a scalar type's width by its libclang kind, in a constant table filled from the layout
// rules. The search is linear, and a kind without a row gives no value, which callers must keep
// apart from a width.
struct ScalarWidth {
    CXTypeKind kind;
    std::uint32_t width;
};
// libclang has two kinds for plain char, by whether the target makes it signed, so both need a
// row.
constexpr ScalarWidth scalarWidths[] = {
    {CXType_Char_S, tv::Width<char>::value},
    {CXType_Char_U, tv::Width<char>::value},
    {CXType_SChar, tv::Width<signed char>::value},
    {CXType_UChar, tv::Width<unsigned char>::value},
    {CXType_Short, tv::Width<short>::value},
    {CXType_UShort, tv::Width<unsigned short>::value},
    {CXType_Int, tv::Width<int>::value},
    {CXType_UInt, tv::Width<unsigned>::value},
    {CXType_Long, tv::Width<long>::value},
    {CXType_ULong, tv::Width<unsigned long>::value},
    {CXType_Float, tv::Width<float>::value},
    {CXType_Double, tv::Width<double>::value},
    {CXType_LongDouble, tv::Width<long double>::value},
    {CXType_Pointer, tv::Width<const void*>::value},
};

}  // namespace

std::optional<std::uint32_t> scalarWidth(CXTypeKind kind) {
    const ScalarWidth* scalar = std::ranges::find(scalarWidths, kind, &ScalarWidth::kind);
    // Bool, long long and enumerations are among the kinds that end here.
    if (scalar == std::end(scalarWidths)) {
        return std::nullopt;
    }
    return scalar->width;
}

}  // namespace checker
