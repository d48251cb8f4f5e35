# gen-equates' functions for a framework build, the same installed and built from source:
# gen_equates_include() with its ASSEMBLED_BY for CMake's NASM language, and gen_equates_check_headers().
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesInclude.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesCheckHeaders.cmake")
