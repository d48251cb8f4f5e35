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
#include "checker/macro_places.h"
#include "checker/namespace_lookup.h"
#include "checker/near_pointers.h"
#include "checker/scalars.h"
#include "checker/template_members.h"
#include "checker/using_types.h"
#include "checker/virtual_functions.h"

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
    RecordReader(CXTranslationUnit unit, const Declarations& declarations, const FoundInHeaders& found)
        : unit_(unit),
          declarations_(declarations),
          definitions_(found.records),
          near_(unit, found.macros),
          usingTypes_(clang_getTranslationUnitCursor(unit)) {}

    [[nodiscard]] HeaderRecord read(const FoundRecord& definition) const {
        HeaderRecord record;
        record.declared = definition.declared;
        const CXCursor members = membersOf(definition.cursor);
        record.place = placeOf(members);
        // Read with byte packing as the default (-fpack-struct=1), so that only the header packs
        // or aligns a record to more.
        record.alignment = static_cast<std::uint32_t>(
            std::max(1LL, clang_Type_getAlignOf(clang_getCursorType(definition.cursor))));
        // An instantiation's members are its template's, with their types instantiated.
        const std::map<std::string, CXType> instantiated =
            instantiatedFieldTypes(definition.cursor, definition.named);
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
                                              writtenPlaceOf(unit_, child),
                                              {},
                                              typeOf(clang_getCursorType(child), child).layout});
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
        const FoundRecord* definition = foundRecordOf(type);
        record.bases.push_back({definition != nullptr ? definition->declared->name : spelling(type),
                                clang_isVirtualBase(base) != 0, placeOf(base)});
        record.basesHaveVirtualFunctions =
            record.basesHaveVirtualFunctions || declaresVirtualFunctions(definitionCursorOf(type));
    }

    // A type by the target's layout rules, and as records.h would name it.
    struct Typed {
        LayoutType layout;
        std::optional<std::uint32_t> width = {};  // none where no layout rule covers it
        const DeclaredRecord* record = nullptr;   // the record of records.h that it holds, if any
        std::string host = {};  // a type of the host's library in it that no rule covers ("std::int64_t")
    };

    // One walk over a type: the framework's scalars by its names, records by theirs, an enumeration
    // through the records that declare it, a field's own array bound by its name, and a type of the
    // host's library by what the target's library makes it.
    // NOLINTNEXTLINE(misc-no-recursion): one level per pointer, array dimension and typedef
    [[nodiscard]] Typed typeOf(CXType type, CXCursor field, const std::string& typedefName = "") const {
        const CXCursor none = clang_getNullCursor();
        switch (type.kind) {
            case CXType_Elaborated:
                return typeOf(clang_Type_getNamedType(type), field, typedefName);
            case CXType_Typedef: {
                const CXCursor declaration = clang_getTypeDeclaration(type);
                const std::string name = spelling(declaration);
                const CXTypeKind kind = clang_getCanonicalType(type).kind;
                if (clang_Location_isInSystemHeader(clang_getCursorLocation(declaration)) != 0 &&
                    isArithmetic(kind)) {
                    return libraryTyped(declaration);
                }
                if ((name == "uchar" && kind == CXType_UChar) ||
                    (name == "ushort" && kind == CXType_UShort)) {
                    return {{name, name}, scalarWidth(kind)};
                }
                return typeOf(clang_getTypedefDeclUnderlyingType(declaration), field, name);
            }
            case CXType_Pointer: {
                const std::optional<std::uint32_t> width =
                    scalarWidth(CXType_Pointer);  // whatever it points to
                const CXType pointee = clang_getCanonicalType(clang_getPointeeType(type));
                if (pointee.kind == CXType_FunctionProto || pointee.kind == CXType_FunctionNoProto) {
                    const std::string spelled = spelling(clang_getCanonicalType(type));
                    return {{spelled, spelled}, width};
                }
                const LayoutType to = typeOf(clang_getPointeeType(type), none).layout;
                return {{to.named + "*", to.plain + "*", to.record, !to.record.empty(), 1}, width};
            }
            case CXType_ConstantArray: {
                Typed typed = typeOf(clang_getArrayElementType(type), none);
                const auto count = static_cast<std::uint32_t>(clang_getArraySize(type));
                const std::string bound = clang_Cursor_isNull(field) != 0 ? "" : boundName(unit_, field);
                // Appended a piece at a time: g++ 12 sees an overlap in "[" + number + "]" (-Wrestrict).
                typed.layout.named.append("[")
                    .append(bound.empty() ? std::to_string(count) : bound)
                    .append("]");
                typed.layout.plain.append("[").append(std::to_string(count)).append("]");
                typed.layout.count *= count;
                if (typed.width) {
                    typed.width = layouts::arrayWidth(count, *typed.width);
                }
                typed.record = nullptr;  // an array is no record's member of records.h
                return typed;
            }
            case CXType_Enum:
                return enumerationType(type, typedefName);
            case CXType_Record:
                return recordType(type, typedefName);
            default:
                break;
        }
        if (const char* scalar = scalarName(type.kind)) {
            return {{scalar, scalar}, scalarWidth(type.kind)};
        }
        const CXType canonical = clang_getCanonicalType(type);
        if (type.kind == CXType_Unexposed && isArithmetic(canonical.kind)) {  // named by a using-declaration?
            if (const std::optional<CXCursor> named = usingTypes_.typedefOf(spelling(type), canonical)) {
                return typeOf(clang_getCursorType(*named), field, typedefName);
            }
        }
        if (canonical.kind != type.kind) {
            return typeOf(canonical, field, typedefName);
        }
        return {{spelling(type), spelling(type)}};
    }

    // An arithmetic type that the host's system headers define: as wide as the target's library
    // makes the type of its name, if it has one; otherwise no rule covers it.
    [[nodiscard]] static Typed libraryTyped(CXCursor declaration) {
        const CXCursor scope = clang_getCursorSemanticParent(declaration);
        const bool inStd =
            clang_getCursorKind(scope) == CXCursor_Namespace && spelling(scope) == "std" &&
            clang_getCursorKind(clang_getCursorSemanticParent(scope)) == CXCursor_TranslationUnit;
        const layouts::LibraryType* target = libraryType(spelling(declaration));
        if (target != nullptr && (inStd || clang_getCursorKind(scope) == CXCursor_TranslationUnit)) {
            return {{target->declaredAs, target->declaredAs}, target->width};
        }
        const std::string spelled = spelling(clang_getCursorType(declaration));
        return {{spelled, spelled}, std::nullopt, nullptr, spelled};
    }

    // An enumeration named through the records that declare it, or, where the header fixes its
    // type to another width than the rule's, as that type.
    // NOLINTNEXTLINE(misc-no-recursion): through typeOf, for its integer type
    [[nodiscard]] Typed enumerationType(CXType type, const std::string& typedefName) const {
        const CXCursor declaration = clang_getTypeDeclaration(type);
        // As wide as its underlying type: the one the header fixes (enum phaseType : uchar), else
        // int, 2 bytes, as the rule for every enumeration has it.
        Typed underlying = typeOf(clang_getEnumDeclIntegerType(declaration), clang_getNullCursor());
        if (underlying.width != enumerationWidth()) {  // as records.h would name it, it would not be so wide
            return underlying;
        }
        std::string named = spelling(declaration);
        if (named.empty() || named.find_first_of("( ") != std::string::npos) {
            named = typedefName;  // typedef enum { ... } Name;
        }
        for (CXCursor parent = clang_getCursorSemanticParent(declaration); isClassOrStruct(parent);
             parent = clang_getCursorSemanticParent(parent)) {
            named.insert(0, spelling(parent) + "::");
        }
        underlying.layout.named = named;
        return underlying;
    }
    // A record by its name in records.h, else its own, or that of the typedef that names it; as
    // wide as records.h declares it, where it declares it whole.
    [[nodiscard]] Typed recordType(CXType type, const std::string& typedefName) const {
        std::string name = spelling(clang_getTypeDeclaration(type));
        if (const FoundRecord* definition = foundRecordOf(type)) {
            name = definition->declared->name;
        } else if (name.empty() || name.find_first_of("(< ") != std::string::npos) {
            name = typedefName;  // typedef struct { ... } Name;
        }
        Typed typed{{name, name, name, false, 1}};
        if (const DeclaredRecord* declared = declaredRecordOf(type);
            declared != nullptr && !declared->firstMembersOnly) {  // else no size
            typed.width = declared->size;
            typed.record = declared;
        }
        return typed;
    }

    // A data member, by the target's layout rules.
    [[nodiscard]] Member readField(CXCursor field, CXType type) const {
        Typed typed = typeOf(type, field);
        Member member{spelling(field), spelling(type), {}, nullptr, false, writtenPlaceOf(unit_, field), {},
                      typed.layout};
        if (clang_Cursor_isBitField(field) != 0) {
            member.type = "a bit-field of " + member.type;
        } else if (near_.isNear(field)) {
            member.type = "a near pointer, " + member.type;
        } else {
            member.width = typed.width;
            member.record = typed.record;
            if (!typed.host.empty() && member.type.find(typed.host) == std::string::npos) {
                member.type += " (the host's " + typed.host + ")";
            }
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
    [[nodiscard]] const FoundRecord* foundRecordOf(CXType type) const {
        const CXCursor declaration = clang_getTypeDeclaration(clang_getCanonicalType(type));
        const CXCursor definition = clang_getCursorDefinition(declaration);
        const auto found = std::ranges::find_if(definitions_, [&](const FoundRecord& candidate) {
            return clang_equalCursors(candidate.cursor, definition) != 0 ||
                   clang_equalCursors(candidate.cursor, declaration) != 0;
        });
        return found != definitions_.end() ? &*found : nullptr;
    }

    // The record of layouts/records.h that a member's type is: the one the headers define, or,
    // where they define none of that name (which is a difference of its own), the one it names.
    [[nodiscard]] const DeclaredRecord* declaredRecordOf(CXType type) const {
        if (const FoundRecord* definition = foundRecordOf(type)) {
            return definition->declared;
        }
        const DeclaredRecord* named =
            declarations_.named(spelling(clang_getTypeDeclaration(clang_getCanonicalType(type))));
        const bool defined =
            std::ranges::find(definitions_, named, &FoundRecord::declared) != definitions_.end();
        return defined ? nullptr : named;
    }

    CXTranslationUnit unit_;
    const Declarations& declarations_;
    const std::vector<FoundRecord>& definitions_;
    NearPointers near_;
    UsingTypes usingTypes_;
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
    FoundInHeaders found;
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
    for (const FoundRecord& definition : found.records) {
        reading.headers.records.push_back(reader.read(definition));
    }
    reading.headers.elsewhere = lookElsewhere(source.cursor(), found, declarations, names);
    reading.headers.flags = std::move(found.flags);
    reading.headers.scope = scope;
    reading.included = source.included();
    return reading;
}

}  // namespace checker
