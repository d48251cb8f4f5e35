// The check's own source: written, parsed, parsed again to instantiate, and its first error.
#include "checker/check_source.h"

#include <algorithm>
#include <iterator>

namespace checker {
namespace {

// Named relative to the directory the check runs in, so that libclang names the headers as they
// were given.
constexpr const char* sourceName = "gen-equates-check-headers.cpp";
constexpr const char* couldNotRead = "gen-equates-check-headers: libclang could not read the headers";
constexpr std::string_view macroPrefix = "gen_equates_macro_";

// A header the front end cannot read: its first error, in its own words. An error that the check's
// own source shows is the headers' where a note names a place in them (the `{` of a namespace or
// class that they leave open); what the source adds after them is not theirs.
std::optional<std::string> firstError(CXTranslationUnit unit) {
    for (unsigned d = 0; d < clang_getNumDiagnostics(unit); ++d) {
        const OwnedDiagnostic diagnostic(clang_getDiagnostic(unit, d));
        if (clang_getDiagnosticSeverity(diagnostic.get()) < CXDiagnostic_Error) {
            continue;
        }
        std::string says = text(clang_getDiagnosticSpelling(diagnostic.get()));
        Place place = placeOf(clang_getDiagnosticLocation(diagnostic.get()));
        CXDiagnosticSet notes = clang_getChildDiagnostics(diagnostic.get());
        for (unsigned n = 0; place.file == sourceName && n < clang_getNumDiagnosticsInSet(notes); ++n) {
            const OwnedDiagnostic note(clang_getDiagnosticInSet(notes, n));
            if (Place there = placeOf(clang_getDiagnosticLocation(note.get())); there.file != sourceName) {
                says += " (" + text(clang_getDiagnosticSpelling(note.get())) + ")";
                place = std::move(there);
            }
        }
        if (place.file != sourceName) {
            return errorLine(place, says);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string macroConstantOf(std::string_view flag) {
    return std::string(macroPrefix).append(flag);
}
std::optional<std::string> flagOfMacroConstant(std::string_view constant) {
    if (!constant.starts_with(macroPrefix)) {
        return std::nullopt;
    }
    return std::string(constant.substr(macroPrefix.size()));
}

CheckSource::CheckSource(std::vector<std::string> headers, const std::vector<std::string>& options,
                         std::vector<std::string> scope, const Declarations& declarations)
    : headers_(std::move(headers)),
      scope_(std::move(scope)),
      declarations_(declarations),
      source_(sourceText({})),
      index_(clang_createIndex(0, 0)) {
    std::vector<const char*> argv{"-x", "c++", "-fpack-struct=1"};
    std::ranges::transform(options, std::back_inserter(argv),
                           [](const std::string& option) { return option.c_str(); });
    CXUnsavedFile file = unsaved();
    CXTranslationUnit read = nullptr;
    const CXErrorCode parsed = clang_parseTranslationUnit2(
        index_.get(), sourceName, argv.data(), static_cast<int>(argv.size()), &file, 1,
        CXTranslationUnit_SkipFunctionBodies | CXTranslationUnit_DetailedPreprocessingRecord, &read);
    unit_.reset(read);
    failure_ = parsed == CXError_Success ? firstError(read) : couldNotRead;
}

// A unit whose reparse failed may only be disposed of.
void CheckSource::instantiate(const std::vector<std::string>& records) {
    source_ = sourceText(records);
    CXUnsavedFile file = unsaved();
    const bool reparsed =
        clang_reparseTranslationUnit(unit_.get(), 1, &file, clang_defaultReparseOptions(unit_.get())) ==
        CXError_Success;
    failure_ = reparsed ? firstError(unit_.get()) : couldNotRead;
}

std::vector<std::string> CheckSource::included() const {
    std::vector<std::string> files;
    clang_getInclusions(
        unit_.get(),
        [](CXFile file, CXSourceLocation*, unsigned depth, CXClientData data) {
            if (depth > 0) {  // the headers' names are included by the check's own file, depth 0
                static_cast<std::vector<std::string>*>(data)->push_back(text(clang_getFileName(file)));
            }
        },
        &files);
    return files;
}

// Each header in turn, as a source of the framework includes them; then, in the framework's
// namespace, a constant for each flag that the headers define as a macro, so that libclang
// evaluates it; then what instantiates the specializations of `instantiate`, named as the
// framework's namespace sees them.
std::string CheckSource::sourceText(const std::vector<std::string>& instantiate) const {
    std::string source;
    for (const std::string& header : headers_) {
        source += "#include \"" + header + "\"\n";
    }
    for (const std::string& name : scope_) {
        source += "namespace " + name + " {\n";
    }
    for (const DeclaredFlag& flag : declarations_.flags) {
        source += "#ifdef " + std::string(flag.name) + "\nconst auto " + macroConstantOf(flag.name) + " = " +
                  flag.name + ";\n#endif\n";
    }
    for (const std::string& name : instantiate) {
        source += "static_assert(sizeof(" + name + ") != 0, \"\");\n";
    }
    for (std::size_t i = 0; i < scope_.size(); ++i) {
        source += "}\n";
    }
    return source;
}

CXUnsavedFile CheckSource::unsaved() const {
    return {sourceName, source_.c_str(), static_cast<unsigned long>(source_.size())};
}

}  // namespace checker
