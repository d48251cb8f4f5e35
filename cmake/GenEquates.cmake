# gen_equates_include(<target> <file>): writes the framework's equate include file <file> with the
# gen-equates program as part of the default build, rewriting it only when its bytes change, so that
# assembler sources that include it are rebuilt only when an equate really moved.
function(gen_equates_include target file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
    get_target_property(program gen-equates::gen-equates ALIASED_TARGET)
    if(NOT program)
        set(program gen-equates::gen-equates)
    endif()
    set(emulator "")
    if(CMAKE_CROSSCOMPILING)
        get_target_property(imported ${program} IMPORTED)
        if(NOT imported)
            string(REPLACE ";" "$<SEMICOLON>" emulator "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}")
        endif()
    endif()
    add_custom_command(
        OUTPUT "${file}"
        COMMAND ${CMAKE_COMMAND} ${emulator} "-DPROGRAM=$<TARGET_FILE:${program}>" "-DOUTPUT=${file}"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_equates.cmake"
        DEPENDS ${program} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_equates.cmake"
        COMMENT "Writing ${file}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${file}")
endfunction()
