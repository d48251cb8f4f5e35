# gen-equates' functions for a framework build, the same installed and built from source:
# gen_equates_include() with its ASSEMBLED_BY for CMake's NASM language, and gen_equates_check_headers(),
# with the two helpers that their modules share.
include_guard(GLOBAL)

# _gen_equates_unaliased(<variable> <target>): the target that <target> names, itself or, for an
# ALIAS, the one it stands for, which CMake requires of add_dependencies(), target options and the
# properties of imported programs.
function(_gen_equates_unaliased variable target)
    get_target_property(aliased "${target}" ALIASED_TARGET)
    if(aliased)
        set(target "${aliased}")
    endif()
    set(${variable} "${target}" PARENT_SCOPE)
endfunction()

# _gen_equates_step_comment(<variable> <comment>): the COMMENT of a build step that gen-equates adds
# to a framework build: <comment>, which Ninja shows in its status line, or none under Makefiles.
# Make prints a step's comment as a line of its own each time it runs the step, and runs some of them
# on builds with nothing to do; an empty one keeps even make's own "Generating ..." away.
function(_gen_equates_step_comment variable comment)
    if(CMAKE_GENERATOR MATCHES "Makefiles")
        set(comment "")
    endif()
    set(${variable} "${comment}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesInclude.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/GenEquatesCheckHeaders.cmake")
