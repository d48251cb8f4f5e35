# Shared by the test scripts: running a command, a copy of the sources, a change to a file, the line
# that holds a text, CMake's output as words, a configure that must fail, a test skipped for a tool.
include_guard(GLOBAL)

# run(<command>...): runs it, fails the test if it fails, and leaves what it printed in `output`.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/source-tree.cmake")

# copy_sources(<root> <destination>): the files that a build of gen-equates reads, as a framework
# that builds it from source has them.
function(copy_sources root destination)
    file(MAKE_DIRECTORY "${destination}")
    list(TRANSFORM gen_equates_source_tree PREPEND "${root}/" OUTPUT_VARIABLE parts)
    file(COPY ${parts} DESTINATION "${destination}")
endfunction()

# change_file(<file> <from> <to>): replaces each <from> in <file> by <to>; a <from> that is not
# there fails the test, for the case it stands for no longer applies.
function(change_file file from to)
    file(READ "${file}" text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "'${from}' is not in ${file}: the change no longer applies")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE "${file}" "${text}")
endfunction()

# line_of(<variable> <file> <text> [<occurrence>]): the number of the line of <file> that holds
# <text> for the <occurrence>th time (the first by default).
function(line_of variable file text)
    set(occurrence 1)
    if(ARGC GREATER 3)
        set(occurrence ${ARGV3})
    endif()
    file(STRINGS "${file}" lines)
    set(number 0)
    set(seen 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(FIND "${line}" "${text}" at)
        if(NOT at EQUAL -1)
            math(EXPR seen "${seen} + 1")
            if(seen EQUAL occurrence)
                set(${variable} ${number} PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    message(FATAL_ERROR "'${text}' is not ${occurrence} times in ${file}")
endfunction()

# fold_white_space(<variable> <text>): <text> as CMake printed it, each run of white space made one
# space. CMake wraps an error or a warning where the length of a path in it puts the break, so tests
# read words in such a message only in this form.
function(fold_white_space variable text)
    string(REGEX REPLACE "[ \t\r\n]+" " " folded "${text}")
    set(${variable} "${folded}" PARENT_SCOPE)
endfunction()

# fail_in_ci(<why>): fails the test in CI (CI set), which installs every tool the tests use, so that
# no test passes there by skipping what it checks.
function(fail_in_ci why)
    if(DEFINED ENV{CI})
        message(FATAL_ERROR "${why}, and CI must run every test")
    endif()
endfunction()

# skip_test(<why>): says SKIPPED, or fails in CI. A macro, so that its return() ends the script (or
# the function) that calls it.
macro(skip_test why)
    fail_in_ci("${why}")
    message("SKIPPED: ${why}")
    return()
endmacro()

# stops_with_one_error(<what> <error> <command>...): runs <command>, a configure, which must fail
# with one CMake error whose message, its white space folded, is <error>, whole.
function(stops_with_one_error what error)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX MATCHALL "CMake Error" errors "${output}")
    list(LENGTH errors errors)
    fold_white_space(flat "${output}")
    fold_white_space(error "${error}")
    string(STRIP "${error}" error)
    set(said "")
    if(flat MATCHES "CMake Error at .*:[0-9]+ \\(message\\): (.*)$")
        # The message ends where CMake's call stack or its next line of status begins.
        string(REGEX REPLACE " (Call Stack \\(most recent call first\\):|-- ).*$" "" said "${CMAKE_MATCH_1}")
        string(STRIP "${said}" said)
    endif()
    if(status EQUAL 0 OR NOT errors EQUAL 1 OR NOT said STREQUAL error)
        message(FATAL_ERROR "${what}: the configure did not stop with the one error\n  ${error}\n${output}")
    endif()
endfunction()
