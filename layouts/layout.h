// How a framework record is declared here, and the rules that lay it out as the 16-bit target does.
// Offsets and sizes come only from these rules, never from the building compiler's sizeof or alignment.
#pragma once

// No standard header beyond <cstdint>: each one costs every file that includes this one more
// compile time than the whole equate table does.
#include <cstdint>

namespace tv {

using uchar = unsigned char;
using ushort = unsigned short;
using Size = decltype(sizeof 0);

// Deliberately not constexpr, and never defined: a layout evaluation that reaches it stops the
// build, and the compiler's trace of the evaluation shows the message given to layoutError.
// Nothing here compares an address with null: g++ cannot evaluate that under -fsanitize.
void stopTheBuild();
constexpr void layoutError(const char* message) {
    if (message[0] != '\0') {
        stopTheBuild();
    }
}

// ---- The target's types --------------------------------------------------------------------

template <typename T>
concept IsRecord = requires {
    T::layout.size;
};
template <typename T>
concept IsEnum = __is_enum(T);  // the compiler's own test, which <type_traits> would only wrap

template <typename T>
inline constexpr bool noRule = false;

// The width of a member of type T. An array's is capped just past 65,535 so that it cannot wrap.
inline constexpr std::uint32_t tooWide = 65536;
template <typename T>
struct Width {
    static_assert(noRule<T>, "no layout rule for this type");
};
template <>
struct Width<char> {
    static constexpr std::uint32_t value = 1;
};
template <>
struct Width<uchar> {
    static constexpr std::uint32_t value = 1;
};
template <>
struct Width<int> {
    static constexpr std::uint32_t value = 2;  // int is 16-bit
};
template <>
struct Width<ushort> {
    static constexpr std::uint32_t value = 2;
};
template <IsEnum T>
struct Width<T> {
    static constexpr std::uint32_t value = 2;  // every enumeration is 16-bit
};
template <typename T>
struct Width<T*> {
    static constexpr std::uint32_t value = 4;  // every data pointer is 32-bit, whatever it points to
};
template <typename T, Size N>
struct Width<T[N]> {
    static constexpr std::uint32_t value =
        N >= tooWide ? tooWide : static_cast<std::uint32_t>(N) * Width<T>::value;
};
template <IsRecord T>
struct Width<T> {
    static constexpr std::uint32_t value = T::layout.size;
};

inline constexpr std::uint32_t vtablePointerWidth = 2;
inline constexpr std::uint32_t largestRecord = 65535;

// ---- Declarations --------------------------------------------------------------------------

// A name's hash key, from its length and five of its letters, without a loop: the compilers'
// constant evaluators run loops slowly. Names with the same key are told apart by comparing them.
constexpr std::uint32_t keyOf(const char* name) {
    const Size n = __builtin_strlen(name);
    if (n == 0) {
        return 0;
    }
    auto key = static_cast<std::uint32_t>(n);
    key = key * 31 + static_cast<uchar>(name[0]);
    key = key * 31 + static_cast<uchar>(name[n / 2]);
    key = key * 31 + static_cast<uchar>(name[n - 1]);
    if (n > 1) {
        key = key * 31 + static_cast<uchar>(name[1]);
        key = key * 31 + static_cast<uchar>(name[n - 2]);
    }
    key *= 0x9E3779B1U;
    return key ^ (key >> 16U);
}

struct Field;
struct BasePart;

// What a member path needs of a record, whatever its number of members and bases.
struct RecordView {
    const Field* fields;
    const std::uint16_t* slots;
    Size slotCount;
    const BasePart* bases;
    Size baseCount;
};
template <IsRecord R>
inline constexpr RecordView viewOf{R::layout.fields, R::layout.slots, R::layout.slotCount, R::layout.bases,
                                   R::layout.baseCount};
template <typename T>
inline constexpr const RecordView* recordOf = nullptr;
template <IsRecord T>
inline constexpr const RecordView* recordOf<T> = &viewOf<T>;

// A member as its record declares it, and once laid out, where it lies.
struct Field {
    const char* name = nullptr;
    std::uint32_t key = 0;
    std::uint32_t width = 0;
    bool isStatic = false;
    bool isRecord = false;
    const RecordView* record = nullptr;  // the member's own record, when it is one
    std::uint32_t offset = 0;            // from the record's first byte
};

// member<T>("name") and staticMember<T>("name"). They are objects rather than function templates
// so that each type costs the compiler one small constant, not a function to instantiate.
struct MemberOfType {
    std::uint32_t width;
    bool isStatic;
    bool isRecord;
    const RecordView* record;
    constexpr Field operator()(const char* name) const {
        return {name, keyOf(name), width, isStatic, isRecord, record};
    }
};
template <typename T>
inline constexpr MemberOfType member{Width<T>::value, false, IsRecord<T>, recordOf<T>};
template <typename T>
inline constexpr MemberOfType staticMember{0, true, false, nullptr};  // takes no space in the record

// A base part: its record, its size, and once laid out, where it starts.
struct BasePart {
    const RecordView* record = nullptr;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

// The head of a record's declaration: bases<B...>, its base parts in list order, or, for a record
// with no base, virtualFunctions. A derived record uses the virtual-table pointers of its base
// parts and adds none, so a base list has no such mark.
template <Size B>
struct ClassHead {
    BasePart bases[B == 0 ? 1 : B];
    bool hasVirtualFunctions = false;
};
template <IsRecord... B>
inline constexpr ClassHead<sizeof...(B)> bases{{{recordOf<B>, B::layout.size}...}};
inline constexpr ClassHead<0> virtualFunctions{{}, true};
inline constexpr ClassHead<0> noBases{};

// ---- Layout --------------------------------------------------------------------------------

// A power of two with room for n keys, at most half full.
constexpr Size slotsFor(Size n) {
    Size slots = 1;
    while (slots < 2 * n) {
        slots *= 2;
    }
    return slots;
}

// A record laid out: its members with their offsets, an index of their names, its base parts, and
// its size.
template <Size N, Size B>
struct Layout {
    static constexpr Size count = N;
    static constexpr Size slotCount = slotsFor(N);
    static constexpr Size baseCount = B;
    Field fields[N == 0 ? 1 : N];
    std::uint16_t slots[slotCount];  // 1 + the index of the field whose name hashes here; 0: free
    BasePart bases[B == 0 ? 1 : B];
    std::uint32_t size = 0;
};

// The layout rules. Byte packing: the base parts first, in list order, each at the running offset;
// then the virtual-table pointer of a record that has one; then the data members in declaration
// order, each at the running offset. Static members take no space. The size is the offset at the end.
template <Size N, Size B>
consteval Layout<N, B> layOut(const ClassHead<B>& head, const Field* members) {
    Layout<N, B> layout{};
    std::uint32_t running = 0;
    for (Size b = 0; b < B; ++b) {
        layout.bases[b] = head.bases[b];
        layout.bases[b].offset = running;
        running += head.bases[b].size;
    }
    if (head.hasVirtualFunctions) {
        running += vtablePointerWidth;
    }
    for (Size i = 0; i < N; ++i) {
        Field& field = layout.fields[i];
        field = members[i];
        if (!field.isStatic) {
            field.offset = running;
            running += field.width;
        }
        Size slot = field.key & (layout.slotCount - 1);
        for (; layout.slots[slot] != 0; slot = (slot + 1) & (layout.slotCount - 1)) {
            const Field& other = layout.fields[layout.slots[slot] - 1];
            if (other.key == field.key && __builtin_strcmp(other.name, field.name) == 0) {
                layoutError("two members with this name");
            }
        }
        layout.slots[slot] = static_cast<std::uint16_t>(i + 1);
    }
    if (running > largestRecord) {
        layoutError("record is larger than 65,535 bytes: the 16-bit target cannot hold it");
    }
    layout.size = running;
    return layout;
}

// A record's declaration: record([bases<B...> or virtualFunctions,] [{member<T>("name"), ...}]).
template <Size B, Size N>
consteval auto record(const ClassHead<B>& head, const Field (&members)[N]) {
    return layOut<N>(head, members);
}
template <Size N>
consteval auto record(const Field (&members)[N]) {
    return layOut<N>(noBases, members);
}
template <Size B>
consteval auto record(const ClassHead<B>& head) {
    return layOut<0>(head, nullptr);
}

template <IsRecord R>
inline constexpr std::uint16_t sizeOf = static_cast<std::uint16_t>(R::layout.size);

// ---- Member paths --------------------------------------------------------------------------

// A name looked up in a record as C++ looks it up: the record's own members first, which hide
// those of its bases; then each base part, where finding it in more than one is an ambiguity.
struct Found {
    const Field* field = nullptr;
    std::uint32_t offset = 0;
    int count = 0;
};

// NOLINTNEXTLINE(misc-no-recursion): one level per base part, as deep as the records derive
constexpr Found lookUp(const RecordView& record, const char* name, std::uint32_t key) {
    for (Size slot = key & (record.slotCount - 1); record.slots[slot] != 0;
         slot = (slot + 1) & (record.slotCount - 1)) {
        const Field& field = record.fields[record.slots[slot] - 1];
        if (field.key == key && __builtin_strcmp(field.name, name) == 0) {
            return {&field, field.offset, 1};
        }
    }
    Found found;
    for (Size b = 0; b < record.baseCount; ++b) {
        const BasePart& base = record.bases[b];
        const Found inBase = lookUp(*base.record, name, key);
        if (inBase.count != 0) {
            found = {inBase.field, base.offset + inBase.offset, found.count + inBase.count};
        }
    }
    return found;
}

// A path's offset is the sum of its steps' offsets, each in the record the step before reached.
consteval std::uint16_t pathOffset(const RecordView* record, const char* const* path, Size steps) {
    std::uint32_t offset = 0;
    bool inRecord = true;
    for (Size s = 0; s < steps; ++s) {
        if (!inRecord) {
            layoutError("member is not a record: the path cannot go on");
            return 0;
        }
        const Found found = lookUp(*record, path[s], keyOf(path[s]));
        if (found.count == 0) {
            layoutError("no member with this name");
            return 0;
        }
        if (found.count > 1) {
            layoutError("member name is ambiguous: more than one base declares it");
            return 0;
        }
        if (found.field->isStatic) {
            layoutError("a static member has no offset in the record");
            return 0;
        }
        offset += found.offset;
        inRecord = found.field->isRecord;
        record = found.field->record;
    }
    return static_cast<std::uint16_t>(offset);  // inside the outermost record, so at most 65,535
}

// offsetOf<TGroup>("clip", "a", "y") is the offset of clip.a.y in a TGroup, 40. Like member<T>,
// offsetOf<R> is an object, so that a record costs the compiler no function of its own.
struct PathsIn {
    const RecordView* record;
    template <typename... Names>
    consteval std::uint16_t operator()(Names... path) const {
        static_assert(sizeof...(Names) > 0, "a member path names at least one member");
        const char* const names[] = {path...};
        return pathOffset(record, names, sizeof...(Names));
    }
};
template <IsRecord R>
inline constexpr PathsIn offsetOf{&viewOf<R>};

}  // namespace tv
