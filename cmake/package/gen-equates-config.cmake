# The installed gen-equates: the imported gen-equates::gen-equates (and, installed with the header
# check, gen-equates::gen-equates-check-headers and the checker's libraries), the functions of
# GenEquates.cmake, and the sources with which they build it with a framework's own declarations.
include("${CMAKE_CURRENT_LIST_DIR}/gen-equates-targets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/gen-equates-sources.cmake")
set_property(GLOBAL PROPERTY gen_equates_installed_root "${gen_equates_sources}")
unset(gen_equates_sources)
include("${CMAKE_CURRENT_LIST_DIR}/GenEquates.cmake")
