// What a mistake in a record's declaration or in a row's member path says, and the nearest
// declared name that a misspelled one is offered.
#pragma once

#include <cstdint>

namespace layouts {

// A mistake stops the build with one error that says what is wrong and names it. Each is reported
// by reaching printf, which no constant evaluation may call: g++ shows the call with its arguments
// as its error, and clang shows the call's format in the note under its error and the arguments in
// the note "in call to" after that. The test before each call only keeps the compilers from
// refusing these functions as never constant.

consteval void noMemberWithThisName(const char* name, const char* record, const char* nearest) {
    if (nearest[0] != '\0') {
        __builtin_printf("no member %s in %s: did you mean %s?", name, record, nearest);
    } else {
        __builtin_printf("no member %s: %s and its bases declare none", name, record);
    }
}
consteval void notARecord(const char* step, const char* next) {
    if (next[0] != '\0') {
        __builtin_printf("%s is not a record, so the path cannot go on to %s", step, next);
    }
}
consteval void staticMemberInPath(const char* name, const char* record) {
    if (name[0] != '\0') {
        __builtin_printf("%s is a static member, which takes no space in %s", name, record);
    }
}
consteval void ambiguousName(const char* name, const char* record) {
    if (name[0] != '\0') {
        __builtin_printf("%s is declared by more than one base of %s", name, record);
    }
}
consteval void declaredTwice(const char* name, const char* record) {
    if (name[0] != '\0') {
        __builtin_printf("%s is declared twice in %s", name, record);
    }
}
// The flags' two mistakes, in words that the header check's fix says too, of the values it would write.
// Each call spells its words itself, since clang shows the call's line and not a macro's; a unit
// test keeps them the same as the macros'.
#define GEN_EQUATES_BIT_OF_ANOTHER_FLAG "%s is the bit of %s: each flag of a word must be a bit of its own"
#define GEN_EQUATES_BITS_OF_NO_FLAG "%s has a bit that no flag of one bit of its word has"
consteval void bitOfAnotherFlag(const char* flag, const char* other) {
    if (flag[0] != '\0') {
        __builtin_printf("%s is the bit of %s: each flag of a word must be a bit of its own", flag, other);
    }
}
consteval void bitsOfNoFlag(const char* flag) {
    if (flag[0] != '\0') {
        __builtin_printf("%s has a bit that no flag of one bit of its word has", flag);
    }
}
// Worked out only once a lookup has failed: how many one-letter edits turn a name into another
// (within their first lettersCompared letters), and of the names a record and its bases declare,
// the nearest.
using EditCount = decltype(sizeof 0);
inline constexpr EditCount lettersCompared = 63;
constexpr EditCount editDistance(const char* name, const char* other) {
    // row[j]: the edits from name's letters so far to other's first j
    EditCount row[lettersCompared + 1] = {};
    EditCount length = 0;
    for (; length < lettersCompared && other[length] != '\0'; ++length) {
        row[length + 1] = length + 1;
    }
    for (EditCount i = 0; i < lettersCompared && name[i] != '\0'; ++i) {
        EditCount diagonal = row[0]++;
        for (EditCount j = 1; j <= length; ++j) {
            const EditCount replaced = diagonal + (name[i] == other[j - 1] ? 0 : 1);
            diagonal = row[j];
            const EditCount inserted = (row[j] < row[j - 1] ? row[j] : row[j - 1]) + 1;
            row[j] = replaced < inserted ? replaced : inserted;
        }
    }
    return row[length];
}

// Record is layout.h's RecordView, taken as a parameter so that this file needs nothing of it.
template <typename Record>
// NOLINTNEXTLINE(misc-no-recursion): one level per base part, as deep as the records derive
consteval void findNearest(const Record& record, const char* name, const char*& nearest, EditCount& fewest) {
    for (EditCount slot = 0; slot < record.slotCount; ++slot) {
        if (record.slots[slot] != 0) {
            const char* other = record.fields[record.slots[slot] - 1].name;
            const EditCount edits = editDistance(name, other);
            if (edits < fewest) {
                fewest = edits;
                nearest = other;
            }
        }
    }
    for (EditCount b = 0; b < record.baseCount; ++b) {
        findNearest(*record.bases[b].record, name, nearest, fewest);
    }
}
// The nearest name, or "" for a record whose bases and itself declare none.
template <typename Record>
consteval const char* nearestName(const Record& record, const char* name) {
    const char* nearest = "";
    EditCount fewest = ~EditCount{0};
    findNearest(record, name, nearest, fewest);
    return nearest;
}

}  // namespace layouts
