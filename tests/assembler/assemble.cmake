# Assembles SOURCE with NASM against the include file in INCLUDE_DIR.
# cmake -DSOURCE=<file.asm> -DINCLUDE_DIR=<dir> -DOUTPUT=<file> -P assemble.cmake
include("${CMAKE_CURRENT_LIST_DIR}/nasm.cmake")
if(nasm_missing)
    message("SKIPPED: ${nasm_missing_note}")
    return()
endif()
nasm_assemble("${SOURCE}" "${INCLUDE_DIR}" "${OUTPUT}")
