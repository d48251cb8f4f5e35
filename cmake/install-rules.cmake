# What `cmake --install` puts in place: the programs, the CMake package that imports them with the
# functions a framework build calls, and, with the checker, the declarations whose lines it cites.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/gen-equates)
install(TARGETS gen-equates EXPORT gen-equates-targets)
if(TARGET gen-equates-check-headers)
    install(TARGETS gen-equates-check-headers EXPORT gen-equates-targets)
    # The declarations where the installed checker finds them from its own path.
    get_target_property(layouts equate_layouts GEN_EQUATES_DIRECTORY)
    set(declarations_dir ${CMAKE_INSTALL_DATADIR}/gen-equates/layouts)
    install(DIRECTORY "${layouts}/" DESTINATION ${declarations_dir} FILES_MATCHING PATTERN "*.h")
    cmake_path(RELATIVE_PATH declarations_dir BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE from_program)
    target_compile_definitions(gen-equates-check-headers PRIVATE GEN_EQUATES_INSTALLED_LAYOUTS="${from_program}")
endif()
install(EXPORT gen-equates-targets NAMESPACE gen-equates:: DESTINATION ${package_dir})
# The program runs on the build machine, so a 32-bit or cross build may use a 64-bit one.
write_basic_package_version_file(gen-equates-config-version.cmake
    VERSION ${GEN_EQUATES_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
# The package: its config file, the functions' modules and the scripts of their build steps.
set(package_files
    gen-equates-config.cmake GenEquates.cmake GenEquatesInclude.cmake GenEquatesNasm.cmake
    GenEquatesCheckHeaders.cmake GenEquatesChecksFirst.cmake GenEquatesStepComment.cmake
    GenEquatesUnaliased.cmake GenEquatesFix.cmake write_equates.cmake check_headers.cmake check_arguments.cmake
    fix_declarations.cmake)
list(TRANSFORM package_files PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
install(FILES ${package_files} ${CMAKE_CURRENT_BINARY_DIR}/gen-equates-config-version.cmake
    DESTINATION ${package_dir})
