# The framework build of build_framework.cmake with LLVM's CMake package switched off, so that the
# checker cannot take libclang from Clang's: its own search must find libclang.
# cmake -DMODE=subdirectory|fetchcontent -DROOT=<source> -DBUILD=<this build> -DWORK=<dir>
#       -DGENERATOR=<cmake generator> -DCXX=<compiler> -P libclang_search.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/helpers.cmake")
skip_without_make("${GENERATOR}")  # here, where its return() ends the test
set(configure_options -DCMAKE_DISABLE_FIND_PACKAGE_LLVM=ON)
include("${CMAKE_CURRENT_LIST_DIR}/build_framework.cmake")

file(STRINGS "${build}/CMakeCache.txt" searched REGEX "^GEN_EQUATES_LIBCLANG_LIBRARY:")
list(FILTER searched EXCLUDE REGEX "NOTFOUND$")
if(NOT searched)
    message(FATAL_ERROR "with LLVM's CMake package switched off, the checker's search found no libclang")
endif()
