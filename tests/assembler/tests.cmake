# NASM reading the include file, and the example assembled with it.
# The include file as assembler code reads it, and as a framework build writes and includes it.
add_test(NAME nasm.roundtrip
    COMMAND ${CMAKE_COMMAND} -DINCLUDE_DIR=${PROJECT_BINARY_DIR}
        -DGOLDEN=${CMAKE_CURRENT_SOURCE_DIR}/golden/equates.inc -DWORK=${CMAKE_CURRENT_BINARY_DIR}/roundtrip
        -P ${CMAKE_CURRENT_SOURCE_DIR}/assembler/roundtrip.cmake)
add_test(NAME nasm.example
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/examples/views.asm
        -DINCLUDE_DIR=${PROJECT_BINARY_DIR} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/views.bin
        -P ${CMAKE_CURRENT_SOURCE_DIR}/assembler/assemble.cmake)
set_tests_properties(nasm.roundtrip nasm.example PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
