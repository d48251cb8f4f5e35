// Reads the framework's headers with libclang, as one source that includes each in turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/declarations.h"
#include "checker/headers.h"

namespace checker {

struct Reading {
    std::optional<std::string> failure;  // the front end's first error, or why it read nothing
    Headers headers;
    std::vector<std::string> included;  // every file the headers included, for the depfile
};

// The headers as given (relative to the directory the check runs in, or absolute), the front
// end's -I and -D, and the framework's namespace ("ui", "a::b", or "" for the global one).
Reading readHeaders(const std::vector<std::string>& headers, const std::vector<std::string>& options,
                    const std::string& scope, const Declarations& declarations);

}  // namespace checker
