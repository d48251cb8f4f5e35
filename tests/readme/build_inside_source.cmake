# Builds inside the source tree, in a copy of the project: an in-source configure is refused with one
# line, also through a symbolic link to the tree, and that line names all that the refused configure
# leaves; with that left there, the README's steps pass from `-B tests/build`, and their own copy
# holds the project's files alone. A framework configured in its own source directory, gen-equates a
# subdirectory of it, is not refused.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -P build_inside_source.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/copy_project.cmake")
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
copy_project("${ROOT}" "${source}")

# entries_of(<dir> <variable>): every file and directory under <dir>, relative to it.
function(entries_of dir variable)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
    set(${variable} "${entries}" PARENT_SCOPE)
endfunction()
entries_of("${source}" project)

# refused(<source dir>): configures it into the copy, which must be refused with the one line, and
# that line must name all that the configure added to the copy; leaves that in `named`.
function(refused from)
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${from}" -B "${source}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX MATCH "CMake Error at [^\n]*in-source-guard.cmake:[0-9]+ \\(message\\):\n((  [^\n]*\n)*)" _ "${output}")
    set(said "${CMAKE_MATCH_1}")
    set(refusal "gen-equates builds only in a directory of its own \\(cmake -B build\\): remove the ([^ ]+) and ([^ ]+) that this configure leaves in ")
    if(status EQUAL 0 OR NOT said MATCHES "^   ${refusal}([^\n]*)\n$")
        message(FATAL_ERROR "an in-source configure from ${from} was not refused with one line:\n${output}")
    endif()
    if(NOT CMAKE_MATCH_3 STREQUAL source)
        message(FATAL_ERROR "the refusal of a configure from ${from} names ${CMAKE_MATCH_3}, not ${source}")
    endif()
    set(named "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    list(TRANSFORM named REPLACE "/$" "")
    list(SORT named)
    entries_of("${source}" left)
    list(REMOVE_ITEM left ${project})
    list(TRANSFORM left REPLACE "/.*" "")  # what lies inside a directory it leaves is in that
    list(REMOVE_DUPLICATES left)
    list(SORT left)
    if(NOT left STREQUAL named)
        message(FATAL_ERROR "the refused configure from ${from} left '${left}' in the copy, and its line names '${named}'")
    endif()
    set(named "${named}" PARENT_SCOPE)
endfunction()
# Through a symbolic link to the tree, then from the tree itself, once what the first left is removed.
file(CREATE_LINK "${source}" "${WORK}/link" SYMBOLIC)
refused("${WORK}/link")
list(TRANSFORM named PREPEND "${source}/")
file(REMOVE_RECURSE ${named})
refused("${source}")

# What the refused configure left stays, as a user may leave it.
set(build "${source}/tests/build")
run("${CMAKE_COMMAND}" -S "${source}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" -DBUILD_TESTING=ON)
run("${CMAKE_CTEST_COMMAND}" --test-dir "${build}" --no-tests=error --output-on-failure
    -R "^readme\\.add_and_remove_a_row$")
entries_of("${build}/tests/readme/add_and_remove_a_row/gen-equates" copied)
if(NOT copied STREQUAL project)
    set(extra "${copied}")
    list(REMOVE_ITEM extra ${project})
    set(missing "${project}")
    list(REMOVE_ITEM missing ${copied})
    message(FATAL_ERROR "the README's steps copied other files than the project's: more '${extra}', fewer '${missing}'")
endif()

# A framework configured in its own source directory, gen-equates inside it, is not refused.
set(framework "${WORK}/framework")
copy_project("${source}" "${framework}/gen-equates")
file(WRITE "${framework}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(framework LANGUAGES NONE)
add_subdirectory(gen-equates)
")
run("${CMAKE_COMMAND}" -S "${framework}" -B "${framework}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}")
