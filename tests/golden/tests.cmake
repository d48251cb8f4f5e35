# The golden file's line ends, also on small files of line_ends_cases.cmake's own, and in a build for
# another platform, which has already run the program through its emulator to write its
# equates.inc, that file against the golden one.
add_test(NAME golden.line_ends
    COMMAND ${CMAKE_COMMAND} -DGOLDEN=${golden} -P ${CMAKE_CURRENT_LIST_DIR}/line_ends.cmake)
add_test(NAME golden.line_ends_named
    COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_CURRENT_LIST_DIR}/line_ends.cmake
        -DWORK=${CMAKE_CURRENT_BINARY_DIR}/golden/line_ends -P ${CMAKE_CURRENT_LIST_DIR}/line_ends_cases.cmake)
if(CMAKE_CROSSCOMPILING)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        message(FATAL_ERROR "cross-compiled tests need an emulator (for Windows: Debian's wine64)")
    endif()
    add_test(NAME golden.output COMMAND ${CMAKE_COMMAND} -E compare_files ${PROJECT_BINARY_DIR}/equates.inc ${golden})
endif()
