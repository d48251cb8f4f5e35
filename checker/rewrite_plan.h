// What the fix rewrites: the records and flags that the check's differences are about, as the headers
// declare them, the records that the table needs declared anew, and what it cannot write.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "checker/compare.h"
#include "checker/declaration_text.h"
#include "checker/declarations.h"
#include "checker/headers.h"

namespace checker {

// A member as the rewritten record declares it.
struct WrittenMember {
    std::string name;
    bool isStatic = false;
    LayoutType type;
    std::uint32_t width = 0;       // of a data member that holds no record
    std::string holds;             // the record it holds, by value
    std::string names;             // a record it only points to, or a static one, declared before it
    std::optional<Span> keptLine;  // records.h's own line for it, where nothing of it changes
};

struct WrittenRecord {
    const DeclaredRecord* declared;
    bool isNew;  // declared anew, where records.h lacks it
    std::vector<std::string> bases;
    bool virtualFunctions;
    std::vector<WrittenMember> members;
};

// A member that a row of the equate table names first on its path.
struct TableMember {
    std::string record;
    std::string member;
};

struct Plan {
    std::vector<WrittenRecord>
        records;  // those written again, in records.h's order, then those declared anew
    std::map<std::string, std::uint32_t> sizes;  // of every record of records.h once these are written
    std::vector<std::size_t> flags;              // the indices of the flags whose values the headers change
    std::vector<std::string> refusals;           // the lines of what records.h cannot declare
    std::vector<std::string>
        wanted;  // records to declare anew, whose definitions the headers were not read for

    [[nodiscard]] const WrittenRecord* writtenOf(std::string_view record) const;
};

// `compared` are the declarations the headers were compared with; `declared` holds them and, after
// them, the records to declare anew (named, with no layout), which the headers were read for too.
Plan planRewrite(const Headers& headers, const Declarations& compared, const Declarations& declared,
                 const std::vector<Difference>& differences, const RecordsText& records,
                 const std::vector<TableMember>& table);

}  // namespace checker
