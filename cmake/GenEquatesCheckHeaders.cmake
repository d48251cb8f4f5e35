# gen_equates_check_headers(<target> HEADERS <file>... [INCLUDE_DIRECTORIES <dir>...]
#                           [DEFINITIONS <name>[=<value>]...]): a target in the default build that
# reads the framework's headers with libclang and fails, with one line per difference, where their
# records or view flags differ from the declarations gen-equates is built from. It runs again only
# when a header, a file it includes, or the checker (and so the declarations) changes. Relative
# paths are taken from the calling directory's source directory, and the differences name them so.
# No include file of gen_equates_include() is written until the check passes.
# The checker is the package's gen-equates::gen-equates-check-headers, or one that a build of
# gen-equates from source adds with _gen_equates_add_checker() at the first call
# (GenEquatesBuildChecker.cmake, or GenEquatesHost.cmake in a cross build).
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesStepComment.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesChecksFirst.cmake")

function(gen_equates_check_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;INCLUDE_DIRECTORIES;DEFINITIONS")
    if(arg_UNPARSED_ARGUMENTS OR NOT arg_HEADERS)
        message(FATAL_ERROR "gen_equates_check_headers(<target> HEADERS <file>... "
            "[INCLUDE_DIRECTORIES <dir>...] [DEFINITIONS <name>[=<value>]...])")
    endif()
    if(NOT TARGET gen-equates::gen-equates-check-headers)
        if(NOT COMMAND _gen_equates_add_checker)
            message(FATAL_ERROR "this gen-equates was installed without GEN_EQUATES_HEADER_CHECK=ON")
        endif()
        _gen_equates_add_checker()
    endif()
    get_target_property(program gen-equates::gen-equates-check-headers ALIASED_TARGET)
    if(NOT program)
        set(program gen-equates::gen-equates-check-headers)
    endif()

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.checked")
    set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${target}.d")
    set(options "")
    foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES)
        cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
        list(APPEND options "-I${dir}")
    endforeach()
    foreach(definition IN LISTS arg_DEFINITIONS)
        list(APPEND options "-D${definition}")
    endforeach()
    set(headers "")
    foreach(header IN LISTS arg_HEADERS)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
        list(APPEND headers "${header}")
    endforeach()
    _gen_equates_step_comment(comment "Checking the framework's headers against gen-equates' declarations")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND $<TARGET_FILE:${program}> --stamp "${stamp}" --depfile "${depfile}" ${options} ${headers}
        DEPENDS ${program} ${headers}
        DEPFILE "${depfile}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${stamp}")
    _gen_equates_checks_first(CHECK ${target})
endfunction()
