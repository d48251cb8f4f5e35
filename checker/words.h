// The few ways the checker spells numbers and lists, in one place for the check and the fix alike.
#pragma once

#include <string>
#include <vector>

namespace checker {

// A flag's value as flag_list.h writes it: "0x0040".
std::string hex(long long value);

// "TScroller, streambuf".
std::string joined(const std::vector<std::string>& names, const char* separator = ", ");

}  // namespace checker
