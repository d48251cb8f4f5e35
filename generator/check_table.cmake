# The build step that stops the build of gen-equates at a mistaken row of the equate table, before
# the table is compiled, and otherwise makes STAMP. It runs on the build machine, whatever the target.
# cmake -DPREPROCESSED=<gen_refs.cpp preprocessed, with line markers> -DSTAMP=<file> -P check_table.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set

# STAMP takes the time the check began, before it reads the rules: Ninja logs its time as the step's
# and Make compares it, so one taken at the end would let a rule saved within the same tick of the
# file system's clock look no newer, and never be checked.
file(TOUCH "${STAMP}.started")
include("${CMAKE_CURRENT_LIST_DIR}/table_rows.cmake")

file(READ "${PREPROCESSED}" text)
equate_table_problems("${text}" problems count)
if(count GREATER 0)
    set(mistakes "${count} mistakes")
    if(count EQUAL 1)
        set(mistakes "a mistake")
    endif()
    file(REMOVE "${STAMP}.started")
    message(NOTICE "${problems}")
    message(FATAL_ERROR "gen-equates is not built: its equate table has ${mistakes}")
endif()
file(RENAME "${STAMP}.started" "${STAMP}")
