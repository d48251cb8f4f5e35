// The typedefs of a unit's namespaces, by name, for the types that using-declarations name.
#include "checker/using_types.h"

#include "checker/front_end.h"

namespace checker {
namespace {

// NOLINTNEXTLINE(misc-no-recursion): one level per namespace
void collect(CXCursor parent, std::multimap<std::string, CXCursor>& typedefs) {
    visitChildren(parent, [&](CXCursor cursor) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_Namespace:
            case CXCursor_LinkageSpec:
            case CXCursor_UnexposedDecl:
                // Namespaces and extern "C" blocks are entered, the latter being shown by some
                // libclang versions as unexposed declarations. Classes are not, so their member
                // typedefs stay out.
                collect(cursor, typedefs);
                break;
            case CXCursor_TypedefDecl:
            case CXCursor_TypeAliasDecl:
                // The key is the unqualified name, so equal names from several namespaces are all
                // kept.
                typedefs.emplace(spelling(cursor), cursor);
                break;
            default:
                break;
        }
        return CXChildVisit_Continue;
    });
}

}  // namespace

UsingTypes::UsingTypes(CXCursor unit) {
    collect(unit, typedefs_);
}

std::optional<CXCursor> UsingTypes::typedefOf(const std::string& name, CXType canonical) const {
    const std::size_t qualified = name.rfind("::");
    // std::uint32_t is looked up as uint32_t, which may match typedefs of several namespaces.
    const auto [first, last] =
        typedefs_.equal_range(qualified == std::string::npos ? name : name.substr(qualified + 2));
    std::optional<CXCursor> found;
    for (auto candidate = first; candidate != last; ++candidate) {
        const CXCursor typedefDecl = candidate->second;
        // The canonical type tells apart typedefs that share only their name.
        if (clang_equalTypes(clang_getCanonicalType(clang_getCursorType(typedefDecl)), canonical) == 0) {
            continue;
        }
        // A match in a system header wins at once; otherwise the first match found is returned
        // after all candidates are seen.
        if (clang_Location_isInSystemHeader(clang_getCursorLocation(typedefDecl)) != 0) {
            return typedefDecl;
        }
        found = found.value_or(typedefDecl);
    }
    return found;
}

}  // namespace checker
