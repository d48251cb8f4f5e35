// The generator's three functions: main calls genRefs, genRefs calls generate once per equate.
#pragma once

#include <cstdint>

// Writes one equate line, "name", fill to column 19, " equ ", the value, CR LF, and flushes it.
void generate(const char* name, std::uint16_t offset);

// Writes the whole equate table, one generate call per row.
void genRefs();
