// A place in a file, named as an editor opens it, and the lines that cite one as a compiler's do.
#pragma once

#include <string>
#include <string_view>

namespace checker {

struct Place {
    std::string file;  // as the user gave it, or as libclang found it through the include directories
    unsigned line = 0;
    unsigned column = 0;
    // Of a declaration written in a macro's definition (an X-macro list's entry): the macro, and
    // where it was expanded, which a note after the line cites.
    std::string macro = {};
    std::string expandedIn = {};
    unsigned expandedLine = 0;
    unsigned expandedColumn = 0;
};

// "file:line", as a sentence names a place.
std::string cited(const Place& place);

// "file:line:column: error: says", then the note of the macro's expansion where there is one.
std::string errorLine(const Place& place, std::string_view says);

// A path that names the file `path` names, with `.` and `..` taken out where that names the same
// file: a `..` after a symbolic link to a directory leads out of the link's target, not back to
// the directory that holds the link.
std::string existingPath(const std::string& path);

}  // namespace checker
