# Runs gen-equates into a temporary file and moves it over OUTPUT only if the run succeeded and the
# bytes differ: an unchanged include file keeps its timestamp, and a failed run keeps the last good one.
# cmake [-DEMULATOR=<runner>] -DPROGRAM=<gen-equates> -DOUTPUT=<equates.inc> -P write_equates.cmake
set(fresh "${OUTPUT}.tmp")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_FILE "${fresh}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${fresh}")
    message(FATAL_ERROR "${PROGRAM} failed (${status}); ${OUTPUT} is left as it was")
endif()

if(EXISTS "${OUTPUT}")
    file(SHA256 "${fresh}" fresh_hash)
    file(SHA256 "${OUTPUT}" old_hash)
    if(fresh_hash STREQUAL old_hash)
        file(REMOVE "${fresh}")
        return()
    endif()
endif()
file(RENAME "${fresh}" "${OUTPUT}")
