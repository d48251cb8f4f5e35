// The places of members that macros' definitions spell. A declaration's extent is the range of the
// tokens that spell it, in a macro's definition where one does; a macro's arguments follow its
// name, and its definition comes before it, so a name spelled before the place of the declaration
// is spelled in a definition.
#include "checker/macro_places.h"

#include "checker/front_end.h"

namespace checker {

Place writtenPlaceOf(CXTranslationUnit unit, CXCursor declaration) {
    Place place = placeOf(declaration);
    const std::string name = spelling(declaration);
    const Tokens tokens(unit, clang_getCursorExtent(declaration));
    for (unsigned t = 0; t < tokens.size(); ++t) {
        if (tokens.kind(t) != CXToken_Identifier || tokens.spelling(t) != name) {
            continue;
        }
        Place written = placeOf(tokens.location(t));
        if (written.file == place.file &&
            (written.line > place.line || (written.line == place.line && written.column >= place.column))) {
            break;  // at the place, or in the arguments of a macro expanded there
        }
        CXFile file = nullptr;
        clang_getExpansionLocation(clang_getCursorLocation(declaration), &file, nullptr, nullptr, nullptr);
        const CXSourceLocation expanded = clang_getLocation(unit, file, place.line, place.column);
        const Tokens macro(unit, clang_getRange(expanded, expanded));
        written.macro = macro.size() > 0 ? macro.spelling(0) : "";
        written.expandedIn = place.file;
        written.expandedLine = place.line;
        written.expandedColumn = place.column;
        return written;
    }
    return place;
}

}  // namespace checker
