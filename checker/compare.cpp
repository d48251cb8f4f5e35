// The comparison: each record of layouts/records.h with the header's class of that name, member by
// member, and each flag of layouts/flag_list.h with the header's constant, by value.
#include "checker/compare.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>
#include <string_view>

namespace checker {
namespace {

std::string cited(const Place& place) {
    return place.file + ":" + std::to_string(place.line);
}
std::string bytes(std::uint32_t width) {
    return std::to_string(width) + (width == 1 ? " byte" : " bytes");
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

// Where a member stands among the others of its list.
template <typename Names>
std::string position(const Names& names, std::size_t i) {
    return i == 0 ? "as its first member" : "after " + std::string(names[i - 1]);
}
std::string declaredWidth(const Member& member) {
    if (member.isStatic) {
        return "static";
    }
    if (!member.width) {
        return member.type + ", which no layout rule covers";
    }
    return bytes(*member.width);
}

class Comparison {
public:
    Comparison(const Declarations& declarations, const Headers& headers)
        : declarations_(declarations),
          elsewhere_(headers.elsewhere),
          scope_(headers.scope),
          inScope_(scope_.empty() ? "" : " in namespace " + scope_ + " or one that encloses it") {
        reportOtherNamespaces();
    }

    void compareRecord(const DeclaredRecord& declared, const HeaderRecord* header) {
        if (header == nullptr) {
            sayMissing(declarations_.placeOf(declared),
                       std::string("the headers define no class or struct ") + declared.name, declared.name);
            return;
        }
        if (header->alignment > 1) {
            say(header->place,
                std::string(declared.name) + " is aligned to " + bytes(header->alignment) +
                    " by #pragma pack or an alignment attribute; the target packs every record to "
                    "the byte");
        }
        compareBases(*header);
        compareVirtualFunctions(*header);
        compareMembers(*header);
    }

    void compareFlag(const DeclaredFlag& declared, const HeaderFlag& flag) {
        const std::string there = cited(declarations_.placeOf(declared));
        if (!flag.defined) {
            sayMissing(declarations_.placeOf(declared),
                       std::string("the headers define no constant ") + declared.name, declared.name);
        } else if (!flag.value) {
            say(flag.place, std::string(declared.name) + " is not an integer constant; " + there +
                                " declares it " + hex(declared.value));
        } else if (*flag.value != declared.value) {
            say(flag.place, std::string(declared.name) + " is " + hex(*flag.value) + "; " + there +
                                " declares it " + hex(declared.value));
        }
    }

    std::vector<Difference> differences() && { return std::move(differences_); }

private:
    void say(const Place& place, std::string says) { differences_.push_back({place, std::move(says)}); }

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
            auto counted = [](std::size_t n, const char* one, const char* many) {
                return std::to_string(n) + " " + (n == 1 ? one : many);
            };
            const std::string what = records == 0 ? counted(flags, "flag", "flags")
                                     : flags == 0 ? counted(records, "record", "records")
                                                  : counted(records, "record", "records") + " and " +
                                                        counted(flags, "flag", "flags");
            say(first.place, "the headers define " + what + " in namespace " + first.scope + ", not " +
                                 (scope_.empty() ? std::string("in the global namespace")
                                                 : "in namespace " + scope_ + " or one that encloses it") +
                                 ": name it with NAMESPACE " + first.scope);
        }
    }

    // A record or flag not found: where the headers define it out of the lookup's reach, if they do.
    void sayMissing(const Place& place, std::string says, std::string_view name) {
        if (std::ranges::find(grouped_, name) != grouped_.end()) {
            return;  // said with its namespace
        }
        says += inScope_;
        if (const auto found = std::ranges::find(elsewhere_, name, &Elsewhere::name);
            found != elsewhere_.end()) {
            says += "; " + cited(found->place) + ":" + std::to_string(found->place.column) + " defines " +
                    found->scope + "::" + found->name + ", which is not looked up";
        }
        say(place, std::move(says));
    }

    void compareBases(const HeaderRecord& header) {
        const DeclaredRecord& declared = *header.declared;
        std::vector<std::string> theirs;
        std::ranges::transform(header.bases, std::back_inserter(theirs),
                               [](const Base& base) { return base.name; });
        std::vector<std::string> ours;
        std::ranges::transform(declared.bases, std::back_inserter(ours),
                               [&](const tv::BasePart& base) { return declarations_.nameOf(base.record); });
        if (theirs != ours) {
            say(header.bases.empty() ? header.place : header.bases[0].place,
                declared.name +
                    (theirs.empty() ? std::string(" has no bases") : " derives from " + joined(theirs)) +
                    "; " + cited(declarations_.placeOf(declared)) + " " +
                    (ours.empty() ? "declares it without bases" : "derives it from " + joined(ours)));
        }
        for (const Base& base : header.bases) {
            if (base.isVirtual) {
                say(base.place, std::string(declared.name) + " derives from " + base.name +
                                    " as a virtual base, which no layout rule covers");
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
                    std::string(declared.name) + " declares a virtual member function, " +
                        header.virtualFunction +
                        ", where its bases declare none, so it has a virtual-table pointer of "
                        "its own, which no layout rule covers");
            }
        } else if (declared.bases.empty() && !header.virtualFunction.empty() &&
                   !declared.hasVirtualFunctions) {
            say(header.virtualPlace, std::string(declared.name) + " declares a virtual member function, " +
                                         header.virtualFunction +
                                         ", so it begins with a virtual-table pointer; " + there +
                                         " declares it without virtualFunctions");
        } else if (declared.bases.empty() && header.virtualFunction.empty() && declared.hasVirtualFunctions) {
            say(header.place,
                std::string(declared.name) +
                    " declares no virtual member function, so it has no virtual-table pointer; " + there +
                    " declares it with virtualFunctions");
        }
    }

    void compareMembers(const HeaderRecord& header) {
        Members members = lineUp(header);
        for (std::size_t k = 0; k < members.theirLinedUp.size(); ++k) {
            compareMember(*header.declared, members.theirs[members.theirLinedUp[k]],
                          members.ours[members.ourLinedUp[k]]);
        }
        reportMoved(members);
        for (long gap = 0; gap <= static_cast<long>(members.theirLinedUp.size()); ++gap) {
            reportGap(members, gap);
        }
    }

    // A member both declare: static or not, and its width.
    void compareMember(const DeclaredRecord& declared, const Member& member, const tv::Field& field) {
        const std::string here = std::string(declared.name) + " declares " + member.name;
        const std::string there = cited(declarations_.placeOf(field));
        if (member.isStatic != field.isStatic) {
            say(member.place,
                here + (member.isStatic ? " static" : " as a data member (" + declaredWidth(member) + ")") +
                    "; " + there + " declares it " +
                    (field.isStatic ? "static" : "as a data member (" + bytes(field.width) + ")"));
        } else if (member.isStatic) {
            return;  // takes no space, whatever its type
        } else if (!member.width) {
            say(member.place, here + " as " + member.type + ", which no layout rule covers");
        } else if (*member.width != field.width) {
            say(member.place, here + " as " + member.type + " (" + bytes(*member.width) + "); " + there +
                                  " declares it " + bytes(field.width));
        } else if ((member.record != nullptr ? member.record->view : nullptr) != field.record) {
            // As wide, but a record where records.h has another type, or the other way round.
            say(member.place, here + " as " + member.type + "; " + there + " declares it " +
                                  (field.record != nullptr ? "a " + declarations_.nameOf(field.record)
                                                           : std::string("of no record type")));
        }
    }

    // A record's members in both lists, lined up by a longest common subsequence of their names. A
    // name in both lists outside it has moved; what is left between two lined-up members was added,
    // removed or renamed there.
    struct Members {
        const HeaderRecord& header;
        std::vector<Member> theirs;
        std::span<const tv::Field> ours;
        std::vector<std::string> theirNames;
        std::vector<std::string_view> ourNames;
        std::vector<std::size_t> theirLinedUp;  // the indices of the lined-up members in each list
        std::vector<std::size_t> ourLinedUp;
        std::vector<long> theirGap;  // how many lined-up members come before each other one; -1: lined up
        std::vector<long> ourGap;
        std::vector<std::string> inAnonymous;  // the members of the header's anonymous unions and structs
    };

    // The header's members that records.h can declare: an anonymous union or struct is a difference
    // of its own, and a static member takes no space, so one that records.h does not list is none.
    std::vector<Member> comparable(const HeaderRecord& header) {
        const DeclaredRecord& declared = *header.declared;
        std::vector<Member> members;
        for (std::size_t i = 0; i < header.members.size(); ++i) {
            const Member& member = header.members[i];
            const bool listed = std::ranges::any_of(
                declared.fields, [&](const tv::Field& field) { return member.name == field.name; });
            if (member.name.empty() &&
                !(declared.firstMembersOnly && members.size() >= declared.fields.size())) {
                say(member.place,
                    std::string(declared.name) + " declares " + member.type + " " +
                        (i == 0 ? "as its first member" : "after " + nameOf(header.members[i - 1])) +
                        ", which no layout rule covers");
            } else if (!member.name.empty() && (listed || !member.isStatic)) {
                members.push_back(member);
            }
        }
        return members;
    }
    static std::string nameOf(const Member& member) {
        return member.name.empty() ? member.type : member.name;
    }

    // The indices of the members of `list` to line up: a static member takes no space, so where it
    // stands moves nothing, and one that both lists declare static is left out.
    template <typename List, typename Other>
    static std::vector<std::size_t> notBothStatic(const List& list, const Other& other) {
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

    Members lineUp(const HeaderRecord& header) {
        const DeclaredRecord& declared = *header.declared;
        Members members{header, comparable(header), declared.fields, {}, {}, {}, {}, {}, {}, {}};
        if (declared.firstMembersOnly && members.theirs.size() > members.ours.size()) {
            members.theirs.resize(members.ours.size());
        }
        std::ranges::transform(members.theirs, std::back_inserter(members.theirNames),
                               [](const Member& member) { return member.name; });
        std::ranges::transform(members.ours, std::back_inserter(members.ourNames),
                               [](const tv::Field& field) { return std::string_view(field.name); });
        for (const Member& member : header.members) {
            std::ranges::copy(member.holds, std::back_inserter(members.inAnonymous));
        }
        const std::vector<std::size_t> their = notBothStatic(members.theirs, members.ours);
        const std::vector<std::size_t> our = notBothStatic(members.ours, members.theirs);
        const std::size_t n = their.size();
        const std::size_t m = our.size();
        auto same = [&](std::size_t i, std::size_t j) {
            return members.theirNames[their[i]] == members.ourNames[our[j]];
        };
        std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1));
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                common[i][j] =
                    same(i, j) ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
            }
        }
        members.theirGap.assign(members.theirs.size(), -1);
        members.ourGap.assign(members.ours.size(), -1);
        for (std::size_t i = 0, j = 0; i < n || j < m;) {
            const auto gap = static_cast<long>(members.theirLinedUp.size());
            if (i < n && j < m && same(i, j)) {
                members.theirLinedUp.push_back(their[i++]);
                members.ourLinedUp.push_back(our[j++]);
            } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
                members.theirGap[their[i++]] = gap;
            } else {
                members.ourGap[our[j++]] = gap;
            }
        }
        return members;
    }

    // Members out of line on both sides have moved; they are compared as lined-up ones are.
    void reportMoved(Members& members) {
        const char* record = members.header.declared->name;
        for (std::size_t i = 0; i < members.theirs.size(); ++i) {
            for (std::size_t j = 0; j < members.ours.size() && members.theirGap[i] >= 0; ++j) {
                if (members.ourGap[j] < 0 || members.theirNames[i] != members.ourNames[j]) {
                    continue;
                }
                say(members.theirs[i].place, std::string(record) + " declares " + members.theirNames[i] +
                                                 " " + position(members.theirNames, i) + "; " +
                                                 cited(declarations_.placeOf(members.ours[j])) +
                                                 " declares it " + position(members.ourNames, j));
                compareMember(*members.header.declared, members.theirs[i], members.ours[j]);
                members.theirGap[i] = members.ourGap[j] = -1;
            }
        }
    }

    // What is left in one gap: a member of the header there and one of layouts/records.h make a
    // rename; one more of the header's was added, one more of records.h's removed.
    void reportGap(const Members& members, long gap) {
        const DeclaredRecord& declared = *members.header.declared;
        std::vector<std::size_t> added;
        std::vector<std::size_t> removed;
        for (std::size_t i = 0; i < members.theirs.size(); ++i) {
            if (members.theirGap[i] == gap) {
                added.push_back(i);
            }
        }
        for (std::size_t j = 0; j < members.ours.size(); ++j) {
            // One in an anonymous union or struct is not missing: that union is the difference.
            if (members.ourGap[j] == gap &&
                std::ranges::find(members.inAnonymous, members.ourNames[j]) == members.inAnonymous.end()) {
                removed.push_back(j);
            }
        }
        const auto next = static_cast<std::size_t>(gap);  // the lined-up member after the gap
        for (std::size_t k = 0; k < added.size(); ++k) {
            const std::size_t i = added[k];
            std::string says = std::string(declared.name) + " declares " + members.theirNames[i] + " (" +
                               declaredWidth(members.theirs[i]) + ") " + position(members.theirNames, i) +
                               "; ";
            if (k < removed.size()) {
                says += cited(declarations_.placeOf(members.ours[removed[k]])) + " declares " +
                        std::string(members.ourNames[removed[k]]) + " there";
            } else if (next < members.ourLinedUp.size()) {
                const tv::Field& there = members.ours[members.ourLinedUp[next]];
                says += cited(declarations_.placeOf(there)) + " declares " + there.name + " there";
            } else if (!members.ours.empty()) {
                says += cited(declarations_.placeOf(members.ours.back())) + " declares nothing after " +
                        members.ours.back().name;
            } else {
                says += cited(declarations_.placeOf(declared)) + " declares no members";
            }
            say(members.theirs[i].place, says);
        }
        for (std::size_t k = added.size(); k < removed.size(); ++k) {
            const std::size_t j = removed[k];
            const Place& place = next < members.theirLinedUp.size()
                                     ? members.theirs[members.theirLinedUp[next]].place
                                     : members.header.place;
            say(place, std::string(declared.name) + " declares no " + std::string(members.ourNames[j]) +
                           "; " + cited(declarations_.placeOf(members.ours[j])) + " declares it " +
                           position(members.ourNames, j));
        }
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
