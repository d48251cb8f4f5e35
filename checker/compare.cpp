// The comparison: each record of layouts/records.h with the header's class of that name, member by
// member, and each flag of layouts/flag_list.h with the header's constant, by value. Every difference
// is said here, in its words.
#include "checker/compare.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "checker/words.h"
#include "layouts/flags.h"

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
    std::vector<std::string> theirNames;
    std::ranges::transform(their, std::back_inserter(theirNames),
                           [&](std::size_t i) { return alignment.theirs[i].name; });
    std::vector<std::string> ourNames;
    std::ranges::transform(our, std::back_inserter(ourNames),
                           [&](std::size_t j) { return std::string(alignment.ours[j].name); });
    for (const LinedUp& row : checker::lineUp(theirNames, ourNames)) {
        if (row.theirs != std::string::npos && row.ours != std::string::npos) {
            alignment.rows.push_back(
                {Row::Kind::linedUp, their[row.theirs], our[row.ours], alignment.linedUp});
            ++alignment.linedUp;
        } else if (row.theirs != std::string::npos) {
            alignment.rows.push_back({Row::Kind::theirsOnly, their[row.theirs], 0, alignment.linedUp});
        } else {
            alignment.rows.push_back({Row::Kind::oursOnly, 0, our[row.ours], alignment.linedUp});
        }
    }
}

using Subject = Difference::Subject;
using Kind = Difference::Kind;
using Mend = Difference::Mend;

// What a difference is about, and what the fix does about it.
struct About {
    Subject subject;
    Kind kind;
    std::string record = {};
    std::string name = {};
    Mend mend = Mend::rewrite;
};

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
            sayMissing({Subject::record, Kind::missing, declared.name, "", Mend::cannot},
                       declarations_.placeOf(declared), "class or struct");
            return;
        }
        if (header->alignment > 1) {
            say({Subject::record, Kind::aligned, declared.name, "", Mend::cannot}, header->place,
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
            sayMissing({Subject::flag, Kind::missing, "", declared.name, Mend::cannot},
                       declarations_.placeOf(declared), "constant");
        } else if (!flag.value) {
            say({Subject::flag, Kind::notConstant, "", declared.name, Mend::cannot}, flag.place,
                "%0 is not an integer constant; %1 declares it %2",
                {declared.name, there, hex(declared.value)});
        } else if (*flag.value != declared.value) {
            say({Subject::flag, Kind::value, "", declared.name}, flag.place, "%0 is %1; %2 declares it %3",
                {declared.name, hex(*flag.value), there, hex(declared.value)});
        }
    }

    // The flags as the fix would write them, the headers' values where they differ, are checked
    // with layouts/flags.h's own rule: a value it would refuse is one the fix cannot write.
    void checkFlagValues(const Headers& headers) {
        constexpr std::size_t count = std::size(layouts::allFlags);
        if (declarations_.flags.size() != count) {
            return;  // declarations made by hand, not flag_list.h's
        }
        layouts::Flag written[count];
        std::ranges::copy(declarations_.flags, std::begin(written));
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<long long>& value = headers.flags[i].value;
            if (!headers.flags[i].defined || !value || *value == written[i].value) {
                continue;
            }
            if (*value < 0 || *value > 0xFFFF) {
                refuse(written[i].name, words("%0 would be %1, wider than the 16 bits of its word",
                                              {written[i].name, hex(*value)}));
                return;
            }
            written[i].value = static_cast<layouts::ushort>(*value);
        }
        const layouts::BitMistake mistake = layouts::firstBitMistake(written);
        if (mistake.flag == count) {
            return;
        }
        char rule[160];
        if (mistake.other < count) {
            std::snprintf(rule, sizeof rule, GEN_EQUATES_BIT_OF_ANOTHER_FLAG, written[mistake.flag].name,
                          written[mistake.other].name);
        } else {
            std::snprintf(rule, sizeof rule, GEN_EQUATES_BITS_OF_NO_FLAG, written[mistake.flag].name);
        }
        // Said of the flag at fault where the headers change it, else of the one that they change.
        const char* changed =
            mistake.other < count && written[mistake.flag].value == declarations_.flags[mistake.flag].value
                ? written[mistake.other].name
                : written[mistake.flag].name;
        refuse(changed,
               words("%0 would be %1, but then %2", {changed, hex(valueOf(changed, written)), rule}));
    }

    // Moves the list out and leaves the object spent, hence callable only on an rvalue.
    std::vector<Difference> differences() && { return std::move(differences_); }

private:
    // Every difference is said through this, in the words of `pattern` (see words()).
    void say(const About& about, const Place& place, std::string_view pattern,
             std::initializer_list<std::string_view> with) {
        differences_.push_back(
            {about.subject, about.kind, about.record, about.name, place, words(pattern, with), about.mend});
    }

    // The flag's difference, which the fix cannot mend, for the reason given.
    void refuse(std::string_view flag, const std::string& why) {
        const auto difference = std::ranges::find_if(differences_, [&](const Difference& one) {
            return one.subject == Subject::flag && one.name == flag;
        });
        if (difference != differences_.end()) {
            difference->mend = Mend::cannot;
            difference->refusal = why;
        }
    }
    template <std::size_t count>
    static long long valueOf(std::string_view flag, const layouts::Flag (&flags)[count]) {
        return std::ranges::find_if(flags, [&](const layouts::Flag& one) { return flag == one.name; })->value;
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
            say({Subject::call, Kind::otherNamespace, "", first.scope, Mend::cannot}, first.place,
                "the headers define %0 in namespace %1, not %2: name it with NAMESPACE %1",
                {what, first.scope,
                 scope_.empty() ? "in the global namespace"
                                : words("in namespace %0 or one that encloses it", {scope_})});
        }
    }

    // A record or flag not found: where the headers define it out of the lookup's reach, if they do.
    void sayMissing(const About& about, const Place& place, std::string_view what) {
        const std::string& name = about.subject == Subject::flag ? about.name : about.record;
        if (std::ranges::find(grouped_, name) != grouped_.end()) {
            return;  // said with its namespace
        }
        const auto found = std::ranges::find(elsewhere_, name, &Elsewhere::name);
        say(about, place, "the headers define no %0 %1%2%3",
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
            say({Subject::base, Kind::bases, declared.name},
                header.bases.empty() ? header.place : header.bases[0].place, "%0 %1; %2 %3",
                {declared.name, theirs.empty() ? "has no bases" : words("derives from %0", {joined(theirs)}),
                 cited(declarations_.placeOf(declared)),
                 ours.empty() ? "declares it without bases" : words("derives it from %0", {joined(ours)})});
        }
        for (const Base& base : header.bases) {
            if (base.isVirtual) {
                say({Subject::base, Kind::virtualBase, declared.name, base.name, Mend::cannot}, base.place,
                    "%0 derives from %1 as a virtual base, which no layout rule covers",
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
                say({Subject::record, Kind::ownVirtualPointer, declared.name, "", Mend::cannot},
                    header.virtualPlace,
                    "%0 declares a virtual member function, %1, where its bases declare none, so it has a "
                    "virtual-table pointer of its own, which no layout rule covers",
                    {declared.name, header.virtualFunction});
            }
        } else if (declared.bases.empty() && !header.virtualFunction.empty() &&
                   !declared.hasVirtualFunctions) {
            say({Subject::record, Kind::virtualFunctions, declared.name}, header.virtualPlace,
                "%0 declares a virtual member function, %1, so it begins with a virtual-table pointer; %2 "
                "declares it without virtualFunctions",
                {declared.name, header.virtualFunction, there});
        } else if (declared.bases.empty() && header.virtualFunction.empty() && declared.hasVirtualFunctions) {
            say({Subject::record, Kind::virtualFunctions, declared.name}, header.place,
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
        const About about{Subject::member, Kind::staticness, declared.name, member.name};
        if (member.isStatic != field.isStatic) {
            say(about, member.place, "%0 declares %1 %2; %3 declares it %4",
                {declared.name, member.name,
                 member.isStatic ? "static" : words("as a data member (%0)", {declaredWidth(member)}), there,
                 field.isStatic ? "static" : words("as a data member (%0)", {bytes(field.width)})});
        } else if (member.isStatic) {
            return;  // takes no space, whatever its type
        } else if (!member.width) {
            say({Subject::member, Kind::noRule, declared.name, member.name,
                 declarable(member) ? Mend::rewrite : Mend::cannot},
                member.place, "%0 declares %1 as %2, which no layout rule covers",
                {declared.name, member.name, member.type});
        } else if (*member.width != field.width) {
            say({Subject::member, Kind::width, declared.name, member.name}, member.place,
                "%0 declares %1 as %2 (%3); %4 declares it %5",
                {declared.name, member.name, member.type, bytes(*member.width), there, bytes(field.width)});
        } else if ((member.record != nullptr ? member.record->view : nullptr) != field.record) {
            // As wide, but a record where records.h has another type, or the other way round.
            say({Subject::member, Kind::type, declared.name, member.name}, member.place,
                "%0 declares %1 as %2; %3 declares it %4",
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
                say({Subject::member, Kind::anonymous, declared.name, "", Mend::cannot}, member.place,
                    "%0 declares %1 %2, which no layout rule covers",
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
                say({Subject::member, Kind::moved, declared.name, member.name}, member.place,
                    "%0 declares %1 %2; %3 declares it %4",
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
            const Mend mend =
                member.isStatic || member.width || declarable(member) ? Mend::rewrite : Mend::cannot;
            say({Subject::member, Kind::added, declared.name, member.name, mend}, member.place,
                "%0 declares %1 (%2) %3; %4",
                {declared.name, member.name, declaredWidth(member), position(alignment.theirs, added[k]),
                 k < removed.size() ? declaredThere(alignment.ours[removed[k]])
                 : next != nullptr  ? declaredThere(alignment.ours[next->our])
                                    : declaredAtTheEnd(declared, alignment.ours)});
        }
        for (std::size_t k = added.size(); k < removed.size(); ++k) {
            const layouts::Field& field = alignment.ours[removed[k]];
            say({Subject::member, Kind::removed, declared.name, field.name},
                next != nullptr ? alignment.theirs[next->their].place : header.place,
                "%0 declares no %1; %2 declares it %3",
                {declared.name, field.name, cited(declarations_.placeOf(field)),
                 position(alignment.ours, removed[k])});
        }
    }
    // A member of no known width that the fix can write all the same: one that holds a record
    // records.h lacks, which the fix declares from the headers.
    [[nodiscard]] bool declarable(const Member& member) const {
        const LayoutType& type = member.layoutType;
        return !type.record.empty() && !type.pointsTo && declarations_.named(type.record) == nullptr;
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
    comparison.checkFlagValues(headers);
    return std::move(comparison).differences();
}

bool mendsAll(const std::vector<Difference>& differences) {
    return std::ranges::all_of(differences,
                               [](const Difference& difference) { return difference.mend == Mend::rewrite; });
}

std::string Difference::line() const {
    return errorLine(place, says);
}
std::string Difference::refusalLine() const {
    return errorLine(place, refusal.empty() ? says : refusal);
}

std::vector<LinedUp> lineUp(const std::vector<std::string>& theirs, const std::vector<std::string>& ours) {
    const std::size_t n = theirs.size();
    const std::size_t m = ours.size();
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = theirs[i] == ours[j] ? common[i + 1][j + 1] + 1
                                                : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<LinedUp> rows;
    for (std::size_t i = 0, j = 0; i < n || j < m;) {
        if (i < n && j < m && theirs[i] == ours[j]) {
            rows.push_back({i++, j++});
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            rows.push_back({i++, std::string::npos});
        } else {
            rows.push_back({std::string::npos, j++});
        }
    }
    return rows;
}

}  // namespace checker
