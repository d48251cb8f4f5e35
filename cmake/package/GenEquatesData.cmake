# _gen_equates_data(<prefix> <caller> <table> <declarations> [CHECKER]): the programs that a
# framework's own equate table and declarations are built into: gen-equates, and with CHECKER the
# header checker, each once for each table and declarations that a build names. Sets <prefix>_PROGRAM
# and, with CHECKER, <prefix>_CHECKER to their targets; <prefix>_TABLE to the target of the table
# preprocessed; <prefix>_STARTED to the directory of the declarations that stand in while
# <declarations> declares nothing yet, whose fix then writes them there, and <prefix>_RESTART to the
# file that the fix touches to have the build configured again with them; "" for both otherwise.
# The sources include "layouts/records.h" and "layouts/flag_list.h": a directory of the build holds
# two headers of those names that include the framework's, and comes before gen-equates' own on the
# include path. The rules (layout.h, flags.h, mistakes.h), the entry point, the line writer and the
# checker stay gen-equates': its source tree, or what the installed package carries of it.
include_guard(GLOBAL)

# _gen_equates_root(<variable>): gen-equates' sources: its source tree, or the installed copy that
# gen-equates-config.cmake names.
function(_gen_equates_root variable)
    get_property(root GLOBAL PROPERTY gen_equates_installed_root)
    if(NOT root)
        cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH cmake)
        cmake_path(GET cmake PARENT_PATH root)
    endif()
    set(${variable} "${root}" PARENT_SCOPE)
endfunction()

# _gen_equates_data_paths(<table variable> <declarations variable> <caller> <table> <declarations>
# <missing values>): the call's TABLE and DECLARATIONS made absolute from the calling directory's
# source directory, or stops the configure with one error that names each mistake: one without the
# other, a table that is no file, declarations that are a file. A directory of declarations that is
# not there yet is where the fix starts them.
function(_gen_equates_data_paths table_variable declarations_variable caller table declarations missing_values)
    set(mistakes "")
    foreach(keyword IN ITEMS TABLE DECLARATIONS)
        if(keyword IN_LIST missing_values)
            list(APPEND mistakes "${keyword} names no file")
        endif()
    endforeach()
    if(NOT mistakes AND (table STREQUAL "") AND NOT (declarations STREQUAL ""))
        list(APPEND mistakes "DECLARATIONS names the framework's declarations, but no TABLE its equate table")
    elseif(NOT mistakes AND NOT (table STREQUAL "") AND (declarations STREQUAL ""))
        list(APPEND mistakes "TABLE names the framework's equate table, but no DECLARATIONS its declarations")
    endif()
    if(NOT mistakes AND NOT (table STREQUAL ""))
        cmake_path(ABSOLUTE_PATH table BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE table_path)
        cmake_path(ABSOLUTE_PATH declarations BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE
            OUTPUT_VARIABLE declarations_path)
        string(REGEX REPLACE "(.)/$" "\\1" declarations_path "${declarations_path}")  # "equates/" is "equates"
        if(NOT EXISTS "${table_path}" OR IS_DIRECTORY "${table_path}")
            list(APPEND mistakes "the table ${table} is not a file (${table_path})")
        endif()
        if(EXISTS "${declarations_path}" AND NOT IS_DIRECTORY "${declarations_path}")
            list(APPEND mistakes "the declarations ${declarations} are not a directory (${declarations_path})")
        endif()
    endif()
    if(mistakes)
        list(JOIN mistakes "; " mistakes)
        message(FATAL_ERROR " ${caller}: ${mistakes}")
    endif()
    set(${table_variable} "${table_path}" PARENT_SCOPE)
    set(${declarations_variable} "${declarations_path}" PARENT_SCOPE)
endfunction()

function(_gen_equates_data prefix caller table declarations)
    cmake_parse_arguments(PARSE_ARGV 4 arg "CHECKER" "" "")
    _gen_equates_root(root)
    get_property(sets GLOBAL PROPERTY _gen_equates_data_sets)
    list(FIND sets "${table}|${declarations}" index)
    if(index EQUAL -1)
        list(LENGTH sets index)
        set_property(GLOBAL APPEND PROPERTY _gen_equates_data_sets "${table}|${declarations}")
    endif()
    math(EXPR number "${index} + 1")
    set(name gen_equates_data${number})
    set(base "${CMAKE_BINARY_DIR}/gen_equates/data${number}")

    # What the programs are built from: the framework's declarations, or, while it has none, those
    # that stand in for them: no record but the root of its objects (an empty list of records is no
    # list the checker compiles), and gen-equates' flags.
    set(records "${declarations}/records.h")
    set(flags "${declarations}/flag_list.h")
    set(started "")
    set(restart "")
    if(NOT EXISTS "${records}" AND NOT EXISTS "${flags}")
        set(started "${base}/started")
        set(restart "${base}/started.restart")
        file(MAKE_DIRECTORY "${started}")
        file(COPY_FILE "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/started_records.h" "${started}/records.h" ONLY_IF_DIFFERENT)
        file(COPY_FILE "${root}/layouts/flag_list.h" "${started}/flag_list.h" ONLY_IF_DIFFERENT)
        set(records "${started}/records.h")
        set(flags "${started}/flag_list.h")
        # The fix touches it once it has written the declarations, which the next build then reads.
        if(NOT EXISTS "${restart}")
            file(TOUCH "${restart}")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${restart}")
        get_property(said GLOBAL PROPERTY _${name}_said)
        if(NOT said)
            set_property(GLOBAL PROPERTY _${name}_said ON)
            message(STATUS "gen-equates: ${declarations} declares nothing yet; the fix of a header check "
                "that names it writes records.h and flag_list.h there from the framework's headers")
        endif()
    elseif(NOT EXISTS "${records}" OR NOT EXISTS "${flags}")
        set(has records.h)
        set(lacks flag_list.h)
        if(NOT EXISTS "${records}")
            set(has flag_list.h)
            set(lacks records.h)
        endif()
        message(FATAL_ERROR " ${caller}: the declarations ${declarations} hold ${has} but no ${lacks}")
    endif()
    foreach(file IN ITEMS records flags)
        cmake_path(GET ${file} FILENAME header)
        file(CONFIGURE OUTPUT "${base}/include/layouts/${header}" CONTENT
            "// gen-equates' layouts/${header}, for a framework's own: the one its build was configured with.\n#include \"${${file}}\"\n")
    endforeach()

    get_property(added GLOBAL PROPERTY _${name}_added)
    set(${prefix}_PROGRAM ${name} PARENT_SCOPE)
    set(${prefix}_CHECKER ${name}_checker PARENT_SCOPE)
    set(${prefix}_TABLE ${name}_table PARENT_SCOPE)
    set(${prefix}_STARTED "${started}" PARENT_SCOPE)
    set(${prefix}_RESTART "${restart}" PARENT_SCOPE)
    # A cross build runs them on the build machine: the build for that machine builds them.
    get_property(installed GLOBAL PROPERTY gen_equates_installed_root)
    get_property(host GLOBAL PROPERTY gen_equates_host)
    if(NOT host AND installed AND CMAKE_CROSSCOMPILING)
        _gen_equates_installed_host()
        set(host ON)
    endif()
    if(host)
        foreach(part IN ITEMS generator checker)
            if((part STREQUAL "generator" OR arg_CHECKER) AND NOT part IN_LIST added)
                set(checker "")
                if(part STREQUAL "checker")
                    set(checker CHECKER)
                endif()
                _gen_equates_host_data(${number} "${table}" "${declarations}" ${checker})
                set_property(GLOBAL APPEND PROPERTY _${name}_added ${part})
            endif()
        endforeach()
        set(${prefix}_PROGRAM gen-equates::${name} PARENT_SCOPE)
        set(${prefix}_CHECKER gen-equates::${name}_checker PARENT_SCOPE)
        return()
    endif()

    set(GEN_EQUATES_DATA ${name})
    set(GEN_EQUATES_DATA_TABLE "${table}")
    set(GEN_EQUATES_DATA_INCLUDE "${base}/include")
    set(GEN_EQUATES_DATA_RECORDS "${records}")
    set(GEN_EQUATES_DATA_DECLARATIONS "${declarations}")
    set(GEN_EQUATES_ROOT "${root}")
    if(NOT "generator" IN_LIST added)
        add_subdirectory("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/framework_generator" "${base}/generator")
        set_property(GLOBAL APPEND PROPERTY _${name}_added generator)
    endif()
    if(arg_CHECKER AND NOT "checker" IN_LIST added)
        if(NOT TARGET gen-equates::equate_header_reader)
            _gen_equates_add_checker()  # built from source: the checker's libraries, with gen-equates' own
        endif()
        add_subdirectory("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/framework_checker" "${base}/checker")
        set_property(GLOBAL APPEND PROPERTY _${name}_added checker)
    endif()
endfunction()

# _gen_equates_installed_host(): a cross build with gen-equates installed builds a framework's own
# programs for the build machine in gen_equates/host of its binary directory, with the package's
# framework_host/ as that build's project.
function(_gen_equates_installed_host)
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GenEquatesHostBuild.cmake")
    _gen_equates_host_compiler(compiler)
    _gen_equates_host_configure("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/framework_host" "${CMAKE_BINARY_DIR}/gen_equates/host"
        "${compiler}" "-DGEN_EQUATES_PACKAGE=${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    _gen_equates_root(root)
    set_property(GLOBAL PROPERTY gen_equates_host_reads "${CMAKE_CURRENT_FUNCTION_LIST_DIR}" "${root}")
endfunction()

# _gen_equates_host_data_programs(): in the build for the build machine, the programs of each table
# and declarations of GEN_EQUATES_FRAMEWORK_DATA (_gen_equates_host_data() in GenEquatesHostBuild.cmake),
# numbered as the framework build numbers them, and the files that it imports them from.
function(_gen_equates_host_data_programs)
    set(number 0)
    foreach(entry IN LISTS GEN_EQUATES_FRAMEWORK_DATA)
        math(EXPR number "${number} + 1")
        string(REPLACE "|" ";" entry "${entry}")
        list(POP_FRONT entry table declarations)
        set(checker "")
        if("checker" IN_LIST entry)
            set(checker CHECKER)
        endif()
        _gen_equates_data(data "the build for the build machine" "${table}" "${declarations}" ${checker})
        set(name gen_equates_data${number})
        export(TARGETS ${name} NAMESPACE gen-equates:: FILE ${CMAKE_BINARY_DIR}/gen-equates-host-data${number}-generator.cmake)
        if(checker)
            export(TARGETS ${name}_checker NAMESPACE gen-equates::
                FILE ${CMAKE_BINARY_DIR}/gen-equates-host-data${number}-checker.cmake)
        endif()
        file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/gen-equates-host-data${number}-table.txt
            CONTENT "$<TARGET_OBJECTS:${name}_table>")
    endforeach()
endfunction()
