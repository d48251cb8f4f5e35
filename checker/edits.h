// Edits of a file's text as replacements, each an offset, a length and a text, applied together or
// not at all: a set in which two overlap, or two insert at one offset, is refused whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace checker {

struct Edit {
    std::size_t offset;
    std::size_t length;  // 0: an insertion
    std::string text;
};

struct Edited {
    std::string text;
    std::optional<std::size_t> conflict;  // the offset of two edits that overlap; none: applied
};

Edited apply(const std::string& text, std::vector<Edit> edits);

// Where an offset of the text before the edits lies in the text after them, past what they insert there.
std::size_t movedBy(const std::vector<Edit>& edits, std::size_t offset);

// The number of the line, from 1, that holds the offset.
std::size_t lineOf(const std::string& text, std::size_t offset);

}  // namespace checker
