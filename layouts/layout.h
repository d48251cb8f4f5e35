// How a framework record is declared here, and the rules that lay it out as the 16-bit target does.
// Offsets and sizes come only from these rules, never from the building compiler's sizeof or alignment.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace tv {

using uchar = unsigned char;
using ushort = unsigned short;

// A member name, written as a string literal where a template argument is expected.
template <std::size_t N>
struct Name {
    char text[N]{};
    // Implicit on purpose: offsetOf<TView, "owner"> converts the literal.
    // cppcheck-suppress noExplicitConstructor
    constexpr Name(const char (&literal)[N]) { std::copy_n(literal, N, text); }  // NOLINT(*-explicit-*)
    [[nodiscard]] constexpr std::string_view view() const { return {text, N - 1}; }
};

// The parts of a declaration: struct TView : Record<Bases<TObject>, Member<"next", TView*>, ...> {};
template <typename... B>
struct Bases {};
template <Name N, typename T>
struct Member {
    using type = T;
};
template <Name N, typename T>
struct Static {};
struct VirtualFunctions {};

template <typename BaseList, typename... Items>
struct Record;
template <typename... B, typename... Items>
struct Record<Bases<B...>, Items...> {
    using Layout = Record;
};

template <typename T>
concept IsRecord = requires {
    typename T::Layout;
};

template <typename...>
inline constexpr bool alwaysFalse = false;

template <typename R>
struct LayoutOf;
template <typename R, Name N>
consteval bool declares();

// The width of a member of type T on the target.
template <typename T>
consteval std::uint16_t widthOf() {
    if constexpr (std::is_same_v<T, char> || std::is_same_v<T, uchar>) {
        return 1;
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, ushort> || std::is_enum_v<T>) {
        return 2;  // int and ushort are 16-bit, and so is every enumeration
    } else if constexpr (std::is_pointer_v<T>) {
        return 4;  // every data pointer is 32-bit, whatever it points to
    } else if constexpr (std::is_bounded_array_v<T>) {
        return static_cast<std::uint16_t>(std::extent_v<T> * widthOf<std::remove_extent_t<T>>());
    } else if constexpr (IsRecord<T>) {
        return LayoutOf<T>::size;
    } else {
        static_assert(alwaysFalse<T>, "no layout rule for this type");
        return 0;
    }
}

// What one item of a declaration contributes: its name, whether it is a data member, its width.
template <typename Item>
struct ItemOf {
    static constexpr std::string_view name{};
    static constexpr bool isData = false;
    static constexpr std::uint16_t width = 0;
};
template <Name N, typename T>
struct ItemOf<Member<N, T>> {
    static constexpr std::string_view name = N.view();
    static constexpr bool isData = true;
    static constexpr std::uint16_t width = widthOf<T>();
};
template <Name N, typename T>
struct ItemOf<Static<N, T>> {
    static constexpr std::string_view name = N.view();
    static constexpr bool isData = false;  // a static member takes no space in the record
    static constexpr std::uint16_t width = 0;
};

inline constexpr std::size_t notFound = static_cast<std::size_t>(-1);
inline constexpr std::uint16_t vtablePointerWidth = 2;

// Byte packing: base parts first, in list order, then a virtual-table pointer if the record has
// virtual functions and no base to carry one, then the data members in declaration order.
template <typename R>
struct LayoutOf : LayoutOf<typename R::Layout> {};
template <typename... B, typename... Items>
struct LayoutOf<Record<Bases<B...>, Items...>> {
    static constexpr std::array<std::uint16_t, sizeof...(B)> baseOffsets = [] {
        std::array<std::uint16_t, sizeof...(B)> offsets{};
        std::uint16_t running = 0;
        std::size_t i = 0;
        ((offsets[i++] = running, running = static_cast<std::uint16_t>(running + LayoutOf<B>::size)), ...);
        return offsets;
    }();
    static constexpr bool ownsVtablePointer =
        sizeof...(B) == 0 && (std::is_same_v<Items, VirtualFunctions> || ...);
    static constexpr std::uint16_t firstMember = static_cast<std::uint16_t>(
        (LayoutOf<B>::size + ... + 0) + (ownsVtablePointer ? vtablePointerWidth : 0));

    static constexpr std::array<std::string_view, sizeof...(Items)> names{ItemOf<Items>::name...};
    static constexpr std::array<bool, sizeof...(Items)> isData{ItemOf<Items>::isData...};
    static constexpr std::array<std::uint16_t, sizeof...(Items)> offsets = [] {
        std::array<std::uint16_t, sizeof...(Items)> result{};
        std::uint16_t running = firstMember;
        std::size_t i = 0;
        ((result[i++] = running, running = static_cast<std::uint16_t>(running + ItemOf<Items>::width)), ...);
        return result;
    }();
    static constexpr std::uint16_t size =
        static_cast<std::uint16_t>((firstMember + ... + ItemOf<Items>::width));

    static constexpr std::size_t indexOf(std::string_view name) {
        const auto* found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? notFound : static_cast<std::size_t>(found - names.begin());
    }
    template <std::size_t I>
    using MemberType = typename std::tuple_element_t<I, std::tuple<Items...>>::type;
    template <std::size_t I>
    using Base = std::tuple_element_t<I, std::tuple<B...>>;
    template <Name N>
    static constexpr std::array<bool, sizeof...(B)> basesDeclaring{declares<B, N>()...};
};

template <typename R>
inline constexpr std::uint16_t sizeOf = LayoutOf<R>::size;

// Whether R or one of its bases declares a member (data or static) with this name.
template <typename R, Name N>
consteval bool declares() {
    using L = LayoutOf<R>;
    constexpr auto& inBases = L::template basesDeclaring<N>;
    return L::indexOf(N.view()) != notFound ||
           std::find(inBases.begin(), inBases.end(), true) != inBases.end();
}

// One step of a member path: where the member lies in R, and its type.
template <typename T>
struct Step {
    using type = T;
    std::uint16_t offset;
};
struct NoType {};

template <typename R, Name N>
consteval auto step() {
    using L = LayoutOf<R>;
    constexpr std::size_t own = L::indexOf(N.view());
    if constexpr (own != notFound) {
        if constexpr (!L::isData[own]) {
            static_assert(alwaysFalse<R>, "a static member has no offset in the record");
            return Step<NoType>{0};
        } else {
            return Step<typename L::template MemberType<own>>{L::offsets[own]};
        }
    } else {
        constexpr auto& inBases = L::template basesDeclaring<N>;
        constexpr auto count = std::count(inBases.begin(), inBases.end(), true);
        if constexpr (count == 0) {
            static_assert(alwaysFalse<R>, "no member with this name");
            return Step<NoType>{0};
        } else if constexpr (count > 1) {
            static_assert(alwaysFalse<R>, "member name is ambiguous: more than one base declares it");
            return Step<NoType>{0};
        } else {
            constexpr auto base =
                static_cast<std::size_t>(std::find(inBases.begin(), inBases.end(), true) - inBases.begin());
            constexpr auto inner = step<typename L::template Base<base>, N>();
            return Step<typename decltype(inner)::type>{
                static_cast<std::uint16_t>(L::baseOffsets[base] + inner.offset)};
        }
    }
}

template <typename R, Name First, Name... Rest>
consteval std::uint16_t pathOffset() {
    constexpr auto first = step<R, First>();
    using Reached = typename decltype(first)::type;
    if constexpr (sizeof...(Rest) == 0 || std::is_same_v<Reached, NoType>) {
        return first.offset;
    } else if constexpr (!IsRecord<Reached>) {
        static_assert(alwaysFalse<R>, "member is not a record: the path cannot go on");
        return 0;
    } else {
        return static_cast<std::uint16_t>(first.offset + pathOffset<Reached, Rest...>());
    }
}

// The offset of a member path within a record: offsetOf<TGroup, "clip", "a", "y"> is 40.
template <typename R, Name... Path>
inline constexpr std::uint16_t offsetOf = pathOffset<R, Path...>();

}  // namespace tv
