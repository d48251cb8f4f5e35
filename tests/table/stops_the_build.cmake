# A framework build that builds gen-equates from a copy of its source tree. Built once, it has
# nothing more to do; rows in comments or in regions that the preprocessor leaves out, and rows
# spaced otherwise, do not stop it. A misnamed row, a row copied twice and a misnamed row that only
# the framework's own compiler flags let through each stop the build, naming the row's line of
# gen_refs.cpp (and for the copy, its first row's line), and no include file is written.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -P stops_the_build.cmake
cmake_minimum_required(VERSION 3.25)
include("${ROOT}/tests/helpers.cmake")
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
copy_sources("${ROOT}" "${source}")
file(WRITE "${WORK}/framework/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(framework LANGUAGES NONE)
add_subdirectory(\"${source}\" gen-equates)
gen_equates_include(equates \${CMAKE_CURRENT_BINARY_DIR}/include/equates.inc)
")
set(build "${WORK}/build")
run("${CMAKE_COMMAND}" -S "${WORK}/framework" -B "${build}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    -DCMAKE_CXX_FLAGS=-DFRAMEWORK_ROWS)

set(table "${source}/generator/gen_refs.cpp")
file(READ "${table}" original)
set(last_row [[generate("TGroupLast", offsetOf<TGroup>("last"));]])
string(FIND "${original}" "${last_row}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "gen_refs.cpp has no row ${last_row}: the test no longer applies")
endif()

# build(<lines after TGroupLast's row> [<TGroupLast's row as written instead>]): builds with those
# lines added to the table, or with the table as it is for ""; leaves the build's status and output.
# The cases add rows of their own or rewrite that one, so that no row the table may come to hold
# collides with them.
function(build added)
    set(row "${last_row}")
    if(ARGC GREATER 1)
        set(row "${ARGV1}")
    endif()
    set(text "${original}")
    if(NOT added STREQUAL "" OR NOT row STREQUAL last_row)
        string(REPLACE "${last_row}" "${row}\n${added}" text "${original}")
    endif()
    file(READ "${table}" current)
    if(NOT text STREQUAL current)
        file(WRITE "${table}" "${text}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(status ${status} PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()
# builds(<what> <lines after TGroupLast's row> [<TGroupLast's row as written instead>]): a build
# that passes.
function(builds what added)
    if(ARGC GREATER 2)
        build("${added}" "${ARGV2}")  # not through ARGN, a list, which would drop the row's ;
    else()
        build("${added}")
    endif()
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: the build failed:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# stops_the_build(<what> <row after TGroupLast's> <expected message> [<lines around the row>]): with
# the row added, the build must fail and say "<table>:<line>: error: <message>"; @line@ is the added
# row's line and @first@ that of TGroupLast's first row. <lines around the row> hold it as @row@.
function(stops_the_build what row expected)
    set(added "    ${row}")
    if(ARGC GREATER 3)
        string(REPLACE "@row@" "${row}" added "${ARGV3}")
    endif()
    build("${added}")
    line_of(first "${table}" "${last_row}")
    if(row STREQUAL last_row)
        line_of(line "${table}" "${last_row}" 2)
    else()
        line_of(line "${table}" "${row}")
    endif()
    string(CONFIGURE "${table}:@line@: error: ${expected}" expected @ONLY)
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

# The table checked once: a build with nothing changed does not check it again.
builds("the first build" "")
builds("a build with nothing changed" "")
if(output MATCHES "Checking the rows" OR (GENERATOR MATCHES "Ninja" AND NOT output MATCHES "no work to do"))
    message(FATAL_ERROR "a build with nothing changed checked the table again:\n${output}")
endif()

# What the compiler does not see, or sees as the same call, passes.
builds("rows it does not compile, and a row spaced otherwise" [[
    /* generate("TGroupLast", offsetOf<TGroup>("last")); */
    // generate("TGroupLast", offsetOf<TGroup>("last"));
#if 0
    generate("TGroupCurent", offsetOf<TGroup>("current"));
#endif
#ifndef FRAMEWORK_ROWS
    generate("TGroupCurent", offsetOf<TGroup>("current"));
#endif]]
    [[generate ( "TGroupLast",offsetOf<TGroup>( "last" ) ) ;]])
if(NOT output MATCHES "Checking the rows")
    message(FATAL_ERROR "a changed table was not checked again:\n${output}")
endif()
file(REMOVE "${build}/include/equates.inc")

stops_the_build("a misnamed row" [[generate("TGroupCurent", offsetOf<TGroup>("current"));]]
    "TGroupCurent: its path spells TGroupCurrent")
stops_the_build("a row copied twice" "${last_row}" "TGroupLast is named again: its first row is at line @first@")
stops_the_build("a misnamed row of the framework's flags" [[generate("TGroupCurent", offsetOf<TGroup>("current"));]]
    "TGroupCurent: its path spells TGroupCurrent" "#ifdef FRAMEWORK_ROWS\n    @row@\n#endif")
