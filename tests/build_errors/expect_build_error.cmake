# Compiles SOURCE and passes only if the compiler stops it with one error, in few lines, that
# points at the line holding AT (in the file IN, SOURCE by default) and says each of SAYS in its
# first lines; with CALL, the line that shows the failing call's arguments (g++: the error, clang:
# the first "in call to") matches it; with ERRORS, that many errors, each as short (LINES at most,
# 24 by default); with WITHIN, the line it points at is named within that many first lines of the
# output. With MUTATE, the project's sources are first copied to WORK and FROM replaced by TO.
# cmake -DCOMPILER=<c++> -DCOMPILER_ID=GNU|Clang -DROOT=<source> -DSOURCE=<file> [-DDEFINES=...]
#       [-DMUTATE=<file> -DFROM=<text> -DTO=<text>] [-DIN=<file>] -DAT=<text> -DSAYS=<regex;...>
#       [-DCALL=<regex>] [-DERRORS=<n>] [-DLINES=<n>] [-DWITHIN=<n>]
#       (no regular expression of SAYS can hold a semicolon)
#       -DWORK=<dir> -P expect_build_error.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
set(most_lines 24)
if(LINES)
    set(most_lines ${LINES})
endif()
if(NOT ERRORS)
    set(ERRORS 1)
endif()

if(MUTATE)
    file(REMOVE_RECURSE "${WORK}")
    file(COPY "${ROOT}/layouts" "${ROOT}/generator" DESTINATION "${WORK}")
    change_file("${WORK}/${MUTATE}" "${FROM}" "${TO}")
    set(ROOT "${WORK}")
endif()

# The line the error must point at: the one that holds AT.
if(NOT IN)
    set(IN "${SOURCE}")
endif()
line_of(line "${ROOT}/${IN}" "${AT}")

execute_process(
    COMMAND "${COMPILER}" -std=c++20 -fsyntax-only "-I${ROOT}" ${DEFINES} "${ROOT}/${SOURCE}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "${SOURCE} compiled, but the build must stop at ${IN}:${line}")
endif()

# The first lines: g++ prints the context of an error before it, clang after it. So for g++ they
# are the whole of the one diagnostic; for clang, the error line and the notes that explain it,
# through the first "in call to", which gives the arguments of the call that failed.
string(REPLACE ";" "<semicolon>" output "${output}")  # a CMake list cannot hold one
string(REGEX MATCHALL "[^\n]*\n" output_lines "${output}")
list(LENGTH output_lines count)
cmake_path(GET IN FILENAME in_name)
set(errors 0)
set(head "")
set(call "")
set(in_head TRUE)
set(named_at 0)
set(number 0)
foreach(text IN LISTS output_lines)
    math(EXPR number "${number} + 1")
    if(named_at EQUAL 0 AND text MATCHES "${in_name}:${line}:")
        set(named_at ${number})
    endif()
    if(text MATCHES "error: ")
        math(EXPR errors "${errors} + 1")
        if(COMPILER_ID STREQUAL "GNU" AND call STREQUAL "")
            set(call "${text}")
        endif()
    endif()
    if(in_head)
        string(APPEND head "${text}")
        if(COMPILER_ID STREQUAL "Clang" AND text MATCHES "note: in call to ")
            set(call "${text}")
            set(in_head FALSE)
        endif()
    endif()
endforeach()

set(problems "")
if(NOT errors EQUAL ERRORS)
    list(APPEND problems "${errors} errors, not ${ERRORS}")
endif()
math(EXPR most_lines "${most_lines} * ${ERRORS}")
if(count GREATER most_lines)
    list(APPEND problems "${count} lines, more than ${most_lines}")
endif()
if(NOT head MATCHES "${in_name}:${line}:")
    list(APPEND problems "its first lines do not point at ${IN}:${line}")
endif()
if(WITHIN AND (named_at EQUAL 0 OR named_at GREATER WITHIN))
    list(APPEND problems "${IN}:${line} is not named within its first ${WITHIN} lines")
endif()
foreach(says IN LISTS SAYS)
    if(NOT head MATCHES "${says}")
        list(APPEND problems "its first lines do not say \"${says}\"")
    endif()
endforeach()
if(DEFINED CALL AND NOT CALL STREQUAL "" AND NOT call MATCHES "${CALL}")
    list(APPEND problems "the failing call is not \"${CALL}\": ${call}")
endif()
string(REPLACE "<semicolon>" ";" head "${head}")
if(problems)
    list(JOIN problems ", " problems)
    message(FATAL_ERROR "the build stopped, but ${problems}. Its first lines:\n${head}")
endif()
