# Several runs of the write step at once on the same include file, as two targets of a parallel make
# or two builds of one tree start them: every run succeeds, one of them says what moved and the
# others say nothing, and a reader looking at the file meanwhile only ever finds the old file or
# the new one, never a missing, empty or partial one.
# cmake -DROOT=<source> -DPROGRAM=<gen-equates> -DGOLDEN=<golden file> -DWORK=<dir> -P concurrent_writes.cmake
set(runs 8)
set(rounds 10)
set(include "${WORK}/equates.inc")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The previous file: the golden one with TViewOwner's value edited, a 0 put after it.
file(READ "${GOLDEN}" golden HEX)
file(STRINGS "${GOLDEN}" rows)
file(STRINGS "${GOLDEN}" owner REGEX "^TViewOwner ")
string(REGEX REPLACE ".* " "" owner "${owner}")
list(TRANSFORM rows REPLACE "^(TViewOwner +equ [0-9]+)$" "\\10")
list(JOIN rows "\r\n" previous)
file(WRITE "${WORK}/previous.inc" "${previous}\r\n")
list(LENGTH rows equates)
set(expected "-- equates.inc: TViewOwner ${owner}0 -> ${owner} (1 of ${equates} moved)")

# Starts the runs and a reader together, and waits for the runs; each run's report and exit status
# go to files of their own.
file(WRITE "${WORK}/round.sh" [[
cd "$1" && cmake=$2 && program=$3 && write=$4 && runs=$5
rm -f stop reader.log out.* status.*
(while [ ! -e stop ]; do
    cmp -s equates.inc previous.inc || cmp -s equates.inc golden.inc || echo "found a file that is neither" >> reader.log
done) &
reader=$!
i=0
pids=""
while [ $i -lt "$runs" ]; do
    i=$((i + 1))
    ("$cmake" "-DPROGRAM=$program" "-DOUTPUT=$PWD/equates.inc" "-DLOCK=$PWD/build/equates.lock" -P "$write" \
        > "out.$i" 2>&1; echo $? > "status.$i") &
    pids="$pids $!"
done
wait $pids
touch stop
wait "$reader"
]])
file(COPY_FILE "${GOLDEN}" "${WORK}/golden.inc")
foreach(round RANGE 1 ${rounds})
    file(COPY_FILE "${WORK}/previous.inc" "${include}")
    execute_process(COMMAND sh "${WORK}/round.sh" "${WORK}" "${CMAKE_COMMAND}" "${PROGRAM}"
            "${ROOT}/cmake/package/steps/write_equates.cmake" ${runs}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "round ${round}: the round's script failed (${status})")
    endif()
    set(reports 0)
    foreach(run RANGE 1 ${runs})
        file(READ "${WORK}/status.${run}" run_status)
        file(READ "${WORK}/out.${run}" said)
        string(STRIP "${run_status}" run_status)
        string(STRIP "${said}" said)
        if(NOT run_status EQUAL 0)
            message(FATAL_ERROR "round ${round}: run ${run} of ${runs} failed (${run_status}):\n${said}")
        endif()
        if(said STREQUAL expected)
            math(EXPR reports "${reports} + 1")
        elseif(NOT said STREQUAL "")
            message(FATAL_ERROR "round ${round}: run ${run} said '${said}'")
        endif()
    endforeach()
    if(NOT reports EQUAL 1)
        message(FATAL_ERROR "round ${round}: ${reports} of ${runs} runs said '${expected}', not one")
    endif()
    if(EXISTS "${WORK}/reader.log")
        file(READ "${WORK}/reader.log" seen)
        message(FATAL_ERROR "round ${round}: a reader ${seen}")
    endif()
    file(READ "${include}" written HEX)
    if(NOT written STREQUAL golden)
        message(FATAL_ERROR "round ${round}: the include file is not the golden one")
    endif()
    if(EXISTS "${include}.tmp" OR EXISTS "${include}.lock")
        message(FATAL_ERROR "round ${round}: a file of the step's own was left beside the include file")
    endif()
endforeach()
message(STATUS "${rounds} rounds of ${runs} runs at once: each wrote the golden file and said what moved once")
