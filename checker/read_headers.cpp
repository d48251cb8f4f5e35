// Reads the framework's headers through libclang's C API into what the comparison reads.
#include "checker/read_headers.h"

#include <clang-c/Index.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace checker {
namespace {

std::string text(CXString string) {
    const char* chars = clang_getCString(string);
    std::string copy = chars != nullptr ? chars : "";
    clang_disposeString(string);
    return copy;
}

// A file name as the build's user reads it: relative to the directory the check runs in, when inside it.
std::string shown(const std::string& file) {
    const std::filesystem::path path = std::filesystem::path(file).lexically_normal();
    const std::filesystem::path relative = path.lexically_relative(std::filesystem::current_path());
    if (!relative.empty() && *relative.begin() != "..") {
        return relative.generic_string();
    }
    return path.generic_string();
}
Place placeOf(CXSourceLocation location) {
    CXFile file = nullptr;
    Place place;
    clang_getExpansionLocation(location, &file, &place.line, &place.column, nullptr);
    place.file = shown(text(clang_getFileName(file)));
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

class Reader {
public:
    explicit Reader(const Declarations& declarations) : declarations_(declarations) {
        headers_.flags.resize(declarations.flags.size());
    }

    // The records and flags the headers define, at namespace scope: classes nest no framework record.
    void readScope(CXCursor scope) {
        visitChildren(scope, [&](CXCursor cursor) {
            switch (clang_getCursorKind(cursor)) {
                case CXCursor_Namespace:
                case CXCursor_LinkageSpec:
                case CXCursor_UnexposedDecl:
                case CXCursor_EnumDecl:
                    return CXChildVisit_Recurse;
                case CXCursor_ClassDecl:
                case CXCursor_StructDecl:
                    if (clang_isCursorDefinition(cursor) != 0) {
                        const DeclaredRecord* declared =
                            declarations_.named(text(clang_getCursorSpelling(cursor)));
                        const bool seen = std::ranges::any_of(
                            headers_.records,
                            [&](const HeaderRecord& record) { return record.declared == declared; });
                        if (declared != nullptr && !seen) {
                            headers_.records.push_back(readRecord(cursor, *declared));
                        }
                    }
                    break;
                case CXCursor_VarDecl:
                case CXCursor_EnumConstantDecl:
                    readFlag(cursor);
                    break;
                default:
                    break;
            }
            return CXChildVisit_Continue;
        });
    }

    Headers headers() && { return std::move(headers_); }

private:
    enum class AnyEnumeration {};

    // A member's width by the target's layout rules, from the header's own type.
    // NOLINTNEXTLINE(misc-no-recursion): one level per array dimension
    void setWidth(Member& member, CXType type) {
        type = clang_getCanonicalType(type);
        switch (type.kind) {
            case CXType_Char_S:
            case CXType_Char_U:
                member.width = tv::Width<char>::value;
                break;
            case CXType_UChar:
                member.width = tv::Width<tv::uchar>::value;
                break;
            case CXType_Int:
                member.width = tv::Width<int>::value;
                break;
            case CXType_UShort:
                member.width = tv::Width<tv::ushort>::value;
                break;
            case CXType_Enum:
                member.width = tv::Width<AnyEnumeration>::value;
                break;
            case CXType_Pointer:
                member.width = tv::Width<const void*>::value;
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
            case CXType_Record: {
                const DeclaredRecord* record =
                    declarations_.named(text(clang_getCursorSpelling(clang_getTypeDeclaration(type))));
                if (record != nullptr && !record->firstMembersOnly) {  // else records.h gives no size
                    member.width = record->size;
                    member.record = record;
                }
                break;
            }
            default:
                break;
        }
    }

    HeaderRecord readRecord(CXCursor cursor, const DeclaredRecord& declared) {
        HeaderRecord record;
        record.declared = &declared;
        record.place = placeOf(cursor);
        visitChildren(cursor, [&](CXCursor child) {
            switch (clang_getCursorKind(child)) {
                case CXCursor_CXXBaseSpecifier:
                    record.bases.push_back(
                        {text(clang_getCursorSpelling(clang_getTypeDeclaration(clang_getCursorType(child)))),
                         placeOf(child)});
                    break;
                case CXCursor_FieldDecl: {
                    Member member{text(clang_getCursorSpelling(child)),
                                  text(clang_getTypeSpelling(clang_getCursorType(child))),
                                  {},
                                  nullptr,
                                  false,
                                  placeOf(child)};
                    if (clang_Cursor_isBitField(child) != 0) {
                        member.type += " bit-field";  // the layout rules know no bit-fields
                    } else {
                        setWidth(member, clang_getCursorType(child));
                    }
                    record.members.push_back(member);
                    break;
                }
                case CXCursor_VarDecl:
                    record.members.push_back({text(clang_getCursorSpelling(child)),
                                              text(clang_getTypeSpelling(clang_getCursorType(child))),
                                              {},
                                              nullptr,
                                              true,
                                              placeOf(child)});
                    break;
                case CXCursor_CXXMethod:
                case CXCursor_Destructor:
                    if (clang_CXXMethod_isVirtual(child) != 0 && record.virtualFunction.empty()) {
                        record.virtualFunction = text(clang_getCursorSpelling(child));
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

    void readFlag(CXCursor cursor) {
        const std::string name = text(clang_getCursorSpelling(cursor));
        for (std::size_t i = 0; i < declarations_.flags.size(); ++i) {
            if (name != declarations_.flags[i].name || headers_.flags[i].declared) {
                continue;
            }
            HeaderFlag flag{true, {}, placeOf(cursor)};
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

    const Declarations& declarations_;
    Headers headers_;
};

// A header the front end cannot read: its first error, in its own words.
std::optional<std::string> firstError(CXTranslationUnit unit) {
    std::optional<std::string> error;
    for (unsigned d = 0; !error && d < clang_getNumDiagnostics(unit); ++d) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, d);
        if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
            const Place place = placeOf(clang_getDiagnosticLocation(diagnostic));
            error = place.file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) +
                    ": error: " + text(clang_getDiagnosticSpelling(diagnostic));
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

}  // namespace

Reading readHeaders(const std::vector<std::string>& headers, const std::vector<std::string>& options,
                    const Declarations& declarations) {
    // One translation unit that includes each header in turn, as a source of the framework would.
    std::string source;
    for (const std::string& header : headers) {
        source += "#include \"" + std::filesystem::absolute(header).generic_string() + "\"\n";
    }
    const std::string sourceName =
        (std::filesystem::current_path() / "gen-equates-check-headers.cpp").string();
    CXUnsavedFile unsaved{sourceName.c_str(), source.c_str(), static_cast<unsigned long>(source.size())};
    std::vector<const char*> argv{"-x", "c++"};
    std::ranges::transform(options, std::back_inserter(argv),
                           [](const std::string& option) { return option.c_str(); });

    Reading reading;
    CXIndex index = clang_createIndex(0, 0);
    CXTranslationUnit unit = nullptr;
    if (clang_parseTranslationUnit2(index, sourceName.c_str(), argv.data(), static_cast<int>(argv.size()),
                                    &unsaved, 1, CXTranslationUnit_SkipFunctionBodies,
                                    &unit) != CXError_Success) {
        reading.failure = "gen-equates-check-headers: libclang could not read the headers";
    } else {
        reading.failure = firstError(unit);
        if (!reading.failure) {
            Reader reader(declarations);
            reader.readScope(clang_getTranslationUnitCursor(unit));
            reading.headers = std::move(reader).headers();
            reading.included = includedFiles(unit);
        }
        clang_disposeTranslationUnit(unit);
    }
    clang_disposeIndex(index);
    return reading;
}

}  // namespace checker
