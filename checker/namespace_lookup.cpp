// The unqualified lookup of the framework's names along the namespaces from the global one to the
// framework's, each definition found at the depth of its namespace, and the deepest standing.
#include "checker/namespace_lookup.h"

#include <algorithm>
#include <optional>

#include "checker/check_source.h"
#include "checker/front_end.h"
#include "checker/template_members.h"

namespace checker {
namespace {

class Lookup {
public:
    Lookup(const Declarations& declarations, const std::vector<std::string>& scope)
        : declarations_(declarations), scope_(scope) {
        found_.flags.resize(declarations.flags.size());
        flagDepths_.resize(declarations.flags.size());
    }

    // There, else in the nearest namespace around it that has one, out to the global one. An
    // inline namespace's members are those of the namespace around it, and a using-declaration
    // brings one in; those of a class or of another namespace are not the framework's.
    // NOLINTNEXTLINE(misc-no-recursion): one level per namespace on the way to the framework's
    void find(CXCursor parent, std::size_t depth = 0) {
        visitChildren(parent, [&](CXCursor cursor) {
            const CXCursorKind kind = clang_getCursorKind(cursor);
            if (kind == CXCursor_MacroDefinition) {
                const std::string name = spelling(cursor);
                found_.macros.insert_or_assign(name, cursor);  // the last definition stands
                if (isFlag(name)) {
                    macroPlaces_[name] = placeOf(cursor);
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

    FoundInHeaders found() && { return std::move(found_); }

private:
    [[nodiscard]] bool isFlag(std::string_view name) const {
        return std::ranges::any_of(declarations_.flags,
                                   [&](const DeclaredFlag& flag) { return name == flag.name; });
    }

    void findIn(CXCursor cursor, std::size_t depth) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_ClassDecl:
            case CXCursor_StructDecl:
                if (clang_isCursorDefinition(cursor) != 0) {
                    add(declarations_.named(spelling(cursor)), cursor, clang_getCursorType(cursor), depth);
                }
                break;
            case CXCursor_TypedefDecl:
            case CXCursor_TypeAliasDecl:
                if (const DeclaredRecord* declared = declarations_.named(spelling(cursor))) {
                    const CXType named = clang_getTypedefDeclUnderlyingType(cursor);
                    add(declared, clang_getTypeDeclaration(clang_getCanonicalType(named)), named, depth);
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
                    readConstant(cursor, depth);
                }
                break;
            default:
                break;
        }
    }

    // A constant, or the check's constant of a macro that is still defined once the headers are
    // read (one they #undef has none), named at the macro's last definition.
    void readConstant(CXCursor cursor, std::size_t depth) {
        std::string name = spelling(cursor);
        Place place = placeOf(cursor);
        if (std::optional<std::string> flag = flagOfMacroConstant(name)) {
            name = std::move(*flag);
            if (const auto macro = macroPlaces_.find(name); macro != macroPlaces_.end()) {
                place = macro->second;
            }
        }
        readFlag(cursor, name, place, depth);
    }

    // A definition found nearer the framework's namespace hides one further out.
    void add(const DeclaredRecord* declared, CXCursor cursor, CXType named, std::size_t depth) {
        if (declared == nullptr || !isClassOrStruct(cursor)) {
            return;
        }
        std::vector<FoundRecord>& records = found_.records;
        const auto seen = std::ranges::find(records, declared, &FoundRecord::declared);
        if (seen == records.end()) {
            records.push_back({declared, cursor, named, depth});
        } else if (depth > seen->depth) {
            *seen = {declared, cursor, named, depth};
        }
    }

    // Of a flag's definitions, the one nearest the framework's namespace stands, and of two at the
    // same depth, the later: the check's constant of a macro comes after the headers.
    void readFlag(CXCursor cursor, const std::string& name, const Place& place, std::size_t depth) {
        for (std::size_t i = 0; i < declarations_.flags.size(); ++i) {
            if (name != declarations_.flags[i].name || (found_.flags[i].defined && flagDepths_[i] > depth)) {
                continue;
            }
            flagDepths_[i] = depth;
            HeaderFlag flag{true, {}, place};
            if (clang_getCursorKind(cursor) == CXCursor_EnumConstantDecl) {
                flag.value = clang_getEnumConstantDeclValue(cursor);
            } else if (const OwnedEvaluation result(clang_Cursor_Evaluate(cursor)); result != nullptr) {
                if (clang_EvalResult_getKind(result.get()) == CXEval_Int) {
                    flag.value = clang_EvalResult_getAsLongLong(result.get());
                }
            }
            found_.flags[i] = flag;
        }
    }

    const Declarations& declarations_;
    const std::vector<std::string>& scope_;
    FoundInHeaders found_;
    std::vector<std::size_t> flagDepths_;       // the depth of the namespace of each flag found
    std::map<std::string, Place> macroPlaces_;  // of the flags that are macros
};

// The search out of the lookup's reach, for the names in `missing`, which it takes out as it finds
// each.
class Elsewheres {
public:
    Elsewheres(const std::vector<std::string>& scope, std::vector<std::string> missing)
        : scope_(scope), missing_(std::move(missing)) {}

    // Below `parent`, whose scope is named `inside` and which is `onPath` namespaces deep on the way
    // to the framework's namespace (none: off that way, where whatever is found is out of reach).
    // NOLINTNEXTLINE(misc-no-recursion): one level per namespace, class or enumeration
    void look(CXCursor parent, const std::string& inside, std::optional<std::size_t> onPath,
              bool isNamespace) {
        visitChildren(parent, [&](CXCursor cursor) {
            const CXCursorKind kind = clang_getCursorKind(cursor);
            const std::string name = spelling(cursor);
            if (const auto found = std::ranges::find(missing_, name);
                !onPath && defines(cursor) && found != missing_.end()) {
                found_.push_back({name, inside, isNamespace, placeOf(cursor)});
                missing_.erase(found);
            }
            if (isTransparent(cursor, name)) {
                look(cursor, inside, onPath, isNamespace || kind == CXCursor_Namespace);
            } else if (isScope(cursor)) {
                const bool onTheWay = kind == CXCursor_Namespace && onPath && *onPath < scope_.size() &&
                                      name == scope_[*onPath];
                look(cursor, inside.empty() ? name : inside + "::" + name,
                     onTheWay ? std::optional(*onPath + 1) : std::nullopt, kind == CXCursor_Namespace);
            }
            return missing_.empty() ? CXChildVisit_Break : CXChildVisit_Continue;
        });
    }

    std::vector<Elsewhere> found() && { return std::move(found_); }

private:
    static bool defines(CXCursor cursor) {
        const CXCursorKind kind = clang_getCursorKind(cursor);
        return (isClassOrStruct(cursor) && clang_isCursorDefinition(cursor) != 0) ||
               kind == CXCursor_TypedefDecl || kind == CXCursor_TypeAliasDecl || kind == CXCursor_VarDecl ||
               kind == CXCursor_EnumConstantDecl;
    }
    // What it declares is its parent's.
    static bool isTransparent(CXCursor cursor, const std::string& name) {
        const CXCursorKind kind = clang_getCursorKind(cursor);
        return kind == CXCursor_LinkageSpec || kind == CXCursor_UnexposedDecl ||
               (kind == CXCursor_EnumDecl && clang_EnumDecl_isScoped(cursor) == 0) ||
               (kind == CXCursor_Namespace && (name.empty() || clang_Cursor_isInlineNamespace(cursor) != 0));
    }
    static bool isScope(CXCursor cursor) {
        const CXCursorKind kind = clang_getCursorKind(cursor);
        return kind == CXCursor_Namespace || kind == CXCursor_EnumDecl ||
               ((isClassOrStruct(cursor) || kind == CXCursor_UnionDecl) &&
                clang_isCursorDefinition(cursor) != 0);
    }

    const std::vector<std::string>& scope_;
    std::vector<std::string> missing_;
    std::vector<Elsewhere> found_;
};

// A record that a found one derives from or holds is the one the front end resolved its name to,
// in whatever namespace its header declares it (fw::io::streambuf, a base of fw::ui::TTextDevice).
void addReferenced(std::vector<FoundRecord>& records, const Declarations& declarations) {
    for (std::size_t r = 0; r < records.size(); ++r) {  // each one added is read in turn
        visitChildren(membersOf(records[r].cursor), [&](CXCursor child) {
            const CXCursorKind kind = clang_getCursorKind(child);
            if (kind != CXCursor_CXXBaseSpecifier && kind != CXCursor_FieldDecl) {
                return CXChildVisit_Continue;
            }
            CXType type = clang_getCanonicalType(clang_getCursorType(child));
            while (type.kind == CXType_ConstantArray) {
                type = clang_getCanonicalType(clang_getArrayElementType(type));
            }
            const CXCursor definition = definitionCursorOf(type);
            const DeclaredRecord* declared =
                isClassOrStruct(definition) ? declarations.named(spelling(definition)) : nullptr;
            if (declared != nullptr &&
                std::ranges::find(records, declared, &FoundRecord::declared) == records.end()) {
                records.push_back({declared, definition, clang_getCursorType(definition), 0});
            }
            return CXChildVisit_Continue;
        });
    }
}

}  // namespace

std::vector<std::string> namespacesOf(const std::string& scope) {
    std::vector<std::string> names;
    for (std::size_t at = 0; !scope.empty() && at != std::string::npos;) {
        const std::size_t end = scope.find("::", at);
        names.push_back(scope.substr(at, end - at));
        at = end == std::string::npos ? end : end + 2;
    }
    return names;
}

FoundInHeaders lookUp(CXCursor unit, const Declarations& declarations,
                      const std::vector<std::string>& scope) {
    Lookup lookup(declarations, scope);
    lookup.find(unit);
    FoundInHeaders found = std::move(lookup).found();
    addReferenced(found.records, declarations);
    return found;
}

std::vector<std::string> uninstantiated(const FoundInHeaders& found) {
    std::vector<std::string> names;
    for (const FoundRecord& definition : found.records) {
        if (isUninstantiated(definition.cursor)) {
            names.emplace_back(definition.declared->name);
        }
    }
    return names;
}

std::vector<Elsewhere> lookElsewhere(CXCursor unit, const FoundInHeaders& found,
                                     const Declarations& declarations,
                                     const std::vector<std::string>& scope) {
    std::vector<std::string> missing;
    for (const DeclaredRecord& record : declarations.records) {
        if (std::ranges::find(found.records, &record, &FoundRecord::declared) == found.records.end()) {
            missing.emplace_back(record.name);
        }
    }
    for (std::size_t i = 0; i < declarations.flags.size(); ++i) {
        if (!found.flags[i].defined) {
            missing.emplace_back(declarations.flags[i].name);
        }
    }
    if (missing.empty()) {
        return {};
    }
    Elsewheres elsewheres(scope, std::move(missing));
    elsewheres.look(unit, "", 0, true);
    return std::move(elsewheres).found();
}

}  // namespace checker
