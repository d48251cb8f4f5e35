# Writes OUTPUT, the list of the records of layouts/records.h that the checker compares, one
# declarationOf<layouts::Name>() a line, from each "static constexpr auto layout = record("Name"" there,
# with any white space or line comment that C++ allows between the words. A layout declared in any
# other form stops the build at its line, so that no record is left out of the check unseen.
# cmake -DRECORDS=<records.h> -DOUTPUT=<records.inc> -P list_records.cmake
file(READ "${RECORDS}" text)
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
string(ASCII 11 12 vertical_tab_and_form_feed)
set(s "[ \t\r\n${vertical_tab_and_form_feed}]")
set(record "static${s}+constexpr${s}+auto${s}+layout${s}*=${s}*record${s}*\\(${s}*\"([A-Za-z_][A-Za-z_0-9]*)\"")
set(any_layout "(^|[^A-Za-z_0-9])layout${s}*[=({]")
set(list "// Written by checker/list_records.cmake from layouts/records.h.\n")
set(line 1)  # of the text that is left
while(text MATCHES "${record}|${any_layout}")
    set(name "${CMAKE_MATCH_1}")
    string(FIND "${text}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    math(EXPR end "${at} + ${length}")
    string(SUBSTRING "${text}" 0 ${end} read)
    string(SUBSTRING "${text}" ${end} -1 text)
    if(name STREQUAL "")
        string(FIND "${read}" "layout" at REVERSE)
        string(SUBSTRING "${read}" 0 ${at} read)
    endif()
    string(REGEX REPLACE "[^\n]" "" breaks "${read}")
    string(LENGTH "${breaks}" breaks)
    math(EXPR line "${line} + ${breaks}")
    if(name STREQUAL "")
        message(FATAL_ERROR "${RECORDS}:${line}: error: a layout that checker/list_records.cmake "
            "cannot list, so the header check would leave its record out: declare it as "
            "static constexpr auto layout = record(\"Name\", ...)")
    endif()
    string(APPEND list "declarationOf<layouts::${name}>(),\n")
endwhile()
# Written whenever this runs, so that it is newer than records.h: one that kept an older time would
# have Makefiles run this again at every build (the checker is compiled again all the same).
file(WRITE "${OUTPUT}" "${list}")
