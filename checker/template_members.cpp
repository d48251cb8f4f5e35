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

bool isUninstantiated(CXCursor record) {
    return clang_Cursor_isNull(clang_getSpecializedCursorTemplate(record)) == 0 &&
           clang_Type_getSizeOf(clang_getCursorType(record)) < 0;
}

std::map<std::string, CXType> instantiatedFieldTypes(CXCursor record, CXType named) {
    std::map<std::string, CXType> types;
    const CXCursor pattern = membersOf(record);
    if (clang_equalCursors(pattern, record) != 0) {
        return types;
    }
    clang_Type_visitFields(
        clang_getCursorType(record),
        [](CXCursor field, CXClientData data) {
            (*static_cast<std::map<std::string, CXType>*>(data))[spelling(field)] =
                clang_getCursorType(field);
            return CXVisit_Continue;
        },
        &types);
    // Those types are canonical: a field of a template's type parameter takes the argument as the
    // type that names the record writes it (std::uint32_t, which the host makes unsigned int).
    if (clang_getCursorKind(pattern) != CXCursor_ClassTemplate) {
        return types;
    }
    std::map<std::string, CXType> arguments;
    int index = 0;
    visitChildren(pattern, [&](CXCursor child) {
        const CXCursorKind kind = clang_getCursorKind(child);
        if (kind == CXCursor_TemplateTypeParameter) {
            const CXType argument = clang_Type_getTemplateArgumentAsType(named, static_cast<unsigned>(index));
            if (argument.kind != CXType_Invalid) {
                arguments[spelling(child)] = argument;
            }
        }
        if (kind == CXCursor_TemplateTypeParameter || kind == CXCursor_NonTypeTemplateParameter ||
            kind == CXCursor_TemplateTemplateParameter) {
            ++index;
        } else if (kind == CXCursor_FieldDecl) {
            if (const auto argument = arguments.find(spelling(clang_getCursorType(child)));
                argument != arguments.end()) {
                types[spelling(child)] = argument->second;
            }
        }
        return CXChildVisit_Continue;
    });
    return types;
}

}  // namespace checker
