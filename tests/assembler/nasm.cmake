# Finds NASM for the assembler tests. Where it is missing, nasm_missing is set and what assembles is
# skipped, except in CI, which installs it and must not pass without it.
find_program(NASM nasm)
if(NOT NASM)
    if(DEFINED ENV{CI})
        message(FATAL_ERROR "NASM is not installed, and CI must assemble (Debian package nasm)")
    endif()
    set(nasm_missing TRUE)
    set(nasm_missing_note "NASM is not installed (Debian package nasm)")
endif()

# Assembles a flat binary from <source>, finding equates.inc in <include_dir>.
function(nasm_assemble source include_dir output)
    execute_process(
        COMMAND "${NASM}" -f bin "-I${include_dir}/" -o "${output}" "${source}"
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "NASM could not assemble ${source} with ${include_dir}/equates.inc")
    endif()
endfunction()
