// libclang's handles, each owned so that it is disposed of once, and what the reader asks of its
// strings, places, cursors and tokens.
#pragma once

#include <clang-c/Index.h>

#include <memory>
#include <string>
#include <type_traits>

#include "checker/place.h"

namespace checker {

template <auto dispose>
struct Disposer {
    template <typename Handle>
    void operator()(Handle handle) const {
        dispose(handle);
    }
};
template <typename Handle, auto dispose>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Disposer<dispose>>;

using OwnedIndex = Owned<CXIndex, clang_disposeIndex>;
using OwnedUnit = Owned<CXTranslationUnit, clang_disposeTranslationUnit>;
using OwnedDiagnostic = Owned<CXDiagnostic, clang_disposeDiagnostic>;
using OwnedEvaluation = Owned<CXEvalResult, clang_EvalResult_dispose>;

// The tokens of a range of the unit, such as a declaration's.
class Tokens {
public:
    Tokens(CXTranslationUnit unit, CXSourceRange range);
    Tokens(const Tokens&) = delete;
    Tokens& operator=(const Tokens&) = delete;
    ~Tokens();

    [[nodiscard]] unsigned size() const { return count_; }
    [[nodiscard]] std::string spelling(unsigned t) const;
    [[nodiscard]] CXSourceLocation location(unsigned t) const;
    [[nodiscard]] CXTokenKind kind(unsigned t) const { return clang_getTokenKind(tokens_[t]); }

private:
    CXTranslationUnit unit_;
    CXToken* tokens_ = nullptr;
    unsigned count_ = 0;
};

// A copy of the string, which libclang's is then disposed of.
std::string text(CXString string);
std::string spelling(CXCursor cursor);
std::string spelling(CXType type);

// Where the location stands once macros are expanded, with its file as named to libclang.
Place placeOf(CXSourceLocation location);
Place placeOf(CXCursor cursor);

template <typename Visit>
void visitChildren(CXCursor parent, Visit visit) {
    clang_visitChildren(
        parent,
        [](CXCursor cursor, CXCursor, CXClientData data) { return (*static_cast<Visit*>(data))(cursor); },
        &visit);
}

// A class or a struct, which the layout rules lay out; a union they do not.
bool isClassOrStruct(CXCursor cursor);

// The definition of the record that a type names, through typedefs and template arguments.
CXCursor definitionCursorOf(CXType type);

}  // namespace checker
