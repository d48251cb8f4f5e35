// Places cited as a compiler cites them, and paths that name the files they were given for.
#include "checker/place.h"

#include <filesystem>

namespace checker {

std::string cited(const Place& place) {
    return place.file + ":" + std::to_string(place.line);
}

std::string errorLine(const Place& place, std::string_view says) {
    std::string line = cited(place) + ":" + std::to_string(place.column) + ": error: ";
    line += says;
    // The note starts with its own newline and nothing is added after the last line, so the result
    // never ends in a line break from here.
    if (!place.macro.empty()) {
        line += "\n" + place.expandedIn + ":" + std::to_string(place.expandedLine) + ":" +
                std::to_string(place.expandedColumn) + ": note: in expansion of macro '" + place.macro + "'";
    }
    return line;
}

std::string existingPath(const std::string& path) {
    const std::filesystem::path given(path);
    const std::filesystem::path normal = given.lexically_normal();
    std::error_code error;
    // "link/../a.h" normalizes to "a.h", which may be another file if link is a symbolic link, so
    // the two are compared on disk; a failed comparison counts as different.
    if (normal == given || std::filesystem::equivalent(given, normal, error)) {
        return normal.generic_string();
    }
    // Success clears any error left by the comparison; on failure, as for a missing file, the path
    // goes back unnormalized.
    const std::filesystem::path resolved = std::filesystem::canonical(given, error);
    return error ? given.generic_string() : resolved.generic_string();
}

}  // namespace checker
