# Follows HACKING.md's "To add an equate" to gen-equates' own table in a copy of the project, with
# its own example row, golden line and build report, and runs the program's tests there; then
# removes a row the same way. The golden file must be the only place that knows how many rows the
# table has.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -P readme_steps.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/copy_project.cmake")

# fail(<step> <what>): stops, saying which step failed and what it found, in a few lines.
function(fail step what)
    message(FATAL_ERROR "HACKING.md's steps, ${step}: ${what}")
endfunction()

# HACKING.md's example row, its golden line and what the build says when the row is added.
file(READ "${ROOT}/HACKING.md" readme)
string(FIND "${readme}" "To add an equate" at)
string(SUBSTRING "${readme}" ${at} -1 readme)
if(NOT readme MATCHES "\n *(generate\\(\"([A-Za-z]+)\", offsetOf<([A-Za-z]+)>[^\n]*\\);)\n")
    fail("reading HACKING.md" "\"To add an equate\" shows no generate line")
endif()
set(row "${CMAKE_MATCH_1}")
set(name "${CMAKE_MATCH_2}")
set(record "${CMAKE_MATCH_3}")
if(NOT readme MATCHES "\n *(${name} +equ ([0-9]+))\n")
    fail("reading HACKING.md" "\"To add an equate\" shows no golden line for ${name}")
endif()
set(golden_line "${CMAKE_MATCH_1}")
set(value "${CMAKE_MATCH_2}")
if(NOT readme MATCHES "\n *(-- equates.inc: ${name} added [^\n]*)\n")
    fail("reading HACKING.md" "\"To add an equate\" shows no build report for ${name}")
endif()
set(report "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
file(MAKE_DIRECTORY "${source}")
copy_project("${ROOT}" "${source}")  # not the build tree, which may be inside tests/
set(table "${source}/generator/gen_refs.cpp")
set(golden "${source}/tests/fixtures/equates.inc")
file(READ "${table}" rows)
# file(READ) drops the golden file's carriage returns; write_golden() puts them back.
file(READ "${golden}" lines)
function(write_golden)
    string(REPLACE "\n" "\r\n" crlf "${lines}")
    file(WRITE "${golden}" "${crlf}")
endfunction()

# A table that has the example row already, because someone added it, has it taken out first.
string(REGEX REPLACE "\n    generate\\(\"${name}\",[^;]*;" "" rows "${rows}")
string(REGEX REPLACE "\n${name} +equ [0-9]+\n" "\n" lines "${lines}")
file(WRITE "${table}" "${rows}")
write_golden()

set(build "${WORK}/build")
run("${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Debug -DGEN_EQUATES_STRICT=ON)
run("${CMAKE_COMMAND}" --build "${build}" --target equates_inc)

# build_reports(<step> <expected>): builds the include file; the build must say exactly that.
function(build_reports step expected)
    message(STATUS "${step}")  # the step a failed build is at
    run("${CMAKE_COMMAND}" --build "${build}" --target equates_inc)
    string(REGEX MATCH "-- equates.inc: [^\r\n]*" said "${output}")
    if(NOT said STREQUAL expected)
        fail("${step}" "the build said '${said}', not '${expected}'")
    endif()
endfunction()
# test_the_copy(<step>): the tests that the table's rows reach; the copies, the compile-error
# tests and this one are left out.
function(test_the_copy step)
    message(STATUS "${step}")
    run("${CMAKE_COMMAND}" --build "${build}" --target gen-equates equates_inc unit_tests run_tests)
    execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --no-tests=error
            -E "^((readme|consumer|header_consumer|saved_after_build|write_step|nasm_consumer|package_consumer|own_data|build_errors|synthetic)\\.|table\\.stops_the_build$)"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        string(REGEX MATCHALL "[0-9]+ - [^ ]+ \\(Failed\\)" failed "${output}")
        list(JOIN failed ", " failed)
        fail("${step}" "tests fail: ${failed}")
    endif()
endfunction()

# Step 1: the row, after its record's last row; step 2: the build says its value.
string(REGEX MATCHALL "\n    generate\\(\"[A-Za-z]+\", offsetOf<${record}>[^\n;]*" record_rows "${rows}")
list(POP_BACK record_rows last_row)
string(REGEX MATCH "generate\\(\"([A-Za-z]+)\"" _ "${last_row}")
set(last_name "${CMAKE_MATCH_1}")
string(REPLACE "${last_row};" "${last_row};\n    ${row}" rows "${rows}")
file(WRITE "${table}" "${rows}")
build_reports("adding ${name} after ${last_name}" "${report}")
if(NOT report MATCHES " added \\(${value}\\)")
    fail("adding ${name}" "HACKING.md says the build reports '${report}' but that its value is ${value}")
endif()

# Step 3: its golden line, after the line of the row before it.
string(REGEX REPLACE "(\n${last_name} +equ [0-9]+\n)" "\\1${golden_line}\n" lines "${lines}")
write_golden()
test_the_copy("with ${name} and its golden line added")

# Removing a row is the same steps backwards: here the record's last row before the new one that
# the example assembler does not use.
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
string(REGEX MATCH "\n${removed_name} +equ ([0-9]+)\n" _ "${lines}")
build_reports("removing ${removed_name}" "-- equates.inc: ${removed_name} removed (was ${CMAKE_MATCH_1}) (1 removed)")
string(REGEX REPLACE "\n${removed_name} +equ [0-9]+\n" "\n" lines "${lines}")
write_golden()
test_the_copy("with ${removed_name} and its golden line removed")
