// The text of layouts/records.h, built into the checker (checker/embed.cmake).
#pragma once

extern const char* const recordsText;
