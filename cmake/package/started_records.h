// The framework's records as its 16-bit target lays them out, for gen-equates: bases, then data
// members in order, as the header check's fix writes them from the framework's headers. It starts
// with the root of the framework's objects, whose only member is its virtual-table pointer.
// A record reads like its header: record("Name", bases<...>, {member<Type>("name"), ...}), one member a line.
#pragma once

#include "layouts/layout.h"

namespace layouts {

// One member a line, as in the framework's headers.
// clang-format off
enum Boolean { False = 0, True = 1 };

struct TObject {
    static constexpr auto layout = record("TObject", virtualFunctions);
};
static_assert(sameSize<sizeOf<TObject>, 2>, "TObject must be 2 bytes");

// clang-format on

}  // namespace layouts
