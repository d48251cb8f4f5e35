// The equate line writer: the only code that writes the include file's bytes.
#include <cstdint>
#include <iostream>
#include <ostream>

#include "generator/equates.h"

namespace {
constexpr int nameField = 19;
}

void generate(const char* name, std::uint16_t offset) {
    std::cout.width(nameField);
    std::cout.setf(std::ios::left, std::ios::adjustfield);
    // CR LF as bytes: main keeps standard output binary on Windows, so no host translates them.
    std::cout << name << " equ " << static_cast<std::uint32_t>(offset) << "\r\n" << std::flush;
}
