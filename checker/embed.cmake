# Writes OUTPUT, a C++ source that holds the text of layouts/records.h, so that the installed
# checker can name its lines without the source tree.
# cmake -DRECORDS=<records.h> -DOUTPUT=<file.cpp> -P embed.cmake
file(READ "${RECORDS}" records)
if(records MATCHES [[\)layouts"]])
    message(FATAL_ERROR "records.h holds the raw string's delimiter )layouts\"")
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT [[// Written by checker/embed.cmake: the declarations' text, to name their lines.
#include "checker/declarations_text.h"

const char* const recordsText = R"layouts(@records@)layouts";
]] @ONLY)
