# Runs the header checker with the arguments that gen_equates_check_headers() wrote when the build
# was generated, one to a line, and fails the step, saying so, where the check fails.
# cmake -DCHECKER=<gen-equates-check-headers> -DARGUMENTS=<file> -DNAME=<check's target>
#       [-DFIX="<build> --target <check>-fix"] -P check_headers.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set

include("${CMAKE_CURRENT_LIST_DIR}/check_arguments.cmake")

check_arguments(arguments "${ARGUMENTS}")
execute_process(COMMAND "${CHECKER}" ${arguments} RESULT_VARIABLE status)
# The leading space keeps CMake from wrapping the line. The checker's status says whether the fix
# mends every difference it printed (1) or not (3).
set(failed " ${NAME}: the check failed, so gen-equates writes no include file until it passes")
if(status STREQUAL "1" AND FIX)
    message(FATAL_ERROR "${failed}\n run cmake --build ${FIX} to write the declarations from the headers")
elseif(status STREQUAL "1" OR status STREQUAL "3")
    message(FATAL_ERROR "${failed}")
elseif(NOT status STREQUAL "0")
    message(FATAL_ERROR " ${NAME}: ${CHECKER} failed (${status}), so gen-equates writes no include file until it passes")
endif()
