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
file(COPY_FILE "${previous}" "${include}")
make_old("${include}")
write_include("-DEMULATOR=${ROOT}/tests/consumer/with_file_limit.sh")
if(status EQUAL 0)
    message(FATAL_ERROR "a run cut short by a write error did not fail")
endif()
expect_include("${previous}" old "a failed run")

file(COPY_FILE "${GOLDEN}" "${include}")
make_old("${include}")
write_include()
expect_report("a run with the same bytes" "")
expect_include("${GOLDEN}" old "a run with the same bytes")

# Previous files, each made from the golden one, and what replacing them must report.
file(STRINGS "${GOLDEN}" rows)
list(LENGTH rows equates)
set(not_compared "-- equates.inc: rewritten; the previous file was not an equate file and could not be compared")
function(previous_file what report)  # ARGN: the previous file's lines, without their line ends
    list(JOIN ARGN "\r\n" text)
    if(ARGN)
        string(APPEND text "\r\n")
    endif()
    file(WRITE "${include}" "${text}")
    write_include()
    expect_report("${what}" "${report}")
    expect_include("${GOLDEN}" new "${what}")
endfunction()

set(edited "${rows}")
list(TRANSFORM edited REPLACE "^(TViewOwner +equ) 26$" "\\1 27")
previous_file("one value edited" "-- equates.inc: TViewOwner 27 -> 26 (1 of ${equates} moved)" ${edited})

set(older "${rows}")
list(FILTER older EXCLUDE REGEX "^TGroupLast ")
list(APPEND older "TGroupFirst         equ 30")
previous_file("a row added and one removed"
    "-- equates.inc: TGroupLast added (34), TGroupFirst removed (was 30) (1 added, 1 removed)" ${older})

# Every value one more than now: the report names the first eight and counts the rest.
set(all_moved "")
set(first_moves "")
foreach(row IN LISTS rows)
    string(REGEX MATCH "^(([A-Za-z]+) +equ) ([0-9]+)$" row "${row}")
    math(EXPR value "${CMAKE_MATCH_3} + 1")
    list(APPEND all_moved "${CMAKE_MATCH_1} ${value}")
    list(LENGTH first_moves shown)
    if(shown LESS 8)
        list(APPEND first_moves "${CMAKE_MATCH_2} ${value} -> ${CMAKE_MATCH_3}")
    endif()
endforeach()
math(EXPR rest "${equates} - 8")
list(JOIN first_moves ", " first_moves)
previous_file("every value moved"
    "-- equates.inc: ${first_moves}, and ${rest} more (${equates} of ${equates} moved)" ${all_moved})

list(REVERSE rows)
previous_file("the same equates in another order"
    "-- equates.inc: rewritten; no equate changed its value (${equates} equates)" ${rows})

previous_file("an empty file" "${not_compared}")
previous_file("a hand-edited file" "${not_compared}" "; kept by hand" "TPointX equ 0")
previous_file("a file naming an equate twice" "${not_compared}" "TPointX equ 0" "TPointX equ 0")
file(READ "${GOLDEN}" golden_text)
string(SUBSTRING "${golden_text}" 0 100 cut)
file(WRITE "${include}" "${cut}")
write_include()
expect_report("a file cut short" "${not_compared}")
expect_include("${GOLDEN}" new "a file cut short")
