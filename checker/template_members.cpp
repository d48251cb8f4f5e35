// The members of records that templates define, as libclang shows them.
#include "checker/template_members.h"

#include "checker/front_end.h"

namespace checker {

// libclang visits the body of an explicit specialization only; of an instantiation, implicit or
// explicit, at most its template arguments, which declare nothing.
CXCursor membersOf(CXCursor record) {
    const CXCursor pattern = clang_getSpecializedCursorTemplate(record);
    if (clang_Cursor_isNull(pattern) != 0) {
        return record;
    }
    bool explicitly = false;
    visitChildren(record, [&](CXCursor child) {
        const CXCursorKind kind = clang_getCursorKind(child);
        explicitly = kind == CXCursor_CXXBaseSpecifier || clang_isDeclaration(kind) != 0;
        return explicitly ? CXChildVisit_Break : CXChildVisit_Continue;
    });
    return explicitly ? record : pattern;
}

CXCursor definitionOfType(CXType type) {
    return clang_getCursorDefinition(clang_getTypeDeclaration(clang_getCanonicalType(type)));
}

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
                found = declaresVirtualFunctions(definitionOfType(clang_getCursorType(child)));
                break;
            default:
                break;
        }
        return found ? CXChildVisit_Break : CXChildVisit_Continue;
    });
    return found;
}

bool isUninstantiated(CXCursor record) {
    return clang_Cursor_isNull(clang_getSpecializedCursorTemplate(record)) == 0 &&
           clang_Type_getSizeOf(clang_getCursorType(record)) < 0;
}

std::map<std::string, CXType> instantiatedFieldTypes(CXCursor record) {
    std::map<std::string, CXType> types;
    if (clang_equalCursors(membersOf(record), record) == 0) {
        clang_Type_visitFields(
            clang_getCursorType(record),
            [](CXCursor field, CXClientData data) {
                (*static_cast<std::map<std::string, CXType>*>(data))[spelling(field)] =
                    clang_getCursorType(field);
                return CXVisit_Continue;
            },
            &types);
    }
    return types;
}

}  // namespace checker
