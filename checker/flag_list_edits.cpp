// Flags written again as numbers, or left as the expressions of other flags that come to the value.
#include "checker/flag_list_edits.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "checker/declaration_text.h"
#include "checker/place.h"
#include "checker/words.h"

namespace checker {
namespace {

// A flag's value as flag_list.h writes it: numbers and flags above it, joined by |.
std::optional<long long> valueOf(const std::vector<std::string>& terms,
                                 const std::map<std::string, long long>& flags) {
    long long value = 0;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        const std::string& term = terms[t];
        if (t % 2 == 1) {
            if (term != "|") {
                return std::nullopt;
            }
        } else if (const auto flag = flags.find(term); flag != flags.end()) {
            value |= flag->second;
        } else if (std::isdigit(static_cast<unsigned char>(term[0])) != 0) {
            value |= std::stoll(term, nullptr, 0);
        } else {
            return std::nullopt;
        }
    }
    return terms.empty() ? std::nullopt : std::optional(value);
}

}  // namespace

FlagEdits flagEdits(const Headers& headers, const Declarations& compared,
                    const std::vector<std::size_t>& changed, const std::string& text,
                    const std::string& file) {
    FlagEdits out;
    const std::vector<FlagEntry> entries = readFlagList(text);
    std::map<std::string, long long> values;  // of the flags above, as written
    for (std::size_t i = 0; i < compared.flags.size(); ++i) {
        const DeclaredFlag& flag = compared.flags[i];
        values[flag.name] = flag.value;
        const auto entry = std::ranges::find(entries, flag.name, &FlagEntry::name);
        if (std::ranges::find(changed, i) == changed.end() || entry == entries.end()) {
            continue;
        }
        const long long value = *headers.flags[i].value;
        values[flag.name] = value;
        if (valueOf(entry->terms, values) == value) {
            continue;  // made of others that the headers change too
        }
        out.edits.push_back({entry->value.begin, entry->value.end - entry->value.begin, hex(value)});
        out.changes.push_back(cited({file, static_cast<unsigned>(entry->line)}) + ": " + flag.name + " " +
                              hex(flag.value) + " -> " + hex(value));
    }
    return out;
}

}  // namespace checker
