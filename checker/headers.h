// What the framework's headers declare of the records and flags of layouts/, as the comparison
// reads it: plain data, which read_headers.cpp fills from the headers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checker/declarations.h"

namespace checker {

struct Member {
    std::string name;
    std::string type;                        // as the header spells it
    std::optional<std::uint32_t> width;      // by the target's layout rules; none where no rule covers it
    const DeclaredRecord* record = nullptr;  // for a member of a record type of layouts/records.h
    bool isStatic = false;
    Place place;
};

struct Base {
    std::string name;
    Place place;
};

struct HeaderRecord {
    const DeclaredRecord* declared = nullptr;
    Place place;
    std::vector<Base> bases;
    std::vector<Member> members;
    std::string virtualFunction;  // the first virtual member function, if any
    Place virtualPlace;
};

struct HeaderFlag {
    bool declared = false;
    std::optional<long long> value;  // none: not an integer constant
    Place place;
};

struct Headers {
    std::vector<HeaderRecord> records;  // those of layouts/records.h that the headers define
    std::vector<HeaderFlag> flags;      // one for each flag of layouts/flags.h, in its order
};

}  // namespace checker
