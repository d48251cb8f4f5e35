// The framework's definitions of the records and flags of layouts/, found as C++ looks up a name
// from inside the framework's namespace, and where the headers define those it does not find.
#pragma once

#include <clang-c/Index.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "checker/declarations.h"
#include "checker/headers.h"

namespace checker {

// The names of the namespaces of a scope, outermost first: "a::b" is a and b, "" none.
std::vector<std::string> namespacesOf(const std::string& scope);

// A record of layouts/records.h as the framework defines it: a class, a struct, or the struct or
// template's specialization that a typedef names.
struct FoundRecord {
    const DeclaredRecord* declared;
    CXCursor cursor;
    CXType named;  // as the headers name it: a typedef's type, with its template arguments as written
    // cppcheck-suppress unusedStructMember ; read where a nearer definition hides it
    std::size_t depth;  // of the namespace it was found in, on the way to the framework's
};

struct FoundInHeaders {
    std::vector<FoundRecord> records;
    std::vector<HeaderFlag> flags;           // one for each flag of layouts/flag_list.h, in its order
    std::map<std::string, CXCursor> macros;  // each macro's last definition
};

// What the unit defines that the framework's namespace, `scope`, sees.
FoundInHeaders lookUp(CXCursor unit, const Declarations& declarations, const std::vector<std::string>& scope);

// The records found as typedefs of a template's specialization that nothing has instantiated.
std::vector<std::string> uninstantiated(const FoundInHeaders& found);

// Of the records and flags that lookUp() did not find, the first definition of each out of its
// reach: in another namespace, which the framework's may have been meant to name, or in a class.
std::vector<Elsewhere> lookElsewhere(CXCursor unit, const FoundInHeaders& found,
                                     const Declarations& declarations, const std::vector<std::string>& scope);

}  // namespace checker
