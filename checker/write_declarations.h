// The declarations of layouts/ rewritten from what the headers declare, as a developer of
// gen-equates would write them, for <check>-fix: only the records and flags that differ change.
#pragma once

#include <string>
#include <vector>

#include "checker/declarations.h"
#include "checker/headers.h"
#include "checker/rewrite_plan.h"

namespace checker {

struct LayoutFiles {
    std::string records;  // the text of layouts/records.h
    std::string flags;    // of layouts/flag_list.h
};

struct Rewrite {
    LayoutFiles files;
    std::vector<std::string> changes;   // one line for each record or flag changed, naming its line
    std::vector<std::string> refusals;  // the lines of what the fix cannot write
    std::vector<std::string> wanted;    // records to declare whose definitions have not been read yet
};

// `compared` are the declarations the headers were compared with; `declared` holds them and, after
// them, the records to be declared from the headers (named, with no layout), which the headers were
// read for too; `table`, the members that the equate table's rows name. The files' names are those
// that the lines of the changes name.
Rewrite rewriteDeclarations(const Headers& headers, const Declarations& compared,
                            const Declarations& declared, const LayoutFiles& files,
                            const std::vector<TableMember>& table);

}  // namespace checker
