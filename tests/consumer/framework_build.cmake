# Shared by the scripts that build a framework against gen-equates: running a command, and skipping
# a Makefiles build where make is missing (in CI, failing it instead).

# run(<command...>): runs it, fails the test if it fails, and leaves what it printed in `output`.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# skip_without_make(<generator>): a macro, so that its return() ends the script that calls it.
macro(skip_without_make generator)
    if("${generator}" STREQUAL "Unix Makefiles")
        find_program(MAKE_PROGRAM NAMES make gmake)
        if(NOT MAKE_PROGRAM)
            if(DEFINED ENV{CI})
                message(FATAL_ERROR "make is not installed, and CI must build with Makefiles (Debian package make)")
            endif()
            message("SKIPPED: make is not installed (Debian package make)")
            return()
        endif()
    endif()
endmacro()
