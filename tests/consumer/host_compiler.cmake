# Configures a cross-compiling framework build that builds gen-equates from source, with and without a
# C++20 compiler for the build machine: without one, the configure must stop with the one error the
# docs/cross-builds.md shows; a compiler on PATH must be found there, also where
# the toolchain confines programs to the target's find root; and one that builds no C++20 program
# (a C driver, one too old) must stop it with one error that names it.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DMAKE_PROGRAM=<its tool>
#       -DCXX=<compiler> -DTOOLCHAIN=<toolchain file> -P host_compiler.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
cross_section(readme)
if(NOT readme MATCHES "\nWithout such a compiler[^\n]*\n\n```\n([^\n]*)\n```")
    message(FATAL_ERROR "docs/cross-builds.md shows no configure error")
endif()
set(no_compiler "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/empty" "${WORK}/compiler")
file(CREATE_LINK "${CXX}" "${WORK}/compiler/c++" SYMBOLIC)
# As a compiler too old for C++20 does: the last -std wins.
file(WRITE "${WORK}/compiler/old-c++" "#!/bin/sh\nexec '${CXX}' \"$@\" -std=c++17\n")
file(CHMOD "${WORK}/compiler/old-c++" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
find_program(c_driver NAMES gcc clang cc REQUIRED)
# Programs of the target's find root only, as some toolchains have it: the build machine's compiler
# must be found outside it all the same.
file(WRITE "${WORK}/programs_in_the_find_root.cmake"
    "include([[${TOOLCHAIN}]])\nset(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM ONLY)\n")

# Each case: its name, the PATH the configure sees, what GEN_EQUATES_HOST_CXX is set to, and what
# must come of it: the configure builds for this machine with the c++ of ${WORK}/compiler (found),
# or stops with the page's error (none), or with the error that names the compiler set (no_cxx20).
set(cases
    "no_compiler_on_path|${WORK}/empty||none"
    "a_name_not_on_path|$ENV{PATH}|no-such-c++|none"
    "the_first_on_path|${WORK}/compiler:$ENV{PATH}||found"
    "a_name_on_path|${WORK}/compiler:$ENV{PATH}|c++|found"
    "a_c_driver|$ENV{PATH}|${c_driver}|no_cxx20"
    "one_too_old|$ENV{PATH}|${WORK}/compiler/old-c++|no_cxx20")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 path)
    list(GET case 2 chosen)
    list(GET case 3 outcome)
    set(build "${WORK}/${name}")
    set(args -S "${ROOT}/tests/consumer" -B "${build}" -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
        --toolchain "${WORK}/programs_in_the_find_root.cmake" -DUSE=subdirectory "-DGEN_EQUATES_SOURCE_DIR=${ROOT}"
        -DASSEMBLE=OFF)
    if(chosen)
        list(APPEND args "-DGEN_EQUATES_HOST_CXX=${chosen}")
    endif()
    set(configure "${CMAKE_COMMAND}" -E env "PATH=${path}" "${CMAKE_COMMAND}" ${args})
    if(outcome STREQUAL "found")
        run(${configure})
        fold_white_space(flat "${output}")
        set(said "gen-equates: building it for the build machine with ${WORK}/compiler/c++,")
        string(FIND "${flat}" "${said}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${name}: the configure did not say\n  ${said}\n${output}")
        endif()
    elseif(outcome STREQUAL "none")
        stops_with_one_error("${name}" "${no_compiler}" ${configure})
    else()
        stops_with_one_error("${name}" "gen-equates: ${chosen} builds no C++20 program for the build machine; set GEN_EQUATES_HOST_CXX to one that compiles C++20" ${configure})
    endif()
endforeach()
