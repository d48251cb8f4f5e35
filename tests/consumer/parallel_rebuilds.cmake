# The framework build of build_consumer.cmake with the installed package, then parallel builds, each
# after the installed program is made newer than the include file: each must pass and leave the file
# whole, and a build with nothing to do must then write nothing and say nothing about it.
# cmake -DMODE=package -DROOT=<source> -DBUILD=<this build> -DWORK=<dir> -DGENERATOR=<cmake generator>
#       -DCXX=<compiler> -DGOLDEN=<golden file> -P parallel_rebuilds.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
skip_without_make("${GENERATOR}")  # here, where its return() ends the test
include("${CMAKE_CURRENT_LIST_DIR}/build_consumer.cmake")

set(rebuilds 20)
file(READ "${include}" before HEX)
# Each build finds the include file older than the program: the copies of its rule that a
# Makefiles build used to put in each target that lists it ran at once and broke each other.
foreach(round RANGE 1 ${rebuilds})
    run(touch "${WORK}/prefix/bin/gen-equates")
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${consumer}" --parallel 8
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "parallel build ${round} of ${rebuilds} failed:\n${output}")
    endif()
    file(READ "${include}" written HEX)
    if(NOT written STREQUAL before)
        message(FATAL_ERROR "parallel build ${round} of ${rebuilds} left ${include} other than it was:\n${output}")
    endif()
endforeach()
build("a build with nothing to do" "")
if(output MATCHES "equates.inc")
    message(FATAL_ERROR "a build with nothing to do said something of the include file:\n${output}")
endif()
run("${CMAKE_COMMAND}" --build "${consumer}" --parallel 8 -- VERBOSE=1)
string(REGEX MATCHALL "write_equates.cmake" runs "${output}")
list(LENGTH runs runs)
if(runs GREATER 1)
    message(FATAL_ERROR "a build with nothing to do ran the write step ${runs} times:\n${output}")
endif()
