# gen-equates' functions for a framework build, the same installed and built from source: writing
# the include file, with CMake's NASM language or without, and checking the framework's headers.
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesInclude.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesNasm.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesCheckHeaders.cmake")
