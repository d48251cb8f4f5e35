# Shared by the test scripts: running a command, a copy of the sources, a change to a file, the line
# that holds a text, CMake's output as words, a configure that must fail, a test skipped for a tool;
# and for the framework builds: make skipped where missing, the build's report, the swap that moves
# four equates, the cross build's configure, and old and new timestamps.
include_guard(GLOBAL)

# run(<command>...): runs it, fails the test if it fails, and leaves what it printed in `output`.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# fetched_gen_equates(<variable>): a copy of gen-equates' sources in an archive of WORK, the copy
# itself removed, and in <variable> the lines of a framework's CMakeLists.txt that fetch it with
# FetchContent, which puts it in _deps/gen-equates-src of the framework's build.
function(fetched_gen_equates variable)
    copy_sources("${ROOT}" "${WORK}/gen-equates")
    run("${CMAKE_COMMAND}" -E tar czf "${WORK}/gen-equates.tar.gz" gen-equates WORKING_DIRECTORY "${WORK}")
    file(REMOVE_RECURSE "${WORK}/gen-equates")
    set(${variable} "include(FetchContent)\nFetchContent_Declare(gen-equates URL \"file://${WORK}/gen-equates.tar.gz\")\nFetchContent_MakeAvailable(gen-equates)" PARENT_SCOPE)
endfunction()

# try_build(<build directory> [<argument>...]): a build that may fail, whose status and output it
# leaves in the caller's `status` and `output`.
function(try_build directory)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${directory}" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(status "${status}" PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/build/source-tree.cmake")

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

# lines_named(<variable> <text> <directory>...): <text> with each {<file>|<words>} or
# {<file>|<words>|<occurrence>} replaced by the number of the line of <file> that holds <words>
# (line_of() below), <file> taken from the first directory that has it; so that an expected line
# names a line by what is on it, and a line added elsewhere changes nothing of it.
function(lines_named variable text)
    while(text MATCHES "{([^|{}]+)\\|([^|{}]+)(\\|([0-9]+))?}")
        set(named "${CMAKE_MATCH_0}")
        set(file "${CMAKE_MATCH_1}")
        set(words "${CMAKE_MATCH_2}")
        set(occurrence 1)
        if(CMAKE_MATCH_4)
            set(occurrence ${CMAKE_MATCH_4})
        endif()
        set(found "")
        foreach(directory IN LISTS ARGN)
            if(NOT found AND EXISTS "${directory}/${file}")
                set(found "${directory}/${file}")
            endif()
        endforeach()
        if(NOT found)
            message(FATAL_ERROR "${named}: no ${file} in ${ARGN}")
        endif()
        line_of(line "${found}" "${words}" ${occurrence})
        string(REPLACE "${named}" "${line}" text "${text}")
    endwhile()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# line_of(<variable> <file> <text> [<occurrence>]): the number of the line of <file> that holds
# <text> for the <occurrence>th time (the first by default).
function(line_of variable file text)
    set(occurrence 1)
    if(ARGC GREATER 3)
        set(occurrence ${ARGV3})
    endif()
    # Read a line at a time from the text, not as a list, which would join a line that ends in a
    # backslash to the next.
    file(READ "${file}" rest)
    set(number 1)
    set(seen 0)
    while(NOT rest STREQUAL "")
        string(FIND "${rest}" "\n" end)
        if(end EQUAL -1)
            string(LENGTH "${rest}" end)
        endif()
        string(SUBSTRING "${rest}" 0 ${end} line)
        string(FIND "${line}" "${text}" at)
        if(NOT at EQUAL -1)
            math(EXPR seen "${seen} + 1")
            if(seen EQUAL occurrence)
                set(${variable} ${number} PARENT_SCOPE)
                return()
            endif()
        endif()
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        math(EXPR number "${number} + 1")
    endwhile()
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

# skip_without_make(<generator>): a macro, so that its return() ends the script that calls it.
macro(skip_without_make generator)
    if("${generator}" STREQUAL "Unix Makefiles")
        find_program(MAKE_PROGRAM NAMES make gmake)
        if(NOT MAKE_PROGRAM)
            skip_test("make is not installed (Debian package make)")
        endif()
    endif()
endmacro()

# expect_report(<what> <expected report or "">): the build's `output` says exactly that line about
# equates.inc, or nothing about it.
function(expect_report what expected)
    string(REGEX MATCHALL "-- equates.inc: [^\r\n]*" reports "${output}")
    set(wanted "")
    if(NOT expected STREQUAL "")
        set(wanted "-- equates.inc: ${expected}")
    endif()
    if(NOT "${reports}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: the build reported\n  '${reports}'\nnot\n  '${wanted}'\n${output}")
    endif()
endfunction()

# swap_next_and_size(<gen-equates source>): TView's next and size change places in the copy's
# records.h, which moves four equates; `swap_moved` is what the write step then reports.
function(swap_next_and_size source)
    change_file("${source}/layouts/records.h" [[member<TView*>("next"),
        member<TPoint>("size"),]] [[member<TPoint>("size"),
        member<TView*>("next"),]])
    file(STRINGS "${ROOT}/tests/fixtures/equates.inc" rows)
    list(LENGTH rows equates)
    set(swap_moved "TViewSizeX 6 -> 2, TViewSizeY 8 -> 4, TViewNext 2 -> 6, TFrameSizeX 6 -> 2 (4 of ${equates} moved)"
        PARENT_SCOPE)
endfunction()

# cross_machine(<variable> <host compiler>): sets <variable> to the arguments that configure a
# framework build as docs/cross-builds.md says: TOOLCHAIN, whose compiler is
# TARGET_CXX, with <host compiler> for the build machine; or to "" after saying SKIPPED, when
# TARGET_CXX is not installed outside CI. Uses WORK.
function(cross_machine variable host_compiler)
    set(${variable} "" PARENT_SCOPE)
    find_program(target_compiler "${TARGET_CXX}")
    if(NOT target_compiler)
        skip_test("${TARGET_CXX} is not installed (Debian package g++-mingw-w64-x86-64-posix)")
    endif()
    # A program built for the target must not run here, or the test proves nothing.
    file(WRITE "${WORK}/probe.cpp" "int main() { return 0; }\n")
    run("${target_compiler}" -o "${WORK}/probe.exe" "${WORK}/probe.cpp")
    execute_process(COMMAND "${WORK}/probe.exe" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        message(FATAL_ERROR "this machine runs ${TARGET_CXX}'s programs (Wine through binfmt_misc?)")
    endif()
    cross_section(readme)
    if(NOT readme MATCHES "\n```sh\ncmake -S <[^>]*> -B <[^>]*> ([^\n]*)\n")
        message(FATAL_ERROR "docs/cross-builds.md shows no cmake -S ... -B ... command")
    endif()
    # Split into arguments before the placeholders are filled, so that a path with a space in it
    # stays one argument.
    set(command "${CMAKE_MATCH_1}")
    string(REPLACE "<target toolchain file>" "@toolchain@" command "${command}")
    string(REPLACE "<host compiler>" "@host_compiler@" command "${command}")
    if(command MATCHES "<")
        message(FATAL_ERROR "docs/cross-builds.md's cross build has a placeholder the test does not fill: ${command}")
    endif()
    separate_arguments(command UNIX_COMMAND "${command}")
    set(machine "")
    foreach(argument IN LISTS command)
        string(REPLACE "@toolchain@" "${TOOLCHAIN}" argument "${argument}")
        string(REPLACE "@host_compiler@" "${host_compiler}" argument "${argument}")
        list(APPEND machine "${argument}")
    endforeach()
    set(${variable} "${machine}" PARENT_SCOPE)
endfunction()

# machine_settings(<variable>): the arguments that configure a framework build for this machine with
# CXX, or with TOOLCHAIN as cross_machine() gives them. A macro, so that a test skipped for want of
# the target's compiler ends the script that calls it.
macro(machine_settings variable)
    set(${variable} "-DCMAKE_CXX_COMPILER=${CXX}")
    if(TOOLCHAIN)
        cross_machine(${variable} "${CXX}")
        if(NOT ${variable})
            return()
        endif()
    endif()
endmacro()

# file_states(<variable> <file>...): each file's path, bytes and time, so that a test sees a file
# written again even with the same bytes.
function(file_states variable)
    set(states "")
    foreach(file IN LISTS ARGN)
        file(SHA256 "${file}" hash)
        file(TIMESTAMP "${file}" time "%s%f")
        list(APPEND states "${file} ${hash} ${time}")
    endforeach()
    set(${variable} "${states}" PARENT_SCOPE)
endfunction()

# cross_section(<variable>): the page that says how a framework build cross-compiles.
function(cross_section variable)
    file(READ "${ROOT}/docs/cross-builds.md" page)
    set(${variable} "${page}" PARENT_SCOPE)
endfunction()

# make_old(<path>...): each set to an old time (2000-01-01), so that any rewrite shows in its
# timestamp even within the same second.
set(old_time 946684800)

function(make_old)
    foreach(path IN LISTS ARGN)
        execute_process(COMMAND touch -d @${old_time} "${path}" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "could not set the time of ${path}")
        endif()
    endforeach()
endfunction()

# expect_time(<path> old|new <what>): <path> was left alone, or was rewritten, by <what>.
function(expect_time path expected what)
    file(TIMESTAMP "${path}" time "%s" UTC)
    if(expected STREQUAL "old" AND NOT time EQUAL old_time)
        message(FATAL_ERROR "${what}: ${path} was rewritten")
    elseif(expected STREQUAL "new" AND time EQUAL old_time)
        message(FATAL_ERROR "${what}: ${path} was not rewritten")
    endif()
endfunction()
