# NASM reading the include file, and the example assembled with it: the include file as assembler
# code reads it, and as a framework build writes and includes it.
add_test(NAME assembler.roundtrip
    COMMAND ${CMAKE_COMMAND} -DINCLUDE_DIR=${PROJECT_BINARY_DIR}
        -DGOLDEN=${golden} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/assembler/roundtrip
        -P ${CMAKE_CURRENT_LIST_DIR}/roundtrip.cmake)
add_test(NAME assembler.example
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/examples/views.asm
        -DINCLUDE_DIR=${PROJECT_BINARY_DIR} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/assembler/views.bin
        -P ${CMAKE_CURRENT_LIST_DIR}/assemble.cmake)
set_tests_properties(assembler.roundtrip assembler.example PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
