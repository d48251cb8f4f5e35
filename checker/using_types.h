// The typedefs that a type named through a using-declaration stands for: libclang 14 shows such a
// type (std::uint32_t, which <cstdint> declares as `using ::uint32_t;`) as an unexposed type
// without its declaration, with only its name and its canonical type.
#pragma once

#include <clang-c/Index.h>

#include <map>
#include <optional>
#include <string>

namespace checker {

class UsingTypes {
public:
    // The typedefs and aliases of every namespace of the unit.
    explicit UsingTypes(CXCursor unit);

    // The typedef of that name whose canonical type is `canonical`, a system header's first, if any.
    [[nodiscard]] std::optional<CXCursor> typedefOf(const std::string& name, CXType canonical) const;

private:
    std::multimap<std::string, CXCursor> typedefs_;
};

}  // namespace checker
