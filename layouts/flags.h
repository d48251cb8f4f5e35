// The view state and option flags of layouts/flag_list.h, as constants (layouts::sfVisible) and as one
// list (layouts::allFlags), and the check that each flag is a bit of its own in its word.
#pragma once

#include "layouts/flag.h"
#include "layouts/layout.h"

namespace layouts {

#define GEN_EQUATES_FLAG(flag, bits) inline constexpr ushort flag = bits;
#include "layouts/flag_list.h"
#undef GEN_EQUATES_FLAG

inline constexpr Flag allFlags[] = {
#define GEN_EQUATES_FLAG(flag, bits) {#flag, flag, __LINE__},
#include "layouts/flag_list.h"
#undef GEN_EQUATES_FLAG
};

// A flag's word is the first two letters of its name. In its word, a flag of one bit has a bit
// that no other flag of one bit has; a flag of more bits, like ofCentered, has only bits of those.
// The first flag that breaks this, and the flag whose bit it repeats, if any (count: none).
struct BitMistake {
    Size flag;
    Size other;
};
template <Size count>
constexpr BitMistake firstBitMistake(const Flag (&flags)[count]) {
    const char* words[count] = {};  // a flag of each word seen so far, which names the word
    unsigned taken[count] = {};     // the bits of the word's flags of one bit
    Size wordOf[count] = {};
    Size wordCount = 0;
    for (Size i = 0; i < count; ++i) {
        const char* name = flags[i].name;
        Size word = 0;
        while (word < wordCount && (words[word][0] != name[0] || words[word][1] != name[1])) {
            ++word;
        }
        if (word == wordCount) {
            words[wordCount++] = name;
        }
        wordOf[i] = word;
        const unsigned bits = flags[i].value;
        if (bits != 0 && (bits & (bits - 1)) == 0) {
            if ((taken[word] & bits) != 0) {
                Size other = 0;
                while (wordOf[other] != word || flags[other].value != bits) {
                    ++other;
                }
                return {i, other};
            }
            taken[word] |= bits;
        }
    }
    for (Size i = 0; i < count; ++i) {
        if (flags[i].value == 0 || (flags[i].value & ~taken[wordOf[i]]) != 0) {
            return {i, count};
        }
    }
    return {count, count};
}
template <Size count>
consteval bool bitsOfTheirOwn(const Flag (&flags)[count]) {
    const BitMistake mistake = firstBitMistake(flags);
    if (mistake.flag < count && mistake.other < count) {
        bitOfAnotherFlag(flags[mistake.flag].name, flags[mistake.other].name);
    } else if (mistake.flag < count) {
        bitsOfNoFlag(flags[mistake.flag].name);
    }
    return true;
}
static_assert(bitsOfTheirOwn(allFlags));

}  // namespace layouts
