# The installed gen-equates: the imported program gen-equates::gen-equates and gen_equates_include().
include("${CMAKE_CURRENT_LIST_DIR}/gen-equates-targets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquates.cmake")
