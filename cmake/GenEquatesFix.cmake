# _gen_equates_fix_target(<check> <checker> <arguments file>): <check>-fix, outside the default build,
# which writes the declarations gen-equates is built from so that they agree with the headers that
# <check> reads. Into gen-equates' own source tree, where the build uses one; an installed package's
# declarations, and those of a copy that FetchContent fetched and will fetch again, are not the
# user's to rewrite, so that the fix writes them into the build directory instead.
include_guard(GLOBAL)

function(_gen_equates_fix_target check program arguments)
    cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH root)
    set(into "${root}/layouts")
    set(kept "")
    if(NOT EXISTS "${root}/layouts/records.h" OR NOT EXISTS "${root}/generator/table_rows.cmake")
        set(into "${CMAKE_CURRENT_BINARY_DIR}/${check}-fix")
        set(kept installed)
    elseif(DEFINED FETCHCONTENT_BASE_DIR)
        cmake_path(ABSOLUTE_PATH FETCHCONTENT_BASE_DIR BASE_DIRECTORY "${CMAKE_BINARY_DIR}" OUTPUT_VARIABLE fetched_into)
        cmake_path(IS_PREFIX fetched_into "${root}" NORMALIZE fetched)
        if(fetched)
            set(into "${CMAKE_CURRENT_BINARY_DIR}/${check}-fix")
            set(kept fetched)
        endif()
    endif()
    # The table's rows, as the table's own check reads them, name the records to declare anew.
    set(table "")
    set(checker "$<TARGET_FILE:${program}>")
    get_property(host GLOBAL PROPERTY gen_equates_host)
    if(TARGET equate_table_preprocessed AND NOT kept STREQUAL "installed")
        set(table "-DTABLE=$<TARGET_OBJECTS:equate_table_preprocessed>" "-DROWS=${root}/generator/table_rows.cmake")
    elseif(host)
        # A cross build: the checker and the table of the build for the build machine, which the fix
        # brings up to date itself, for the step that builds gen-equates there fails while a row names
        # a record that records.h lacks, which is when the fix is wanted.
        file(READ "${host}/gen-equates-host-table.txt" preprocessed)
        get_target_property(checker ${program} GEN_EQUATES_BUILT)
        set(table "-DHOST=${host}" "-DTABLE=${preprocessed}" "-DROWS=${root}/generator/table_rows.cmake")
    endif()
    add_custom_target(${check}-fix
        COMMAND ${CMAKE_COMMAND} "-DCHECKER=${checker}" "-DARGUMENTS=${arguments}"
            "-DINTO=${into}" "-DKEPT=${kept}" "-DROOT=${root}" "-DNAME=${check}" ${table}
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fix_declarations.cmake"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Writing gen-equates' declarations from the framework's headers"
        VERBATIM)
    if(NOT host)
        add_dependencies(${check}-fix ${program})
    endif()
    if(TARGET equate_table_preprocessed)
        add_dependencies(${check}-fix equate_table_preprocessed)
    endif()
endfunction()
