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
# A compiler that builds no C++20 program (a C driver, which links no C++ library; one too old)
# would configure, and fail only in the build. The flags in the environment are the target's.
set(probe "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/gen_equates_host_cxx")
file(WRITE "${probe}.cpp" "#include <cstdint>
template <typename T> concept Narrow = sizeof(T) <= 2;
consteval std::uint16_t twice(Narrow auto n) { return static_cast<std::uint16_t>(2 * n); }
int main() { auto* n = new std::uint16_t(twice(std::uint16_t{21})); int status = *n - 42; delete n; return status; }
")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CXXFLAGS --unset=LDFLAGS
        ${gen_equates_host_cxx} -std=c++20 -o ${probe} ${probe}.cpp
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gen-equates: ${gen_equates_host_cxx} builds no C++20 program for the build machine; "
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

# _gen_equates_host_step(<step> <comment> <program>...): the step <step> that brings the host build's
# <program>s (imported targets) up to date, run only when what that build reads has changed: its
# sources, the compiler, its configuration. The build runs each program as host/bin/<file>, which a
# second command replaces only by a rename, so that a build of the same tree that runs it meanwhile
# runs the old program or the new one. The programs are that command's byproducts, so that what runs
# them runs again only when they change, and their imported targets depend on it, so that what runs
# them waits for it. They are not the first command's: where a byproduct is left as it was, Ninja
# logs for all of a command's outputs the newest time among its inputs and its dependency file, which
# CMake rewrites after the command, so that a source saved at once after the build would look no
# newer than the stamp, and be missed by every build after it; the first command's one output, its
# stamp, takes the time at which the build began reading the sources.
function(_gen_equates_host_step step comment)
    get_property(source GLOBAL PROPERTY gen_equates_host_source)
    get_property(host GLOBAL PROPERTY gen_equates_host)
    get_property(compiler GLOBAL PROPERTY gen_equates_host_cxx)
    set(targets "")
    set(built "")
    set(published "")
    foreach(program IN LISTS ARGN)
        set_property(TARGET ${program} PROPERTY IMPORTED_GLOBAL TRUE)
        string(REPLACE "gen-equates::" "" name ${program})
        get_target_property(file ${program} IMPORTED_LOCATION_RELEASE)
        cmake_path(GET file FILENAME file_name)
        list(APPEND targets ${name})
        list(APPEND built "${file}")
        list(APPEND published "${host}/bin/${file_name}")
        set_property(TARGET ${program} PROPERTY IMPORTED_LOCATION_RELEASE "${host}/bin/${file_name}")
        set_property(TARGET ${program} PROPERTY GEN_EQUATES_BUILT "${file}")
    endforeach()
    set(stamp "${host}/CMakeFiles/${step}.stamp")
    set(placed "${host}/CMakeFiles/${step}.placed")
    _gen_equates_step_comment(comment "${comment}")
    _gen_equates_step_comment(placing "Putting ${targets} in place for the build machine")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DHOST=${host} -DSOURCE=${source} "-DTARGETS=${targets}" "-DBUILT=${built}"
            -DSTAMP=${stamp} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_host.cmake
        DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_host.cmake ${compiler} ${host}/CMakeCache.txt
        DEPFILE "${stamp}.d"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_command(
        OUTPUT "${placed}"
        COMMAND ${CMAKE_COMMAND} -DHOST=${host} "-DBUILT=${built}" "-DPROGRAMS=${published}" -DSTAMP=${placed}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/place_host_programs.cmake
        BYPRODUCTS ${published}
        DEPENDS "${stamp}"
        COMMENT "${placing}"
        VERBATIM)
    add_custom_target(${step} DEPENDS "${placed}")
    foreach(program IN LISTS ARGN)
        add_dependencies(${program} ${step})
    endforeach()
endfunction()

# Where a call from the framework's directories finds them.
set_property(GLOBAL PROPERTY gen_equates_host_source "${PROJECT_SOURCE_DIR}")
set_property(GLOBAL PROPERTY gen_equates_host "${host}")
set_property(GLOBAL PROPERTY gen_equates_host_cxx "${gen_equates_host_cxx}")

include(${host}/gen-equates-host-programs.cmake)
get_property(programs DIRECTORY PROPERTY IMPORTED_TARGETS)
_gen_equates_host_step(gen-equates-host "Updating gen-equates for the build machine" ${programs})

# The first gen_equates_check_headers() call: the build for the build machine builds the checker
# too, which it then runs. A build that never calls it searches for no libclang.
function(_gen_equates_add_checker)
    get_property(source GLOBAL PROPERTY gen_equates_host_source)
    get_property(host GLOBAL PROPERTY gen_equates_host)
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
    # After gen-equates-host, so that the checker is built after gen-equates.
    _gen_equates_host_step(gen-equates-host-checker "Updating gen-equates' header check for the build machine"
        gen-equates::gen-equates-check-headers)
    add_dependencies(gen-equates-host-checker gen-equates-host)
endfunction()
