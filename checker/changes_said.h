// What the fix says it changed in a record it writes again: "helpCtx added", "lockFlag uchar ->
// ushort", "bases TView -> TGroup".
#pragma once

#include <cstddef>
#include <string>

#include "checker/declaration_text.h"
#include "checker/declarations.h"
#include "checker/records_form.h"
#include "checker/rewrite_plan.h"

namespace checker {

struct Change {
    std::string words;  // empty where nothing but its size changes
    std::size_t line;   // of the record's call, counted from its first, the line of the first change
};

// `call` is records.h's call of the record before the fix, `form` how the fix spells a type.
Change changeOf(const WrittenRecord& written, const RecordCall& call, const Declarations& compared,
                const RecordsForm& form);

}  // namespace checker
