# Shared by the scripts that build a framework against gen-equates: a Makefiles build skipped where
# make is missing, what the build says of the include file, and a change that moves equates.
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")

# skip_without_make(<generator>): a macro, so that its return() ends the script that calls it.
macro(skip_without_make generator)
    if("${generator}" STREQUAL "Unix Makefiles")
        find_program(MAKE_PROGRAM NAMES make gmake)
        if(NOT MAKE_PROGRAM)
            skip_test("make is not installed (Debian package make)")
        endif()
    endif()
endmacro()

# expect_report(<what> <expected report or "">): the build's `output` says exactly that line about
# equates.inc, or nothing about it.
function(expect_report what expected)
    string(REGEX MATCHALL "-- equates.inc: [^\r\n]*" reports "${output}")
    set(wanted "")
    if(NOT expected STREQUAL "")
        set(wanted "-- equates.inc: ${expected}")
    endif()
    if(NOT "${reports}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: the build reported\n  '${reports}'\nnot\n  '${wanted}'\n${output}")
    endif()
endfunction()

# swap_next_and_size(<gen-equates source>): TView's next and size change places in the copy's
# records.h, which moves four equates; `swap_moved` is what the write step then reports.
function(swap_next_and_size source)
    change_file("${source}/layouts/records.h" [[member<TView*>("next"),
        member<TPoint>("size"),]] [[member<TPoint>("size"),
        member<TView*>("next"),]])
    file(STRINGS "${ROOT}/tests/golden/equates.inc" rows)
    list(LENGTH rows equates)
    set(swap_moved "TViewSizeX 6 -> 2, TViewSizeY 8 -> 4, TViewNext 2 -> 6, TFrameSizeX 6 -> 2 (4 of ${equates} moved)"
        PARENT_SCOPE)
endfunction()
