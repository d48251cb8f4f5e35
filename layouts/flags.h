// The view state and option flags of layouts/flag_list.h, as constants (tv::sfVisible) and as one
// list (tv::allFlags), and the check that each flag is a bit of its own in its word.
#pragma once

#include "layouts/layout.h"

namespace tv {

#define GEN_EQUATES_FLAG(flag, bits) inline constexpr ushort flag = bits;
#include "layouts/flag_list.h"
#undef GEN_EQUATES_FLAG

// A flag as the check below and the header check read it.
struct Flag {
    const char* name;
    ushort value;
    std::uint32_t line;  // in layouts/flag_list.h
};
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
constexpr bool sameWord(const Flag& flag, const Flag& other) {
    return flag.name[0] == other.name[0] && flag.name[1] == other.name[1];
}
constexpr bool oneBit(unsigned bits) {
    return bits != 0 && (bits & (bits - 1)) == 0;
}
template <Size count>
constexpr BitMistake firstBitMistake(const Flag (&flags)[count]) {
    for (Size i = 0; i < count; ++i) {
        for (Size other = 0; other < i && oneBit(flags[i].value); ++other) {
            if (sameWord(flags[i], flags[other]) && flags[other].value == flags[i].value) {
                return {i, other};
            }
        }
    }
    for (Size i = 0; i < count; ++i) {
        unsigned ofOneBit = 0;  // the bits of its word's flags of one bit
        for (const Flag& flag : flags) {
            if (sameWord(flag, flags[i]) && oneBit(flag.value)) {
                ofOneBit |= flag.value;
            }
        }
        if (flags[i].value == 0 || (flags[i].value & ~ofOneBit) != 0) {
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

}  // namespace tv
