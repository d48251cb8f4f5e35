# _gen_equates_checks_first(INCLUDE|CHECK <target>): every include file of gen_equates_include() is
# written only once every header check of gen_equates_check_headers() in the build has passed.
include_guard(GLOBAL)

# So that declarations the headers contradict never reach the assembler: the assembler's targets
# wait for the include file's. Either call may come first, and a build may have several of each, so
# each call links itself with those of the other kind made before it; the later one does the linking.
function(_gen_equates_checks_first kind target)
    set_property(GLOBAL APPEND PROPERTY _gen_equates_${kind}_targets ${target})
    if(kind STREQUAL "INCLUDE")
        get_property(checks GLOBAL PROPERTY _gen_equates_CHECK_targets)
        foreach(check IN LISTS checks)
            add_dependencies(${target} ${check})
        endforeach()
    else()
        get_property(includes GLOBAL PROPERTY _gen_equates_INCLUDE_targets)
        foreach(include IN LISTS includes)
            add_dependencies(${include} ${target})
        endforeach()
    endif()
endfunction()
