// The edits of records.h and flag_list.h that the fix makes, each placed where the files' tokens
// declare what it rewrites: a record's call replaced, the size assertions that follow, the records
// declared anew and what they need declared forward, and each flag's value.
#include "checker/write_declarations.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <utility>

#include "checker/changes_said.h"
#include "checker/compare.h"
#include "checker/declaration_text.h"
#include "checker/edits.h"
#include "checker/flag_list_edits.h"
#include "checker/records_form.h"

namespace checker {
namespace {

// What the fix says of a record it changed, and where: a line of its call, or its size assertion.
struct Said {
    std::string name;
    std::string words;
    std::size_t at;    // in records.h before the edits
    std::size_t line;  // added to the line of `at` once edited
};

class RecordsEdits {
public:
    // `file` is records.h's name, as the lines of the changes cite it.
    RecordsEdits(const std::string& text, const RecordsText& records, const Declarations& compared,
                 const Declarations& declared, const Plan& plan, std::string file)
        : text_(text),
          records_(records),
          compared_(compared),
          plan_(plan),
          form_(text, records, declared, forwarded_),
          file_(std::move(file)) {}

    // records.h edited, and a line for each record changed; or the offset of edits that overlap.
    Edited write(std::vector<std::string>& changes) {
        for (const WrittenRecord& written : plan_.records) {
            if (written.isNew) {
                order(written);
            }
        }
        const std::size_t addedAt = newRecordsAt();
        // The records declared anew go before a record that needs them, else after the last
        // declaration; where the forward declarations go at that place too, they go first, in the
        // same insertion.
        auto [forwardAt, inserted] = forwardDeclarations(addedAt);
        if (!inserted.empty() && forwardAt != addedAt) {
            edits_.push_back({forwardAt, 0, inserted});
            inserted.clear();
        }
        rewriteCalls();
        resize();
        const bool beforeARecord = addedAt != records_.afterLastDeclaration;
        std::vector<std::size_t> definitionsAt;
        for (const WrittenRecord* written : added_) {
            inserted += beforeARecord ? "" : "\n";
            definitionsAt.push_back(inserted.size());
            inserted += form_.definition(*written, plan_.sizes.at(written->declared->name));
            inserted += beforeARecord ? "\n" : "";
        }
        if (!inserted.empty()) {
            edits_.push_back({addedAt, 0, inserted});
        }
        Edited edited = apply(text_, edits_);
        if (edited.conflict) {
            return edited;
        }
        std::ranges::transform(said_, std::back_inserter(changes), [&](const Said& one) {
            return cited(lineOf(edited.text, movedBy(edits_, one.at)) + one.line,
                         one.name + ": " + one.words);
        });
        const std::size_t start = inserted.empty() ? 0 : movedBy(edits_, addedAt) - inserted.size();
        for (std::size_t i = 0; i < added_.size(); ++i) {
            const std::string name = added_[i]->declared->name;
            changes.push_back(cited(
                lineOf(edited.text, start + definitionsAt[i]),
                name + ": declared from the headers, " + std::to_string(plan_.sizes.at(name)) + " bytes"));
        }
        return edited;
    }

private:
    [[nodiscard]] std::string cited(std::size_t line, const std::string& says) const {
        return checker::cited({file_, static_cast<unsigned>(line)}) + ": " + says;
    }
    [[nodiscard]] const WrittenRecord* added(std::string_view name) const {
        const auto found = std::ranges::find_if(
            added_, [&](const WrittenRecord* written) { return name == written->declared->name; });
        return found != added_.end() ? *found : nullptr;
    }

    // The records to declare anew, each after the records it derives from and holds.
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    void order(const WrittenRecord& record) {
        if (std::ranges::find(added_, &record) != added_.end()) {
            return;
        }
        std::vector<std::string> needs = record.bases;
        for (const WrittenMember& member : record.members) {
            if (!member.holds.empty()) {
                needs.push_back(member.holds);
            }
        }
        for (const std::string& name : needs) {
            const WrittenRecord* needed = plan_.writtenOf(name);
            if (needed != nullptr && needed->isNew) {
                order(*needed);
            }
        }
        added_.push_back(&record);
    }

    // Where the records declared anew go: before the first record that derives from or holds one,
    // else after the last declaration.
    [[nodiscard]] std::size_t newRecordsAt() const {
        std::size_t at = std::string::npos;
        for (const WrittenRecord& written : plan_.records) {
            const bool needs =
                !written.isNew &&
                (std::ranges::any_of(written.bases,
                                     [&](const std::string& base) { return added(base) != nullptr; }) ||
                 std::ranges::any_of(written.members, [&](const WrittenMember& member) {
                     return added(member.holds) != nullptr;
                 }));
            if (const StructDefinition* definition = records_.structOf(written.declared->name);
                needs && definition != nullptr) {
                at = std::min(at, definition->begin);
            }
        }
        return at != std::string::npos ? at : records_.afterLastDeclaration;
    }

    // Whether a record that a written one points to, or names as a static member, is declared
    // above it: forward, defined further up, or declared anew before it.
    [[nodiscard]] bool declaredAbove(const std::string& name, const WrittenRecord& written,
                                     std::size_t addedAt) const {
        const RecordCall* call = records_.callOf(written.declared->name);
        const std::size_t usedAt = written.isNew || call == nullptr ? addedAt : call->call.begin;
        const StructDefinition* defined = records_.structOf(name);
        const auto before = std::ranges::find_if(
            added_, [&](const WrittenRecord* one) { return one->declared->name == name; });
        return name == written.declared->name ||
               std::ranges::find(records_.forwardDeclared, name) != records_.forwardDeclared.end() ||
               (defined != nullptr && defined->begin < usedAt) ||
               (before != added_.end() && addedAt <= usedAt &&
                (!written.isNew || before < std::ranges::find(added_, &written)));
    }
    // Forward declarations of the records that the records written point to, or name as static
    // members, where records.h declares them only further down or not at all, and where they go:
    // after the last forward declaration, else before the first record written.
    std::pair<std::size_t, std::string> forwardDeclarations(std::size_t addedAt) {
        std::string lines;
        for (const WrittenRecord& written : plan_.records) {
            for (const WrittenMember& member : written.members) {
                if (!member.names.empty() && !forwarded_.contains(member.names) &&
                    !declaredAbove(member.names, written, addedAt)) {
                    lines += "struct " + member.names + ";\n";
                    forwarded_.insert(member.names);
                }
            }
        }
        if (lines.empty()) {
            return {addedAt, ""};
        }
        std::size_t at = records_.afterForwardDeclarations.value_or(std::string::npos);
        if (!records_.afterForwardDeclarations) {
            at = addedAt;
            for (const WrittenRecord& written : plan_.records) {
                if (const StructDefinition* definition = records_.structOf(written.declared->name);
                    definition != nullptr && !written.isNew) {
                    at = std::min(at, definition->begin);
                }
            }
            lines += "\n";
        }
        return {at, lines};
    }

    // Each record of records.h written again in place, and what is said of it.
    void rewriteCalls() {
        for (const WrittenRecord& written : plan_.records) {
            const RecordCall* call = records_.callOf(written.declared->name);
            if (written.isNew || call == nullptr) {
                continue;
            }
            edits_.push_back(
                {call->call.begin, call->call.end - call->call.begin, form_.call(written, call->indent)});
            const Change change = changeOf(written, *call, compared_, form_);
            said_.push_back({written.declared->name, change.words, call->call.begin, change.line});
        }
    }

    // The size assertions of the records whose sizes change, written ones or not: the number, and
    // the message's where it names the old one.
    void resize() {
        for (const DeclaredRecord& record : compared_.records) {
            const std::string name = record.name;
            const std::uint32_t size = plan_.sizes.at(name);
            if (record.firstMembersOnly || size == record.size) {
                continue;
            }
            const std::string sizes = "size " + std::to_string(record.size) + " -> " + std::to_string(size);
            const SizeAssertion* first = nullptr;
            for (const SizeAssertion& assertion : records_.assertions) {
                if (assertion.record == name) {
                    resized(assertion, record.size, size);
                    first = first != nullptr ? first : &assertion;
                }
            }
            const auto saying = std::ranges::find(said_, name, &Said::name);
            if (saying != said_.end()) {
                saying->words += saying->words.empty() ? sizes : "; " + sizes;
            } else if (first != nullptr) {
                said_.push_back({name, sizes, first->size.begin, 0});
            } else if (const RecordCall* call = records_.callOf(name)) {
                said_.push_back({name, sizes, call->call.begin, 0});
            }
        }
    }
    void resized(const SizeAssertion& assertion, std::uint32_t from, std::uint32_t to) {
        edits_.push_back(
            {assertion.size.begin, assertion.size.end - assertion.size.begin, std::to_string(to)});
        if (!assertion.message) {
            return;
        }
        // The old size as a number of its own in the message ("TGroup must be 55 bytes").
        const std::string message =
            text_.substr(assertion.message->begin, assertion.message->end - assertion.message->begin);
        const std::string old = std::to_string(from);
        for (std::size_t at = message.find(old); at != std::string::npos; at = message.find(old, at + 1)) {
            const bool alone = (at == 0 || std::isdigit(static_cast<unsigned char>(message[at - 1])) == 0) &&
                               (at + old.size() == message.size() ||
                                std::isdigit(static_cast<unsigned char>(message[at + old.size()])) == 0);
            if (alone) {
                edits_.push_back({assertion.message->begin + at, old.size(), std::to_string(to)});
            }
        }
    }

    const std::string& text_;
    const RecordsText& records_;
    const Declarations& compared_;
    const Plan& plan_;
    std::set<std::string> forwarded_;
    RecordsForm form_;
    std::string file_;
    std::vector<const WrittenRecord*> added_;
    std::vector<Edit> edits_;
    std::vector<Said> said_;
};

}  // namespace

Rewrite rewriteDeclarations(const Headers& headers, const Declarations& compared,
                            const Declarations& declared, const LayoutFiles& files,
                            const std::vector<TableMember>& table) {
    Rewrite result{files, {}, {}, {}};
    const std::vector<Difference> differences = compare(headers, compared);
    const RecordsText records = readRecordsText(files.records);
    Plan plan = planRewrite(headers, compared, declared, differences, records, table);
    if (!plan.wanted.empty()) {
        result.wanted = std::move(plan.wanted);
        return result;
    }
    if (!plan.refusals.empty()) {
        result.refusals = std::move(plan.refusals);
        return result;
    }
    RecordsEdits recordsEdits(files.records, records, compared, declared, plan, declared.recordsFile);
    const Edited recordsText = recordsEdits.write(result.changes);
    const FlagEdits flags = flagEdits(headers, compared, plan.flags, files.flags, declared.flagsFile);
    const Edited flagsText = apply(files.flags, flags.edits);
    for (const auto& [edited, file] :
         {std::pair{&recordsText, &files.records}, std::pair{&flagsText, &files.flags}}) {
        if (edited->conflict) {
            const std::string& name = file == &files.records ? declared.recordsFile : declared.flagsFile;
            result.refusals.push_back("gen-equates-check-headers: the fix's edits of " + name +
                                      " overlap at line " + std::to_string(lineOf(*file, *edited->conflict)) +
                                      ", so it writes nothing");
            result.changes.clear();
            return result;
        }
    }
    result.files = {recordsText.text, flagsText.text};
    result.changes.insert(result.changes.end(), flags.changes.begin(), flags.changes.end());
    return result;
}

}  // namespace checker
