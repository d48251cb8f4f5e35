// The declarations of layouts/ rewritten from the headers: each record that the check finds
// different written again in records.h's own form, the size assertions that follow, the records the
// table needs declared, and each flag's value in flag_list.h.
#include "checker/write_declarations.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <string_view>

#include "checker/compare.h"

namespace checker {
namespace {

// A member as the rewritten record declares it.
struct Written {
    std::string name;
    bool isStatic = false;
    LayoutType type;
    std::uint32_t width = 0;  // of a data member that holds no record
    std::string holds;        // the record it holds, by value
    std::string names;        // a record it only points to, or a static one, declared before it
    std::string keptLine;     // the line of records.h kept for it, where it has not changed
};

struct Model {
    const DeclaredRecord* declared = nullptr;
    std::vector<std::string> bases;
    bool virtualFunctions = false;
    std::vector<Written> members;
};

struct Edit {
    std::size_t at;
    std::size_t length;
    std::string with;
};

std::string joined(const std::vector<std::string>& names, const char* separator = ", ") {
    std::string all;
    for (const std::string& name : names) {
        all += (all.empty() ? "" : separator) + name;
    }
    return all;
}
std::string hex(long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "0x%04llX", static_cast<unsigned long long>(value));
    return digits;
}
std::string cited(const Place& place) {
    return place.file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
}
bool samePlace(const Place& one, const Place& other) {
    return one.file == other.file && one.line == other.line && one.column == other.column;
}
// Whether a difference of the check is about `name`: its words begin with it, or say it is missing.
bool isAbout(std::string_view says, std::string_view name) {
    constexpr std::string_view prefixes[] = {"", "the headers define no class or struct ",
                                             "the headers define no constant "};
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) {
        if (!says.starts_with(prefix) || !says.substr(prefix.size()).starts_with(name)) {
            return false;
        }
        const std::string_view rest = says.substr(prefix.size() + name.size());
        return rest.empty() || rest[0] == ' ';
    });
}
std::string lastName(const std::string& name) {
    const std::size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}
std::size_t lineNumber(const std::string& text, std::size_t at) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}
std::size_t lineStart(const std::string& text, std::size_t at) {
    const std::size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}
std::string lineAt(const std::string& text, std::uint32_t line) {
    std::size_t at = 0;
    for (std::uint32_t n = 1; n < line && at != std::string::npos; ++n) {
        at = text.find('\n', at);
        at = at == std::string::npos ? at : at + 1;
    }
    if (at == std::string::npos) {
        return "";
    }
    return text.substr(at, text.find('\n', at) - at);
}

// Where `pattern` first matches in `text`, if it does.
std::optional<std::smatch> search(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (std::regex_search(text, match, std::regex(pattern))) {
        return match;
    }
    return std::nullopt;
}

// record("Name" as a developer may space it.
std::string callPattern(const std::string& name) {
    return R"(\brecord\s*\(\s*")" + name + "\"";
}
std::string assertionPattern(const std::string& name) {
    return R"(static_assert\(sameSize<sizeOf<)" + name + R"(>, ([0-9]+)>, ")" + name +
           R"( must be ([0-9]+) bytes"\);)";
}
std::string assertion(const std::string& name, std::uint32_t size) {
    const std::string bytes = std::to_string(size);
    return "static_assert(sameSize<sizeOf<" + name + ">, " + bytes + ">, \"" + name + " must be " + bytes +
           " bytes\");";
}

// The span of the call record("Name", ...) in records.h, from `record` to its closing parenthesis.
std::optional<std::pair<std::size_t, std::size_t>> callOf(const std::string& text, const std::string& name) {
    const auto match = search(text, callPattern(name));
    if (!match) {
        return std::nullopt;
    }
    const auto begin = static_cast<std::size_t>(match->position(0));
    int depth = 0;
    for (std::size_t i = text.find('(', begin); i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c; ++i) {
                i += text[i] == '\\' ? 1U : 0U;
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i) + 1;
        } else if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            if (depth == 0) {
                return std::pair{begin, i + 1};
            }
        }
    }
    return std::nullopt;
}

// Where the definition of struct `name` begins, with the comment lines just above it.
std::optional<std::size_t> definitionOf(const std::string& text, const std::string& name) {
    const auto match = search(text, "(^|\n)struct\\s+" + name + R"(\s*\{)");
    if (!match) {
        return std::nullopt;
    }
    auto at = static_cast<std::size_t>(match->position(0) + match->length(1));
    while (at > 0) {
        const std::size_t above = lineStart(text, at - 1);
        if (text.compare(above, 2, "//") != 0) {
            break;
        }
        at = above;
    }
    return at;
}

class Writer {
public:
    Writer(const Headers& headers, const Declarations& compared, const Declarations& declared,
           const LayoutFiles& files)
        : headers_(headers), compared_(compared), declared_(declared), files_(files) {}

    Rewrite write() && {
        Rewrite result{files_, {}, {}, {}};
        differences_ = compare(headers_, compared_);
        for (const DeclaredRecord& record : declared_.records) {
            if (isNew(record) || differs(record.name)) {
                readModel(record);
            }
        }
        if (!wanted_.empty()) {
            result.wanted = std::move(wanted_);
            return result;
        }
        std::vector<std::string> flagLines = flagEdits();
        result.refusals = refusals();
        if (!result.refusals.empty()) {
            return result;
        }
        result.files.records = recordsText(result.changes);
        result.files.flags = apply(files_.flags, flagEdits_);
        result.changes.insert(result.changes.end(), flagLines.begin(), flagLines.end());
        return result;
    }

private:
    [[nodiscard]] bool isNew(const DeclaredRecord& record) const {
        return &record >= declared_.records.data() + compared_.records.size();
    }
    [[nodiscard]] bool differs(std::string_view name) const {
        return std::ranges::any_of(
            differences_, [&](const Difference& difference) { return isAbout(difference.says, name); });
    }
    [[nodiscard]] const HeaderRecord* headerOf(const DeclaredRecord& record) const {
        const auto found = std::ranges::find_if(
            headers_.records, [&](const HeaderRecord& header) { return header.declared == &record; });
        return found != headers_.records.end() ? &*found : nullptr;
    }
    void want(const std::string& name) {
        if (declared_.named(name) == nullptr && std::ranges::find(wanted_, name) == wanted_.end()) {
            wanted_.push_back(name);
        }
    }

    // The record as the headers declare it, and what of it records.h cannot declare.
    void readModel(const DeclaredRecord& record) {
        const HeaderRecord* header = headerOf(record);
        if (header == nullptr) {
            if (isNew(record)) {
                ownRefusals_.push_back("gen-equates-check-headers: the headers define no class or struct " +
                                       std::string(record.name) + ", which records.h lacks and must declare");
            } else {
                cannotWrite_.push_back(compared_.placeOf(record));
            }
            return;
        }
        if (header->alignment > 1) {
            cannotWrite_.push_back(header->place);
        }
        Model model{&record, {}, header->bases.empty() && !header->virtualFunction.empty(), {}};
        for (const Base& base : header->bases) {
            if (base.isVirtual) {
                cannotWrite_.push_back(base.place);
            }
            model.bases.push_back(lastName(base.name));
            want(model.bases.back());
        }
        if (!header->bases.empty() && !header->virtualFunction.empty() &&
            !header->basesHaveVirtualFunctions) {
            cannotWrite_.push_back(header->virtualPlace);
        }
        for (const Member& member : header->members) {
            if (record.firstMembersOnly && model.members.size() >= record.fields.size()) {
                break;
            }
            if (member.name.empty()) {
                cannotWrite_.push_back(member.place);
            } else if (const bool listed = std::ranges::any_of(
                           record.fields,
                           [&](const layouts::Field& field) { return member.name == field.name; });
                       !member.isStatic || listed || isNew(record)) {
                model.members.push_back(writtenOf(record, member));
            }
        }
        models_.push_back(std::move(model));
    }

    Written writtenOf(const DeclaredRecord& record, const Member& member) {
        const LayoutType& type = member.layoutType;
        Written out{member.name, member.isStatic, type, member.width.value_or(0), {}, {}, {}};
        if (!member.isStatic && !type.record.empty() && !type.pointsTo) {
            out.holds = type.record;
            want(type.record);
            const DeclaredRecord* held = declared_.named(type.record);
            if (held != nullptr && held->firstMembersOnly) {
                cannotWrite_.push_back(member.place);  // its size is not declared
            }
        } else if (!member.isStatic && !member.width) {
            cannotWrite_.push_back(member.place);
        } else if (!type.record.empty()) {
            out.names = type.record;
        }
        const auto field = std::ranges::find_if(
            record.fields, [&](const layouts::Field& candidate) { return member.name == candidate.name; });
        if (field == record.fields.end() || field->isStatic != member.isStatic) {
            return out;
        }
        // Its line is kept where the check finds nothing to say of it, and a pointer points to the same.
        const std::string line = lineAt(files_.records, field->line);
        const auto old = search(line, R"(ember<(.*)>\(")" + member.name + R"("\))");
        const bool agrees =
            member.isStatic ||
            (member.width == field->width &&
             (field->isRecord ? compared_.nameOf(field->record) : std::string()) == out.holds &&
             (!type.named.ends_with("*") || (old && (*old)[1].str() == type.named)));
        if (agrees && old && line.find("ember<") == line.rfind("ember<")) {
            out.keptLine = line;
        }
        return out;
    }

    // The check's own line for each thing that records.h cannot declare, in the check's order.
    [[nodiscard]] std::vector<std::string> refusals() const {
        std::vector<std::string> lines;
        for (const Difference& difference : differences_) {
            if (std::ranges::any_of(cannotWrite_,
                                    [&](const Place& place) { return samePlace(place, difference.place); })) {
                lines.push_back(cited(difference.place) + ": error: " + difference.says);
            }
        }
        for (const Place& place : cannotWrite_) {
            if (std::ranges::none_of(differences_, [&](const Difference& difference) {
                    return samePlace(place, difference.place);
                })) {
                lines.push_back(cited(place) +
                                ": error: no layout rule covers what the header declares here");
            }
        }
        lines.insert(lines.end(), ownRefusals_.begin(), ownRefusals_.end());
        return lines;
    }

    // ---- Types and sizes ----------------------------------------------------------------------

    [[nodiscard]] const Model* modelOf(std::string_view name) const {
        const auto found =
            std::ranges::find_if(models_, [&](const Model& model) { return name == model.declared->name; });
        return found != models_.end() ? &*found : nullptr;
    }

    // Whether records.h can name a word of a type: a scalar's, a record's, or one it declares.
    [[nodiscard]] bool canName(const std::string& word) const {
        static const std::set<std::string> scalars{"char",  "signed", "unsigned", "short", "int",   "long",
                                                   "float", "double", "void",     "uchar", "ushort"};
        if (scalars.contains(word) || declared_.named(word) != nullptr || forwarded_.contains(word)) {
            return true;
        }
        return search(files_.records, R"(\b(enum|struct|using)\s+)" + word + R"(\b)").has_value() ||
               search(files_.records, R"(\bconstexpr\b[^;=]*\b)" + word + R"(\s*=)").has_value();
    }
    [[nodiscard]] std::string spelled(const LayoutType& type) const {
        static const std::regex word("[A-Za-z_][A-Za-z_0-9]*");  // NOLINT(cert-err58-cpp)
        for (auto it = std::sregex_iterator(type.named.begin(), type.named.end(), word);
             it != std::sregex_iterator(); ++it) {
            if (!canName(it->str())) {
                return type.plain;
            }
        }
        return type.named;
    }

    // A record's size once the records written are: theirs from the headers, the others' from
    // records.h, with the new sizes of the records they derive from and hold.
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    std::uint32_t sizeOf(const std::string& name) {
        if (const auto known = sizes_.find(name); known != sizes_.end()) {
            return known->second;
        }
        const Model* model = modelOf(name);
        const DeclaredRecord* record = compared_.named(name);
        const std::uint32_t size = model != nullptr    ? sizeOfWritten(*model)
                                   : record != nullptr ? sizeOfDeclared(*record)
                                                       : 0;
        sizes_[name] = size;
        return size;
    }
    // Loops rather than std::accumulate, whose lambdas would each be one more step of the recursion.
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    std::uint32_t sizeOfWritten(const Model& model) {
        std::uint32_t size = model.virtualFunctions ? layouts::vtablePointerWidth : 0;
        for (const std::string& base : model.bases) {
            size += sizeOf(base);  // cppcheck-suppress useStlAlgorithm
        }
        for (const Written& member : model.members) {
            if (!member.isStatic) {
                // cppcheck-suppress useStlAlgorithm
                size += member.holds.empty() ? member.width : member.type.count * sizeOf(member.holds);
            }
        }
        return size;
    }
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    std::uint32_t sizeOfDeclared(const DeclaredRecord& record) {
        std::uint32_t size =
            record.bases.empty() && record.hasVirtualFunctions ? layouts::vtablePointerWidth : 0;
        for (const layouts::BasePart& base : record.bases) {
            size += sizeOf(compared_.nameOf(base.record));  // cppcheck-suppress useStlAlgorithm
        }
        // A held record's count is its member's width over the record's old size.
        for (const layouts::Field& field : record.fields) {
            const DeclaredRecord* held =
                field.isRecord ? compared_.named(compared_.nameOf(field.record)) : nullptr;
            if (!field.isStatic) {
                size += held == nullptr || held->size == 0 ? field.width
                                                           : field.width / held->size * sizeOf(held->name);
            }
        }
        return size;
    }

    // ---- records.h ----------------------------------------------------------------------------

    [[nodiscard]] std::string callText(const Model& model, const std::string& indent) const {
        const std::string name = model.declared->name;
        std::string call = "record(\"" + name + "\"";
        if (!model.bases.empty()) {
            call += ", bases<" + joined(model.bases) + ">";
        } else if (model.virtualFunctions) {
            call += ", virtualFunctions";
        }
        if (model.members.empty()) {
            return call + (model.bases.empty() && !model.virtualFunctions ? ", noBases)" : ")");
        }
        call += ", {\n";
        for (const Written& member : model.members) {
            call += !member.keptLine.empty()
                        ? member.keptLine
                        : indent + "    " + (member.isStatic ? "staticMember<" : "member<") +
                              spelled(member.type) + ">(\"" + member.name + "\"),";
            call += "\n";
        }
        return call + indent + "})";
    }

    // Which of the members written keep their order among those records.h declares: a longest
    // common subsequence of the names; a member of both lists outside it has moved.
    static std::vector<bool> inOrder(const DeclaredRecord& record, const Model& model) {
        const std::size_t n = model.members.size();
        const std::size_t m = record.fields.size();
        std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1));
        for (std::size_t i = n; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;) {
                common[i][j] = model.members[i].name == record.fields[j].name
                                   ? common[i + 1][j + 1] + 1
                                   : std::max(common[i + 1][j], common[i][j + 1]);
            }
        }
        std::vector<bool> linedUp(n, false);
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (model.members[i].name == record.fields[j].name) {
                linedUp[i++] = true;
                ++j;
            } else if (common[i + 1][j] >= common[i][j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
        return linedUp;
    }

    // What changed in a record's head, in words.
    [[nodiscard]] std::vector<std::string> headChanges(const Model& model) const {
        const DeclaredRecord& record = *model.declared;
        std::vector<std::string> words;
        std::vector<std::string> oldBases;
        std::ranges::transform(record.bases, std::back_inserter(oldBases),
                               [&](const layouts::BasePart& base) { return compared_.nameOf(base.record); });
        if (oldBases != model.bases) {
            std::string said = "bases ";
            said += oldBases.empty() ? std::string("none") : joined(oldBases);
            said += " -> ";
            said += model.bases.empty() ? std::string("none") : joined(model.bases);
            words.push_back(said);
        }
        if (record.bases.empty() && model.bases.empty() &&
            record.hasVirtualFunctions != model.virtualFunctions) {
            words.emplace_back(model.virtualFunctions ? "virtualFunctions added"
                                                      : "virtualFunctions removed");
        }
        return words;
    }
    // What changed in one member that both declare, or "".
    [[nodiscard]] std::string memberChange(const Written& member, const layouts::Field& field,
                                           bool linedUp) const {
        if (field.isStatic != member.isStatic) {
            return member.name + (member.isStatic ? " made static" : " made a data member");
        }
        if (member.keptLine.empty()) {
            const std::string line = lineAt(files_.records, field.line);
            const auto old = search(line, R"(ember<(.*)>\(")");
            return member.name + " " + (old ? (*old)[1].str() : std::string("?")) + " -> " +
                   spelled(member.type);
        }
        return linedUp ? "" : member.name + " moved";
    }
    // What changed in a record, in words, and the line of its call that shows the first change.
    [[nodiscard]] std::pair<std::string, std::size_t> changeOf(const Model& model) const {
        const DeclaredRecord& record = *model.declared;
        std::vector<std::string> words = headChanges(model);
        std::size_t first = words.empty() ? std::string::npos : 0;
        const std::vector<bool> linedUp = inOrder(record, model);
        for (std::size_t i = 0; i < model.members.size(); ++i) {
            const Written& member = model.members[i];
            const auto field = std::ranges::find_if(record.fields, [&](const layouts::Field& candidate) {
                return member.name == candidate.name;
            });
            const std::string said = field == record.fields.end() ? member.name + " added"
                                                                  : memberChange(member, *field, linedUp[i]);
            if (!said.empty()) {
                words.push_back(said);
            }
            const bool inPlace = i < record.fields.size() && member.name == record.fields[i].name;
            if ((!said.empty() || !inPlace) && first == std::string::npos) {
                first = i + 1;
            }
        }
        for (const layouts::Field& field : record.fields) {
            if (std::ranges::none_of(model.members,
                                     [&](const Written& member) { return member.name == field.name; })) {
                words.push_back(std::string(field.name) + " removed");
                first = std::min(first, model.members.size() + 1);
            }
        }
        return {joined(words), first == std::string::npos ? 0 : first};
    }

    [[nodiscard]] std::string newRecordText(const Model& model) {
        const std::string name = model.declared->name;
        return "struct " + name + " {\n    static constexpr auto layout = " + callText(model, "    ") +
               ";\n};\n" + assertion(name, sizeOf(name)) + "\n\n";
    }

    // The records to declare anew, each after the records it derives from and holds.
    // NOLINTNEXTLINE(misc-no-recursion): one level per base and held record
    void order(const Model& model, std::vector<const Model*>& ordered) const {
        if (std::ranges::find(ordered, &model) != ordered.end()) {
            return;
        }
        std::vector<std::string> needs = model.bases;
        for (const Written& member : model.members) {
            if (!member.holds.empty()) {
                needs.push_back(member.holds);
            }
        }
        for (const std::string& name : needs) {
            const Model* needed = modelOf(name);
            if (needed != nullptr && isNew(*needed->declared)) {
                order(*needed, ordered);
            }
        }
        ordered.push_back(&model);
    }

    // Where the records declared anew go: before the first record that derives from or holds one,
    // else after the last record, inside the region that clang-format leaves alone.
    [[nodiscard]] std::size_t newRecordsAt(const std::vector<const Model*>& added) const {
        const std::string& text = files_.records;
        std::size_t at = std::string::npos;
        for (const Model& model : models_) {
            if (isNew(*model.declared)) {
                continue;
            }
            bool needs = std::ranges::any_of(model.bases, [&](const std::string& base) {
                return std::ranges::any_of(added,
                                           [&](const Model* add) { return base == add->declared->name; });
            });
            needs = needs || std::ranges::any_of(model.members, [&](const Written& member) {
                        return std::ranges::any_of(
                            added, [&](const Model* add) { return member.holds == add->declared->name; });
                    });
            if (const auto start = definitionOf(text, model.declared->name); needs && start) {
                at = std::min(at, *start);
            }
        }
        if (at != std::string::npos) {
            return at;
        }
        for (const char* end : {"// clang-format on", "}  // namespace layouts"}) {
            if (const std::size_t found = text.rfind(end); found != std::string::npos) {
                return lineStart(text, found);
            }
        }
        return text.size();
    }

    // Whether a record that a written one points to, or names as a static member, is declared
    // above it: forward, defined further up, or declared anew before it.
    [[nodiscard]] bool declaredAbove(const std::string& name, const Model& model,
                                     const std::vector<const Model*>& added, std::size_t addedAt) const {
        const std::string& text = files_.records;
        const auto call = callOf(text, model.declared->name);
        const std::size_t usedAt = isNew(*model.declared) || !call ? addedAt : call->first;
        const auto defined = definitionOf(text, name);
        const auto addedBefore =
            std::ranges::find_if(added, [&](const Model* add) { return add->declared->name == name; });
        return name == model.declared->name ||
               search(text, "(^|\n)struct\\s+" + name + R"(\s*;)").has_value() ||
               (defined && *defined < usedAt) ||
               (addedBefore != added.end() && addedAt <= usedAt &&
                (!isNew(*model.declared) || addedBefore < std::ranges::find(added, &model)));
    }
    // Where forward declarations go: after the last one, else before the first record.
    [[nodiscard]] std::size_t forwardAt() const {
        const std::string& text = files_.records;
        std::size_t at = 0;
        const std::regex declaration(R"(struct\s+\w+\s*;[^\n]*\n)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
             it != std::sregex_iterator(); ++it) {
            if (it->position(0) == 0 || text[static_cast<std::size_t>(it->position(0)) - 1] == '\n') {
                at = static_cast<std::size_t>(it->position(0) + it->length(0));
            }
        }
        return at;
    }
    // Forward declarations of the records that the records written point to, or name as static
    // members, where records.h declares them only further down or not at all.
    void forwardDeclarations(const std::vector<const Model*>& added, std::size_t addedAt,
                             std::vector<Edit>& edits) {
        std::string lines;
        for (const Model& written : models_) {
            for (const Written& member : written.members) {
                if (!member.names.empty() && !forwarded_.contains(member.names) &&
                    !declaredAbove(member.names, written, added, addedAt)) {
                    lines += "struct " + member.names + ";\n";
                    forwarded_.insert(member.names);
                }
            }
        }
        if (lines.empty()) {
            return;
        }
        std::size_t at = forwardAt();
        if (at == 0) {
            at = addedAt;
            for (const DeclaredRecord& record : compared_.records) {
                if (const auto start = definitionOf(files_.records, record.name)) {
                    at = std::min(at, *start);
                }
            }
            lines += "\n";
        }
        edits.push_back({at, 0, lines});
    }

    static std::string apply(const std::string& text, std::vector<Edit> edits) {
        std::ranges::sort(edits, [](const Edit& one, const Edit& other) { return one.at > other.at; });
        std::string out = text;
        for (const Edit& edit : edits) {
            out.replace(edit.at, edit.length, edit.with);
        }
        return out;
    }

    // What the fix says of a record it changed: its name, in words, and where.
    struct Said {
        std::string name;
        std::string words;
        std::size_t lineInCall;  // of its call's lines, that of the first change; 0: its size assertion's
        bool size;
    };

    // Each record of records.h written again in place, and what is said of it.
    void rewriteCalls(std::vector<Edit>& edits, std::vector<Said>& said) const {
        const std::string& text = files_.records;
        for (const Model& written : models_) {
            const auto call = callOf(text, written.declared->name);
            if (isNew(*written.declared) || !call) {
                continue;
            }
            const std::size_t start = lineStart(text, call->first);
            const std::string indent = text.substr(start, text.find_first_not_of(" \t", start) - start);
            edits.push_back({call->first, call->second - call->first, callText(written, indent)});
            auto [words, line] = changeOf(written);
            said.push_back({written.declared->name, words, line, false});
        }
    }

    // The size assertions of the records whose sizes change, written ones or not.
    void resize(std::vector<Edit>& edits, std::vector<Said>& said) {
        const std::string& text = files_.records;
        for (const DeclaredRecord& record : compared_.records) {
            const std::string name = record.name;
            if (record.firstMembersOnly || sizeOf(name) == record.size) {
                continue;
            }
            if (const auto found = search(text, assertionPattern(name))) {
                edits.push_back({static_cast<std::size_t>(found->position(0)),
                                 static_cast<std::size_t>(found->length(0)), assertion(name, sizeOf(name))});
            }
            std::string sizes = "size ";
            sizes += std::to_string(record.size) + " -> " + std::to_string(sizeOf(name));
            const auto saying = std::ranges::find_if(said, [&](const Said& one) { return one.name == name; });
            if (saying == said.end()) {
                said.push_back({name, sizes, 0, true});
            } else {
                saying->words += saying->words.empty() ? sizes : "; " + sizes;
            }
        }
    }

    std::string recordsText(std::vector<std::string>& changes) {
        std::vector<const Model*> added;
        for (const Model& written : models_) {
            if (isNew(*written.declared)) {
                order(written, added);
            }
        }
        const std::size_t addedAt = newRecordsAt(added);
        std::vector<Edit> edits;
        forwardDeclarations(added, addedAt, edits);
        std::vector<Said> said;
        rewriteCalls(edits, said);
        std::string addedText;
        for (const Model* written : added) {
            addedText += newRecordText(*written);
        }
        if (!addedText.empty()) {
            edits.push_back({addedAt, 0, addedText});
        }
        resize(edits, said);
        std::string out = apply(files_.records, std::move(edits));
        const std::string& file = declared_.recordsFile;
        for (const Said& one : said) {
            const auto at = search(out, one.size ? assertionPattern(one.name) : callPattern(one.name));
            const std::size_t line = at ? lineNumber(out, static_cast<std::size_t>(at->position(0))) : 0;
            changes.push_back(file + ":" + std::to_string(line + one.lineInCall) + ": " + one.name + ": " +
                              one.words);
        }
        for (const Model* written : added) {
            const std::string name = written->declared->name;
            const auto at = definitionOf(out, name);
            const std::size_t line = at ? lineNumber(out, out.find("struct " + name, *at)) : 0;
            std::string says = file + ":" + std::to_string(line) + ": ";
            says += name + ": declared from the headers, " + std::to_string(sizeOf(name)) + " bytes";
            changes.push_back(says);
        }
        return out;
    }

    // ---- flag_list.h --------------------------------------------------------------------------

    // A flag's value as flag_list.h writes it: numbers and flags above it, joined by |.
    static std::optional<long long> valueOf(const std::string& expression,
                                            const std::map<std::string, long long>& flags) {
        long long value = 0;
        std::size_t at = 0;
        while (at <= expression.size()) {
            std::size_t end = expression.find('|', at);
            end = end == std::string::npos ? expression.size() : end;
            std::string term = expression.substr(at, end - at);
            term.erase(0, term.find_first_not_of(' '));
            term.erase(term.find_last_not_of(' ') + 1);
            if (const auto flag = flags.find(term); flag != flags.end()) {
                value |= flag->second;
            } else if (!term.empty() && std::isdigit(static_cast<unsigned char>(term[0])) != 0) {
                value |= std::stoll(term, nullptr, 0);
            } else {
                return std::nullopt;
            }
            at = end + 1;
        }
        return value;
    }

    std::vector<std::string> flagEdits() {
        std::vector<std::string> changes;
        std::map<std::string, long long> values;
        const std::string& text = files_.flags;
        for (std::size_t i = 0; i < compared_.flags.size(); ++i) {
            const DeclaredFlag& flag = compared_.flags[i];
            const HeaderFlag& header = headers_.flags[i];
            values[flag.name] = flag.value;
            if (!header.defined || !header.value) {
                if (differs(flag.name)) {
                    cannotWrite_.push_back(header.defined ? header.place : compared_.placeOf(flag));
                }
                continue;
            }
            const std::string line = lineAt(text, flag.line);
            const auto match =
                search(line, R"(GEN_EQUATES_FLAG\(\s*)" + std::string(flag.name) + R"(\s*,\s*(.*[^ ])\s*\))");
            if (!match) {
                continue;
            }
            const std::string expression = (*match)[1].str();
            if (valueOf(expression, values) == *header.value) {
                values[flag.name] = *header.value;
                continue;
            }
            std::size_t at = 0;
            for (std::uint32_t n = 1; n < flag.line; ++n) {
                at = text.find('\n', at) + 1;
            }
            const auto from = at + static_cast<std::size_t>(match->position(1));
            flagEdits_.push_back({from, expression.size(), hex(*header.value)});
            changes.push_back(declared_.flagsFile + ":" + std::to_string(flag.line) + ": " + flag.name + " " +
                              hex(flag.value) + " -> " + hex(*header.value));
            values[flag.name] = *header.value;
        }
        if (const auto mistake = bitMistake(values)) {
            const HeaderFlag& header = headers_.flags[mistake->first];
            const Place place =
                header.defined ? header.place : compared_.placeOf(compared_.flags[mistake->first]);
            ownRefusals_.push_back(cited(place) + ": error: " + mistake->second);
        }
        return changes;
    }

    // The first flag whose new value layouts/flags.h would refuse, and why: in its word (the first
    // two letters of its name), a flag of one bit needs a bit that no other has, and a flag of more
    // bits only bits of those.
    [[nodiscard]] std::optional<std::pair<std::size_t, std::string>> bitMistake(
        const std::map<std::string, long long>& values) const {
        const std::span<const DeclaredFlag> flags = compared_.flags;
        const auto wordOf = [](const DeclaredFlag& flag) { return std::string(flag.name).substr(0, 2); };
        const auto bitsOf = [&](const DeclaredFlag& flag) {
            return static_cast<unsigned long long>(values.at(flag.name));
        };
        std::map<std::string, unsigned long long> taken;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const unsigned long long bits = bitsOf(flags[i]);
            if (bits == 0 || (bits & (bits - 1)) != 0) {
                continue;
            }
            if ((taken[wordOf(flags[i])] & bits) != 0) {
                const auto other = std::ranges::find_if(flags, [&](const DeclaredFlag& flag) {
                    return wordOf(flag) == wordOf(flags[i]) && bitsOf(flag) == bits;
                });
                return std::pair{i, std::string(flags[i].name) + " would be " +
                                        hex(values.at(flags[i].name)) + ", the bit of " + other->name +
                                        ": each flag of a word must be a bit of its own"};
            }
            taken[wordOf(flags[i])] |= bits;
        }
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const unsigned long long bits = bitsOf(flags[i]);
            if (bits == 0 || (bits & ~taken[wordOf(flags[i])]) != 0) {
                return std::pair{i, std::string(flags[i].name) + " would be " +
                                        hex(values.at(flags[i].name)) +
                                        ", with a bit that no flag of one bit of its word has"};
            }
        }
        return std::nullopt;
    }

    const Headers& headers_;
    const Declarations& compared_;
    const Declarations& declared_;
    const LayoutFiles& files_;
    std::vector<Difference> differences_;
    std::vector<Model> models_;
    std::vector<std::string> wanted_;
    std::vector<Place> cannotWrite_;
    std::vector<std::string> ownRefusals_;
    std::map<std::string, std::uint32_t> sizes_;
    std::set<std::string> forwarded_;
    std::vector<Edit> flagEdits_;
};

}  // namespace

Rewrite rewriteDeclarations(const Headers& headers, const Declarations& compared,
                            const Declarations& declared, const LayoutFiles& files) {
    return Writer(headers, compared, declared, files).write();
}

}  // namespace checker
