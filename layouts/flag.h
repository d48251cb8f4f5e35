// A flag of layouts/flag_list.h as the check of layouts/flags.h and the header check read it: apart
// from the list, so that what reads flags without a list of its own compiles without one.
#pragma once

#include <cstdint>

#include "layouts/layout.h"

namespace layouts {

struct Flag {
    const char* name;
    ushort value;
    std::uint32_t line;  // in layouts/flag_list.h
};

}  // namespace layouts
