# In a framework build that builds gen-equates from source for its own machine, without the header
# checker: _gen_equates_add_checker(), which adds the checker at the first gen_equates_check_headers().

# From the calling directory: this project's own has been processed. A build that never asks for the
# check needs no libclang.
function(_gen_equates_add_checker)
    cmake_path(GET CMAKE_CURRENT_FUNCTION_LIST_DIR PARENT_PATH source)
    get_directory_property(binary DIRECTORY "${source}" BINARY_DIR)
    add_subdirectory("${source}/checker" "${binary}/checker")
endfunction()
