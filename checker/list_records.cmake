# Writes OUTPUT, the list of the records of layouts/records.h that the checker compares, one
# declarationOf<tv::Name>() a line, from each "static constexpr auto layout = record("Name"" there.
# cmake -DRECORDS=<records.h> -DOUTPUT=<records.inc> -P list_records.cmake
file(READ "${RECORDS}" text)
string(REGEX MATCHALL "static constexpr auto layout =[ \t\r\n]*record\\(\"[A-Za-z_][A-Za-z_0-9]*\"" found "${text}")
set(list "// Written by checker/list_records.cmake from layouts/records.h.\n")
foreach(declaration IN LISTS found)
    string(REGEX REPLACE ".*record\\(\"([A-Za-z_0-9]+)\"" "\\1" name "${declaration}")
    string(APPEND list "declarationOf<tv::${name}>(),\n")
endforeach()
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${list}")
