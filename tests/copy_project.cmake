# copy_project(<root> <destination>): copies the project's own files, leaving out every build tree
# inside them (a directory that holds a CMakeCache.txt, such as that of `cmake -B tests/build`) and
# the CMakeCache.txt that a refused configure in the tree itself leaves.
function(copy_project root destination)
    file(GLOB top LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")  # CMakeLists.txt, README.md, ...
    list(REMOVE_ITEM top CMakeCache.txt)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}"
        "${root}/cmake/*" "${root}/generator/*" "${root}/layouts/*" "${root}/tests/*" "${root}/examples/*")
    list(APPEND files ${top})
    set(trees "${files}")
    list(FILTER trees INCLUDE REGEX "/CMakeCache\\.txt$")
    list(TRANSFORM trees REPLACE "/CMakeCache\\.txt$" "/")
    foreach(file IN LISTS files)
        set(at -1)
        foreach(tree IN LISTS trees)
            string(FIND "${file}" "${tree}" at)
            if(at EQUAL 0)
                break()
            endif()
        endforeach()
        if(NOT at EQUAL 0)
            cmake_path(GET file PARENT_PATH directory)
            file(COPY "${root}/${file}" DESTINATION "${destination}/${directory}")
        endif()
    endforeach()
endfunction()
