# The unit tests: the layout rules, the lookups and the nearest names; the line writer; and, where
# the header check is built, its comparison on headers made by hand and the fix's writer on
# records.h's text, a row a case.
add_executable(unit_tests ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp ${CMAKE_CURRENT_LIST_DIR}/generate_test.cpp)
target_link_libraries(unit_tests PRIVATE equate_generator GTest::gtest_main)
target_compile_definitions(unit_tests PRIVATE RECORDS_SOURCE="${layouts}/records.h"
    FLAG_LIST_SOURCE="${layouts}/flag_list.h")
gtest_discover_tests(unit_tests TEST_PREFIX unit.)
if(GEN_EQUATES_HEADER_CHECK)
    add_executable(comparison_tests ${CMAKE_CURRENT_LIST_DIR}/compare_test.cpp)
    target_link_libraries(comparison_tests PRIVATE equate_header_comparison GTest::gtest_main)
    target_compile_definitions(comparison_tests PRIVATE LAYOUTS_DIR="${layouts}")
    gtest_discover_tests(comparison_tests TEST_PREFIX unit.)
    add_executable(fix_tests ${CMAKE_CURRENT_LIST_DIR}/fix_test.cpp)
    target_link_libraries(fix_tests PRIVATE equate_header_comparison equate_declaration_writer GTest::gtest_main)
    target_compile_definitions(fix_tests PRIVATE LAYOUTS_DIR="${layouts}")
    gtest_discover_tests(fix_tests TEST_PREFIX unit.)
endif()
