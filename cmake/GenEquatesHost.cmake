# In a cross build that includes this project, builds it again for the build machine, in <its binary
# dir>/host, and imports the programs that build exports as gen-equates::<name>, for the build to run;
# defines _gen_equates_add_checker(), which does the same for the header checker at its first use.

include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesStepComment.cmake")

# The options of this project that the build for the build machine takes over.
set(gen_equates_host_options GEN_EQUATES_STRICT GEN_EQUATES_SANITIZE GEN_EQUATES_STATIC)

find_program(GEN_EQUATES_HOST_CXX NAMES c++ g++ clang++ PATHS ENV PATH NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    DOC "The C++20 compiler of the build machine that builds gen-equates in a cross build")
# A name given instead of a path is looked for on PATH.
find_program(gen_equates_host_cxx NAMES "${GEN_EQUATES_HOST_CXX}" NO_CACHE NO_CMAKE_FIND_ROOT_PATH)
if(NOT gen_equates_host_cxx)
    message(FATAL_ERROR "gen-equates: no C++ compiler for the build machine; "
        "set GEN_EQUATES_HOST_CXX to one that compiles C++20")
endif()

set(host "${PROJECT_BINARY_DIR}/host")
set(settings -DCMAKE_CXX_COMPILER=${gen_equates_host_cxx} -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(multi_config)
    list(APPEND settings -DCMAKE_CONFIGURATION_TYPES=Release)
endif()
if(CMAKE_MAKE_PROGRAM)
    list(APPEND settings -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM})
endif()
foreach(option IN LISTS gen_equates_host_options)
    list(APPEND settings -D${option}=${${option}})
endforeach()
# The toolchain and flags in the environment are the target's. A fresh cache each time: CMake drops
# the other settings of a build whose compiler changed; what is built stays built.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE --unset=CXXFLAGS --unset=LDFLAGS
        ${CMAKE_COMMAND} --fresh -S ${PROJECT_SOURCE_DIR} -B ${host} -G ${CMAKE_GENERATOR} ${settings}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gen-equates: configuring its build for the build machine in ${host} with "
        "${gen_equates_host_cxx} failed:\n${output}")
endif()
message(STATUS "gen-equates: building it for the build machine with ${gen_equates_host_cxx}, in ${host}")

include(${host}/gen-equates-host-programs.cmake)
get_property(programs DIRECTORY PROPERTY IMPORTED_TARGETS)
set(targets "")
set(files "")
foreach(program IN LISTS programs)
    set_property(TARGET ${program} PROPERTY IMPORTED_GLOBAL TRUE)
    string(REPLACE "gen-equates::" "" name ${program})
    get_target_property(file ${program} IMPORTED_LOCATION_RELEASE)
    list(APPEND targets ${name})
    list(APPEND files ${file})
endforeach()

_gen_equates_step_comment(comment "Updating gen-equates for the build machine")
# Runs the host build on every build: it knows its own sources. The programs are its byproducts, so
# that what runs them runs again when they change, and their imported targets depend on it, so that
# what runs them waits for it.
add_custom_target(gen-equates-host
    COMMAND ${CMAKE_COMMAND} -DHOST=${host} "-DTARGETS=${targets}" "-DPROGRAMS=${files}"
        -P ${CMAKE_CURRENT_LIST_DIR}/build_host.cmake
    BYPRODUCTS ${files}
    COMMENT "${comment}"
    VERBATIM)
foreach(program IN LISTS programs)
    add_dependencies(${program} gen-equates-host)
endforeach()

# The first gen_equates_check_headers() call: the build for the build machine builds the checker
# too, which it then runs. A build that never calls it searches for no libclang.
function(_gen_equates_add_checker)
    get_target_property(source gen-equates-host SOURCE_DIR)
    get_target_property(binary gen-equates-host BINARY_DIR)
    set(host "${binary}/host")
    # Its cache keeps the compiler and settings of the configure above.
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${host} -DGEN_EQUATES_HEADER_CHECK=ON
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        if(NOT output MATCHES "CMake Error at [^\n]*:\n((  [^\n]*\n)+)")
            message(FATAL_ERROR "gen-equates: configuring its build for the build machine in ${host} "
                "with the header check failed:\n${output}")
        endif()
        # Its error alone, such as the missing libclang, as a native build says it.
        string(STRIP "${CMAKE_MATCH_1}" error)
        string(REGEX REPLACE "\n +" " " error "${error}")
        message(FATAL_ERROR "${error}")
    endif()
    include(${host}/gen-equates-host-checker.cmake)
    set_property(TARGET gen-equates::gen-equates-check-headers PROPERTY IMPORTED_GLOBAL TRUE)
    get_target_property(file gen-equates::gen-equates-check-headers IMPORTED_LOCATION_RELEASE)
    _gen_equates_step_comment(comment "Updating gen-equates' header check for the build machine")
    # After gen-equates-host, so that two builds never run in ${host} at once; the checker is its
    # byproduct, so that the check runs again when it changes.
    add_custom_target(gen-equates-host-checker
        COMMAND ${CMAKE_COMMAND} -DHOST=${host} -DTARGETS=gen-equates-check-headers -DPROGRAMS=${file}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_host.cmake
        BYPRODUCTS ${file}
        COMMENT "${comment}"
        VERBATIM)
    add_dependencies(gen-equates-host-checker gen-equates-host)
    add_dependencies(gen-equates::gen-equates-check-headers gen-equates-host-checker)
endfunction()
