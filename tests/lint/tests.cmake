# clang-format, clang-tidy and cppcheck over the project's C++, as tests, so that one test command
# checks everything.
if(GEN_EQUATES_LINT)
    find_program(CLANG_FORMAT clang-format REQUIRED)
    find_program(CLANG_TIDY clang-tidy REQUIRED)
    find_program(CPPCHECK cppcheck REQUIRED)

    file(GLOB code CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/generator/*.cpp ${PROJECT_SOURCE_DIR}/generator/*.h
        ${layouts}/*.h ${PROJECT_SOURCE_DIR}/tests/unit/*.cpp ${PROJECT_SOURCE_DIR}/tests/program/*.cpp
        ${PROJECT_SOURCE_DIR}/tests/fixtures/mistakes.cpp ${PROJECT_SOURCE_DIR}/tests/synthetic/*.cpp
        ${PROJECT_SOURCE_DIR}/checker/*.cpp ${PROJECT_SOURCE_DIR}/checker/*.h)
    add_test(NAME lint.clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${code})
    add_test(NAME lint.cppcheck
        COMMAND ${CPPCHECK} --enable=warning,style,performance,portability --std=c++20 --language=c++
            --library=googletest --inline-suppr --suppress=missingIncludeSystem --error-exitcode=1 --quiet
            -i ${PROJECT_BINARY_DIR}  # a build directory may be inside tests/, with copies of the project
            -I ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/generator ${layouts}
            ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/checker)
    file(GLOB compiled CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/generator/*.cpp ${PROJECT_SOURCE_DIR}/tests/unit/*.cpp
        ${PROJECT_SOURCE_DIR}/tests/program/*.cpp ${PROJECT_SOURCE_DIR}/tests/synthetic/*.cpp)
    if(GEN_EQUATES_HEADER_CHECK)
        file(GLOB checker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/checker/*.cpp)
        list(APPEND compiled ${checker_sources})
    endif()
    foreach(source IN LISTS compiled)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE name)
        add_test(NAME lint.clang_tidy.${name} COMMAND ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet ${source})
    endforeach()
endif()
