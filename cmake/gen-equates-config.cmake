# The installed gen-equates: the imported gen-equates::gen-equates (and, installed with the header
# check, gen-equates::gen-equates-check-headers), and the functions of GenEquates.cmake.
include("${CMAKE_CURRENT_LIST_DIR}/gen-equates-targets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquates.cmake")
