// What the framework's headers declare of the records and flags of layouts/, as the comparison
// reads it: plain data, which read_headers.cpp fills from the headers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checker/declarations.h"

namespace checker {

// A member's type as layouts/records.h would name it, for the fix that writes the declarations.
struct LayoutType {
    // With each enumeration and array bound named ("TView::phaseType", "ushort[maxViewWidth]"), and
    // with each as its scalar and number ("int", "ushort[132]"), for names records.h lacks.
    std::string named = {};
    std::string plain = {};
    std::string record = {};  // the record it holds or points to, if any
    bool pointsTo = false;    // to that record, rather than holding it
    std::uint32_t count = 1;  // of that record, held in arrays
};

struct Member {
    std::string name;  // empty for an anonymous union or struct
    // As the header spells it; for a member that no layout rule covers, what in it none covers
    // ("a bit-field of uchar", "a near pointer, ushort *", "an anonymous union").
    std::string type;
    std::optional<std::uint32_t> width;      // by the target's layout rules; none where no rule covers it
    const DeclaredRecord* record = nullptr;  // for a member of a record type of layouts/records.h
    bool isStatic = false;
    Place place;
    std::vector<std::string> holds;  // of an anonymous union or struct: the names of its members
    LayoutType layoutType = {};
};

struct Base {
    std::string name;  // the record of records.h that it is, or as the header spells it
    bool isVirtual = false;
    Place place;
};

struct HeaderRecord {
    const DeclaredRecord* declared = nullptr;
    Place place;
    std::uint32_t alignment = 1;  // in bytes: more than 1 where the header packs or aligns it so
    std::vector<Base> bases;
    std::vector<Member> members;
    std::string virtualFunction;  // the first virtual member function that it declares, if any
    Place virtualPlace;
    bool basesHaveVirtualFunctions = false;  // a base, or a base of one, declares one
};

struct HeaderFlag {
    bool defined = false;
    std::optional<long long> value;  // none: not an integer constant
    Place place;
};

// A record or flag that the framework's lookup does not find, defined where it cannot: in another
// namespace, or in a class or a scoped enumeration.
struct Elsewhere {
    std::string name;
    std::string scope;  // "uic", "fw::uic", "TViewModes"
    bool isNamespace = false;
    Place place;
};

struct Headers {
    std::vector<HeaderRecord> records;  // those of layouts/records.h that the headers define
    std::vector<HeaderFlag> flags;      // one for each flag of layouts/flag_list.h, in its order
    std::string scope;                  // the framework's namespace, "" for the global one
    std::vector<Elsewhere>
        elsewhere;  // of those not found, the first definition of each, in the headers' order
};

}  // namespace checker
