# Runs PROGRAM (through EMULATOR, if given) and compares its standard output byte for byte with GOLDEN.
execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}"
    OUTPUT_FILE "${OUTPUT}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}" "${GOLDEN}" RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${OUTPUT} differs from ${GOLDEN}")
endif()
