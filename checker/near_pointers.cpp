// The scan of a declaration's tokens for a `near` before its own pointer, through the macros that
// spell it.
#include "checker/near_pointers.h"

#include "checker/front_end.h"

namespace checker {

// Whether a word is near, or a macro that spells it (#define _NEAR near).
bool NearPointers::spellsNear(std::string word) const {
    for (std::size_t step = 0; step <= macros_.size(); ++step) {
        if (word == "near" || word == "_near" || word == "__near") {
            return true;
        }
        const auto macro = macros_.find(word);
        if (macro == macros_.end() || clang_Cursor_isMacroFunctionLike(macro->second) != 0) {
            return false;
        }
        const Tokens tokens(unit_, clang_getCursorExtent(macro->second));
        word = tokens.size() == 2 ? tokens.spelling(1) : "";  // its name, one word
    }
    return false;
}

// At the name's own pointer, the `*` nearest the name: "ushort near * far *buffer" is a far pointer
// to a near one, and "void (*current)(TView near *p)" a pointer to a function of a near pointer.
NearPointers::OwnPointer NearPointers::ownPointer(CXCursor declaration) const {
    const Tokens tokens(unit_, clang_getCursorExtent(declaration));
    const CXSourceLocation name = clang_getCursorLocation(declaration);
    unsigned at = 0;
    while (at < tokens.size() && clang_equalLocations(tokens.location(at), name) == 0) {
        ++at;
    }
    OwnPointer pointer = OwnPointer::none;
    for (unsigned t = at < tokens.size() ? at : 0; t-- > 0;) {  // back from the name
        const std::string token = tokens.spelling(t);
        if (token == "*") {
            pointer = t > 0 && spellsNear(tokens.spelling(t - 1)) ? OwnPointer::near : OwnPointer::other;
        }
        if (token != "const" && token != "volatile") {  // which may stand between the `*` and the name
            break;
        }
    }
    return pointer;
}

bool NearPointers::isNear(CXCursor field) const {
    CXCursor declaration = field;
    CXType type = clang_getCursorType(field);
    for (;;) {
        if (const OwnPointer pointer = ownPointer(declaration); pointer != OwnPointer::none) {
            return pointer == OwnPointer::near;
        }
        while (type.kind == CXType_Elaborated || type.kind == CXType_ConstantArray) {
            type = type.kind == CXType_Elaborated ? clang_Type_getNamedType(type)
                                                  : clang_getArrayElementType(type);
        }
        if (type.kind != CXType_Typedef) {
            return false;
        }
        declaration = clang_getTypeDeclaration(type);
        type = clang_getTypedefDeclUnderlyingType(declaration);
    }
}

}  // namespace checker
