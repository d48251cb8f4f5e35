# Adds a row to a copy of the project exactly as the README's "To add an equate" says, with the
# README's own example lines, and runs the program's tests there; then removes a row the same way.
# The golden file must be the only place that knows how many rows the table has.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -P readme_steps.cmake
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
endfunction()

# The README's example row and the golden line that goes with it.
file(READ "${ROOT}/README.md" readme)
string(FIND "${readme}" "To add an equate" at)
string(SUBSTRING "${readme}" ${at} -1 readme)
if(NOT readme MATCHES "\n(generate\\(\"([A-Za-z]+)\", offsetOf<([A-Za-z]+)>[^\n]*\\);)\n")
    message(FATAL_ERROR "the README's \"To add an equate\" shows no generate line")
endif()
set(row "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")
set(record "${CMAKE_MATCH_3}")
if(NOT readme MATCHES "\n(${name} +equ [0-9]+)\n")
    message(FATAL_ERROR "the README's \"To add an equate\" shows no golden line for ${name}")
endif()
set(golden_line "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
file(MAKE_DIRECTORY "${source}")
file(COPY "${ROOT}/CMakeLists.txt" "${ROOT}/cmake" "${ROOT}/generator" "${ROOT}/layouts" "${ROOT}/tests"
    "${ROOT}/examples" DESTINATION "${source}")
set(table "${source}/generator/gen_refs.cpp")
set(golden "${source}/tests/golden/equates.inc")

# The new row goes after its record's last row, and its golden line after that row's line.
file(READ "${table}" rows)
string(REGEX MATCHALL "\n    generate\\(\"[A-Za-z]+\", offsetOf<${record}>[^\n;]*" record_rows "${rows}")
list(POP_BACK record_rows last_row)
string(REGEX MATCH "generate\\(\"([A-Za-z]+)\"" _ "${last_row}")
set(last_name "${CMAKE_MATCH_1}")
string(REPLACE "${last_row};" "${last_row};\n    ${row}" rows "${rows}")
file(WRITE "${table}" "${rows}")
# file(READ) drops the golden file's carriage returns; write_golden() puts them back.
file(READ "${golden}" lines)
function(write_golden)
    string(REPLACE "\n" "\r\n" crlf "${lines}")
    file(WRITE "${golden}" "${crlf}")
endfunction()
string(REGEX REPLACE "(\n${last_name} +equ [0-9]+\n)" "\\1${golden_line}\n" lines "${lines}")
write_golden()

set(build "${WORK}/build")
run("${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    -DCMAKE_BUILD_TYPE=Debug -DGEN_EQUATES_STRICT=ON)
# The tests that the table's rows reach; the copies, the compile-error tests and this one are left out.
function(test_the_copy what)
    run("${CMAKE_COMMAND}" --build "${build}" --target gen-equates equates_inc unit_tests run_tests)
    execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --output-on-failure --no-tests=error
            -E "^(readme|integration|build_error|layout_differential)\\."
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}, the program's tests fail:\n${output}")
    endif()
endfunction()
test_the_copy("with ${name} added after ${last_name}")

# Removing a row is the same two steps backwards: here, the record's last row before the new one
# that the example assembler does not use.
file(READ "${source}/examples/views.asm" example)
list(REVERSE record_rows)
foreach(candidate IN LISTS record_rows)
    string(REGEX MATCH "generate\\(\"([A-Za-z]+)\"" _ "${candidate}")
    string(FIND "${example}" "${CMAKE_MATCH_1}" used)
    if(used EQUAL -1)
        set(removed_row "${candidate}")
        set(removed_name "${CMAKE_MATCH_1}")
        break()
    endif()
endforeach()
string(REPLACE "${removed_row};" "" rows "${rows}")
file(WRITE "${table}" "${rows}")
string(REGEX REPLACE "\n${removed_name} +equ [0-9]+\n" "\n" lines "${lines}")
write_golden()
test_the_copy("with ${removed_name} removed")
