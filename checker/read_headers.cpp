// Reads the framework's headers through libclang's C API into what the comparison reads: the
// framework's own definitions of the records and flags of layouts/, by the target's layout rules.
#include "checker/read_headers.h"

#include <clang-c/Index.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>

namespace checker {
namespace {

// The check's own source, which includes the headers; named relative to the directory it runs
// in, so that libclang names the headers as they were given.
constexpr const char* sourceName = "gen-equates-check-headers.cpp";
// A flag that the headers define as a macro is read through a constant of this prefix.
constexpr std::string_view macroPrefix = "gen_equates_macro_";

std::string text(CXString string) {
    const char* chars = clang_getCString(string);
    std::string copy = chars != nullptr ? chars : "";
    clang_disposeString(string);
    return copy;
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
    place.file = std::filesystem::path(text(clang_getFileName(file))).lexically_normal().generic_string();
    return place;
}
Place placeOf(CXCursor cursor) {
    return placeOf(clang_getCursorLocation(cursor));
}

template <typename Visit>
void visitChildren(CXCursor parent, Visit visit) {
    clang_visitChildren(
        parent,
        [](CXCursor cursor, CXCursor, CXClientData data) { return (*static_cast<Visit*>(data))(cursor); },
        &visit);
}

// A class or a struct, which the layout rules lay out; a union they do not.
bool isClassOrStruct(CXCursor cursor) {
    const CXCursorKind kind = clang_getCursorKind(cursor);
    return kind == CXCursor_ClassDecl || kind == CXCursor_StructDecl;
}

// The pointer that a declaration declares its name to be: none, a near one, or another.
enum class OwnPointer { none, near, other };

// The declaration whose children are a record's members: its own, or, for an instantiation of a
// template, the template's. libclang visits the body of an explicit specialization only; of an
// instantiation, implicit or explicit, at most its template arguments, which declare nothing.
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

// The definition of the record that a type names, through typedefs and template arguments.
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

// The types that the layout rules give a width of their own, each with that width.
struct ScalarWidth {
    CXTypeKind kind;
    std::uint32_t width;
};
constexpr ScalarWidth scalarWidths[] = {
    {CXType_Char_S, tv::Width<char>::value},
    {CXType_Char_U, tv::Width<char>::value},
    {CXType_SChar, tv::Width<signed char>::value},
    {CXType_UChar, tv::Width<unsigned char>::value},
    {CXType_Short, tv::Width<short>::value},
    {CXType_UShort, tv::Width<unsigned short>::value},
    {CXType_Int, tv::Width<int>::value},
    {CXType_UInt, tv::Width<unsigned>::value},
    {CXType_Long, tv::Width<long>::value},
    {CXType_ULong, tv::Width<unsigned long>::value},
    {CXType_Float, tv::Width<float>::value},
    {CXType_Double, tv::Width<double>::value},
    {CXType_LongDouble, tv::Width<long double>::value},
    {CXType_Pointer, tv::Width<const void*>::value},
};

// The target's scalars as layouts/records.h names them.
struct ScalarName {
    CXTypeKind kind;
    const char* name;
};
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

// The rule's width of every enumeration of records.h, whatever the header fixes as its type.
enum AnyEnumeration {};
constexpr std::uint32_t enumerationWidth = tv::Width<AnyEnumeration>::value;

// The name that a field's own array bound is spelled with ("data[maxViewWidth]"), if one.
std::string boundName(CXTranslationUnit unit, CXCursor field) {
    CXToken* tokens = nullptr;
    unsigned count = 0;
    clang_tokenize(unit, clang_getCursorExtent(field), &tokens, &count);
    std::string name;
    for (unsigned t = 0; t + 2 < count; ++t) {
        if (text(clang_getTokenSpelling(unit, tokens[t])) == "[" &&
            clang_getTokenKind(tokens[t + 1]) == CXToken_Identifier &&
            text(clang_getTokenSpelling(unit, tokens[t + 2])) == "]") {
            name = text(clang_getTokenSpelling(unit, tokens[t + 1]));
            break;
        }
    }
    clang_disposeTokens(unit, tokens, count);
    return name;
}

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

// A record of layouts/records.h as the framework defines it: a class, a struct, or the struct or
// template's specialization that a typedef names.
struct Definition {
    const DeclaredRecord* declared;
    CXCursor cursor;
    // cppcheck-suppress unusedStructMember ; read through the iterator of add()
    std::size_t depth;  // of the namespace it was found in, on the way to the framework's
};

class Reader {
public:
    Reader(CXTranslationUnit unit, const Declarations& declarations, std::vector<std::string> scope)
        : unit_(unit), declarations_(declarations), scope_(std::move(scope)) {
        headers_.flags.resize(declarations.flags.size());
        flagDepths_.resize(declarations.flags.size());
    }

    // The framework's definitions, as C++ looks up a name from inside its namespace: there, else in
    // the nearest namespace around it that has one, out to the global one. An inline namespace's
    // members are those of the namespace around it, and a using-declaration brings one in; those of
    // a class or of another namespace are not the framework's.
    // NOLINTNEXTLINE(misc-no-recursion): one level per namespace on the way to the framework's
    void find(CXCursor parent, std::size_t depth = 0) {
        visitChildren(parent, [&](CXCursor cursor) {
            const CXCursorKind kind = clang_getCursorKind(cursor);
            if (kind == CXCursor_MacroDefinition) {
                const std::string name = spelling(cursor);
                macroDefinitions_.insert_or_assign(name, cursor);  // the last definition stands
                if (isFlag(name)) {
                    macros_[name] = placeOf(cursor);
                }
            } else if (kind == CXCursor_Namespace && depth < scope_.size() &&
                       spelling(cursor) == scope_[depth]) {
                find(cursor, depth + 1);
            } else if (kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl ||
                       (kind == CXCursor_Namespace && clang_Cursor_isInlineNamespace(cursor) != 0)) {
                find(cursor, depth);
            } else if (kind == CXCursor_UsingDeclaration) {
                const CXCursor used = clang_getCursorReferenced(cursor);
                for (unsigned i = 0; i < clang_getNumOverloadedDecls(used); ++i) {
                    findIn(clang_getOverloadedDecl(used, i), depth);
                }
            } else {
                findIn(cursor, depth);
            }
            return CXChildVisit_Continue;
        });
    }

    // The records found as typedefs of a template's specialization that nothing has instantiated,
    // so that they have no members yet.
    [[nodiscard]] std::vector<std::string> uninstantiated() const {
        std::vector<std::string> names;
        for (const Definition& definition : definitions_) {
            if (clang_Cursor_isNull(clang_getSpecializedCursorTemplate(definition.cursor)) == 0 &&
                clang_Type_getSizeOf(clang_getCursorType(definition.cursor)) < 0) {
                names.emplace_back(definition.declared->name);
            }
        }
        return names;
    }

    // Where the headers define a record or flag that the lookup above did not find: in another
    // namespace, which the framework's namespace may have been meant to name, or in a class.
    void findElsewhere(CXCursor unit) {
        std::vector<std::string> missing;
        for (const DeclaredRecord& record : declarations_.records) {
            if (std::ranges::none_of(definitions_,
                                     [&](const Definition& d) { return d.declared == &record; })) {
                missing.emplace_back(record.name);
            }
        }
        for (std::size_t i = 0; i < declarations_.flags.size(); ++i) {
            if (!headers_.flags[i].defined) {
                missing.emplace_back(declarations_.flags[i].name);
            }
        }
        if (!missing.empty()) {
            lookElsewhere(unit, "", 0, true, missing);
        }
    }

    Headers read() && {
        for (const Definition& definition : definitions_) {
            headers_.records.push_back(readRecord(definition));
        }
        return std::move(headers_);
    }

private:
    // Below `parent`, whose scope is named `scope` and which is `onPath` namespaces deep on the way
    // to the framework's namespace (none: off that way, where whatever is found is out of reach).
    // NOLINTNEXTLINE(misc-no-recursion): one level per namespace, class or enumeration
    void lookElsewhere(CXCursor parent, const std::string& scope, std::optional<std::size_t> onPath,
                       bool isNamespace, std::vector<std::string>& missing) {
        visitChildren(parent, [&](CXCursor cursor) {
            const CXCursorKind kind = clang_getCursorKind(cursor);
            const std::string name = spelling(cursor);
            const std::string inner = scope.empty() ? name : scope + "::" + name;
            const bool defines = (isClassOrStruct(cursor) && clang_isCursorDefinition(cursor) != 0) ||
                                 kind == CXCursor_TypedefDecl || kind == CXCursor_TypeAliasDecl ||
                                 kind == CXCursor_VarDecl || kind == CXCursor_EnumConstantDecl;
            if (const auto found = std::ranges::find(missing, name);
                !onPath && defines && found != missing.end()) {
                headers_.elsewhere.push_back({name, scope, isNamespace, placeOf(cursor)});
                missing.erase(found);
            }
            const bool transparent =  // what it declares is its parent's
                kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl ||
                (kind == CXCursor_EnumDecl && clang_EnumDecl_isScoped(cursor) == 0) ||
                (kind == CXCursor_Namespace && (name.empty() || clang_Cursor_isInlineNamespace(cursor) != 0));
            const bool scoping = kind == CXCursor_Namespace || kind == CXCursor_EnumDecl ||
                                 ((isClassOrStruct(cursor) || kind == CXCursor_UnionDecl) &&
                                  clang_isCursorDefinition(cursor) != 0);
            if (transparent) {
                lookElsewhere(cursor, scope, onPath, isNamespace || kind == CXCursor_Namespace, missing);
            } else if (scoping) {
                const bool onTheWay = kind == CXCursor_Namespace && onPath && *onPath < scope_.size() &&
                                      name == scope_[*onPath];
                lookElsewhere(cursor, inner, onTheWay ? std::optional(*onPath + 1) : std::nullopt,
                              kind == CXCursor_Namespace, missing);
            }
            return missing.empty() ? CXChildVisit_Break : CXChildVisit_Continue;
        });
    }

    [[nodiscard]] bool isFlag(std::string_view name) const {
        return std::ranges::any_of(declarations_.flags,
                                   [&](const DeclaredFlag& flag) { return name == flag.name; });
    }

    void findIn(CXCursor cursor, std::size_t depth) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_ClassDecl:
            case CXCursor_StructDecl:
                if (clang_isCursorDefinition(cursor) != 0) {
                    add(declarations_.named(spelling(cursor)), cursor, depth);
                }
                break;
            case CXCursor_TypedefDecl:
            case CXCursor_TypeAliasDecl:
                if (const DeclaredRecord* declared = declarations_.named(spelling(cursor))) {
                    add(declared,
                        clang_getTypeDeclaration(
                            clang_getCanonicalType(clang_getTypedefDeclUnderlyingType(cursor))),
                        depth);
                }
                break;
            case CXCursor_EnumDecl:
                if (clang_EnumDecl_isScoped(cursor) == 0) {  // its enumerators are the namespace's
                    visitChildren(cursor, [&](CXCursor enumerator) {
                        readFlag(enumerator, spelling(enumerator), placeOf(enumerator), depth);
                        return CXChildVisit_Continue;
                    });
                }
                break;
            case CXCursor_VarDecl:
                if (clang_isCursorDefinition(cursor) != 0) {  // not an extern declaration
                    std::string name = spelling(cursor);
                    Place place = placeOf(cursor);
                    // The check's constant of a macro that is still defined once the headers are
                    // read (one they #undef has none), named at the macro's last definition.
                    if (name.starts_with(macroPrefix)) {
                        name.erase(0, macroPrefix.size());
                        if (const auto macro = macros_.find(name); macro != macros_.end()) {
                            place = macro->second;
                        }
                    }
                    readFlag(cursor, name, place, depth);
                }
                break;
            default:
                break;
        }
    }

    // A definition found nearer the framework's namespace hides one further out.
    void add(const DeclaredRecord* declared, CXCursor cursor, std::size_t depth) {
        if (declared == nullptr || !isClassOrStruct(cursor)) {
            return;
        }
        const auto seen = std::ranges::find_if(
            definitions_, [&](const Definition& definition) { return definition.declared == declared; });
        if (seen == definitions_.end()) {
            definitions_.push_back({declared, cursor, depth});
        } else if (depth > seen->depth) {
            *seen = {declared, cursor, depth};
        }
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
        const bool defined = std::ranges::any_of(
            definitions_, [&](const Definition& definition) { return definition.declared == named; });
        return defined ? nullptr : named;
    }

    // A member's width by the target's layout rules, from the header's own type.
    // NOLINTNEXTLINE(misc-no-recursion): one level per array dimension, and an enumeration's type
    void setWidth(Member& member, CXType type) const {
        type = clang_getCanonicalType(type);
        if (const ScalarWidth* scalar = std::ranges::find(scalarWidths, type.kind, &ScalarWidth::kind);
            scalar != std::end(scalarWidths)) {
            member.width = scalar->width;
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
                    const auto count = static_cast<tv::Size>(clang_getArraySize(type));
                    member.width = tv::arrayWidth(count, *element.width);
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

    // Whether a word is near, or a macro that spells it (#define _NEAR near), which users define
    // away (-Dnear=), so that only the tokens show it.
    [[nodiscard]] bool spellsNear(std::string word) const {
        for (std::size_t step = 0; step <= macroDefinitions_.size(); ++step) {
            if (word == "near" || word == "_near" || word == "__near") {
                return true;
            }
            const auto macro = macroDefinitions_.find(word);
            if (macro == macroDefinitions_.end() || clang_Cursor_isMacroFunctionLike(macro->second) != 0) {
                return false;
            }
            CXToken* tokens = nullptr;
            unsigned count = 0;
            clang_tokenize(unit_, clang_getCursorExtent(macro->second), &tokens, &count);
            word = count == 2 ? text(clang_getTokenSpelling(unit_, tokens[1])) : "";  // its name, one word
            clang_disposeTokens(unit_, tokens, count);
        }
        return false;
    }

    // The pointer that a declaration declares its name to be, at the name's own pointer, the `*`
    // nearest the name: "ushort near * far *buffer" is a far pointer to a near one, and
    // "void (*current)(TView near *p)" a pointer to a function of a near pointer.
    [[nodiscard]] OwnPointer ownPointer(CXCursor declaration) const {
        CXToken* tokens = nullptr;
        unsigned count = 0;
        clang_tokenize(unit_, clang_getCursorExtent(declaration), &tokens, &count);
        auto spelled = [&](unsigned t) { return text(clang_getTokenSpelling(unit_, tokens[t])); };
        const CXSourceLocation name = clang_getCursorLocation(declaration);
        unsigned at = 0;
        while (at < count && clang_equalLocations(clang_getTokenLocation(unit_, tokens[at]), name) == 0) {
            ++at;
        }
        OwnPointer pointer = OwnPointer::none;
        for (unsigned t = at < count ? at : 0; t-- > 0;) {  // back from the name
            const std::string token = spelled(t);
            if (token == "*") {
                pointer = t > 0 && spellsNear(spelled(t - 1)) ? OwnPointer::near : OwnPointer::other;
            }
            if (token != "const" && token != "volatile") {  // which may stand between the `*` and the name
                break;
            }
        }
        clang_disposeTokens(unit_, tokens, count);
        return pointer;
    }

    // Whether a field is a near pointer, or an array of them: by its own pointer, or else by that
    // of the typedef it names.
    [[nodiscard]] bool isNear(CXCursor field) const {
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

    // An enumeration named through the records that declare it, or, where the header fixes its
    // type to another width than the rule's, as that type.
    // NOLINTNEXTLINE(misc-no-recursion): through layoutTypeOf, for its integer type
    [[nodiscard]] LayoutType enumerationType(CXType type, const std::string& typedefName) const {
        const CXCursor declaration = clang_getTypeDeclaration(type);
        LayoutType scalar = layoutTypeOf(clang_getEnumDeclIntegerType(declaration), clang_getNullCursor());
        Member underlying;
        setWidth(underlying, clang_getEnumDeclIntegerType(declaration));
        if (underlying.width != enumerationWidth) {  // as records.h would name it, it would not be so wide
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
                layout.named += "[" + (bound.empty() ? std::to_string(count) : bound) + "]";
                layout.plain += "[" + std::to_string(count) + "]";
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
        if (const ScalarName* scalar = std::ranges::find(scalarNames, type.kind, &ScalarName::kind);
            scalar != std::end(scalarNames)) {
            return {scalar->name, scalar->name};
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
        } else if (isNear(field)) {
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

    [[nodiscard]] HeaderRecord readRecord(const Definition& definition) const {
        HeaderRecord record;
        record.declared = definition.declared;
        const CXCursor members = membersOf(definition.cursor);
        record.place = placeOf(members);
        // Read with byte packing as the default (-fpack-struct=1), so that only the header packs
        // or aligns a record to more.
        record.alignment = static_cast<std::uint32_t>(
            std::max(1LL, clang_Type_getAlignOf(clang_getCursorType(definition.cursor))));
        // An instantiation's members are its template's, with their types instantiated.
        std::map<std::string, CXType> instantiated;
        if (clang_equalCursors(members, definition.cursor) == 0) {
            clang_Type_visitFields(
                clang_getCursorType(definition.cursor),
                [](CXCursor field, CXClientData data) {
                    (*static_cast<std::map<std::string, CXType>*>(data))[spelling(field)] =
                        clang_getCursorType(field);
                    return CXVisit_Continue;
                },
                &instantiated);
        }
        visitChildren(members, [&](CXCursor child) {
            switch (clang_getCursorKind(child)) {
                case CXCursor_CXXBaseSpecifier: {
                    const CXType type = clang_getCursorType(child);
                    const Definition* base = definitionOf(type);
                    record.bases.push_back({base != nullptr ? base->declared->name : spelling(type),
                                            clang_isVirtualBase(child) != 0, placeOf(child)});
                    record.basesHaveVirtualFunctions =
                        record.basesHaveVirtualFunctions || declaresVirtualFunctions(definitionOfType(type));
                    break;
                }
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

    // Of a flag's definitions, the one nearest the framework's namespace stands, and of two at the
    // same depth, the later: the check's constant of a macro comes after the headers.
    void readFlag(CXCursor cursor, const std::string& name, const Place& place, std::size_t depth) {
        for (std::size_t i = 0; i < declarations_.flags.size(); ++i) {
            if (name != declarations_.flags[i].name ||
                (headers_.flags[i].defined && flagDepths_[i] > depth)) {
                continue;
            }
            flagDepths_[i] = depth;
            HeaderFlag flag{true, {}, place};
            if (clang_getCursorKind(cursor) == CXCursor_EnumConstantDecl) {
                flag.value = clang_getEnumConstantDeclValue(cursor);
            } else if (CXEvalResult result = clang_Cursor_Evaluate(cursor); result != nullptr) {
                if (clang_EvalResult_getKind(result) == CXEval_Int) {
                    flag.value = clang_EvalResult_getAsLongLong(result);
                }
                clang_EvalResult_dispose(result);
            }
            headers_.flags[i] = flag;
        }
    }

    CXTranslationUnit unit_;
    const Declarations& declarations_;
    std::vector<std::string> scope_;
    std::vector<Definition> definitions_;
    std::vector<std::size_t> flagDepths_;  // the depth of the namespace of each flag found
    std::map<std::string, Place> macros_;
    std::map<std::string, CXCursor> macroDefinitions_;
    Headers headers_;
};

// A header the front end cannot read: its first error, in its own words. An error that the check's
// own source shows is the headers' where a note names a place in them (the `{` of a namespace or
// class that they leave open); what the source adds after them is not theirs.
std::optional<std::string> firstError(CXTranslationUnit unit) {
    std::optional<std::string> error;
    for (unsigned d = 0; !error && d < clang_getNumDiagnostics(unit); ++d) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, d);
        if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
            std::string says = text(clang_getDiagnosticSpelling(diagnostic));
            Place place = placeOf(clang_getDiagnosticLocation(diagnostic));
            CXDiagnosticSet notes = clang_getChildDiagnostics(diagnostic);
            for (unsigned n = 0; place.file == sourceName && n < clang_getNumDiagnosticsInSet(notes); ++n) {
                CXDiagnostic note = clang_getDiagnosticInSet(notes, n);
                if (Place there = placeOf(clang_getDiagnosticLocation(note)); there.file != sourceName) {
                    says += " (" + text(clang_getDiagnosticSpelling(note)) + ")";
                    place = std::move(there);
                }
                clang_disposeDiagnostic(note);
            }
            if (place.file != sourceName) {
                error = place.file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) +
                        ": error: " + says;
            }
        }
        clang_disposeDiagnostic(diagnostic);
    }
    return error;
}

std::vector<std::string> includedFiles(CXTranslationUnit unit) {
    std::vector<std::string> files;
    clang_getInclusions(
        unit,
        [](CXFile file, CXSourceLocation*, unsigned depth, CXClientData data) {
            if (depth > 0) {  // the headers' names are included by the check's own file, depth 0
                static_cast<std::vector<std::string>*>(data)->push_back(text(clang_getFileName(file)));
            }
        },
        &files);
    return files;
}

std::vector<std::string> namesOf(const std::string& scope) {
    std::vector<std::string> names;
    for (std::size_t at = 0; !scope.empty() && at != std::string::npos;) {
        const std::size_t end = scope.find("::", at);
        names.push_back(scope.substr(at, end - at));
        at = end == std::string::npos ? end : end + 2;
    }
    return names;
}

// The check's own source: each header in turn, as a source of the framework includes them; then, in
// the framework's namespace, a constant for each flag that the headers define as a macro, so that
// libclang evaluates it; then what instantiates the specializations of `instantiate`.
std::string checkSource(const std::vector<std::string>& headers, const std::vector<std::string>& scope,
                        const Declarations& declarations, const std::vector<std::string>& instantiate) {
    std::string source;
    for (const std::string& header : headers) {
        source += "#include \"" + header + "\"\n";
    }
    for (const std::string& name : scope) {
        source += "namespace " + name + " {\n";
    }
    for (const DeclaredFlag& flag : declarations.flags) {
        source += "#ifdef " + std::string(flag.name) + "\nconst auto " + std::string(macroPrefix) +
                  flag.name + " = " + flag.name + ";\n#endif\n";
    }
    for (const std::string& name : instantiate) {  // named as the framework's namespace sees them
        source += "static_assert(sizeof(" + name + ") != 0, \"\");\n";
    }
    for (std::size_t i = 0; i < scope.size(); ++i) {
        source += "}\n";
    }
    return source;
}

constexpr const char* couldNotRead = "gen-equates-check-headers: libclang could not read the headers";

}  // namespace

Reading readHeaders(const std::vector<std::string>& headers, const std::vector<std::string>& options,
                    const std::string& scope, const Declarations& declarations) {
    const std::vector<std::string> names = namesOf(scope);
    std::string source = checkSource(headers, names, declarations, {});
    CXUnsavedFile unsaved{sourceName, source.c_str(), static_cast<unsigned long>(source.size())};
    std::vector<const char*> argv{"-x", "c++", "-fpack-struct=1"};
    std::ranges::transform(options, std::back_inserter(argv),
                           [](const std::string& option) { return option.c_str(); });

    Reading reading;
    CXIndex index = clang_createIndex(0, 0);
    CXTranslationUnit unit = nullptr;
    if (clang_parseTranslationUnit2(
            index, sourceName, argv.data(), static_cast<int>(argv.size()), &unsaved, 1,
            CXTranslationUnit_SkipFunctionBodies | CXTranslationUnit_DetailedPreprocessingRecord,
            &unit) != CXError_Success) {
        reading.failure = couldNotRead;
        clang_disposeIndex(index);
        return reading;
    }
    reading.failure = firstError(unit);
    std::unique_ptr<Reader> reader;
    if (!reading.failure) {
        reader = std::make_unique<Reader>(unit, declarations, names);
        reader->find(clang_getTranslationUnitCursor(unit));
        // A typedef of a specialization instantiates nothing: the source names each such record,
        // which instantiates it, and libclang reads it all again, with the errors the instantiation
        // finds. A unit whose reparse failed may only be disposed of.
        if (const std::vector<std::string> instantiate = reader->uninstantiated(); !instantiate.empty()) {
            source = checkSource(headers, names, declarations, instantiate);
            unsaved.Contents = source.c_str();
            unsaved.Length = static_cast<unsigned long>(source.size());
            const bool reparsed =
                clang_reparseTranslationUnit(unit, 1, &unsaved, clang_defaultReparseOptions(unit)) ==
                CXError_Success;
            reading.failure = reparsed ? firstError(unit) : couldNotRead;
            if (!reading.failure) {
                reader = std::make_unique<Reader>(unit, declarations, names);
                reader->find(clang_getTranslationUnitCursor(unit));
            }
        }
    }
    if (!reading.failure) {
        reader->findElsewhere(clang_getTranslationUnitCursor(unit));
        reading.headers = std::move(*reader).read();
        reading.headers.scope = scope;
        reading.included = includedFiles(unit);
    }
    clang_disposeTranslationUnit(unit);
    clang_disposeIndex(index);
    return reading;
}

}  // namespace checker
