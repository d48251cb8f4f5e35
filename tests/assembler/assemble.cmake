# Assembles SOURCE with NASM against the include file in INCLUDE_DIR.
# cmake -DSOURCE=<file.asm> -DINCLUDE_DIR=<dir> -DOUTPUT=<file> -P assemble.cmake
include("${CMAKE_CURRENT_LIST_DIR}/nasm.cmake")
skip_without_nasm()
nasm_assemble("${SOURCE}" "${INCLUDE_DIR}" "${OUTPUT}")
