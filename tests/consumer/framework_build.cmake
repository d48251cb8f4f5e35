# Shared by the scripts that build a framework against gen-equates: running a command, skipping a
# Makefiles build where make is missing (in CI, failing it instead), and a change that moves equates.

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

# swap_next_and_size(<gen-equates source>): TView's next and size change places in the copy's
# records.h, which moves four equates: TViewSizeX 6 -> 2, TViewSizeY 8 -> 4, TViewNext 2 -> 6 and
# TFrameSizeX 6 -> 2.
function(swap_next_and_size source)
    file(READ "${source}/layouts/records.h" records)
    string(REPLACE [[member<TView*>("next"),
        member<TPoint>("size"),]] [[member<TPoint>("size"),
        member<TView*>("next"),]] moved "${records}")
    if(moved STREQUAL records)
        message(FATAL_ERROR "the layout change no longer applies to records.h")
    endif()
    file(WRITE "${source}/layouts/records.h" "${moved}")
endfunction()
