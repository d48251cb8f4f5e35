# _gen_equates_assembled_by(<target> <file> <assembler>...): gen_equates_include()'s ASSEMBLED_BY, for
# targets whose sources CMake assembles with NASM (ASM_NASM): each depends on <target>, finds <file>
# on its include path, and has its NASM sources reassembled when <file> changes.
include_guard(GLOBAL)

function(_gen_equates_assembled_by target file)
    set(assemblers ${ARGN})
    if(assemblers AND NOT CMAKE_ASM_NASM_SOURCE_FILE_EXTENSIONS)
        message(FATAL_ERROR "gen_equates_include: ASSEMBLED_BY needs CMake's NASM language: call enable_language(ASM_NASM) first")
    endif()
    cmake_path(GET file PARENT_PATH directory)
    foreach(assembler IN LISTS assemblers)
        add_dependencies(${assembler} ${target})
        # Not target_include_directories(): CMake drops the trailing slash that older NASM needs.
        target_compile_options(${assembler} PRIVATE "$<$<COMPILE_LANGUAGE:ASM_NASM>:-I${directory}/>")
        # NASM's own dependency file leaves the include file out (2.16.01), so each source says it,
        # once the target has all its sources: at the end of the top directory.
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL
            _gen_equates_reassemble [[${assembler}]] [[${file}]] [[${CMAKE_ASM_NASM_SOURCE_FILE_EXTENSIONS}]])")
    endforeach()
endfunction()

# Makes the sources of <target> that CMake assembles with NASM depend on <file>: those marked
# LANGUAGE ASM_NASM, and those of no marked language whose extension is one of <extensions>.
function(_gen_equates_reassemble target file extensions)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(source MATCHES [[\$<]])
            continue()  # a generator expression, such as another library's objects
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
        get_source_file_property(language "${source}" TARGET_DIRECTORY ${target} LANGUAGE)
        cmake_path(GET source EXTENSION LAST_ONLY extension)
        string(REGEX REPLACE "^\\." "" extension "${extension}")
        if(language STREQUAL "ASM_NASM" OR (NOT language AND extension IN_LIST extensions))
            set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS "${file}")
        endif()
    endforeach()
endfunction()
