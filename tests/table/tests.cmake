# The table's row checks: on the sample table, and in a framework's build of gen-equates.
# The checks that stop the build at a mistaken row of the table, on a sample table, and in a
# framework's build of gen-equates.
add_test(NAME table.row_checks
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DCXX=${CMAKE_CXX_COMPILER}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/table/row_checks.cmake)
add_test(NAME build_error.mistaken_table
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/mistaken_table
        -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_SOURCE_DIR}/table/stops_the_build.cmake)
