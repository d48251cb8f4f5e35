// The values of flag_list.h that the fix writes again, and what it says of each.
#pragma once

#include <string>
#include <vector>

#include "checker/declarations.h"
#include "checker/edits.h"
#include "checker/headers.h"

namespace checker {

struct FlagEdits {
    std::vector<Edit> edits;
    std::vector<std::string> changes;  // "flag_list.h:9: sfFocused 0x0040 -> 0x1000"
};

// Each flag of `changed` (indices into compared.flags) written with the headers' value, in
// flag_list.h's text, unless its expression already comes to it.
FlagEdits flagEdits(const Headers& headers, const Declarations& compared,
                    const std::vector<std::size_t>& changed, const std::string& text,
                    const std::string& file);

}  // namespace checker
