# gen_equates_check_headers(<target> HEADERS <file>... [TARGET <library>] [INCLUDE_DIRECTORIES <dir>...]
#                           [DEFINITIONS <name>[=<value>]...] [NAMESPACE <name>]
#                           [TABLE <file> DECLARATIONS <dir>]):
# a target in the default build that reads the framework's headers with libclang, with the settings
# of <library> and its own, and fails, with one line per difference, where their records or view
# flags differ from the declarations gen-equates is built from: the framework's own with TABLE and
# DECLARATIONS (GenEquatesData.cmake), else gen-equates' own. It runs again only when a header, a
# file it includes, its arguments or the checker (and so the declarations) changes. Relative paths
# are taken from the calling directory's source directory, and the differences name them so. No
# include file of gen_equates_include() is written until the check passes. <target>-fix, outside the
# default build, writes the declarations from the headers (GenEquatesFix.cmake).
# The checker is the package's gen-equates::gen-equates-check-headers, or one that a build of
# gen-equates from source adds with _gen_equates_add_checker() at the first call
# (the top-level CMakeLists.txt, or cmake/build/GenEquatesHost.cmake in a cross build).
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesChecksFirst.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesFix.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesData.cmake")

function(gen_equates_check_headers target)
    set(keywords HEADERS TARGET INCLUDE_DIRECTORIES DEFINITIONS NAMESPACE)
    if(target IN_LIST keywords OR target STREQUAL "TABLE" OR target STREQUAL "DECLARATIONS")
        message(FATAL_ERROR "gen_equates_check_headers: the first argument names the check's target, not ${target}")
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;NAMESPACE;TABLE;DECLARATIONS" "HEADERS;INCLUDE_DIRECTORIES;DEFINITIONS")
    # The mistake itself, named: a misspelled keyword, one that names nothing, a definition as -D.
    # The leading spaces keep CMake from wrapping the lines, which name paths.
    if(arg_UNPARSED_ARGUMENTS)  # what follows it may be what it was meant to name
        list(GET arg_UNPARSED_ARGUMENTS 0 unknown)
        message(FATAL_ERROR " gen_equates_check_headers(${target}): unknown argument ${unknown}")
    endif()
    set(mistakes "")
    set(named_things "header" "library" "directory" "definition" "namespace")
    foreach(keyword thing IN ZIP_LISTS keywords named_things)
        if(keyword IN_LIST arg_KEYWORDS_MISSING_VALUES OR (keyword STREQUAL "HEADERS" AND NOT arg_HEADERS))
            list(APPEND mistakes "${keyword} names no ${thing}")
        endif()
    endforeach()
    foreach(definition IN LISTS arg_DEFINITIONS)
        if(NOT definition MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\([^)]*\\))?(=.*)?$")
            list(APPEND mistakes "DEFINITIONS takes NAME or NAME=VALUE, not ${definition}")
        endif()
    endforeach()
    if(mistakes)
        list(JOIN mistakes "; " mistakes)
        message(FATAL_ERROR " gen_equates_check_headers(${target}): ${mistakes}")
    endif()
    _gen_equates_data_paths(table declarations "gen_equates_check_headers(${target})" "${arg_TABLE}"
        "${arg_DECLARATIONS}" "${arg_KEYWORDS_MISSING_VALUES}")
    if(arg_TARGET AND NOT TARGET "${arg_TARGET}")
        message(FATAL_ERROR " gen_equates_check_headers(${target}): TARGET ${arg_TARGET} is not a target "
            "(one defined later must be defined before the call)")
    endif()
    # Every path that is not there, in one error, rather than a build that finds the first.
    set(missing "")
    set(headers "")
    foreach(header IN LISTS arg_HEADERS)
        _gen_equates_existing(path missing "the header" "${header}" FILE)
        list(APPEND headers "${path}")
    endforeach()
    set(include_options "")
    foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES)
        _gen_equates_existing(path missing "the include directory" "${dir}" DIRECTORY)
        list(APPEND include_options "-I${path}")
    endforeach()
    if(missing)
        list(JOIN missing "; " missing)
        message(FATAL_ERROR " gen_equates_check_headers(${target}): ${missing}")
    endif()

    if(NOT TARGET gen-equates::gen-equates-check-headers)
        if(NOT COMMAND _gen_equates_add_checker)
            message(FATAL_ERROR "this gen-equates was installed without GEN_EQUATES_HEADER_CHECK=ON")
        endif()
        _gen_equates_add_checker()
    endif()
    set(data_TABLE "")
    if(table)
        _gen_equates_data(data "gen_equates_check_headers(${target})" "${table}" "${declarations}" CHECKER)
        _gen_equates_unaliased(program ${data_CHECKER})
    else()
        _gen_equates_unaliased(program gen-equates::gen-equates-check-headers)
    endif()

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.checked")
    set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${target}.d")
    set(lines --stamp "${stamp}" --depfile "${depfile}")
    if(arg_NAMESPACE)
        list(APPEND lines --namespace "${arg_NAMESPACE}")
    endif()
    # The call's own include directories are searched first, and its own definitions come last, so
    # that both win over the target's.
    list(APPEND lines ${include_options})
    set(context "")
    if(arg_TARGET)
        _gen_equates_target_settings(settings context "${arg_TARGET}")
        list(APPEND lines ${settings})
    endif()
    foreach(definition IN LISTS arg_DEFINITIONS)
        list(APPEND lines "-D${definition}")
    endforeach()
    list(APPEND lines ${headers})

    # The arguments go to the checker in a file, one to a line, written when the build is generated:
    # the target's settings are known only then, and a file rewritten only when they change runs the
    # check again under Makefiles too, which do not compare commands. A multi-configuration build has
    # one for each configuration.
    set(arguments "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/gen_equates/${target}.arguments")
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        set(arguments "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/gen_equates/${target}-$<CONFIG>.arguments")
    endif()
    # Settings given for one language only ($<COMPILE_LANGUAGE:...>) are those of C++, as the
    # framework's C++ sources read the headers, where C++ is enabled by the time of the call;
    # elsewhere none of them count.
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    set(language NONE)
    if("CXX" IN_LIST languages)
        set(language CXX)
    endif()
    list(JOIN lines "\n" content)
    file(GENERATE OUTPUT "${arguments}" CONTENT "${content}\n" CONDITION $<COMPILE_LANGUAGE:${language}> ${context})

    set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/check_headers.cmake")
    _gen_equates_step_comment(comment "Checking the framework's headers against gen-equates' declarations")
    # The fix, named where it can write the declarations (GenEquatesFix.cmake).
    _gen_equates_fix_target(${target} "${program}" "${arguments}" "${declarations}" "${data_TABLE}"
        "${data_STARTED}" "${data_RESTART}")
    get_target_property(writes ${target}-fix GEN_EQUATES_WRITES)
    set(fix "")
    if(writes)
        set(fix "-DFIX=${CMAKE_BINARY_DIR} --target ${target}-fix")
    endif()
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} "-DCHECKER=$<TARGET_FILE:${program}>" "-DARGUMENTS=${arguments}"
            "-DNAME=${target}" ${fix} -P "${script}"
        DEPENDS ${program} ${headers} "${arguments}" "${script}"
        DEPFILE "${depfile}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${stamp}")
    _gen_equates_checks_first(CHECK ${target})
endfunction()

# _gen_equates_existing(<path variable> <missing list> <what> <path> FILE|DIRECTORY): <path> made
# absolute from the calling directory's source directory; if it is not a file (or a directory) there,
# appends to <missing list> what it is instead, naming <what> as given and where it was looked for.
function(_gen_equates_existing path_variable missing_variable what given kind)
    cmake_path(ABSOLUTE_PATH given BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE path)
    set(where "")
    if(NOT path STREQUAL given)
        set(where " (${path})")
    endif()
    set(missing "${${missing_variable}}")
    if(NOT EXISTS "${path}")
        list(APPEND missing "${what} ${given} does not exist${where}")
    elseif(kind STREQUAL "FILE" AND IS_DIRECTORY "${path}")
        list(APPEND missing "${what} ${given} is a directory${where}")
    elseif(kind STREQUAL "DIRECTORY" AND NOT IS_DIRECTORY "${path}")
        list(APPEND missing "${what} ${given} is not a directory${where}")
    endif()
    set(${path_variable} "${path}" PARENT_SCOPE)
    set(${missing_variable} "${missing}" PARENT_SCOPE)
endfunction()

# _gen_equates_target_settings(<lines variable> <context variable> <library>): the include
# directories and compile definitions of <library> as the checker's -I and -D arguments, one to a
# line, in generator expressions; and the TARGET argument under which file(GENERATE) evaluates them.
# A library that compiles sources gives what its sources are compiled with, its own settings and
# those of what it links; an interface or imported one, what it gives those that link it.
function(_gen_equates_target_settings lines_variable context_variable library)
    _gen_equates_unaliased(library "${library}")
    get_target_property(type "${library}" TYPE)
    get_target_property(imported "${library}" IMPORTED)
    set(prefix "")
    if(type STREQUAL "INTERFACE_LIBRARY" OR imported)
        set(prefix INTERFACE_)
    endif()
    # An empty list, or an empty item (what $<$<CONFIG:Debug>:...> leaves in another configuration),
    # gives a bare -I or -D, which check_headers.cmake drops.
    set(${lines_variable}
        "-I$<JOIN:$<TARGET_PROPERTY:${library},${prefix}INCLUDE_DIRECTORIES>,\n-I>"
        "-D$<JOIN:$<TARGET_PROPERTY:${library},${prefix}COMPILE_DEFINITIONS>,\n-D>"
        PARENT_SCOPE)
    set(${context_variable} TARGET "${library}" PARENT_SCOPE)
endfunction()
