# The program itself, run as a build runs it (POSIX processes, redirections and limits).
if(UNIX)
    add_executable(run_tests ${CMAKE_CURRENT_LIST_DIR}/run_test.cpp)
    target_link_libraries(run_tests PRIVATE equates_build_settings GTest::gtest_main)
    target_compile_definitions(run_tests PRIVATE GEN_EQUATES="$<TARGET_FILE:gen-equates>" GOLDEN_FILE="${golden}")
    add_dependencies(run_tests gen-equates)
    gtest_discover_tests(run_tests TEST_PREFIX program.)
endif()
