// The comparison: each record of layouts/records.h with the header's class of that name, member by
// member, and each flag of layouts/flag_list.h with the header's constant, by value.
#include "checker/compare.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

namespace checker {
namespace {

// The words of a difference: `pattern` with each %0 to %9 replaced by that word of `words`.
std::string words(std::string_view pattern, std::initializer_list<std::string_view> words) {
    std::string said;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const auto n =
            at + 1 < pattern.size() ? static_cast<std::size_t>(pattern[at + 1] - '0') : words.size();
        if (pattern[at] == '%' && n < words.size()) {
            said += std::data(words)[n];
            ++at;
        } else {
            said += pattern[at];
        }
    }
    return said;
}

std::string bytes(std::uint32_t width) {
    return words("%0 %1", {std::to_string(width), width == 1 ? "byte" : "bytes"});
}
std::string hex(long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "0x%04llX", static_cast<unsigned long long>(value));
    return digits;
}
std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) {
        all += (all.empty() ? "" : ", ") + name;
    }
    return all;
}
std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return words("%0 %1", {std::to_string(n), n == 1 ? one : many});
}

// Where a member stands among the others of its list, which are named.
template <typename List>
std::string position(const List& list, std::size_t i) {
    return i == 0 ? "as its first member" : words("after %0", {list[i - 1].name});
}
std::string declaredWidth(const Member& member) {
    if (member.isStatic) {
        return "static";
    }
    if (!member.width) {
        return words("%0, which no layout rule covers", {member.type});
    }
    return bytes(*member.width);
}

// A record's members in both lists, lined up by a longest common subsequence of their names. A
// name in both lists outside it has moved; what is left between two lined-up members was added,
// removed or renamed there.
struct Alignment {
    // A member lined up in both lists, or, out of line, moved, or in one list only; by its index in
    // each list that has it, and how many lined-up members come before it.
    struct Row {
        enum class Kind { linedUp, moved, theirsOnly, oursOnly };
        Kind kind;
        std::size_t their = 0;
        std::size_t our = 0;
        std::size_t gap = 0;
    };

    std::vector<Member> theirs;
    std::span<const layouts::Field> ours;
    std::vector<std::string> inAnonymous;  // the members of the header's anonymous unions and structs
    std::vector<Row> rows;                 // in the order of both lists
    std::size_t linedUp = 0;               // how many of the rows are lined up

    // The lined-up row after `gap` others, if there is one.
    [[nodiscard]] const Row* linedUpAfter(std::size_t gap) const {
        const auto found = std::ranges::find_if(
            rows, [&](const Row& row) { return row.kind == Row::Kind::linedUp && row.gap == gap; });
        return found != rows.end() ? &*found : nullptr;
    }
};
using Row = Alignment::Row;

// The indices of the members of `list` to line up: a static member takes no space, so where it
// stands moves nothing, and one that both lists declare static is left out.
template <typename List, typename Other>
std::vector<std::size_t> notBothStatic(const List& list, const Other& other) {
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isStatic || std::ranges::none_of(other, [&](const auto& o) {
                return o.isStatic && std::string_view(o.name) == std::string_view(list[i].name);
            })) {
            indices.push_back(i);
        }
    }
    return indices;
}

// Lines the two lists up, each row of the alignment in the order of both lists.
void lineUp(Alignment& alignment) {
    const std::vector<std::size_t> their = notBothStatic(alignment.theirs, alignment.ours);
    const std::vector<std::size_t> our = notBothStatic(alignment.ours, alignment.theirs);
    const std::size_t n = their.size();
    const std::size_t m = our.size();
    auto same = [&](std::size_t i, std::size_t j) {
        return alignment.theirs[their[i]].name == std::string_view(alignment.ours[our[j]].name);
    };
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] =
                same(i, j) ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    for (std::size_t i = 0, j = 0; i < n || j < m;) {
        if (i < n && j < m && same(i, j)) {
            alignment.rows.push_back({Row::Kind::linedUp, their[i++], our[j++], alignment.linedUp});
            ++alignment.linedUp;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            alignment.rows.push_back({Row::Kind::theirsOnly, their[i++], 0, alignment.linedUp});
        } else {
            alignment.rows.push_back({Row::Kind::oursOnly, 0, our[j++], alignment.linedUp});
        }
    }
}

class Comparison {
public:
    Comparison(const Declarations& declarations, const Headers& headers)
        : declarations_(declarations),
          elsewhere_(headers.elsewhere),
          scope_(headers.scope),
          inScope_(scope_.empty() ? "" : words(" in namespace %0 or one that encloses it", {scope_})) {
        reportOtherNamespaces();
    }

    void compareRecord(const DeclaredRecord& declared, const HeaderRecord* header) {
        if (header == nullptr) {
            sayMissing(declarations_.placeOf(declared), "class or struct", declared.name);
            return;
        }
        if (header->alignment > 1) {
            say(header->place,
                "%0 is aligned to %1 by #pragma pack or an alignment attribute; the target packs every "
                "record to the byte",
                {declared.name, bytes(header->alignment)});
        }
        compareBases(*header);
        compareVirtualFunctions(*header);
        compareMembers(*header);
    }

    void compareFlag(const DeclaredFlag& declared, const HeaderFlag& flag) {
        const std::string there = cited(declarations_.placeOf(declared));
        if (!flag.defined) {
            sayMissing(declarations_.placeOf(declared), "constant", declared.name);
        } else if (!flag.value) {
            say(flag.place, "%0 is not an integer constant; %1 declares it %2",
                {declared.name, there, hex(declared.value)});
        } else if (*flag.value != declared.value) {
            say(flag.place, "%0 is %1; %2 declares it %3",
                {declared.name, hex(*flag.value), there, hex(declared.value)});
        }
    }

    std::vector<Difference> differences() && { return std::move(differences_); }

private:
    // Every difference is said through this, in the words of `pattern` (see words()).
    void say(const Place& place, std::string_view pattern, std::initializer_list<std::string_view> with) {
        differences_.push_back({place, words(pattern, with)});
    }

    // The records and flags that the headers define together in another namespace, one line for
    // each such namespace: the framework's namespace is likely misnamed, or not named.
    void reportOtherNamespaces() {
        for (const Elsewhere& first : elsewhere_) {
            const auto inThatNamespace = [&](const Elsewhere& other) {
                return other.isNamespace && other.scope == first.scope;
            };
            if (!first.isNamespace || std::ranges::count_if(elsewhere_, inThatNamespace) < 2 ||
                std::ranges::find_if(elsewhere_, inThatNamespace)->name != first.name) {
                continue;
            }
            std::size_t records = 0;
            std::size_t flags = 0;
            for (const Elsewhere& other : elsewhere_) {
                if (inThatNamespace(other)) {
                    ++(declarations_.named(other.name) != nullptr ? records : flags);
                    grouped_.push_back(other.name);
                }
            }
            const std::string what = records == 0 ? counted(flags, "flag", "flags")
                                     : flags == 0 ? counted(records, "record", "records")
                                                  : words("%0 and %1", {counted(records, "record", "records"),
                                                                        counted(flags, "flag", "flags")});
            say(first.place, "the headers define %0 in namespace %1, not %2: name it with NAMESPACE %1",
                {what, first.scope,
                 scope_.empty() ? "in the global namespace"
                                : words("in namespace %0 or one that encloses it", {scope_})});
        }
    }

    // A record or flag not found: where the headers define it out of the lookup's reach, if they do.
    void sayMissing(const Place& place, std::string_view what, std::string_view name) {
        if (std::ranges::find(grouped_, name) != grouped_.end()) {
            return;  // said with its namespace
        }
        const auto found = std::ranges::find(elsewhere_, name, &Elsewhere::name);
        say(place, "the headers define no %0 %1%2%3",
            {what, name, inScope_,
             found == elsewhere_.end()
                 ? ""
                 : words("; %0:%1 defines %2::%3, which is not looked up",
                         {cited(found->place), std::to_string(found->place.column), found->scope, name})});
    }

    void compareBases(const HeaderRecord& header) {
        const DeclaredRecord& declared = *header.declared;
        std::vector<std::string> theirs;
        std::ranges::transform(header.bases, std::back_inserter(theirs),
                               [](const Base& base) { return base.name; });
        std::vector<std::string> ours;
        std::ranges::transform(declared.bases, std::back_inserter(ours), [&](const layouts::BasePart& base) {
            return declarations_.nameOf(base.record);
        });
        if (theirs != ours) {
            say(header.bases.empty() ? header.place : header.bases[0].place, "%0 %1; %2 %3",
                {declared.name, theirs.empty() ? "has no bases" : words("derives from %0", {joined(theirs)}),
                 cited(declarations_.placeOf(declared)),
                 ours.empty() ? "declares it without bases" : words("derives it from %0", {joined(ours)})});
        }
        for (const Base& base : header.bases) {
            if (base.isVirtual) {
                say(base.place, "%0 derives from %1 as a virtual base, which no layout rule covers",
                    {declared.name, base.name});
            }
        }
    }

    // A record without bases has a virtual-table pointer exactly when it declares a virtual
    // function; a derived record uses those of its base parts, so its bases must have them.
    void compareVirtualFunctions(const HeaderRecord& header) {
        const DeclaredRecord& declared = *header.declared;
        const std::string there = cited(declarations_.placeOf(declared));
        if (!header.bases.empty()) {
            if (!header.virtualFunction.empty() && !header.basesHaveVirtualFunctions) {
                say(header.virtualPlace,
                    "%0 declares a virtual member function, %1, where its bases declare none, so it has a "
                    "virtual-table pointer of its own, which no layout rule covers",
                    {declared.name, header.virtualFunction});
            }
        } else if (declared.bases.empty() && !header.virtualFunction.empty() &&
                   !declared.hasVirtualFunctions) {
            say(header.virtualPlace,
                "%0 declares a virtual member function, %1, so it begins with a virtual-table pointer; %2 "
                "declares it without virtualFunctions",
                {declared.name, header.virtualFunction, there});
        } else if (declared.bases.empty() && header.virtualFunction.empty() && declared.hasVirtualFunctions) {
            say(header.place,
                "%0 declares no virtual member function, so it has no virtual-table pointer; %1 declares it "
                "with virtualFunctions",
                {declared.name, there});
        }
    }

    void compareMembers(const HeaderRecord& header) {
        Alignment alignment = aligned(header);
        for (const Row& row : alignment.rows) {
            if (row.kind == Row::Kind::linedUp) {
                compareMember(*header.declared, alignment.theirs[row.their], alignment.ours[row.our]);
            }
        }
        reportMoved(*header.declared, alignment);
        for (std::size_t gap = 0; gap <= alignment.linedUp; ++gap) {
            reportGap(header, alignment, gap);
        }
    }

    // A member both declare: static or not, and its width.
    void compareMember(const DeclaredRecord& declared, const Member& member, const layouts::Field& field) {
        const std::string there = cited(declarations_.placeOf(field));
        if (member.isStatic != field.isStatic) {
            say(member.place, "%0 declares %1 %2; %3 declares it %4",
                {declared.name, member.name,
                 member.isStatic ? "static" : words("as a data member (%0)", {declaredWidth(member)}), there,
                 field.isStatic ? "static" : words("as a data member (%0)", {bytes(field.width)})});
        } else if (member.isStatic) {
            return;  // takes no space, whatever its type
        } else if (!member.width) {
            say(member.place, "%0 declares %1 as %2, which no layout rule covers",
                {declared.name, member.name, member.type});
        } else if (*member.width != field.width) {
            say(member.place, "%0 declares %1 as %2 (%3); %4 declares it %5",
                {declared.name, member.name, member.type, bytes(*member.width), there, bytes(field.width)});
        } else if ((member.record != nullptr ? member.record->view : nullptr) != field.record) {
            // As wide, but a record where records.h has another type, or the other way round.
            say(member.place, "%0 declares %1 as %2; %3 declares it %4",
                {declared.name, member.name, member.type, there,
                 field.record != nullptr ? words("a %0", {declarations_.nameOf(field.record)})
                                         : "of no record type"});
        }
    }

    // The header's members that records.h can declare, lined up with those it declares: an
    // anonymous union or struct is a difference of its own, and a static member takes no space, so
    // one that records.h does not list is none.
    Alignment aligned(const HeaderRecord& header) {
        const DeclaredRecord& declared = *header.declared;
        Alignment alignment{{}, declared.fields, {}, {}, 0};
        for (std::size_t i = 0; i < header.members.size(); ++i) {
            const Member& member = header.members[i];
            const bool listed = std::ranges::any_of(
                declared.fields, [&](const layouts::Field& field) { return member.name == field.name; });
            if (member.name.empty() &&
                !(declared.firstMembersOnly && alignment.theirs.size() >= declared.fields.size())) {
                say(member.place, "%0 declares %1 %2, which no layout rule covers",
                    {declared.name, member.type,
                     i == 0 ? "as its first member" : words("after %0", {nameOf(header.members[i - 1])})});
            } else if (!member.name.empty() && (listed || !member.isStatic)) {
                alignment.theirs.push_back(member);
            }
            std::ranges::copy(member.holds, std::back_inserter(alignment.inAnonymous));
        }
        if (declared.firstMembersOnly && alignment.theirs.size() > alignment.ours.size()) {
            alignment.theirs.resize(alignment.ours.size());
        }
        lineUp(alignment);
        return alignment;
    }
    static std::string_view nameOf(const Member& member) {
        return member.name.empty() ? member.type : member.name;
    }

    // Members out of line on both sides have moved; they are compared as lined-up ones are.
    void reportMoved(const DeclaredRecord& declared, Alignment& alignment) {
        for (Row& their : alignment.rows) {
            for (Row& our : alignment.rows) {
                if (their.kind != Row::Kind::theirsOnly || our.kind != Row::Kind::oursOnly ||
                    alignment.theirs[their.their].name != std::string_view(alignment.ours[our.our].name)) {
                    continue;
                }
                const Member& member = alignment.theirs[their.their];
                const layouts::Field& field = alignment.ours[our.our];
                say(member.place, "%0 declares %1 %2; %3 declares it %4",
                    {declared.name, member.name, position(alignment.theirs, their.their),
                     cited(declarations_.placeOf(field)), position(alignment.ours, our.our)});
                compareMember(declared, member, field);
                their = {Row::Kind::moved, their.their, our.our, 0};
                our = their;
            }
        }
    }

    // What is left in one gap: a member of the header there and one of layouts/records.h make a
    // rename; one more of the header's was added, one more of records.h's removed.
    void reportGap(const HeaderRecord& header, const Alignment& alignment, std::size_t gap) {
        const DeclaredRecord& declared = *header.declared;
        std::vector<std::size_t> added;
        std::vector<std::size_t> removed;
        for (const Row& row : alignment.rows) {
            if (row.kind == Row::Kind::theirsOnly && row.gap == gap) {
                added.push_back(row.their);
            }
            // One in an anonymous union or struct is not missing: that union is the difference.
            if (row.kind == Row::Kind::oursOnly && row.gap == gap &&
                std::ranges::find(alignment.inAnonymous, alignment.ours[row.our].name) ==
                    alignment.inAnonymous.end()) {
                removed.push_back(row.our);
            }
        }
        const Row* next = alignment.linedUpAfter(gap);
        for (std::size_t k = 0; k < added.size(); ++k) {
            const Member& member = alignment.theirs[added[k]];
            say(member.place, "%0 declares %1 (%2) %3; %4",
                {declared.name, member.name, declaredWidth(member), position(alignment.theirs, added[k]),
                 k < removed.size() ? declaredThere(alignment.ours[removed[k]])
                 : next != nullptr  ? declaredThere(alignment.ours[next->our])
                                    : declaredAtTheEnd(declared, alignment.ours)});
        }
        for (std::size_t k = added.size(); k < removed.size(); ++k) {
            const layouts::Field& field = alignment.ours[removed[k]];
            say(next != nullptr ? alignment.theirs[next->their].place : header.place,
                "%0 declares no %1; %2 declares it %3",
                {declared.name, field.name, cited(declarations_.placeOf(field)),
                 position(alignment.ours, removed[k])});
        }
    }
    [[nodiscard]] std::string declaredThere(const layouts::Field& field) const {
        return words("%0 declares %1 there", {cited(declarations_.placeOf(field)), field.name});
    }
    [[nodiscard]] std::string declaredAtTheEnd(const DeclaredRecord& declared,
                                               std::span<const layouts::Field> fields) const {
        if (fields.empty()) {
            return words("%0 declares no members", {cited(declarations_.placeOf(declared))});
        }
        return words("%0 declares nothing after %1",
                     {cited(declarations_.placeOf(fields.back())), fields.back().name});
    }

    const Declarations& declarations_;
    const std::vector<Elsewhere>& elsewhere_;
    std::string scope_;
    std::string inScope_;
    std::vector<std::string> grouped_;  // the names that a line of their namespace covers
    std::vector<Difference> differences_;
};

}  // namespace

std::vector<Difference> compare(const Headers& headers, const Declarations& declarations) {
    Comparison comparison(declarations, headers);
    for (const DeclaredRecord& declared : declarations.records) {
        const auto header = std::ranges::find_if(
            headers.records, [&](const HeaderRecord& record) { return record.declared == &declared; });
        comparison.compareRecord(declared, header != headers.records.end() ? &*header : nullptr);
    }
    for (std::size_t i = 0; i < declarations.flags.size(); ++i) {
        comparison.compareFlag(declarations.flags[i], headers.flags[i]);
    }
    return std::move(comparison).differences();
}

}  // namespace checker
