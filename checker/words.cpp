// Numbers and lists as the checker spells them.
#include "checker/words.h"

#include <cstdio>

namespace checker {

std::string hex(long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "0x%04llX", static_cast<unsigned long long>(value));
    return digits;
}

std::string joined(const std::vector<std::string>& names, const char* separator) {
    std::string all;
    for (const std::string& name : names) {
        all += (all.empty() ? "" : separator) + name;
    }
    return all;
}

}  // namespace checker
