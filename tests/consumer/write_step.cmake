# The step that writes the include file in a build: it is replaced only by a successful run whose
# bytes differ, a run that fails part-way leaves the last good file and its timestamp, and a
# replaced file is reported with the equates that moved, appeared or went.
# cmake -DROOT=<source> -DPROGRAM=<gen-equates> -DGOLDEN=<golden file> -DWORK=<dir> -P write_step.cmake
set(write "${ROOT}/cmake/write_equates.cmake")
set(include "${WORK}/equates.inc")
include("${CMAKE_CURRENT_LIST_DIR}/timestamps.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# write_include([-DEMULATOR=...]): runs the step; leaves its exit status and its report.
function(write_include)
    execute_process(COMMAND "${CMAKE_COMMAND}" ${ARGN} "-DPROGRAM=${PROGRAM}" "-DOUTPUT=${include}" -P "${write}"
        RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    string(STRIP "${report}" report)
    set(status ${status} PARENT_SCOPE)
    set(report "${report}" PARENT_SCOPE)
endfunction()
function(expect_include reference time what)
    file(SHA256 "${include}" actual)
    file(SHA256 "${reference}" expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what}: the include file does not hold ${reference}")
    endif()
    if(time STREQUAL "old")
        expect_time("${include}" old "${what}")
    endif()
    if(EXISTS "${include}.tmp")
        message(FATAL_ERROR "${what}: the temporary file was left behind")
    endif()
endfunction()
function(expect_report what expected)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: the step failed (${status}): ${report}")
    endif()
    if(NOT report STREQUAL expected)
        message(FATAL_ERROR "${what}: the step reported\n  '${report}'\nnot\n  '${expected}'")
    endif()
endfunction()

# A first write says only that it wrote the file; a failed run keeps the previous file.
write_include()
expect_report("a first write" "-- equates.inc: written")
expect_include("${GOLDEN}" new "a first write")

set(previous "${WORK}/previous.inc")
file(WRITE "${previous}" "previous good file\r\n")
# A file-size limit fails the program's write where SIGXFSZ is ignored, and kills the program by
# the signal where it is not: either way the previous file is kept.
foreach(runner_says IN ITEMS "with_file_limit.sh:write error: File too large" "killed_by_file_limit.sh:failed [(]SIGXFSZ[)]")
    string(REGEX MATCH "^([^:]*):(.*)$" _ "${runner_says}")
    set(runner "${CMAKE_MATCH_1}")
    set(says "${CMAKE_MATCH_2}")
    file(COPY_FILE "${previous}" "${include}")
    make_old("${include}")
    write_include("-DEMULATOR=${ROOT}/tests/consumer/${runner}")
    if(status EQUAL 0 OR NOT report MATCHES "${says}")
        message(FATAL_ERROR "${runner}: a run cut short by a file-size limit did not fail saying '${says}': ${report}")
    endif()
    expect_include("${previous}" old "${runner}: a failed run")
endforeach()

file(COPY_FILE "${GOLDEN}" "${include}")
make_old("${include}")
write_include()
expect_report("a run with the same bytes" "")
expect_include("${GOLDEN}" old "a run with the same bytes")

# Previous files, each made from the golden one, and what replacing them must report.
file(STRINGS "${GOLDEN}" rows)
list(LENGTH rows equates)
set(not_compared "-- equates.inc: rewritten; the previous file was not an equate file and could not be compared")
# previous_file(<what> <expected report> <line>...): the previous file's lines, without their line ends.
function(previous_file what expected)
    list(JOIN ARGN "\r\n" text)
    if(ARGN)
        string(APPEND text "\r\n")
    endif()
    file(WRITE "${include}" "${text}")
    write_include()
    expect_report("${what}" "${expected}")
    expect_include("${GOLDEN}" new "${what}")
endfunction()
# value_of(<name> <variable>): the golden value of an equate.
function(value_of name variable)
    foreach(row IN LISTS rows)
        if(row MATCHES "^${name} +equ ([0-9]+)$")
            set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${name} is not in ${GOLDEN}")
endfunction()
# moved_rows(<variable> <count>): the golden rows with the first <count> values one more, and the
# report's entries for them.
function(moved_rows variable count)
    set(moved "")
    set(entries "")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "^(([A-Za-z]+) +equ) ([0-9]+)$" row "${row}")
        list(LENGTH entries done)
        if(done LESS count)
            math(EXPR value "${CMAKE_MATCH_3} + 1")
            list(APPEND moved "${CMAKE_MATCH_1} ${value}")
            list(APPEND entries "${CMAKE_MATCH_2} ${value} -> ${CMAKE_MATCH_3}")
        else()
            list(APPEND moved "${row}")
        endif()
    endforeach()
    set(${variable} "${moved}" PARENT_SCOPE)
    set(${variable}_entries "${entries}" PARENT_SCOPE)
endfunction()

set(edited "${rows}")
list(TRANSFORM edited REPLACE "^(TViewOwner +equ) 26$" "\\1 27")
previous_file("one value edited" "-- equates.inc: TViewOwner 27 -> 26 (1 of ${equates} moved)" ${edited})

set(older "${rows}")
list(FILTER older EXCLUDE REGEX "^TGroupLast ")
list(APPEND older "TGroupFirst         equ 30")
value_of(TGroupLast last)
previous_file("a row added and one removed"
    "-- equates.inc: TGroupLast added (${last}), TGroupFirst removed (was 30) (1 added, 1 removed)" ${older})

# A move with more additions than removals: each count is its own.
set(older "${edited}")
list(FILTER older EXCLUDE REGEX "^(TPointY|TGroupLast) ")
value_of(TPointY point_y)
previous_file("a move and two additions"
    "-- equates.inc: TViewOwner 27 -> 26, TPointY added (${point_y}), TGroupLast added (${last}) (1 of ${equates} moved, 2 added)"
    ${older})

# Eight changes are all named; from nine on, the first eight are, and the rest are counted.
foreach(count IN ITEMS 8 9 ${equates})
    moved_rows(moved ${count})
    if(count GREATER 8)
        list(SUBLIST moved_entries 0 8 moved_entries)
        math(EXPR rest "${count} - 8")
        list(APPEND moved_entries "and ${rest} more")
    endif()
    list(JOIN moved_entries ", " entries)
    previous_file("${count} values moved" "-- equates.inc: ${entries} (${count} of ${equates} moved)" ${moved})
endforeach()

set(reversed "${rows}")
list(REVERSE reversed)
previous_file("the same equates in another order"
    "-- equates.inc: rewritten; no equate changed its value (${equates} equates)" ${reversed})

previous_file("an empty file" "${not_compared}")
previous_file("a hand-edited file" "${not_compared}" "; kept by hand" "TPointX equ 0")
previous_file("a file naming an equate twice" "${not_compared}" "TPointX equ 0" "TPointX equ 0")
set(trailing "${rows}")
list(TRANSFORM trailing REPLACE "^(TPointY +equ [0-9]+)$" "\\1 + 0")
previous_file("a value with text after it" "${not_compared}" ${trailing})
file(READ "${GOLDEN}" golden_text)
string(SUBSTRING "${golden_text}" 0 100 cut)
file(WRITE "${include}" "${cut}")
write_include()
expect_report("a file cut short" "${not_compared}")
expect_include("${GOLDEN}" new "a file cut short")
# A NUL byte, after which file(READ) would read nothing more.
execute_process(COMMAND sh -c "head -c 27 \"$1\"; printf '\\000'; tail -c +28 \"$1\"" sh "${GOLDEN}"
    OUTPUT_FILE "${include}")
write_include()
expect_report("a file with a NUL byte" "${not_compared}")
expect_include("${GOLDEN}" new "a file with a NUL byte")
