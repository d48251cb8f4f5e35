// The changes of one record, said in the order of its call: its head, then its members.
#include "checker/changes_said.h"

#include <algorithm>
#include <iterator>

#include "checker/compare.h"
#include "checker/words.h"

namespace checker {
namespace {

// What changed in a record's head, in words.
std::vector<std::string> headChanges(const WrittenRecord& written, const Declarations& compared) {
    const DeclaredRecord& record = *written.declared;
    std::vector<std::string> words;
    std::vector<std::string> oldBases;
    std::ranges::transform(record.bases, std::back_inserter(oldBases),
                           [&](const layouts::BasePart& base) { return compared.nameOf(base.record); });
    if (oldBases != written.bases) {
        words.push_back("bases " + (oldBases.empty() ? std::string("none") : joined(oldBases)) + " -> " +
                        (written.bases.empty() ? std::string("none") : joined(written.bases)));
    }
    if (record.bases.empty() && written.bases.empty() &&
        record.hasVirtualFunctions != written.virtualFunctions) {
        words.emplace_back(written.virtualFunctions ? "virtualFunctions added" : "virtualFunctions removed");
    }
    return words;
}

// What changed in one member that both declare, or "".
std::string memberChange(const WrittenMember& member, const layouts::Field& field, const RecordCall& call,
                         bool linedUp, const RecordsForm& form) {
    if (field.isStatic != member.isStatic) {
        return member.name + (member.isStatic ? " made static" : " made a data member");
    }
    // Its type as records.h writes it now, and as the fix writes it: a line written anew for a
    // member of the same type changes nothing of it.
    const auto old = std::ranges::find(call.members, member.name, &MemberCall::name);
    const std::string type = form.spelled(member.type);
    if (!member.keptLine && (old == call.members.end() || old->type != type)) {
        return member.name + " " + (old != call.members.end() ? old->type : std::string("?")) + " -> " + type;
    }
    return linedUp ? "" : member.name + " moved";
}

}  // namespace

Change changeOf(const WrittenRecord& written, const RecordCall& call, const Declarations& compared,
                const RecordsForm& form) {
    const DeclaredRecord& record = *written.declared;
    std::vector<std::string> words = headChanges(written, compared);
    std::size_t first = words.empty() ? std::string::npos : 0;
    // The members that keep their order among those records.h declares, lined up as the check lines them.
    std::vector<std::string> theirs;
    std::ranges::transform(written.members, std::back_inserter(theirs), &WrittenMember::name);
    std::vector<std::string> ours;
    std::ranges::transform(record.fields, std::back_inserter(ours),
                           [](const layouts::Field& field) { return std::string(field.name); });
    std::vector<bool> linedUp(theirs.size(), false);
    for (const LinedUp& row : lineUp(theirs, ours)) {
        if (row.theirs != std::string::npos && row.ours != std::string::npos) {
            linedUp[row.theirs] = true;
        }
    }
    for (std::size_t i = 0; i < written.members.size(); ++i) {
        const WrittenMember& member = written.members[i];
        const auto field = std::ranges::find(record.fields, member.name, &layouts::Field::name);
        const std::string said = field == record.fields.end()
                                     ? member.name + " added"
                                     : memberChange(member, *field, call, linedUp[i], form);
        if (!said.empty()) {
            words.push_back(said);
        }
        const bool inPlace = i < record.fields.size() && member.name == record.fields[i].name;
        if ((!said.empty() || !inPlace) && first == std::string::npos) {
            first = i + 1;
        }
    }
    for (const layouts::Field& field : record.fields) {
        if (std::ranges::none_of(written.members,
                                 [&](const WrittenMember& member) { return member.name == field.name; })) {
            words.push_back(std::string(field.name) + " removed");
            first = std::min(first, written.members.size() + 1);
        }
    }
    return {joined(words), first == std::string::npos ? 0 : first};
}

}  // namespace checker
