// Whether a record has virtual member functions of its own or through its bases, which decides
// where its virtual-table pointers are.
#pragma once

#include <clang-c/Index.h>

namespace checker {

// Whether the record, or a base of it, declares a virtual member function.
bool declaresVirtualFunctions(CXCursor definition);

}  // namespace checker
