// libclang's strings, places and tokens, as the reader of the headers asks for them.
#include "checker/front_end.h"

namespace checker {

Tokens::Tokens(CXTranslationUnit unit, CXSourceRange range) : unit_(unit) {
    // libclang allocates the array; the destructor hands it back with the same unit and count, so
    // the unit must outlive this object.
    clang_tokenize(unit_, range, &tokens_, &count_);
}
Tokens::~Tokens() {
    clang_disposeTokens(unit_, tokens_, count_);
}
std::string Tokens::spelling(unsigned t) const {
    return text(clang_getTokenSpelling(unit_, tokens_[t]));
}
CXSourceLocation Tokens::location(unsigned t) const {
    return clang_getTokenLocation(unit_, tokens_[t]);
}

std::string text(CXString string) {
    // Disposes on leaving the function, after the returned std::string has copied the characters
    // that the CXString owns.
    struct Owner {
        CXString string;
        ~Owner() { clang_disposeString(string); }
    } const owner{string};
    const char* chars = clang_getCString(string);
    // A null CXString has no characters, and a std::string built from a null pointer is undefined.
    return chars != nullptr ? chars : "";
}
std::string spelling(CXCursor cursor) {
    return text(clang_getCursorSpelling(cursor));
}
std::string spelling(CXType type) {
    return text(clang_getTypeSpelling(type));
}

Place placeOf(CXSourceLocation location) {
    CXFile file = nullptr;
    Place place;
    clang_getExpansionLocation(location, &file, &place.line, &place.column, nullptr);
    // A location in no file leaves `file` null, whose name comes back from text() as "".
    place.file = existingPath(text(clang_getFileName(file)));
    return place;
}
Place placeOf(CXCursor cursor) {
    return placeOf(clang_getCursorLocation(cursor));
}

bool isClassOrStruct(CXCursor cursor) {
    const CXCursorKind kind = clang_getCursorKind(cursor);
    return kind == CXCursor_ClassDecl || kind == CXCursor_StructDecl;
}

CXCursor definitionCursorOf(CXType type) {
    // A null cursor for int or a record merely forward-declared, which isClassOrStruct then
    // rejects.
    return clang_getCursorDefinition(clang_getTypeDeclaration(clang_getCanonicalType(type)));
}

}  // namespace checker
