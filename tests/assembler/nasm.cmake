# Finds NASM for the assembler tests. Where it is missing, nasm_missing is set and what assembles is
# skipped, except in CI, which installs it and must not pass without it.
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
find_program(NASM nasm)
set(nasm_missing_note "NASM is not installed (Debian package nasm)")
if(NOT NASM)
    fail_in_ci("${nasm_missing_note}")
    set(nasm_missing TRUE)
endif()

# skip_without_nasm(): a macro, so that its return() ends the script that calls it.
macro(skip_without_nasm)
    if(nasm_missing)
        skip_test("${nasm_missing_note}")
    endif()
endmacro()

# Assembles a flat binary from <source>, finding equates.inc in <include_dir>.
function(nasm_assemble source include_dir output)
    execute_process(
        COMMAND "${NASM}" -f bin "-I${include_dir}/" -o "${output}" "${source}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "NASM could not assemble ${source} with ${include_dir}/equates.inc")
    endif()
endfunction()
