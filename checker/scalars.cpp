// The tables of the scalar types' widths, from the layout rules of layouts/, and of their names; the
// types of the target's library.
#include "checker/scalars.h"

#include <algorithm>
#include <iterator>

#include "layouts/layout.h"

namespace checker {
namespace {

// Answers questions about scalar types by their libclang kind, and finds library types by name.
// Widths and names sit in separate tables because they cover different kinds: a pointer has a
// width but no name, void a name but no width. A failed lookup gives an empty optional or null, so
// callers must test the result before using it.
struct ScalarWidth {
    CXTypeKind kind;
    std::uint32_t width;
};
constexpr ScalarWidth scalarWidths[] = {
    {CXType_Char_S, layouts::Width<char>::value},
    {CXType_Char_U, layouts::Width<char>::value},
    {CXType_SChar, layouts::Width<signed char>::value},
    {CXType_UChar, layouts::Width<unsigned char>::value},
    {CXType_Short, layouts::Width<short>::value},
    {CXType_UShort, layouts::Width<unsigned short>::value},
    {CXType_Int, layouts::Width<int>::value},
    {CXType_UInt, layouts::Width<unsigned>::value},
    {CXType_Long, layouts::Width<long>::value},
    {CXType_ULong, layouts::Width<unsigned long>::value},
    {CXType_Float, layouts::Width<float>::value},
    {CXType_Double, layouts::Width<double>::value},
    {CXType_LongDouble, layouts::Width<long double>::value},
    {CXType_Pointer, layouts::Width<const void*>::value},
};

struct ScalarName {
    CXTypeKind kind;
    const char* name;
};
// Each word used here is also among the scalars of RecordsForm::canName; one missing there would
// make spelled() fall back to the plain type.
constexpr ScalarName scalarNames[] = {
    {CXType_Char_S, "char"},
    {CXType_Char_U, "char"},
    {CXType_SChar, "signed char"},
    {CXType_UChar, "uchar"},
    {CXType_Short, "short"},
    {CXType_UShort, "ushort"},
    {CXType_Int, "int"},
    {CXType_UInt, "unsigned"},
    {CXType_Long, "long"},
    {CXType_ULong, "unsigned long"},
    {CXType_Float, "float"},
    {CXType_Double, "double"},
    {CXType_LongDouble, "long double"},
    {CXType_Void, "void"},
};

// Stands in for every enumeration when the width rule is asked, so it needs no enumerators.
enum AnyEnumeration {};

}  // namespace

std::optional<std::uint32_t> scalarWidth(CXTypeKind kind) {
    const ScalarWidth* scalar = std::ranges::find(scalarWidths, kind, &ScalarWidth::kind);
    if (scalar == std::end(scalarWidths)) {
        return std::nullopt;
    }
    return scalar->width;
}

const char* scalarName(CXTypeKind kind) {
    const ScalarName* scalar = std::ranges::find(scalarNames, kind, &ScalarName::kind);
    return scalar != std::end(scalarNames) ? scalar->name : nullptr;
}

const layouts::LibraryType* libraryType(std::string_view name) {
    // The result points into the table itself, so the caller does not own it.
    const layouts::LibraryType* type =
        std::ranges::find(layouts::libraryTypes, name, &layouts::LibraryType::name);
    return type != std::end(layouts::libraryTypes) ? type : nullptr;
}

bool isArithmetic(CXTypeKind kind) {
    // Relies on the order of CXTypeKind: void comes before bool, and the null pointer, overload
    // and dependent kinds lie between the two ranges, so none of them counts.
    return (kind >= CXType_Bool && kind <= CXType_LongDouble) ||
           (kind >= CXType_Float128 && kind <= CXType_LastBuiltin);
}

std::uint32_t enumerationWidth() {
    return layouts::Width<AnyEnumeration>::value;
}

}  // namespace checker
