# How the test frameworks get gen-equates, as docs/include-step.md shows each way: USE picks the
# installed package, its source tree outside the framework's with add_subdirectory(), or FetchContent.
set(USE "package" CACHE STRING "How to get gen-equates: package, subdirectory or fetchcontent")
if(USE STREQUAL "subdirectory")
    add_subdirectory(${GEN_EQUATES_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/gen-equates)
elseif(USE STREQUAL "fetchcontent")
    include(FetchContent)
    FetchContent_Declare(gen-equates SOURCE_DIR ${GEN_EQUATES_SOURCE_DIR})
    FetchContent_MakeAvailable(gen-equates)
else()
    # A program of the build machine, outside a cross build's find root.
    find_package(gen-equates 1 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
endif()
