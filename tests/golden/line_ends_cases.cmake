# line_ends.cmake on small files of its own, each with what it must say: a file that is right
# says nothing, and a line ending in LF or a last line without its end is named.
# cmake -DCHECK=<line_ends.cmake> -DWORK=<dir> -P line_ends_cases.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
file(REMOVE_RECURSE "${WORK}")
set(cases
    "right|a equ 1\r\nb equ 2\r\n|"
    "lf|a equ 1\r\nb equ 2\n|line 2 ends in LF"
    "no_end|a equ 1\r\nb equ 2|line 2 has no line end")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 bytes)
    list(GET case 2 expected)
    file(WRITE "${WORK}/${name}.inc" "${bytes}")
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DGOLDEN=${WORK}/${name}.inc" -P "${CHECK}"
        RESULT_VARIABLE status ERROR_VARIABLE said)
    fold_white_space(said "${said}")
    if(expected STREQUAL "" AND NOT status EQUAL 0)
        message(FATAL_ERROR "${name}: a file whose lines all end in CR LF was refused:\n${said}")
    elseif(NOT expected STREQUAL "" AND (status EQUAL 0 OR NOT said MATCHES "${expected}"))
        message(FATAL_ERROR "${name}: the check did not say '${expected}':\n${said}")
    endif()
endforeach()
