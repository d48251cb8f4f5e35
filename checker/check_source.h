// The check's own source, which includes the framework's headers and then adds, in the framework's
// namespace, what makes libclang evaluate their macros and instantiate their templates; parsed.
#pragma once

#include <clang-c/Index.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/declarations.h"
#include "checker/front_end.h"

namespace checker {

// A flag that the headers define as a macro is read through a constant that the check's own source
// defines in the framework's namespace: its name, and the flag that a constant of the source reads.
std::string macroConstantOf(std::string_view flag);
std::optional<std::string> flagOfMacroConstant(std::string_view constant);

class CheckSource {
public:
    // The headers as given, the front end's -I and -D, and the framework's namespaces.
    CheckSource(std::vector<std::string> headers, const std::vector<std::string>& options,
                std::vector<std::string> scope, const Declarations& declarations);

    // Reads it all again, with each of `records` named, which instantiates it, and with the errors
    // the instantiation finds.
    void instantiate(const std::vector<std::string>& records);

    // The front end's first error in the headers, or why it read nothing.
    [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }
    [[nodiscard]] CXTranslationUnit unit() const { return unit_.get(); }
    [[nodiscard]] CXCursor cursor() const { return clang_getTranslationUnitCursor(unit_.get()); }
    // Every file the headers included.
    [[nodiscard]] std::vector<std::string> included() const;

private:
    [[nodiscard]] std::string sourceText(const std::vector<std::string>& instantiate) const;
    [[nodiscard]] CXUnsavedFile unsaved() const;

    std::vector<std::string> headers_;
    std::vector<std::string> scope_;
    const Declarations& declarations_;
    std::string source_;
    OwnedIndex index_;
    OwnedUnit unit_;
    std::optional<std::string> failure_;
};

}  // namespace checker
