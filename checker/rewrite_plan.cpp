// Choosing what the fix rewrites, from the check's differences by their subjects, and the sizes of
// the records once it has, laid out by layouts/' own rules.
#include "checker/rewrite_plan.h"

#include <algorithm>

#include "layouts/layout.h"

namespace checker {
namespace {

using Subject = Difference::Subject;

// Works out which records and flags to write again and what size each record then has. Records are
// chosen first, and reading them from the headers gathers the names still wanted, the places that
// cannot be declared and the old lines that can stay. A plan with wanted names is returned early,
// without flags, refusals or sizes, so wanted has to be looked at first. Sizes come last, because
// they are computed recursively from the records already planned. Base names lose their
// qualification on the way: a::b::C becomes C.
std::string lastName(const std::string& name) {
    const std::size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

class Planner {
public:
    Planner(const Headers& headers, const Declarations& compared, const Declarations& declared,
            const std::vector<Difference>& differences, const RecordsText& records,
            const std::vector<TableMember>& table)
        : headers_(headers),
          compared_(compared),
          declared_(declared),
          differences_(differences),
          records_(records),
          table_(table) {}

    // Callable on an rvalue only, since it moves plan_ out and leaves the planner spent.
    Plan plan() && {
        for (const DeclaredRecord& record : declared_.records) {
            if (isNew(record) || differs(record.name) || wantsMore(record)) {
                readRecord(record);
            }
        }
        if (!plan_.wanted.empty()) {
            return std::move(plan_);
        }
        for (std::size_t i = 0; i < compared_.flags.size(); ++i) {
            // A flag is written again only for a difference marked rewrite; one marked cannot
            // becomes a refusal below.
            if (std::ranges::any_of(differences_, [&](const Difference& difference) {
                    return difference.subject == Subject::flag &&
                           difference.name == compared_.flags[i].name &&
                           difference.mend == Difference::Mend::rewrite;
                })) {
                plan_.flags.push_back(i);
            }
        }
        refuse();
        for (const DeclaredRecord& record : compared_.records) {
            plan_.sizes[record.name] = sizeOf(record.name);
        }
        // This adds the records declared anew, which compared_ lacks. A record met in both loops
        // gets the same cached size twice.
        for (const WrittenRecord& record : plan_.records) {
            plan_.sizes[record.declared->name] = sizeOf(record.declared->name);
        }
        return std::move(plan_);
    }

private:
    [[nodiscard]] bool isNew(const DeclaredRecord& record) const {
        // Compares addresses, so `record` must be an element of declared_.records itself, not a
        // copy, and the compared records must come first there. With 10 compared, the element at
        // index 10 is the first new one.
        return &record >= declared_.records.data() + compared_.records.size();
    }
    [[nodiscard]] bool differs(std::string_view record) const {
        // The mend is not looked at, so a record whose difference cannot be mended is still
        // planned, beside its refusal.
        return std::ranges::any_of(differences_, [&](const Difference& difference) {
            return difference.subject != Subject::flag && difference.subject != Subject::call &&
                   difference.record == record;
        });
    }
    // A record declared in part, of which a row names a member past those declared.
    [[nodiscard]] bool wantsMore(const DeclaredRecord& record) const {
        // With fields a and b declared, a row naming b asks for nothing more, while a row naming c
        // does.
        return record.firstMembersOnly && std::ranges::any_of(table_, [&](const TableMember& row) {
                   return row.record == record.name &&
                          std::ranges::none_of(record.fields, [&](const layouts::Field& field) {
                              return row.member == field.name;
                          });
               });
    }
    [[nodiscard]] const HeaderRecord* headerOf(const DeclaredRecord& record) const {
        // Matched by address, so the headers must have been read with this same `declared`.
        const auto found = std::ranges::find_if(
            headers_.records, [&](const HeaderRecord& header) { return header.declared == &record; });
        return found != headers_.records.end() ? &*found : nullptr;
    }
    void want(const std::string& name) {
        // A name that declared_ knows, new records included, needs no further reading. The second
        // test keeps each wanted name once.
        if (declared_.named(name) == nullptr && std::ranges::find(plan_.wanted, name) == plan_.wanted.end()) {
            plan_.wanted.push_back(name);
        }
    }
    // Of a record declared anew, what records.h cannot declare; of the others, the check says it.
    void cannotWrite(const DeclaredRecord& record, const Place& place) {
        if (isNew(record)) {
            cannotWrite_.push_back(place);
        }
    }

    // How many of the header's members records.h declares: all, or those of a record declared in
    // part, up to the last that a row names.
    [[nodiscard]] std::size_t membersToWrite(const DeclaredRecord& record, const HeaderRecord& header) const {
        if (!record.firstMembersOnly) {
            return header.members.size();
        }
        // Starts from what is declared already, so the count never shrinks. With 2 fields declared
        // and header members a, b, c and d, a row naming c raises it to 3, and d stays out.
        std::size_t count = record.fields.size();
        std::size_t written = 0;
        for (const Member& member : header.members) {
            ++written;
            if (std::ranges::any_of(table_, [&](const TableMember& row) {
                    return row.record == record.name && row.member == member.name;
                })) {
                count = std::max(count, written);
            }
        }
        return count;
    }

    // The record as the headers declare it.
    void readRecord(const DeclaredRecord& record) {
        const HeaderRecord* header = headerOf(record);
        if (header == nullptr) {
            // A record that records.h already has is left as it stands when the headers lack it,
            // and its size then comes from its old declaration.
            if (isNew(record)) {
                ownRefusals_.push_back("gen-equates-check-headers: the headers define no class or struct " +
                                       std::string(record.name) + ", which records.h lacks and must declare");
            }
            return;
        }
        // Noting a place does not end the reading, so one pass gathers all such places of a new
        // record.
        if (header->alignment > 1) {
            cannotWrite(record, header->place);
        }
        // The virtual function flag is set only for a record without bases, since the written call
        // has room for either bases or the flag.
        WrittenRecord written{
            &record, isNew(record), {}, header->bases.empty() && !header->virtualFunction.empty(), {}};
        for (const Base& base : header->bases) {
            if (base.isVirtual) {
                cannotWrite(record, base.place);
            }
            written.bases.push_back(lastName(base.name));
            want(written.bases.back());
        }
        // The flag stays false here, and no base brings a table pointer, so neither the call nor
        // the computed size would account for the record's own.
        if (!header->bases.empty() && !header->virtualFunction.empty() &&
            !header->basesHaveVirtualFunctions) {
            cannotWrite(record, header->virtualPlace);
        }
        const std::size_t count = membersToWrite(record, *header);
        for (const Member& member : header->members) {
            if (record.firstMembersOnly && written.members.size() >= count) {
                break;
            }
            if (member.name.empty()) {
                cannotWrite(record, member.place);
            } else if (const bool listed = std::ranges::any_of(
                           record.fields,
                           [&](const layouts::Field& field) { return member.name == field.name; });
                       !member.isStatic || listed || isNew(record)) {
                // In a record already declared, a static member that records.h does not list is
                // passed over; a new record takes its static members as well.
                written.members.push_back(memberOf(record, member));
            }
        }
        plan_.records.push_back(std::move(written));
    }

    WrittenMember memberOf(const DeclaredRecord& record, const Member& member) {
        const LayoutType& type = member.layoutType;
        // An unknown width is stored as 0. For a member that holds a record the width goes unused,
        // as sizeOfWritten asks for the held record's size instead.
        WrittenMember out{member.name, member.isStatic, type, member.width.value_or(0), {}, {}, std::nullopt};
        if (!member.isStatic && !type.record.empty() && !type.pointsTo) {
            out.holds = type.record;
            // Holding by value needs the record's size and so its definition. A record only
            // pointed to, or named by a static member, is not asked for.
            want(type.record);
            const DeclaredRecord* held = declared_.named(type.record);
            if (held != nullptr && held->firstMembersOnly) {
                cannotWrite(record, member.place);  // its size is not declared
            }
        } else if (!member.isStatic && !member.width) {
            cannotWrite(record, member.place);
        } else if (!type.record.empty()) {
            out.names = type.record;
        }
        const auto field = std::ranges::find_if(
            record.fields, [&](const layouts::Field& candidate) { return member.name == candidate.name; });
        const RecordCall* call = records_.callOf(record.name);
        // There is no old line to keep when the member was not declared, when it changed between
        // static and data, or when the record has no call in the text.
        if (field == record.fields.end() || field->isStatic != member.isStatic || call == nullptr) {
            return out;
        }
        // Its line is kept where nothing of it changes, and a pointer points to the same.
        const auto old = std::ranges::find(call->members, member.name, &MemberCall::name);
        // Width alone cannot tell a pointer to A from a pointer to B, so pointers are also
        // compared by their spelling. A held record is compared by name, with an empty name on
        // both sides when neither holds one.
        const bool agrees =
            member.isStatic ||
            (member.width == field->width &&
             (field->isRecord ? compared_.nameOf(field->record) : std::string()) == out.holds &&
             (!type.named.ends_with("*") || (old != call->members.end() && old->type == type.named)));
        // A static member or a plain scalar can agree without having been found in the call, so
        // the end is tested before `old` is read.
        if (agrees && old != call->members.end()) {
            out.keptLine = old->ownLine;
        }
        return out;
    }

    // The check's own line for each difference that the fix cannot mend, in the check's order, and
    // what records.h cannot declare of the records it would declare anew.
    void refuse() {
        for (const Difference& difference : differences_) {
            if (difference.mend == Difference::Mend::cannot) {
                plan_.refusals.push_back(difference.refusalLine());
            }
        }
        for (const Place& place : cannotWrite_) {
            plan_.refusals.push_back(errorLine(place, "no layout rule covers what the header declares here"));
        }
        // These lines name no place in a header, so they follow the ones that do.
        plan_.refusals.insert(plan_.refusals.end(), ownRefusals_.begin(), ownRefusals_.end());
    }

    // A record's size once the records written are: theirs from the headers, the others' from
    // records.h, with the new sizes of the records they derive from and hold.
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    std::uint32_t sizeOf(const std::string& name) {
        if (const auto known = sizes_.find(name); known != sizes_.end()) {
            return known->second;
        }
        const WrittenRecord* written = plan_.writtenOf(name);
        const DeclaredRecord* record = compared_.named(name);
        // The planned form wins over the old declaration, so whatever holds or derives from the
        // record sees its new size. A name found in neither counts as 0.
        const std::uint32_t size = written != nullptr  ? sizeOfWritten(*written)
                                   : record != nullptr ? sizeOfDeclared(*record)
                                                       : 0;
        sizes_[name] = size;
        return size;
    }
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    std::uint32_t sizeOfWritten(const WrittenRecord& record) {
        // Parts are placed in layout order: bases, then the table pointer, then data members.
        // sizeOfDeclared keeps the same order, so both kinds of record are measured alike.
        layouts::Placement placement;
        for (const std::string& base : record.bases) {
            placement.base(sizeOf(base));
        }
        if (record.virtualFunctions) {
            placement.virtualTablePointer();
        }
        for (const WrittenMember& member : record.members) {
            if (!member.isStatic) {
                // Three held records whose new size is 8 are placed as arrayWidth(3, 8), whatever
                // their size was before.
                placement.member(member.holds.empty()
                                     ? member.width
                                     : layouts::arrayWidth(member.type.count, sizeOf(member.holds)));
            }
        }
        return placement.size();
    }
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    std::uint32_t sizeOfDeclared(const DeclaredRecord& record) {
        layouts::Placement placement;
        for (const layouts::BasePart& base : record.bases) {
            placement.base(sizeOf(compared_.nameOf(base.record)));
        }
        if (record.hasVirtualFunctions) {
            placement.virtualTablePointer();
        }
        // A held record's count is its member's width over the record's old size.
        for (const layouts::Field& field : record.fields) {
            const DeclaredRecord* held =
                field.isRecord ? compared_.named(compared_.nameOf(field.record)) : nullptr;
            if (!field.isStatic) {
                // A field of width 24 holding a record of old size 8 has a count of 3; if that
                // record grows to 12, the field is placed as arrayWidth(3, 12). An old size of 0
                // cannot be divided by, so the field's old width stands.
                placement.member(held == nullptr || held->size == 0
                                     ? field.width
                                     : layouts::arrayWidth(field.width / held->size, sizeOf(held->name)));
            }
        }
        return placement.size();
    }

    const Headers& headers_;
    const Declarations& compared_;
    const Declarations& declared_;
    const std::vector<Difference>& differences_;
    const RecordsText& records_;
    const std::vector<TableMember>& table_;
    Plan plan_;
    // Only places in new records get here, through cannotWrite(); refuse() turns them into lines.
    std::vector<Place> cannotWrite_;
    std::vector<std::string> ownRefusals_;
    // Sizes worked out so far, by name, so a record used in many others is laid out once. They
    // hold only while plan_.records stays unchanged, which is why sizing follows all the reading.
    std::map<std::string, std::uint32_t> sizes_;
};

}  // namespace

const WrittenRecord* Plan::writtenOf(std::string_view record) const {
    // The pointer goes into `records` and is lost if that vector grows. Null means that the record
    // is not written again.
    const auto found = std::ranges::find_if(
        records, [&](const WrittenRecord& written) { return record == written.declared->name; });
    return found != records.end() ? &*found : nullptr;
}

Plan planRewrite(const Headers& headers, const Declarations& compared, const Declarations& declared,
                 const std::vector<Difference>& differences, const RecordsText& records,
                 const std::vector<TableMember>& table) {
    return Planner(headers, compared, declared, differences, records, table).plan();
}

}  // namespace checker
