# Configures a cross-compiling framework build that builds gen-equates from source, with and without a
# C++ compiler for the build machine: without one, the configure must stop with the one error the
# README's "Cross-compiling the framework" shows; a compiler on PATH must be found there.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DMAKE_PROGRAM=<its tool>
#       -DCXX=<compiler> -DTOOLCHAIN=<toolchain file> -P host_compiler.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${CMAKE_CURRENT_LIST_DIR}/cross_machine.cmake")
include("${ROOT}/tests/cmake_output.cmake")
cross_section(readme)
if(NOT readme MATCHES "\nWithout such a compiler[^\n]*\n\n```\n([^\n]*)\n```")
    message(FATAL_ERROR "the README's \"Cross-compiling the framework\" shows no configure error")
endif()
set(error "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/empty" "${WORK}/compiler")
file(CREATE_LINK "${CXX}" "${WORK}/compiler/c++" SYMBOLIC)

# Each case: its name, the PATH the configure sees, and what GEN_EQUATES_HOST_CXX is set to.
set(cases
    "no_compiler_on_path|${WORK}/empty|"
    "a_name_not_on_path|$ENV{PATH}|no-such-c++"
    "the_first_on_path|${WORK}/compiler:$ENV{PATH}|")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 name)
    list(GET case 1 path)
    list(GET case 2 chosen)
    set(build "${WORK}/${name}")
    set(args -S "${ROOT}/tests/consumer" -B "${build}" -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
        --toolchain "${TOOLCHAIN}" -DUSE=subdirectory "-DGEN_EQUATES_SOURCE_DIR=${ROOT}" -DASSEMBLE=OFF)
    if(chosen)
        list(APPEND args "-DGEN_EQUATES_HOST_CXX=${chosen}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${path}" "${CMAKE_COMMAND}" ${args}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(name STREQUAL "the_first_on_path")
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${name}: the configure failed:\n${output}")
        endif()
        file(STRINGS "${build}/CMakeCache.txt" found REGEX "^GEN_EQUATES_HOST_CXX:")
        if(NOT found STREQUAL "GEN_EQUATES_HOST_CXX:FILEPATH=${WORK}/compiler/c++")
            message(FATAL_ERROR "${name}: the cache has '${found}', not the c++ first on PATH")
        endif()
        continue()
    endif()
    string(REGEX MATCHALL "CMake Error" errors "${output}")
    list(LENGTH errors errors)
    fold_white_space(flat "${output}")
    string(FIND "${flat}" "${error}" at)
    if(status EQUAL 0 OR NOT errors EQUAL 1 OR at EQUAL -1)
        message(FATAL_ERROR "${name}: the configure did not stop with the one error\n  ${error}\n${output}")
    endif()
endforeach()
