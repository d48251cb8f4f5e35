// <check>-fix: the headers read as the check reads them, and layouts/ written so that they agree.
#pragma once

#include <string>
#include <vector>

namespace checker {

struct FixRequest {
    std::vector<std::string> headers;
    std::vector<std::string> options;       // for the front end: -I and -D
    std::string scope;                      // the framework's namespace, "" for the global one
    std::string into;                       // the directory that records.h and flag_list.h are written to
    std::vector<std::string> tableRecords;  // the records that the equate table's rows name
    std::vector<std::string> tableMembers;  // and the members they name first, "Record::member"
};

// The declarations are read from the directory `layouts`, which the check cites.
// 0 when the declarations were written, or agree; 1, saying why, if not.
int fixDeclarations(const FixRequest& request, const std::string& layouts);

}  // namespace checker
