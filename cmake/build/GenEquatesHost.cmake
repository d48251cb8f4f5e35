# In a cross build that includes this project, builds it again for the build machine, in <its binary
# dir>/host, and imports the programs that build exports as gen-equates::<name>, for the build to run;
# defines _gen_equates_add_checker(), which does the same for the header checker at its first use.

include("${CMAKE_CURRENT_LIST_DIR}/../package/GenEquatesHostBuild.cmake")

# The options of this project that the build for the build machine takes over.
set(gen_equates_host_options GEN_EQUATES_STRICT GEN_EQUATES_SANITIZE GEN_EQUATES_STATIC)
_gen_equates_host_compiler(gen_equates_host_cxx)
set(settings "")
foreach(option IN LISTS gen_equates_host_options)
    list(APPEND settings -D${option}=${${option}})
endforeach()
_gen_equates_host_configure("${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/host" "${gen_equates_host_cxx}" ${settings})

# What that build reads: the parts of this tree that a build of it reads.
set_property(GLOBAL PROPERTY gen_equates_host_tree "${PROJECT_SOURCE_DIR}")

include(${PROJECT_BINARY_DIR}/host/gen-equates-host-programs.cmake)
get_property(programs DIRECTORY PROPERTY IMPORTED_TARGETS)
_gen_equates_host_step(gen-equates-host "Updating gen-equates for the build machine" "" ${programs})

# The first gen_equates_check_headers() call: the build for the build machine builds the checker
# too, which it then runs. A build that never calls it searches for no libclang.
function(_gen_equates_add_checker)
    get_property(host GLOBAL PROPERTY gen_equates_host)
    _gen_equates_host_reconfigure("the header check" -DGEN_EQUATES_HEADER_CHECK=ON)
    include(${host}/gen-equates-host-checker.cmake)
    file(READ "${host}/gen-equates-host-table.txt" preprocessed)
    set_property(TARGET gen-equates::gen-equates-check-headers PROPERTY GEN_EQUATES_HOST_TABLE "${preprocessed}")
    # After gen-equates-host, so that the checker is built after gen-equates.
    _gen_equates_host_step(gen-equates-host-checker "Updating gen-equates' header check for the build machine" ""
        gen-equates::gen-equates-check-headers)
    add_dependencies(gen-equates-host-checker gen-equates-host)
endfunction()
