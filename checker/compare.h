// The comparison of what the headers declare with the declarations gen-equates is built from: each
// difference as data, what it is about and what the fix does about it, with its words.
#pragma once

#include <string>
#include <vector>

#include "checker/declarations.h"
#include "checker/headers.h"

namespace checker {

struct Difference {
    // What it is about: a record as a whole, one of its members or bases, a flag, or the check's
    // call itself (the namespace it names).
    enum class Subject { record, member, base, flag, call };
    enum class Kind {
        missing,            // the headers define no such record or flag
        aligned,            // a record packed or aligned to more than a byte
        virtualFunctions,   // a record without bases that gains or loses its virtual-table pointer
        ownVirtualPointer,  // a derived record with a virtual-table pointer of its own
        bases,              // the list of bases
        virtualBase,        // one base, virtual
        staticness,         // a member static in one list and data in the other
        noRule,             // a member of a type that no layout rule covers
        width,              // a member of another width
        type,               // a member as wide, but of a record where the other holds none, or another
        moved,              // a member of both lists in another place
        added,              // a member that only the headers declare
        removed,            // a member that only records.h declares
        anonymous,          // an anonymous union or struct
        notConstant,        // a flag that is no integer constant
        value,              // a flag of another value
        otherNamespace,     // records and flags that the headers define in another namespace
    };
    // What the fix does about it: writes its record or flag again from the headers, or cannot.
    enum class Mend { rewrite, cannot };

    Subject subject;
    Kind kind;
    std::string record;  // the record it is about; empty for a flag and the call
    std::string name;    // the member, base or flag it is about; empty where it is the record or the call
    Place place;
    std::string says;
    Mend mend = Mend::rewrite;
    std::string refusal = {};  // why the fix cannot, where that is more than `says`

    // The line that the check, and the fix that cannot mend it, print.
    [[nodiscard]] std::string line() const;
    [[nodiscard]] std::string refusalLine() const;
};

std::vector<Difference> compare(const Headers& headers, const Declarations& declarations);

// Whether the fix mends every one of them.
bool mendsAll(const std::vector<Difference>& differences);

// Two lists of names lined up by a longest common subsequence: a row for each name of either list,
// in the order of both, with its index in each list that has it (none: npos).
struct LinedUp {
    std::size_t theirs;
    std::size_t ours;
};
std::vector<LinedUp> lineUp(const std::vector<std::string>& theirs, const std::vector<std::string>& ours);

}  // namespace checker
