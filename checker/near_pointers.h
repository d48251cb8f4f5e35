// The near pointers of the framework's headers, which only their tokens show: users define `near`
// away (-Dnear=), and the front end then sees a pointer like any other.
#pragma once

#include <clang-c/Index.h>

#include <map>
#include <string>

namespace checker {

class NearPointers {
public:
    // `macros`: each object-like or function-like macro's last definition in the unit.
    NearPointers(CXTranslationUnit unit, const std::map<std::string, CXCursor>& macros)
        : unit_(unit), macros_(macros) {}

    // Whether a field is a near pointer, or an array of them: by its own pointer, or else by that
    // of the typedef it names.
    [[nodiscard]] bool isNear(CXCursor field) const;

private:
    // The pointer that a declaration declares its name to be: none, a near one, or another.
    enum class OwnPointer { none, near, other };

    [[nodiscard]] bool spellsNear(std::string word) const;
    [[nodiscard]] OwnPointer ownPointer(CXCursor declaration) const;

    CXTranslationUnit unit_;
    const std::map<std::string, CXCursor>& macros_;
};

}  // namespace checker
