# Runs the header checker with the arguments that gen_equates_check_headers() wrote when the build
# was generated, one to a line, and fails the step, saying so, where the check fails.
# cmake -DCHECKER=<gen-equates-check-headers> -DARGUMENTS=<file> -DNAME=<check's target> -P check_headers.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set

file(READ "${ARGUMENTS}" text)
string(REPLACE "\n" ";" lines "${text}")
set(arguments "")
foreach(line IN LISTS lines)
    # An empty list of the target's settings, or an empty item of one, leaves a bare -I or -D.
    if(NOT line MATCHES "^(-I|-D)?$")
        list(APPEND arguments "${line}")
    endif()
endforeach()
execute_process(COMMAND "${CHECKER}" ${arguments} RESULT_VARIABLE status)
# The leading space keeps CMake from wrapping the line.
if(status STREQUAL "1")
    message(FATAL_ERROR " ${NAME}: the check failed, so gen-equates writes no include file until it passes")
elseif(NOT status STREQUAL "0")
    message(FATAL_ERROR " ${NAME}: ${CHECKER} failed (${status}), so gen-equates writes no include file until it passes")
endif()
