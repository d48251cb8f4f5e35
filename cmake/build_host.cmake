# Builds gen-equates' programs for the build machine in a cross build, and shows what that build
# printed only if it failed or rebuilt one of them, so that a build with nothing to do says nothing.
# cmake -DHOST=<its build> -DTARGETS=<targets> -DPROGRAMS=<their files> -P build_host.cmake
cmake_minimum_required(VERSION 3.25)

function(times variable)
    set(times "")
    foreach(program IN LISTS PROGRAMS)
        file(TIMESTAMP "${program}" time "%s.%f")
        list(APPEND times "${time}")
    endforeach()
    set(${variable} "${times}" PARENT_SCOPE)
endfunction()

times(before)
# A make that runs this step passes on a job server this step cannot reach, and its level, which
# would have the inner make name each directory it enters.
unset(ENV{MAKEFLAGS})
unset(ENV{MAKELEVEL})
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${HOST}" --config Release --target ${TARGETS}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${output}gen-equates: its build for the build machine in ${HOST} failed")
endif()
times(after)
if(NOT before STREQUAL after)
    string(STRIP "${output}" output)
    message("${output}")
endif()
