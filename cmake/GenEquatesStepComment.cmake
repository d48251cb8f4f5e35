# _gen_equates_step_comment(<variable> <comment>): the COMMENT of a build step that gen-equates adds
# to a framework build: <comment>, which Ninja shows in its status line, or none under Makefiles.
include_guard(GLOBAL)

# Make prints a step's comment as a line of its own each time it runs the step, and runs some of them
# on builds with nothing to do; an empty one keeps even make's own "Generating ..." away.
function(_gen_equates_step_comment variable comment)
    if(CMAKE_GENERATOR MATCHES "Makefiles")
        set(comment "")
    endif()
    set(${variable} "${comment}" PARENT_SCOPE)
endfunction()
