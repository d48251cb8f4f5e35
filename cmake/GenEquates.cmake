# gen_equates_include(<target> <file> [ASSEMBLED_BY <target>...]): writes the framework's equate
# include file <file> with the gen-equates program as part of the default build, rewriting it only
# when its bytes change, so that assembler sources that include it are rebuilt only when an equate
# really moved. The targets that assemble them depend on <target>, so that only <target> holds the
# rule that writes <file>: a Makefiles build otherwise copies the rule into each target that lists
# the file, and runs it once for each. ASSEMBLED_BY does all of it for targets whose sources CMake
# assembles with NASM (ASM_NASM): they depend on <target>, find <file> on their include path, and
# are reassembled when it changes. Commands of the project's own list <file> in their DEPENDS, and
# their targets call add_dependencies() on <target>.
function(gen_equates_include target file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ASSEMBLED_BY")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "gen_equates_include: unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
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
    # Make cannot tell a rewritten file from one left as it was, so under Makefiles the step runs on
    # every build while the file is older than the program; it says nothing unless the file changes.
    set(comment "Writing ${file}")
    if(CMAKE_GENERATOR MATCHES "Makefiles")
        set(comment "")  # not even make's own "Generating ..."
    endif()
    add_custom_command(
        OUTPUT "${file}"
        COMMAND ${CMAKE_COMMAND} ${emulator} "-DPROGRAM=$<TARGET_FILE:${program}>" "-DOUTPUT=${file}"
            "-DLOCK=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/gen_equates/${target}.lock"
            -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_equates.cmake"
        DEPENDS ${program} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_equates.cmake"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${file}")
    if(TARGET gen-equates-host)
        add_dependencies(${target} gen-equates-host)  # a cross build's gen-equates, built for the build machine
    endif()

    if(arg_ASSEMBLED_BY AND NOT CMAKE_ASM_NASM_SOURCE_FILE_EXTENSIONS)
        message(FATAL_ERROR "gen_equates_include: ASSEMBLED_BY needs CMake's NASM language: call enable_language(ASM_NASM) first")
    endif()
    cmake_path(GET file PARENT_PATH directory)
    foreach(assembler IN LISTS arg_ASSEMBLED_BY)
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

# gen_equates_check_headers(<target> HEADERS <file>... [INCLUDE_DIRECTORIES <dir>...]
#                           [DEFINITIONS <name>[=<value>]...]): a target in the default build that
# reads the framework's headers with libclang and fails, with one line per difference, where their
# records or view flags differ from the declarations gen-equates is built from. It runs again only
# when a header, a file it includes, or the checker (and so the declarations) changes. Relative
# paths are taken from the calling directory's source directory, and the differences name them so.
function(gen_equates_check_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;INCLUDE_DIRECTORIES;DEFINITIONS")
    if(arg_UNPARSED_ARGUMENTS OR NOT arg_HEADERS)
        message(FATAL_ERROR "gen_equates_check_headers(<target> HEADERS <file>... "
            "[INCLUDE_DIRECTORIES <dir>...] [DEFINITIONS <name>[=<value>]...])")
    endif()
    if(TARGET gen-equates::gen-equates-check-headers)
        # the package's, or built by an earlier call
    elseif(TARGET gen-equates-host)
        _gen_equates_host_checker()  # a cross build's, built for the build machine (GenEquatesHost.cmake)
    else()
        get_property(checker_dirs GLOBAL PROPERTY GEN_EQUATES_CHECKER_DIRS)
        if(NOT checker_dirs)
            message(FATAL_ERROR "this gen-equates was installed without GEN_EQUATES_HEADER_CHECK=ON")
        endif()
        add_subdirectory(${checker_dirs})
    endif()
    get_target_property(program gen-equates::gen-equates-check-headers ALIASED_TARGET)
    if(NOT program)
        set(program gen-equates::gen-equates-check-headers)
    endif()

    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.checked")
    set(depfile "${CMAKE_CURRENT_BINARY_DIR}/${target}.d")
    set(options "")
    foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES)
        cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
        list(APPEND options "-I${dir}")
    endforeach()
    foreach(definition IN LISTS arg_DEFINITIONS)
        list(APPEND options "-D${definition}")
    endforeach()
    set(headers "")
    foreach(header IN LISTS arg_HEADERS)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
        list(APPEND headers "${header}")
    endforeach()
    set(comment "Checking the framework's headers against gen-equates' declarations")
    if(CMAKE_GENERATOR MATCHES "Makefiles")
        set(comment "")  # nothing but the differences, as under Ninja
    endif()
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND $<TARGET_FILE:${program}> --stamp "${stamp}" --depfile "${depfile}" ${options} ${headers}
        DEPENDS ${program} ${headers}
        DEPFILE "${depfile}"
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${stamp}")
    if(TARGET gen-equates-host-checker)
        add_dependencies(${target} gen-equates-host-checker)
    endif()
endfunction()
