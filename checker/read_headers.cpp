// Reads the framework's headers through libclang's C API into what the comparison reads: the
// framework's own definitions of the records and flags of layouts/, by the target's layout rules.
#include "checker/read_headers.h"

#include <clang-c/Index.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>

#include "checker/check_source.h"
#include "checker/front_end.h"
#include "checker/namespace_lookup.h"
#include "checker/near_pointers.h"
#include "checker/scalars.h"
#include "checker/template_members.h"

namespace checker {
namespace {

// The names of the members of an anonymous union or struct, and of those nested in it.
// NOLINTNEXTLINE(misc-no-recursion): one level per anonymous record nested in it
std::vector<std::string> fieldNames(CXCursor record) {
    std::vector<std::string> names;
    visitChildren(record, [&](CXCursor child) {
        if (clang_getCursorKind(child) == CXCursor_FieldDecl) {
            names.push_back(spelling(child));
        } else if (clang_Cursor_isAnonymousRecordDecl(child) != 0) {
            std::ranges::move(fieldNames(child), std::back_inserter(names));
        }
        return CXChildVisit_Continue;
    });
    return names;
}

// The name that a field's own array bound is spelled with ("data[maxViewWidth]"), if one.
std::string boundName(CXTranslationUnit unit, CXCursor field) {
    const Tokens tokens(unit, clang_getCursorExtent(field));
    for (unsigned t = 0; t + 2 < tokens.size(); ++t) {
        if (tokens.spelling(t) == "[" && tokens.kind(t + 1) == CXToken_Identifier &&
            tokens.spelling(t + 2) == "]") {
            return tokens.spelling(t + 1);
        }
    }
    return "";
}

// The records that the lookup found, member by member.
class RecordReader {
public:
    RecordReader(CXTranslationUnit unit, const Declarations& declarations, const Found& found)
        : unit_(unit), declarations_(declarations), definitions_(found.records), near_(unit, found.macros) {}

    [[nodiscard]] HeaderRecord read(const Definition& definition) const {
        HeaderRecord record;
        record.declared = definition.declared;
        const CXCursor members = membersOf(definition.cursor);
        record.place = placeOf(members);
        // Read with byte packing as the default (-fpack-struct=1), so that only the header packs
        // or aligns a record to more.
        record.alignment = static_cast<std::uint32_t>(
            std::max(1LL, clang_Type_getAlignOf(clang_getCursorType(definition.cursor))));
        // An instantiation's members are its template's, with their types instantiated.
        const std::map<std::string, CXType> instantiated = instantiatedFieldTypes(definition.cursor);
        visitChildren(members, [&](CXCursor child) {
            switch (clang_getCursorKind(child)) {
                case CXCursor_CXXBaseSpecifier:
                    readBase(record, child);
                    break;
                case CXCursor_FieldDecl: {
                    const auto type = instantiated.find(spelling(child));
                    record.members.push_back(readField(
                        child, type != instantiated.end() ? type->second : clang_getCursorType(child)));
                    break;
                }
                case CXCursor_UnionDecl:
                case CXCursor_StructDecl:
                    if (clang_Cursor_isAnonymousRecordDecl(child) != 0) {
                        const bool isUnion = clang_getCursorKind(child) == CXCursor_UnionDecl;
                        record.members.push_back({"",
                                                  isUnion ? "an anonymous union" : "an anonymous struct",
                                                  {},
                                                  nullptr,
                                                  false,
                                                  placeOf(child),
                                                  fieldNames(child)});
                    }
                    break;
                case CXCursor_VarDecl:
                    record.members.push_back({spelling(child),
                                              spelling(clang_getCursorType(child)),
                                              {},
                                              nullptr,
                                              true,
                                              placeOf(child),
                                              {},
                                              layoutTypeOf(clang_getCursorType(child), child)});
                    break;
                case CXCursor_CXXMethod:
                case CXCursor_Destructor:
                case CXCursor_ConversionFunction:
                    if (clang_CXXMethod_isVirtual(child) != 0 && record.virtualFunction.empty()) {
                        record.virtualFunction = spelling(child);
                        record.virtualPlace = placeOf(child);
                    }
                    break;
                default:
                    break;
            }
            return CXChildVisit_Continue;
        });
        return record;
    }

private:
    void readBase(HeaderRecord& record, CXCursor base) const {
        const CXType type = clang_getCursorType(base);
        const Definition* definition = definitionOf(type);
        record.bases.push_back({definition != nullptr ? definition->declared->name : spelling(type),
                                clang_isVirtualBase(base) != 0, placeOf(base)});
        record.basesHaveVirtualFunctions =
            record.basesHaveVirtualFunctions || declaresVirtualFunctions(definitionOfType(type));
    }

    // An enumeration named through the records that declare it, or, where the header fixes its
    // type to another width than the rule's, as that type.
    // NOLINTNEXTLINE(misc-no-recursion): through layoutTypeOf, for its integer type
    [[nodiscard]] LayoutType enumerationType(CXType type, const std::string& typedefName) const {
        const CXCursor declaration = clang_getTypeDeclaration(type);
        LayoutType scalar = layoutTypeOf(clang_getEnumDeclIntegerType(declaration), clang_getNullCursor());
        Member underlying;
        setWidth(underlying, clang_getEnumDeclIntegerType(declaration));
        if (underlying.width != enumerationWidth()) {  // as records.h would name it, it would not be so wide
            return scalar;
        }
        std::string named = spelling(declaration);
        if (named.empty() || named.find_first_of("( ") != std::string::npos) {
            named = typedefName;  // typedef enum { ... } Name;
        }
        for (CXCursor parent = clang_getCursorSemanticParent(declaration); isClassOrStruct(parent);
             parent = clang_getCursorSemanticParent(parent)) {
            named.insert(0, spelling(parent) + "::");
        }
        return {named, scalar.plain};
    }
    // A record by its name in records.h, else its own, or that of the typedef that names it.
    [[nodiscard]] LayoutType recordType(CXType type, const std::string& typedefName) const {
        std::string name = spelling(clang_getTypeDeclaration(type));
        if (const Definition* definition = definitionOf(type)) {
            name = definition->declared->name;
        } else if (name.empty() || name.find_first_of("(< ") != std::string::npos) {
            name = typedefName;  // typedef struct { ... } Name;
        }
        return {name, name, name, false, 1};
    }

    // A type as records.h would name it: the framework's scalars by its names, records by theirs,
    // an enumeration through the records that declare it, and a field's own array bound by its name.
    // NOLINTNEXTLINE(misc-no-recursion): one level per pointer, array dimension and typedef
    [[nodiscard]] LayoutType layoutTypeOf(CXType type, CXCursor field,
                                          const std::string& typedefName = "") const {
        const CXCursor none = clang_getNullCursor();
        switch (type.kind) {
            case CXType_Elaborated:
                return layoutTypeOf(clang_Type_getNamedType(type), field, typedefName);
            case CXType_Typedef: {
                const CXCursor declaration = clang_getTypeDeclaration(type);
                const std::string name = spelling(declaration);
                const CXTypeKind kind = clang_getCanonicalType(type).kind;
                if ((name == "uchar" && kind == CXType_UChar) ||
                    (name == "ushort" && kind == CXType_UShort)) {
                    return {name, name};
                }
                return layoutTypeOf(clang_getTypedefDeclUnderlyingType(declaration), field, name);
            }
            case CXType_Pointer: {
                const CXType pointee = clang_getCanonicalType(clang_getPointeeType(type));
                if (pointee.kind == CXType_FunctionProto || pointee.kind == CXType_FunctionNoProto) {
                    const std::string spelled = spelling(clang_getCanonicalType(type));
                    return {spelled, spelled};
                }
                LayoutType layout = layoutTypeOf(clang_getPointeeType(type), none);
                return {layout.named + "*", layout.plain + "*", layout.record, !layout.record.empty(), 1};
            }
            case CXType_ConstantArray: {
                LayoutType layout = layoutTypeOf(clang_getArrayElementType(type), none);
                const auto count = static_cast<std::uint32_t>(clang_getArraySize(type));
                const std::string bound = clang_Cursor_isNull(field) != 0 ? "" : boundName(unit_, field);
                // Appended a piece at a time: g++ 12 sees an overlap in "[" + number + "]" (-Wrestrict).
                layout.named.append("[").append(bound.empty() ? std::to_string(count) : bound).append("]");
                layout.plain.append("[").append(std::to_string(count)).append("]");
                layout.count *= count;
                return layout;
            }
            case CXType_Enum:
                return enumerationType(type, typedefName);
            case CXType_Record:
                return recordType(type, typedefName);
            default:
                break;
        }
        if (const char* scalar = scalarName(type.kind)) {
            return {scalar, scalar};
        }
        const CXType canonical = clang_getCanonicalType(type);
        if (canonical.kind != type.kind) {
            return layoutTypeOf(canonical, field, typedefName);
        }
        return {spelling(type), spelling(type)};
    }

    // A data member, by the target's layout rules.
    [[nodiscard]] Member readField(CXCursor field, CXType type) const {
        Member member{spelling(field), spelling(type), {}, nullptr,
                      false,           placeOf(field), {}, layoutTypeOf(type, field)};
        if (clang_Cursor_isBitField(field) != 0) {
            member.type = "a bit-field of " + member.type;
        } else if (near_.isNear(field)) {
            member.type = "a near pointer, " + member.type;
        } else {
            setWidth(member, type);
        }
        bool aligned = false;
        visitChildren(field, [&](CXCursor child) {
            aligned = aligned || clang_getCursorKind(child) == CXCursor_AlignedAttr;
            return CXChildVisit_Continue;
        });
        if (aligned) {
            member.type += " aligned by an attribute";
            member.width.reset();
        }
        return member;
    }

    // The record of layouts/records.h that a header's class is, if any.
    [[nodiscard]] const Definition* definitionOf(CXType type) const {
        const CXCursor declaration = clang_getTypeDeclaration(clang_getCanonicalType(type));
        const CXCursor definition = clang_getCursorDefinition(declaration);
        const auto found = std::ranges::find_if(definitions_, [&](const Definition& candidate) {
            return clang_equalCursors(candidate.cursor, definition) != 0 ||
                   clang_equalCursors(candidate.cursor, declaration) != 0;
        });
        return found != definitions_.end() ? &*found : nullptr;
    }

    // The record of layouts/records.h that a member's type is: the one the headers define, or,
    // where they define none of that name (which is a difference of its own), the one it names.
    [[nodiscard]] const DeclaredRecord* declaredRecordOf(CXType type) const {
        if (const Definition* definition = definitionOf(type)) {
            return definition->declared;
        }
        const DeclaredRecord* named =
            declarations_.named(spelling(clang_getTypeDeclaration(clang_getCanonicalType(type))));
        const bool defined =
            std::ranges::find(definitions_, named, &Definition::declared) != definitions_.end();
        return defined ? nullptr : named;
    }

    // A member's width by the target's layout rules, from the header's own type.
    // NOLINTNEXTLINE(misc-no-recursion): one level per array dimension, and an enumeration's type
    void setWidth(Member& member, CXType type) const {
        type = clang_getCanonicalType(type);
        if (const std::optional<std::uint32_t> width = scalarWidth(type.kind)) {
            member.width = width;
            return;
        }
        switch (type.kind) {
            case CXType_Enum:
                // As wide as its underlying type: the one the header fixes (enum phaseType : uchar),
                // else int, 2 bytes, as the rule for every enumeration has it.
                setWidth(member, clang_getEnumDeclIntegerType(clang_getTypeDeclaration(type)));
                break;
            case CXType_ConstantArray: {
                Member element;
                setWidth(element, clang_getArrayElementType(type));
                if (element.width) {
                    const auto count = static_cast<layouts::Size>(clang_getArraySize(type));
                    member.width = layouts::arrayWidth(count, *element.width);
                }
                break;
            }
            case CXType_Record:
                if (const DeclaredRecord* declared = declaredRecordOf(type);
                    declared != nullptr && !declared->firstMembersOnly) {  // else no size
                    member.width = declared->size;
                    member.record = declared;
                }
                break;
            default:
                break;
        }
    }

    CXTranslationUnit unit_;
    const Declarations& declarations_;
    const std::vector<Definition>& definitions_;
    NearPointers near_;
};

}  // namespace

Reading readHeaders(const std::vector<std::string>& headers, const std::vector<std::string>& options,
                    const std::string& scope, const Declarations& declarations) {
    // One that is not a file would reach the front end as an include of the check's own source.
    for (const std::string& header : headers) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(header, error);
        if (!std::filesystem::is_regular_file(status)) {
            Reading reading;
            reading.failure =
                header + ": error: " + (std::filesystem::exists(status) ? "not a file" : "no such file");
            return reading;
        }
    }
    const std::vector<std::string> names = namespacesOf(scope);
    CheckSource source(headers, options, names, declarations);
    Reading reading;
    Found found;
    if (!source.failure()) {
        found = lookUp(source.cursor(), declarations, names);
        // A typedef of a specialization instantiates nothing: the source names each such record,
        // which instantiates it, and libclang reads it all again.
        if (const std::vector<std::string> instantiate = uninstantiated(found); !instantiate.empty()) {
            source.instantiate(instantiate);
            if (!source.failure()) {
                found = lookUp(source.cursor(), declarations, names);
            }
        }
    }
    reading.failure = source.failure();
    if (reading.failure) {
        return reading;
    }
    const RecordReader reader(source.unit(), declarations, found);
    for (const Definition& definition : found.records) {
        reading.headers.records.push_back(reader.read(definition));
    }
    reading.headers.elsewhere = lookElsewhere(source.cursor(), found, declarations, names);
    reading.headers.flags = std::move(found.flags);
    reading.headers.scope = scope;
    reading.included = source.included();
    return reading;
}

}  // namespace checker
