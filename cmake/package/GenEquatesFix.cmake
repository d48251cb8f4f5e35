# _gen_equates_fix_target(<check> <checker> <arguments file> <declarations> <table> <started> <restart>):
# <check>-fix, outside the default build, which writes the declarations that <check> compares so
# that they agree with the headers it reads. The framework's own (<declarations>, whose table's
# preprocessed target is <table>), in place, however the build gets gen-equates; while they declare
# nothing yet, it first copies there those that stand in for them (<started>), and touches <restart>
# so that the next build is configured with them. Without them, gen-equates' own, in its source
# tree where the build uses one; those of an installed package, or of a copy that FetchContent
# fetched and will fetch again, are not the framework's, so that the fix writes none and says how to
# give the framework its own. Its property GEN_EQUATES_WRITES says whether it writes any.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesData.cmake")

function(_gen_equates_fix_target check program arguments declarations table started restart)
    _gen_equates_root(root)
    get_property(installed GLOBAL PROPERTY gen_equates_installed_root)
    get_property(host GLOBAL PROPERTY gen_equates_host)
    set(checker "$<TARGET_FILE:${program}>")
    set(host_targets gen-equates-check-headers equate_table_preprocessed)
    set(preprocessed "")
    set(settings "")
    set(elsewhere "")
    if(declarations)
        set(into "${declarations}")
        set(host_targets ${program} ${table})
        if(NOT host)
            set(preprocessed "$<TARGET_OBJECTS:${table}>")
        endif()
        if(started)
            list(APPEND settings "-DSTARTED=${started}" "-DRESTART=${restart}")
        endif()
    else()
        set(into "${root}/layouts")
        if(installed)
            set(elsewhere "gen-equates is installed, and the declarations its checker compares are its own")
        elseif(DEFINED FETCHCONTENT_BASE_DIR)
            cmake_path(ABSOLUTE_PATH FETCHCONTENT_BASE_DIR BASE_DIRECTORY "${CMAKE_BINARY_DIR}" OUTPUT_VARIABLE fetched_into)
            cmake_path(IS_PREFIX fetched_into "${root}" NORMALIZE fetched)
            if(fetched)
                set(elsewhere "gen-equates is fetched into ${root}, which the next fetch writes again, and the "
                    "declarations its checker compares are its own")
            endif()
        endif()
        if(elsewhere)
            list(JOIN elsewhere "" elsewhere)
            list(APPEND settings "-DELSEWHERE=${elsewhere}")
        elseif(NOT host)
            set(preprocessed "$<TARGET_OBJECTS:equate_table_preprocessed>")
        endif()
    endif()
    if(host AND NOT elsewhere)
        # A cross build: the checker and the table of the build for the build machine, which the fix
        # brings up to date itself, for the step that builds gen-equates there fails while a row names
        # a record that the declarations lack, which is when the fix is wanted.
        get_target_property(checker ${program} GEN_EQUATES_BUILT)
        get_target_property(preprocessed ${program} GEN_EQUATES_HOST_TABLE)
        string(REPLACE "gen-equates::" "" host_targets "${host_targets}")
        string(REPLACE ";" "$<SEMICOLON>" host_targets "${host_targets}")
        list(APPEND settings "-DHOST=${host}" "-DHOST_TARGETS=${host_targets}")
    endif()
    if(preprocessed)
        list(APPEND settings "-DTABLE=${preprocessed}" "-DROWS=${root}/generator/table_rows.cmake")
    endif()
    add_custom_target(${check}-fix
        COMMAND ${CMAKE_COMMAND} "-DCHECKER=${checker}" "-DARGUMENTS=${arguments}" "-DINTO=${into}"
            "-DNAME=${check}" ${settings} -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/steps/fix_declarations.cmake"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Writing the declarations from the framework's headers"
        VERBATIM)
    set(writes ON)
    if(elsewhere)
        set(writes OFF)
    elseif(NOT host)
        add_dependencies(${check}-fix ${program})
        if(preprocessed)
            string(REGEX REPLACE "^\\$<TARGET_OBJECTS:(.*)>$" "\\1" table_target "${preprocessed}")
            add_dependencies(${check}-fix ${table_target})
        endif()
    endif()
    set_target_properties(${check}-fix PROPERTIES GEN_EQUATES_WRITES ${writes})
endfunction()
