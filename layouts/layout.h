// How a framework record is declared here, and the rules that lay it out as the 16-bit target does.
// Offsets and sizes come only from these rules, never from the building compiler's sizeof or alignment.
#pragma once

// No standard header beyond <cstdint>: each one costs every file that includes this one more
// compile time than the whole equate table does.
#include <cstdint>

#include "layouts/mistakes.h"

namespace layouts {

using uchar = unsigned char;
using ushort = unsigned short;
using Size = decltype(sizeof 0);

// ---- The target's types --------------------------------------------------------------------

template <typename T>
concept IsRecord = (requires { T::layout.size; });
template <typename T>
concept IsEnum = __is_enum(T);  // the compiler's own test, which <type_traits> would only wrap

// A record of the target holds at most 65,535 bytes. An array's width is capped just past that,
// so that no sum of widths can wrap.
inline constexpr std::uint32_t largestRecord = 65535;
inline constexpr std::uint32_t tooWide = largestRecord + 1;

// The width of a member of type T. A type without a rule stops the build once, at the member that
// names it (member<T> below). Its width is noRuleWidth, and so is the size of whatever holds it,
// which no size check and no size assertion reports again.
inline constexpr std::uint32_t noRuleWidth = ~std::uint32_t{0};
template <typename T>
inline constexpr bool noRule = false;
// g++ 12 matches no T[N] of 2^31 or more elements (nor does its std::is_array), so such an array
// comes to the rule for types without one; it is far too wide for the target either way.
template <typename T>
concept IsUnmatchedArray = (!__is_class(T) && requires { static_cast<T*>(nullptr)[0][0]; });
template <typename T>
struct Width {
    static constexpr std::uint32_t value = (IsUnmatchedArray<T>) ? tooWide : noRuleWidth;  // () for cppcheck
};
// The target's scalars, with a 16-bit compiler's widths.
template <std::uint32_t bytes>
struct Scalar {
    static constexpr std::uint32_t value = bytes;
};
template <>
struct Width<char> : Scalar<1> {};
template <>
struct Width<signed char> : Scalar<1> {};
template <>
struct Width<uchar> : Scalar<1> {};
template <>
struct Width<short> : Scalar<2> {};
template <>
struct Width<ushort> : Scalar<2> {};
template <>
struct Width<int> : Scalar<2> {};  // int is 16-bit
template <>
struct Width<unsigned> : Scalar<2> {};
template <>
struct Width<long> : Scalar<4> {};
template <>
struct Width<unsigned long> : Scalar<4> {};
template <>
struct Width<float> : Scalar<4> {};
template <>
struct Width<double> : Scalar<8> {};
template <>
struct Width<long double> : Scalar<10> {};  // the 8087's 80-bit extended format
template <IsEnum T>
struct Width<T> {
    static constexpr std::uint32_t value = 2;  // every enumeration is 16-bit
};
template <typename T>
struct Width<T*> {
    static constexpr std::uint32_t value = 4;  // every data pointer is 32-bit, whatever it points to
};
constexpr std::uint32_t arrayWidth(Size n, std::uint32_t element) {
    if (element == noRuleWidth) {
        return noRuleWidth;
    }
    return n < tooWide && element < tooWide && n * element < tooWide ? static_cast<std::uint32_t>(n * element)
                                                                     : tooWide;
}
template <typename T, Size N>
struct Width<T[N]> {
    static constexpr std::uint32_t value = arrayWidth(N, Width<T>::value);
};

inline constexpr std::uint32_t vtablePointerWidth = 2;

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

using Check = void (*)();

// What a member path needs of a record, whatever its number of members and bases.
struct RecordView {
    const char* name;  // the record's, for the mistakes found in it
    const Field* fields;
    const std::uint16_t* slots;
    Size slotCount;
    const BasePart* bases;
    Size baseCount;
};
// A record whose declaration has a mistake has it reported once, where the record is first used:
// its view and its size, and so its width as a member or an array element, name checkOf, which
// takes the address of checkRecord, and the compiler names the record as it instantiates that. A
// record without one costs no function.
template <IsRecord R>
constexpr void checkRecord();
template <IsRecord R, bool mistaken = R::layout.mistaken>
inline constexpr Check checkOf = nullptr;
template <IsRecord R>
inline constexpr Check checkOf<R, true> = &checkRecord<R>;
// The counts are static members of the layout, whose type has no short name here.
// NOLINTBEGIN(readability-static-accessed-through-instance)
template <IsRecord R>
inline constexpr RecordView viewOf{(static_cast<void>(checkOf<R>), R::layout.name),
                                   R::layout.fields,
                                   R::layout.slots,
                                   R::layout.slotCount,
                                   R::layout.bases,
                                   R::layout.baseCount};
// NOLINTEND(readability-static-accessed-through-instance)
template <IsRecord R>
inline constexpr std::uint32_t sizeOf = (static_cast<void>(checkOf<R>), R::layout.size);
template <typename T>
inline constexpr const RecordView* recordOf = nullptr;
template <IsRecord T>
inline constexpr const RecordView* recordOf<T> = &viewOf<T>;
template <IsRecord T>
struct Width<T> {
    static constexpr std::uint32_t value = (static_cast<void>(checkOf<T>), T::layout.size);
};

// A member as its record declares it, and once laid out, where it lies.
struct Field {
    const char* name = nullptr;
    std::uint32_t key = 0;
    std::uint32_t width = 0;
    bool isStatic = false;
    bool isRecord = false;
    const RecordView* record = nullptr;  // the member's own record, when it is one
    std::uint32_t offset = 0;            // from the record's first byte
    std::uint32_t line = 0;              // where records.h declares it, for the header check
};

// member<T>("name") and staticMember<T>("name"). They are objects rather than function templates
// so that each type costs the compiler one small constant, not a function to instantiate.
struct MemberOfType {
    std::uint32_t width;
    bool isStatic;
    bool isRecord;
    const RecordView* record;
    constexpr Field operator()(const char* name, std::uint32_t line = __builtin_LINE()) const {
        return {name, keyOf(name), width, isStatic, isRecord, record, 0, line};
    }
};
template <typename T>
inline constexpr MemberOfType member{Width<T>::value, false, IsRecord<T>, recordOf<T>};
// A member whose type, or whose arrays' element, has no rule. Its static assertion sits in the
// member's own initializer, so that clang's first note names the user's line rather than three
// templates in here. A record's size is noRuleWidth too where it holds such a member, which is
// reported there alone; and a record's width is not asked for here, where a mistake in the record
// would be reported among the notes of this constraint.
template <typename T>
struct ElementOf {
    using type = T;
};
template <typename T, Size N>
struct ElementOf<T[N]> {
    using type = typename ElementOf<T>::type;
};
template <typename T>
concept WithoutRule = !IsRecord<typename ElementOf<T>::type> && Width<T>::value == noRuleWidth;
template <WithoutRule T>
inline constexpr MemberOfType member<T>{
    [] {
        static_assert(noRule<T>,
                      "no layout rule for this type: only the target's scalars (char, short, int, long, "
                      "signed or unsigned, float, double, long double), enumerations, pointers, records "
                      "and arrays of them");
        return noRuleWidth;
    }(),
    false, false, nullptr};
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
inline constexpr ClassHead<sizeof...(B)> bases{{{&viewOf<B>, B::layout.size}...}};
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
// its size. A mistake in the declaration is kept here, for checkRecord to report.
template <Size N, Size B>
struct Layout {
    const char* name = nullptr;
    static constexpr Size count = N;
    static constexpr Size slotCount = slotsFor(N);
    static constexpr Size baseCount = B;
    Field fields[N == 0 ? 1 : N];
    std::uint16_t slots[slotCount];  // 1 + the index of the field whose name hashes here; 0: free
    BasePart bases[B == 0 ? 1 : B];
    std::uint32_t size = 0;
    Size declaredAgain = 0;  // 1 + the index of a member whose name the record already has
    bool tooLarge = false;   // larger than a record of the 16-bit target can be
    bool mistaken = false;   // either of the two
    // Declared with virtualFunctions, which the header check compares with the framework's header.
    bool hasVirtualFunctions = false;
    std::uint32_t line = 0;  // where records.h declares it, for the header check
};

// The layout rules, as a running offset; layOut lays a record out with it, and so does the header
// check's fix, for the records it writes. Byte packing: the base parts first, in list order, each at
// the running offset; then the virtual-table pointer of a record that has one; then the data members
// in declaration order, each at the running offset. Static members take no space. The size is the
// offset at the end.
class Placement {
public:
    constexpr std::uint32_t base(std::uint32_t size) { return member(size); }  // a base part
    constexpr void virtualTablePointer() { running_ += vtablePointerWidth; }
    constexpr std::uint32_t member(std::uint32_t width) {  // a data member
        const auto at = static_cast<std::uint32_t>(running_);
        running_ += width;
        return at;
    }
    [[nodiscard]] constexpr std::uint32_t size() const {
        return running_ < noRuleWidth ? static_cast<std::uint32_t>(running_) : noRuleWidth;
    }

private:
    // Wider than any sum of widths, so that one without a rule (noRuleWidth) shows in the sum.
    std::uint64_t running_ = 0;
};

template <Size N, Size B>
consteval Layout<N, B> layOut(const char* name, const ClassHead<B>& head, const Field* members,
                              std::uint32_t line) {
    Layout<N, B> layout{};
    layout.name = name;
    layout.line = line;
    Placement placement;
    for (Size b = 0; b < B; ++b) {
        layout.bases[b] = head.bases[b];
        layout.bases[b].offset = placement.base(head.bases[b].size);
    }
    if (head.hasVirtualFunctions) {
        placement.virtualTablePointer();
    }
    for (Size i = 0; i < N; ++i) {
        Field& field = layout.fields[i];
        field = members[i];
        if (!field.isStatic) {
            field.offset = placement.member(field.width);
        }
        Size slot = field.key & (layout.slotCount - 1);
        for (; layout.slots[slot] != 0; slot = (slot + 1) & (layout.slotCount - 1)) {
            const Field& other = layout.fields[layout.slots[slot] - 1];
            if (other.key == field.key && __builtin_strcmp(other.name, field.name) == 0) {
                layout.declaredAgain = i + 1;
            }
        }
        layout.slots[slot] = static_cast<std::uint16_t>(i + 1);
    }
    layout.size = placement.size();
    layout.hasVirtualFunctions = head.hasVirtualFunctions;
    layout.tooLarge = layout.size > largestRecord && layout.size != noRuleWidth;
    layout.mistaken = layout.declaredAgain != 0 || layout.tooLarge;
    return layout;
}

// A record's declaration: record("name", [bases<B...> or virtualFunctions,] [{member<T>("name"), ...}]),
// named as the record is, so that a mistake found in it can say where.
template <Size B, Size N>
consteval auto record(const char* name, const ClassHead<B>& head, const Field (&members)[N],
                      std::uint32_t line = __builtin_LINE()) {
    return layOut<N>(name, head, members, line);
}
template <Size N>
consteval auto record(const char* name, const Field (&members)[N], std::uint32_t line = __builtin_LINE()) {
    return layOut<N>(name, noBases, members, line);
}
template <Size B>
consteval auto record(const char* name, const ClassHead<B>& head, std::uint32_t line = __builtin_LINE()) {
    return layOut<0>(name, head, nullptr, line);
}

template <std::uint32_t size>
concept fitsTheTarget = (size <= largestRecord);
template <IsRecord R>
constexpr void checkRecord() {
    constexpr auto& layout = R::layout;
    if constexpr (layout.declaredAgain != 0) {
        declaredTwice(layout.fields[layout.declaredAgain - 1].name, layout.name);
    }
    // An assertion, not printf, so that clang prints this message first and not after its notes.
    if constexpr (layout.tooLarge) {
        static_assert(fitsTheTarget<layout.size>, "a record of the 16-bit target holds at most 65,535 bytes");
    }
}

// static_assert(sameSize<sizeOf<TGroup>, 55>, "..."): a broken one shows both sizes. A record of
// no known size, which holds a type without a rule, has had its one error.
template <std::uint32_t laidOut, std::uint32_t declared>
inline constexpr bool sizesAgree = laidOut == declared || laidOut == noRuleWidth;
template <std::uint32_t laidOut, std::uint32_t declared>
concept sameSize = sizesAgree<laidOut, declared>;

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
// Nothing here compares an address with null: g++ cannot evaluate that under -fsanitize.
consteval std::uint16_t pathOffset(const RecordView* record, const char* const* path, Size steps) {
    std::uint32_t offset = 0;
    bool inRecord = true;
    for (Size s = 0; s < steps; ++s) {
        if (!inRecord) {
            notARecord(path[s - 1], path[s]);
            return 0;
        }
        const Found found = lookUp(*record, path[s], keyOf(path[s]));
        if (found.count == 0) {
            noMemberWithThisName(path[s], record->name, nearestName(*record, path[s]));
            return 0;
        }
        if (found.count > 1) {
            ambiguousName(path[s], record->name);
            return 0;
        }
        if (found.field->isStatic) {
            staticMemberInPath(path[s], record->name);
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

}  // namespace layouts
