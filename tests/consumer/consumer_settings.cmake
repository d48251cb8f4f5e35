# A framework build's own settings must not change what it gets. Configured with -DBUILD_TESTING=ON,
# as include(CTest) leaves it, a build that adds gen-equates as a subdirectory gets none of its
# tests; a build whose pointers are not the size of this one's (a 32-bit framework build against a
# 64-bit gen-equates, or the other way) finds the installed package, whose program runs on the
# build machine whatever the framework's pointer size.
# cmake -DROOT=<source> -DBUILD=<this build> -DPOINTER_SIZE=<its CMAKE_SIZEOF_VOID_P> -DWORK=<dir>
#       -DGENERATOR=<cmake generator> -P consumer_settings.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
file(REMOVE_RECURSE "${WORK}")

set(tested "${WORK}/with_tests")
file(WRITE "${tested}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(framework LANGUAGES NONE)
include(CTest)
add_subdirectory([[${ROOT}]] gen-equates)
")
run("${CMAKE_COMMAND}" -S "${tested}" -B "${tested}/build"
    -G "${GENERATOR}" -DBUILD_TESTING=ON)
run("${CMAKE_CTEST_COMMAND}" --test-dir "${tested}/build" -N)
if(NOT output MATCHES "\nTotal Tests: 0\n")
    message(FATAL_ERROR "a subdirectory build with BUILD_TESTING=ON got gen-equates' tests:\n${output}")
endif()

if(POINTER_SIZE EQUAL 8)
    set(other_size 4)
else()
    set(other_size 8)
endif()
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
set(sized "${WORK}/pointer_size")
file(WRITE "${sized}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(framework LANGUAGES NONE)
set(CMAKE_SIZEOF_VOID_P ${other_size})  # as a compiler for ${other_size}-byte pointers sets it
find_package(gen-equates 1 REQUIRED)
")
run("${CMAKE_COMMAND}" -S "${sized}"
    -B "${sized}/build" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
