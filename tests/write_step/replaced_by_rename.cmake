# The write step, traced: the include file is only ever put in place by a rename onto it, so that a
# reader finds the old file or the new one, never none or a part; it is never deleted, created or
# written, and a run that finds nothing changed only reads it. The same of the step that puts a cross
# build's programs for the build machine in place, run on a build of one stand-in program: a build
# running the old program finds it whole, and never makes a rewrite fail with "Text file busy"; its
# dependency file escapes what Make and Ninja would split a path at.
# Needs strace (Debian package strace).
# cmake -DROOT=<source> -DPROGRAM=<gen-equates> -DGOLDEN=<golden file> -DWORK=<dir> -DGENERATOR=<cmake generator>
#       -P replaced_by_rename.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
include("${ROOT}/cmake/package/steps/host_build.cmake")  # depfile_path()
find_program(STRACE strace)
if(STRACE)
    execute_process(COMMAND "${STRACE}" -o /dev/null true RESULT_VARIABLE traced OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT STRACE OR NOT traced EQUAL 0)
    set(why "strace is not installed (Debian package strace)")
    if(STRACE)
        set(why "strace cannot trace a process here")
    endif()
    skip_test("${why}")
endif()

file(REMOVE_RECURSE "${WORK}")
set(ENV{ASAN_OPTIONS} "detect_leaks=0")  # a sanitized gen-equates: LeakSanitizer cannot run traced
set(include "${WORK}/include/equates.inc")

# traced(<what> <file> <renames> <command>...): runs <command> under strace, and fails unless each
# call that names <file> reads it, looks at it, or renames another file onto it, and the renames
# number <renames>.
function(traced what file renames)
    file(REMOVE_RECURSE "${WORK}/trace")
    file(MAKE_DIRECTORY "${WORK}/trace")
    execute_process(COMMAND "${STRACE}" -f -ff -qq -e trace=%file -o "${WORK}/trace/call" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: the step failed (${status}):\n${output}")
    endif()
    file(GLOB logs "${WORK}/trace/call.*")
    set(onto 0)
    set(faults "")
    foreach(log IN LISTS logs)
        file(STRINGS "${log}" calls)
        foreach(call IN LISTS calls)
            string(FIND "${call}" "\"${file}\"" at)
            if(at EQUAL -1)
                continue()
            endif()
            string(REGEX MATCHALL "\"[^\"]*\"" paths "${call}")
            if(call MATCHES "^(rename|renameat|renameat2)\\(")
                list(LENGTH paths count)
                list(GET paths 0 from)
                if(count EQUAL 2 AND NOT from STREQUAL "\"${file}\"")
                    math(EXPR onto "${onto} + 1")
                    continue()
                endif()
            elseif(call MATCHES "^(open|openat)\\(")
                if(NOT call MATCHES "O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")
                    continue()
                endif()
            elseif(call MATCHES "^(stat|lstat|stat64|lstat64|newfstatat|fstatat64|statx|access|faccessat|faccessat2|readlink|readlinkat)\\(")
                continue()
            endif()
            string(APPEND faults "\n  ${call}")
        endforeach()
    endforeach()
    if(NOT logs)
        message(FATAL_ERROR "${what}: strace wrote no trace")
    endif()
    if(faults)
        message(FATAL_ERROR "${what}: the step did more to ${file} than read it or rename onto it:${faults}")
    endif()
    if(NOT onto EQUAL renames)
        message(FATAL_ERROR "${what}: ${onto} renames onto ${file}, not ${renames}")
    endif()
endfunction()

# traced_write(<what> <renames>): the write step, traced, must rename onto the include file
# <renames> times.
function(traced_write what renames)
    traced("${what}" "${include}" ${renames} "${CMAKE_COMMAND}" "-DPROGRAM=${PROGRAM}" "-DOUTPUT=${include}"
        "-DLOCK=${WORK}/build/equates.lock" -P "${ROOT}/cmake/package/steps/write_equates.cmake")
endfunction()

traced_write("a first write" 1)
traced_write("a run with the same bytes" 0)
file(STRINGS "${GOLDEN}" rows)
list(TRANSFORM rows REPLACE "^(TViewOwner +equ [0-9]+)$" "\\10")  # another value
list(JOIN rows "\r\n" previous)
file(WRITE "${include}" "${previous}\r\n")
traced_write("a file replaced" 1)
file(READ "${include}" written HEX)
file(READ "${GOLDEN}" golden HEX)
if(NOT written STREQUAL golden)
    message(FATAL_ERROR "the replaced include file is not the golden one")
endif()

# The build for the build machine, in miniature: one program, copied from program.in, which the step
# puts in bin/ as it puts gen-equates' programs there.
set(host_source "${WORK}/host_source")
set(host "${WORK}/host")
set(program "${WORK}/bin/program")
file(WRITE "${host_source}/CMakeLists.txt" [[
cmake_minimum_required(VERSION 3.25)
project(host LANGUAGES NONE)
add_custom_command(OUTPUT program
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/program.in program
    DEPENDS program.in)
add_custom_target(stand_in ALL DEPENDS program)
]])
file(WRITE "${host_source}/program.in" "the first program\n")
run("${CMAKE_COMMAND}" -S "${host_source}" -B "${host}" -G "${GENERATOR}")
# traced_host_step(<what> <renames>): the build, then the step that puts its program in place,
# traced, which must rename onto the program <renames> times.
function(traced_host_step what renames)
    run("${CMAKE_COMMAND}" "-DHOST=${host}" "-DSOURCE=${host_source}" -DTARGETS=stand_in "-DBUILT=${host}/program"
        "-DSTAMP=${host}/step.stamp" -P "${ROOT}/cmake/package/steps/build_host.cmake")
    traced("${what}" "${program}" ${renames} "${CMAKE_COMMAND}" "-DHOST=${host}" "-DBUILT=${host}/program"
        "-DPROGRAMS=${program}" "-DSTAMP=${host}/step.placed" -P "${ROOT}/cmake/package/steps/place_host_programs.cmake")
endfunction()
traced_host_step("the program put in place" 1)
# Its dependency file names the sources as Make and Ninja read them, from a tree whose name has a
# space, a # and a $.
set(marked_source "${WORK}/gen equates #1 $x")
file(WRITE "${marked_source}/CMakeLists.txt" "")
run("${CMAKE_COMMAND}" "-DHOST=${host}" "-DSOURCE=${marked_source}" -DTARGETS=stand_in "-DBUILT=${host}/program"
    "-DPROGRAMS=${program}" "-DSTAMP=${host}/marked.stamp" -P "${ROOT}/cmake/package/steps/build_host.cmake")
file(READ "${host}/marked.stamp.d" depfile)
depfile_path(escaped "${marked_source}/CMakeLists.txt")
string(FIND "${depfile}" "  ${escaped}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the step's dependency file does not name ${marked_source}/CMakeLists.txt as Make reads it:\n${depfile}")
endif()
traced_host_step("the program built again the same" 0)
file(WRITE "${host_source}/program.in" "the second program\n")
traced_host_step("the program changed" 1)
file(READ "${program}" replaced)
if(NOT replaced STREQUAL "the second program\n")
    message(FATAL_ERROR "the program changed: ${program} is not the new one")
endif()
