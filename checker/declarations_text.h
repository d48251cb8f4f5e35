// The text of layouts/records.h and layouts/flags.h, built into the checker (checker/embed.cmake).
#pragma once

extern const char* const recordsText;
extern const char* const flagsText;
