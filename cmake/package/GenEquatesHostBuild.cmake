# The build for the build machine of a cross-compiled framework build, in which gen-equates' programs
# are built to run there: the search for that machine's compiler, the configure of that build, the
# steps that bring its programs up to date and put them in place, and the programs that a
# framework's own table and declarations are built into there. GenEquatesHost.cmake uses it for a
# gen-equates built from source, GenEquatesData.cmake for the installed package too.
include_guard(GLOBAL)

# _gen_equates_host_compiler(<variable>): the C++20 compiler of the build machine, GEN_EQUATES_HOST_CXX,
# or stops the configure with one error that says why there is none.
function(_gen_equates_host_compiler variable)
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
    set(${variable} "${gen_equates_host_cxx}" PARENT_SCOPE)
endfunction()

# _gen_equates_host_configure(<source> <host> <compiler> <setting>...): configures the build of
# <source> for the build machine in <host>, with <compiler>, a release build, and the settings.
function(_gen_equates_host_configure source host compiler)
    set(settings -DCMAKE_CXX_COMPILER=${compiler} -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF ${ARGN})
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        list(APPEND settings -DCMAKE_CONFIGURATION_TYPES=Release)
    endif()
    if(CMAKE_MAKE_PROGRAM)
        list(APPEND settings -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM})
    endif()
    # The toolchain and flags in the environment are the target's. A fresh cache each time: CMake drops
    # the other settings of a build whose compiler changed; what is built stays built.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=CMAKE_TOOLCHAIN_FILE --unset=CXXFLAGS --unset=LDFLAGS
            ${CMAKE_COMMAND} --fresh -S ${source} -B ${host} -G ${CMAKE_GENERATOR} ${settings}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gen-equates: configuring its build for the build machine in ${host} with "
            "${compiler} failed:\n${output}")
    endif()
    message(STATUS "gen-equates: building it for the build machine with ${compiler}, in ${host}")
    set_property(GLOBAL PROPERTY gen_equates_host_source "${source}")
    set_property(GLOBAL PROPERTY gen_equates_host "${host}")
    set_property(GLOBAL PROPERTY gen_equates_host_cxx "${compiler}")
endfunction()

# _gen_equates_host_reconfigure(<what> <setting>...): configures the build for the build machine
# again, its cache keeping the compiler and settings of the first configure, with the settings;
# stops the configure with that build's own error, as a native build says it, where it fails.
function(_gen_equates_host_reconfigure what)
    get_property(source GLOBAL PROPERTY gen_equates_host_source)
    get_property(host GLOBAL PROPERTY gen_equates_host)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${host} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        if(NOT output MATCHES "CMake Error at [^\n]*:\n((  [^\n]*\n)+)")
            message(FATAL_ERROR "gen-equates: configuring its build for the build machine in ${host} "
                "with ${what} failed:\n${output}")
        endif()
        # Its error alone, such as the missing libclang.
        string(STRIP "${CMAKE_MATCH_1}" error)
        string(REGEX REPLACE "\n +" " " error "${error}")
        message(FATAL_ERROR "${error}")
    endif()
endfunction()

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
# <reads> are the files and directories that the step's dependency file names besides gen-equates'
# source tree (the gen_equates_host_tree property), where it is built from one, and the
# gen_equates_host_reads property.
function(_gen_equates_host_step step comment reads)
    get_property(common GLOBAL PROPERTY gen_equates_host_reads)
    list(PREPEND reads ${common})
    get_property(source GLOBAL PROPERTY gen_equates_host_tree)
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
        # gen-equates' own programs by their names; those of a framework's own table and declarations,
        # which have the same names, each in a directory of its own.
        set(place "${host}/bin/${file_name}")
        cmake_path(GET file STEM stem)
        if(NOT stem STREQUAL name)
            set(place "${host}/bin/${name}/${file_name}")
        endif()
        list(APPEND published "${place}")
        set_property(TARGET ${program} PROPERTY IMPORTED_LOCATION_RELEASE "${place}")
        set_property(TARGET ${program} PROPERTY GEN_EQUATES_BUILT "${file}")
    endforeach()
    set(stamp "${host}/CMakeFiles/${step}.stamp")
    set(placed "${host}/CMakeFiles/${step}.placed")
    _gen_equates_step_comment(comment "${comment}")
    _gen_equates_step_comment(placing "Putting ${targets} in place for the build machine")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DHOST=${host} "-DSOURCE=${source}" "-DREADS=${reads}" "-DTARGETS=${targets}" "-DBUILT=${built}"
            -DSTAMP=${stamp} -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/build_host.cmake
        DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/build_host.cmake ${compiler} ${host}/CMakeCache.txt
        DEPFILE "${stamp}.d"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_command(
        OUTPUT "${placed}"
        COMMAND ${CMAKE_COMMAND} -DHOST=${host} "-DBUILT=${built}" "-DPROGRAMS=${published}" -DSTAMP=${placed}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/place_host_programs.cmake
        BYPRODUCTS ${published}
        DEPENDS "${stamp}"
        COMMENT "${placing}"
        VERBATIM)
    add_custom_target(${step} DEPENDS "${placed}")
    foreach(program IN LISTS ARGN)
        add_dependencies(${program} ${step})
    endforeach()
endfunction()

# _gen_equates_host_data(<number> <table> <declarations> [CHECKER]): the programs of the framework's
# own table and declarations that GenEquatesData.cmake numbers <number>, built by the build for the
# build machine and imported as gen-equates::gen_equates_data<number> and, with CHECKER,
# gen-equates::gen_equates_data<number>_checker, each with the step that brings it up to date, which
# also runs when the table or a file of the declarations changes. That build is configured again
# with every table and declarations named so far (GEN_EQUATES_FRAMEWORK_DATA, "<table>|<dir>|<parts>"
# each), whose programs it builds with _gen_equates_host_data_programs().
function(_gen_equates_host_data number table declarations)
    cmake_parse_arguments(PARSE_ARGV 3 arg "CHECKER" "" "")
    set(part generator)
    set(target gen_equates_data${number})
    set(comment "Updating gen-equates with ${table} for the build machine")
    if(arg_CHECKER)
        set(part checker)
        set(target gen_equates_data${number}_checker)
        set(comment "Updating gen-equates' header check with ${declarations} for the build machine")
    endif()
    get_property(data GLOBAL PROPERTY gen_equates_host_data)
    math(EXPR index "${number} - 1")
    list(LENGTH data count)
    if(index LESS count)
        list(GET data ${index} entry)
        list(REMOVE_AT data ${index})
        list(INSERT data ${index} "${entry}|${part}")
    else()
        list(APPEND data "${table}|${declarations}|${part}")
    endif()
    set_property(GLOBAL PROPERTY gen_equates_host_data "${data}")
    _gen_equates_host_reconfigure("the equate table ${table}" "-DGEN_EQUATES_FRAMEWORK_DATA=${data}")

    get_property(host GLOBAL PROPERTY gen_equates_host)
    include("${host}/gen-equates-host-data${number}-${part}.cmake")
    file(READ "${host}/gen-equates-host-data${number}-table.txt" preprocessed)
    set_property(TARGET gen-equates::${target} PROPERTY GEN_EQUATES_HOST_TABLE "${preprocessed}")
    set(reads "${table}")
    if(EXISTS "${declarations}")
        list(APPEND reads "${declarations}")
    endif()
    _gen_equates_host_step(gen-equates-host-data${number}-${part} "${comment}" "${reads}" gen-equates::${target})
    if(TARGET gen-equates-host)
        add_dependencies(gen-equates-host-data${number}-${part} gen-equates-host)  # one after the other
    endif()
endfunction()
