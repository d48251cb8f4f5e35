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
        if(NOT TARGET ${assembler})
            message(FATAL_ERROR "gen_equates_include: ASSEMBLED_BY names ${assembler}, which is no target "
                "(the targets must exist at the call)")
        endif()
        _gen_equates_unaliased(assembler ${assembler})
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
    get_target_property(binary_dir ${target} BINARY_DIR)
    list(JOIN extensions "|" extensions_regex)
    foreach(source IN LISTS sources)
        # A source given under a condition ($<$<CONFIG:Debug>:debug.asm>) is the file it names, which
        # depends on the include file in every configuration; another generator expression, such as
        # another library's objects, names no source the dependency can be given to.
        if(source MATCHES [[^\$<.*:([^:;<>$]+)>$]])
            set(source "${CMAKE_MATCH_1}")
        elseif(source MATCHES [[\$<]])
            if(source MATCHES "\\.(${extensions_regex})([^A-Za-z0-9]|$)")
                message(WARNING "gen_equates_include: ASSEMBLED_BY ${target}: the source ${source} is a "
                    "generator expression whose file this call cannot follow: a moved equate does not "
                    "reassemble it, unless it depends on ${file} itself (OBJECT_DEPENDS)")
            endif()
            continue()
        endif()
        # A relative name is of the target's directory. CMake takes the file in its source directory,
        # unless a source of that name in the binary directory is known (the output of a custom
        # command there), and otherwise the one in the binary directory, where generated sources are.
        # A source whose directory CMake has not settled yet is settled by the first query that names
        # it with one, hence the order of the queries.
        if(NOT IS_ABSOLUTE "${source}")
            set(in_source_dir NO)
            if(EXISTS "${source_dir}/${source}")
                get_source_file_property(known "${source_dir}/${source}" TARGET_DIRECTORY ${target} GENERATED)
                if(known STREQUAL "NOTFOUND")
                    get_source_file_property(known "${binary_dir}/${source}" TARGET_DIRECTORY ${target} GENERATED)
                    if(known STREQUAL "NOTFOUND")
                        set(in_source_dir YES)
                    endif()
                else()
                    set(in_source_dir YES)
                endif()
            endif()
            if(in_source_dir)
                set(source "${source_dir}/${source}")
            else()
                set(source "${binary_dir}/${source}")
            endif()
        endif()
        get_source_file_property(language "${source}" TARGET_DIRECTORY ${target} LANGUAGE)
        cmake_path(GET source EXTENSION LAST_ONLY extension)
        string(REGEX REPLACE "^\\." "" extension "${extension}")
        if(language STREQUAL "ASM_NASM" OR (NOT language AND extension IN_LIST extensions))
            set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS "${file}")
        endif()
    endforeach()
endfunction()
