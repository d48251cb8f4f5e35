# What `cmake --install` puts in place: the programs, the CMake package that imports them with the
# functions a framework build calls, the declarations the installed checker cites, and what a
# framework build needs to build gen-equates and its checker with its own table and declarations:
# the rules, the entry point and line writer, the table's checks, and the checker as libraries with
# the sources that depend on the declarations.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/gen-equates)
set(sources_dir ${CMAKE_INSTALL_DATADIR}/gen-equates)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH cmake)
cmake_path(GET cmake PARENT_PATH root)
install(TARGETS gen-equates EXPORT gen-equates-targets)
get_target_property(layouts equate_layouts GEN_EQUATES_DIRECTORY)
install(DIRECTORY "${layouts}/" DESTINATION ${sources_dir}/layouts FILES_MATCHING PATTERN "*.h")
install(FILES ${root}/generator/main.cpp ${root}/generator/generate.cpp ${root}/generator/equates.h
    ${root}/generator/gen_refs.cpp ${root}/generator/table_rows.cmake ${root}/generator/check_table.cmake
    DESTINATION ${sources_dir}/generator)
# The package itself, installed as its directory is: the config file, the functions' modules, the
# scripts of their build steps, and the build directories of a framework's own programs.
install(DIRECTORY ${root}/cmake/package/ DESTINATION ${package_dir})
if(TARGET gen-equates-check-headers)
    set_property(TARGET equate_layout_rules APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
        $<INSTALL_INTERFACE:${sources_dir}>)
    install(TARGETS gen-equates-check-headers equate_header_reader equate_declaration_writer equate_header_words
        equate_layout_rules EXPORT gen-equates-targets)
    # The declarations where the installed checker finds them from its own path.
    cmake_path(RELATIVE_PATH sources_dir BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE from_program)
    target_compile_definitions(gen-equates-check-headers PRIVATE GEN_EQUATES_INSTALLED_LAYOUTS="${from_program}/layouts")
    file(GLOB checker_headers ${root}/checker/*.h)
    install(FILES ${root}/checker/main.cpp ${root}/checker/declarations.cpp ${root}/checker/compare.cpp
        ${root}/checker/list_records.cmake ${checker_headers} DESTINATION ${sources_dir}/checker)
endif()
install(EXPORT gen-equates-targets NAMESPACE gen-equates:: DESTINATION ${package_dir})
# The program runs on the build machine, so a 32-bit or cross build may use a 64-bit one.
write_basic_package_version_file(gen-equates-config-version.cmake
    VERSION ${GEN_EQUATES_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
# Where the package finds those sources, from its own directory.
cmake_path(RELATIVE_PATH sources_dir BASE_DIRECTORY ${package_dir} OUTPUT_VARIABLE from_package)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/gen-equates-sources.cmake
    "# Where the sources that the package carries are, from its own directory.\n"
    "cmake_path(SET gen_equates_sources NORMALIZE \"\${CMAKE_CURRENT_LIST_DIR}/${from_package}\")\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/gen-equates-config-version.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/gen-equates-sources.cmake DESTINATION ${package_dir})
