# One change to the test framework's headers and the line the header check must print for it, or
# nothing for the headers unchanged: copies them to WORK, replaces FROM by TO in IN, runs the
# checker there as gen_equates_check_headers() runs it, and compares all that it prints. Only a
# check that passes leaves its stamp, so that a build runs a failed one again.
# cmake -DCHECKER=<program> -DHEADERS=<tests/headers> -DWORK=<dir> [-DIN=<file> -DFROM=<text> -DTO=<text>]
#       [-DSAYS=<line>] -P check_case.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${HEADERS}/" DESTINATION "${WORK}" PATTERN "*.cmake" EXCLUDE)
if(IN)
    file(READ "${WORK}/${IN}" text)
    string(FIND "${text}" "${FROM}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "'${FROM}' is not in ${IN}: the change no longer applies")
    endif()
    string(REPLACE "${FROM}" "${TO}" text "${text}")
    file(WRITE "${WORK}/${IN}" "${text}")
endif()

# As tests/header_consumer/ hands them to gen_equates_check_headers().
execute_process(COMMAND "${CHECKER}" --stamp "${WORK}/checked" "-I${WORK}/streams" -Dfar= -Dhuge=
        views.h editors.h textview.h drivers.h
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(SAYS)
    set(expected "${SAYS}\n")
    set(expected_status 1)
else()
    set(expected "")
    set(expected_status 0)
endif()
if(NOT output STREQUAL expected OR NOT status EQUAL expected_status)
    message(FATAL_ERROR "the check exited with ${status} and printed\n${output}instead of exiting with "
        "${expected_status} and printing\n${expected}")
endif()
if(EXISTS "${WORK}/checked" AND expected_status EQUAL 1)
    message(FATAL_ERROR "the check failed, but left its stamp: a build would not run it again")
elseif(NOT EXISTS "${WORK}/checked" AND expected_status EQUAL 0)
    message(FATAL_ERROR "the check passed, but left no stamp")
endif()
