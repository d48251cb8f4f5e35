# A framework build that builds gen-equates from a copy of its source tree, with a misnamed row and
# then with a row copied twice: each must stop the build, naming the row's line of gen_refs.cpp (and
# for the copy, its first row's line), and no include file may be written.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -P stops_the_build.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
file(MAKE_DIRECTORY "${source}")
file(COPY "${ROOT}/CMakeLists.txt" "${ROOT}/cmake" "${ROOT}/generator" "${ROOT}/layouts" DESTINATION "${source}")
file(WRITE "${WORK}/framework/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(framework LANGUAGES NONE)
add_subdirectory(\"${source}\" gen-equates)
gen_equates_include(equates \${CMAKE_CURRENT_BINARY_DIR}/include/equates.inc)
")
set(build "${WORK}/build")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}/framework" -B "${build}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${CXX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring the framework failed:\n${output}")
endif()

set(table "${source}/generator/gen_refs.cpp")
file(READ "${table}" original)
set(last_row [[generate("TGroupLast", offsetOf<TGroup>("last"));]])
string(FIND "${original}" "${last_row}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "gen_refs.cpp has no row ${last_row}: the test no longer applies")
endif()

# line_of(<text> <occurrence> <variable>): the line of the table that holds <text> for the
# <occurrence>th time.
function(line_of text occurrence variable)
    file(STRINGS "${table}" lines)
    set(line 0)
    set(seen 0)
    foreach(row IN LISTS lines)
        math(EXPR line "${line} + 1")
        string(FIND "${row}" "${text}" found)
        if(NOT found EQUAL -1)
            math(EXPR seen "${seen} + 1")
            if(seen EQUAL occurrence)
                set(${variable} ${line} PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    message(FATAL_ERROR "'${text}' is not ${occurrence} times in ${table}")
endfunction()

# stops_the_build(<what> <row after TGroupLast's> <expected message>): with the row added, the
# build must fail and say "<table>:<line>: error: <message>"; @line@ is the added row's line and
# @first@ that of TGroupLast's first row.
function(stops_the_build what added expected)
    string(REPLACE "${last_row}" "${last_row}\n    ${added}" text "${original}")
    file(WRITE "${table}" "${text}")
    line_of("${last_row}" 1 first)
    if(added STREQUAL last_row)
        line_of("${last_row}" 2 line)
    else()
        line_of("${added}" 1 line)
    endif()
    string(CONFIGURE "${table}:@line@: error: ${expected}" expected @ONLY)

    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
        message(FATAL_ERROR "${what}: the build passed")
    endif()
    string(FIND "${output}" "${expected}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${what}: the build failed without saying\n  ${expected}\nIt said:\n${output}")
    endif()
    if(EXISTS "${build}/include/equates.inc")
        message(FATAL_ERROR "${what}: the include file was written")
    endif()
endfunction()

stops_the_build("a misnamed row" [[generate("TGroupCurent", offsetOf<TGroup>("current"));]]
    "TGroupCurent: its path spells TGroupCurrent")
stops_the_build("a row copied twice" "${last_row}" "TGroupLast is named again: its first row is at line @first@")
