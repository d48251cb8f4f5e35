// The virtual member functions of a record and its bases, read from their definitions.
#include "checker/virtual_functions.h"

#include "checker/front_end.h"
#include "checker/template_members.h"

namespace checker {

// NOLINTNEXTLINE(misc-no-recursion): one level per base, as deep as the classes derive
bool declaresVirtualFunctions(CXCursor definition) {
    bool found = false;
    visitChildren(membersOf(definition), [&](CXCursor child) {
        switch (clang_getCursorKind(child)) {
            case CXCursor_CXXMethod:
            case CXCursor_Destructor:
            case CXCursor_ConversionFunction:
                found = clang_CXXMethod_isVirtual(child) != 0;
                break;
            case CXCursor_CXXBaseSpecifier:
                found = declaresVirtualFunctions(definitionCursorOf(clang_getCursorType(child)));
                break;
            default:
                break;
        }
        return found ? CXChildVisit_Break : CXChildVisit_Continue;
    });
    return found;
}

}  // namespace checker
