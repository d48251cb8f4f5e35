// Replacements applied in the order of their offsets, after a check that no two of them conflict.
#include "checker/edits.h"

#include <algorithm>
#include <numeric>

namespace checker {

// Sorts the replacements and builds the new text in one pass, copying what lies between them. A
// conflict or a range past the end returns the original text with the offset at fault, so no set
// is half applied. The other functions carry an offset across the edits and turn one into a line
// number.
Edited apply(const std::string& text, std::vector<Edit> edits) {
    // At one offset, an insertion goes before the replacement that starts there.
    std::ranges::stable_sort(edits, [](const Edit& one, const Edit& other) {
        return one.offset != other.offset ? one.offset < other.offset : one.length < other.length;
    });
    for (std::size_t i = 0; i + 1 < edits.size(); ++i) {
        const Edit& one = edits[i];
        const Edit& next = edits[i + 1];
        // Once sorted, comparing neighbours is enough. An edit of length 3 at offset 4 may touch
        // one at 7, but two insertions at 7 conflict, since nothing decides their order.
        if (one.offset + one.length > next.offset || (one.offset == next.offset && next.length == 0)) {
            return {text, next.offset};
        }
    }
    std::string out;
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        if (edit.offset > text.size() || edit.offset + edit.length > text.size()) {
            return {text, edit.offset};
        }
        out.append(text, at, edit.offset - at).append(edit.text);
        at = edit.offset + edit.length;
    }
    out.append(text, at);
    return {out, std::nullopt};
}

std::size_t movedBy(const std::vector<Edit>& edits, std::size_t offset) {
    return std::accumulate(edits.begin(), edits.end(), offset, [&](std::size_t moved, const Edit& edit) {
        // Replacing three bytes at 2 with five moves offset 10 to 12. An insertion at the offset
        // itself counts too.
        return edit.offset + edit.length <= offset ? moved + edit.text.size() - edit.length : moved;
    });
}

std::size_t lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())),
                   '\n'));
}

}  // namespace checker
