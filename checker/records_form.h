// records.h's own form: a record's call, a record declared anew with its size assertion, and a
// member's type as records.h can name it.
#pragma once

#include <set>
#include <string>

#include "checker/declaration_text.h"
#include "checker/declarations.h"
#include "checker/rewrite_plan.h"

namespace checker {

class RecordsForm {
public:
    // `text` is records.h's, as `records` reads it; `forwarded`, the records that the fix declares
    // forward in it.
    RecordsForm(const std::string& text, const RecordsText& records, const Declarations& declared,
                const std::set<std::string>& forwarded)
        : text_(text), records_(records), declared_(declared), forwarded_(forwarded) {}

    // record("Name", ...), its lines after the first indented from `indent`.
    [[nodiscard]] std::string call(const WrittenRecord& record, const std::string& indent) const;
    // struct Name { ... }; and its size assertion.
    [[nodiscard]] std::string definition(const WrittenRecord& record, std::uint32_t size) const;
    // The type as records.h names it: with the names it declares, else as plain scalars and numbers.
    [[nodiscard]] std::string spelled(const LayoutType& type) const;

private:
    [[nodiscard]] bool canName(const std::string& word) const;

    const std::string& text_;
    const RecordsText& records_;
    const Declarations& declared_;
    const std::set<std::string>& forwarded_;
};

std::string sizeAssertion(const std::string& record, std::uint32_t size);

}  // namespace checker
