// Where a member is written when a macro's definition spells its name, as an X-macro list's entry
// does: the front end places it where the macro was expanded.
#pragma once

#include <clang-c/Index.h>

#include "checker/place.h"

namespace checker {

// Where the declaration's name is written: where the front end met it, or, where a macro's
// definition spells it, there, with the macro and its expansion for the note.
Place writtenPlaceOf(CXTranslationUnit unit, CXCursor declaration);

}  // namespace checker
