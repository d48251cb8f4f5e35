# Writes OUTPUT, a C++ source that holds the text of layouts/records.h and layouts/flags.h, so that
# the installed checker can name their lines without the source tree.
# cmake -DRECORDS=<records.h> -DFLAGS=<flags.h> -DOUTPUT=<file.cpp> -P embed.cmake
file(READ "${RECORDS}" records)
file(READ "${FLAGS}" flags)
foreach(text IN ITEMS records flags)
    if(${text} MATCHES [[\)layouts"]])
        message(FATAL_ERROR "${text} holds the raw string's delimiter )layouts\"")
    endif()
endforeach()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [[// Written by checker/embed.cmake: the declarations' text, to name their lines.
#include "checker/declarations_text.h"

const char* const recordsText = R"layouts(@records@)layouts";
const char* const flagsText = R"layouts(@flags@)layouts";
]] @ONLY)
