# The tests from a build directory inside the source tree: in a copy of the project configured with
# `-B tests/build`, the README's steps pass and their own copy holds no build tree; an in-source
# build is refused at configure with one line.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -P build_inside_source.cmake
include("${CMAKE_CURRENT_LIST_DIR}/copy_project.cmake")
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
copy_project("${ROOT}" "${source}")

set(build "${source}/tests/build")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}"
        "-DCMAKE_CXX_COMPILER=${CXX}" -DBUILD_TESTING=ON
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring with -B tests/build failed:\n${output}")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --no-tests=error --output-on-failure
        -R "^readme\\.add_and_remove_a_row$"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readme.add_and_remove_a_row from -B tests/build failed:\n${output}")
endif()
file(GLOB_RECURSE copied_trees "${build}/tests/readme/gen-equates/*/CMakeCache.txt")
if(copied_trees)
    message(FATAL_ERROR "the README's steps copied a build tree: ${copied_trees}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${source}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCH "CMake Error at CMakeLists.txt:[0-9]+ \\(message\\):\n((  [^\n]*\n)*)" _ "${output}")
if(status EQUAL 0 OR NOT "${CMAKE_MATCH_1}" STREQUAL "  gen-equates builds only in a directory of its own: cmake -B build\n")
    message(FATAL_ERROR "an in-source build was not refused with one line:\n${output}")
endif()
