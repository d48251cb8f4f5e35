// The comparison of what the headers declare with the declarations gen-equates is built from.
#pragma once

#include <string>
#include <vector>

#include "checker/declarations.h"
#include "checker/headers.h"

namespace checker {

// One way in which the headers and the declarations differ, and the place that shows it.
struct Difference {
    Place place;
    std::string says;
};

std::vector<Difference> compare(const Headers& headers, const Declarations& declarations);

}  // namespace checker
