# Refuses a configure of gen-equates, as the top project, into its own source directory.
# Its tests would write among the sources and copy them with their own output. The paths are
# compared as the file system resolves them, so that a symbolic link to the tree is no way round.
# CMake writes its cache even after a refused configure, so the refusal names what to remove.
file(REAL_PATH "${PROJECT_SOURCE_DIR}" real_source_dir)
file(REAL_PATH "${PROJECT_BINARY_DIR}" real_binary_dir)
if(real_source_dir STREQUAL real_binary_dir)
    # The leading space keeps CMake from wrapping the line.
    message(FATAL_ERROR " gen-equates builds only in a directory of its own (cmake -B build): "
        "remove the CMakeCache.txt and CMakeFiles/ that this configure leaves in ${PROJECT_BINARY_DIR}")
endif()
