# gen_equates_include(<target> <file> [TABLE <file> DECLARATIONS <dir>] [ASSEMBLED_BY <target>...]):
# writes the framework's equate include file <file> with the gen-equates program as part of the
# default build (with TABLE and DECLARATIONS, one built with the framework's own equate table and
# declarations, GenEquatesData.cmake), rewriting it only
# when its bytes change, so that assembler sources that include it are rebuilt only when an equate
# really moved. The targets that assemble them depend on <target>, so that only <target> holds the
# rule that writes <file>: a Makefiles build otherwise copies the rule into each target that lists
# the file, and runs it once for each. ASSEMBLED_BY does all of it for targets whose sources CMake
# assembles with NASM (GenEquatesNasm.cmake). Commands of the project's own list <file> in their
# DEPENDS, and their targets call add_dependencies() on <target>. In a build that checks its headers,
# <file> is written only once the checks have passed (GenEquatesChecksFirst.cmake).
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesNasm.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesChecksFirst.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesData.cmake")

function(gen_equates_include target file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TABLE;DECLARATIONS" "ASSEMBLED_BY")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "gen_equates_include: unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    _gen_equates_data_paths(table declarations "gen_equates_include(${target})" "${arg_TABLE}"
        "${arg_DECLARATIONS}" "${arg_KEYWORDS_MISSING_VALUES}")
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
    if(table)
        _gen_equates_data(data "gen_equates_include(${target})" "${table}" "${declarations}")
        _gen_equates_unaliased(program ${data_PROGRAM})
    else()
        _gen_equates_unaliased(program gen-equates::gen-equates)
    endif()
    set(emulator "")
    if(CMAKE_CROSSCOMPILING)
        get_target_property(imported ${program} IMPORTED)
        if(NOT imported)
            string(REPLACE ";" "$<SEMICOLON>" emulator "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}")
        endif()
    endif()
    # Make cannot tell a rewritten file from one left as it was, so under Makefiles the step runs on
    # every build while the file is older than the program; it says nothing unless the file changes.
    _gen_equates_step_comment(comment "Writing ${file}")
    add_custom_command(
        OUTPUT "${file}"
        COMMAND ${CMAKE_COMMAND} ${emulator} "-DPROGRAM=$<TARGET_FILE:${program}>" "-DOUTPUT=${file}"
            "-DLOCK=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/gen_equates/${target}.lock"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/write_equates.cmake"
        DEPENDS ${program} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/write_equates.cmake"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${file}")
    _gen_equates_checks_first(INCLUDE ${target})
    _gen_equates_assembled_by(${target} "${file}" ${arg_ASSEMBLED_BY})
endfunction()
