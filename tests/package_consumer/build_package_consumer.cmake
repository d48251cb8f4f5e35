# The installed package by itself: gen-equates is built from a copy of its sources and installed, the
# copy and its build are deleted and the prefix moved, and the framework of tests/package_consumer
# then builds against the moved prefix alone, and so does the README's framework CMakeLists.txt. A
# package that reaches back into the tree it was built from, or into the prefix it was installed to,
# fails here.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -DGOLDEN=<golden file>
#       -P build_package_consumer.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/assembler/nasm.cmake")
include("${ROOT}/tests/helpers.cmake")
skip_without_nasm()

file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
set(built "${WORK}/gen-equates-build")
copy_sources("${ROOT}" "${source}")
run("${CMAKE_COMMAND}" -S "${source}" -B "${built}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    -DBUILD_TESTING=OFF -DGEN_EQUATES_HEADER_CHECK=ON)
run("${CMAKE_COMMAND}" --build "${built}")
run("${CMAKE_COMMAND}" --install "${built}" --prefix "${WORK}/installed")
file(REMOVE_RECURSE "${source}" "${built}")
file(RENAME "${WORK}/installed" "${WORK}/moved")

set(project "${WORK}/framework")
set(build "${WORK}/build")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt" "${CMAKE_CURRENT_LIST_DIR}/framework.cpp"
    "${ROOT}/examples/views.asm" DESTINATION "${project}")
file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${project}/include")
run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/moved"
    "-DCMAKE_CXX_COMPILER=${CXX}")
run("${CMAKE_COMMAND}" --build "${build}")
file(READ "${build}/include/equates.inc" written HEX)
file(READ "${GOLDEN}" expected HEX)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "${build}/include/equates.inc differs from ${GOLDEN}")
endif()
if(NOT EXISTS "${build}/CMakeFiles/views.dir/views.asm.o" OR NOT EXISTS "${build}/framework_headers.checked")
    message(FATAL_ERROR "the build assembled no views.asm.o or did not check the headers:\n${output}")
endif()

# The installed checker names the lines of the declarations installed with it, the tree it was
# built from being gone.
change_file("${project}/include/views.h" "ushort eventMask;" "ushort evMask;")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(layouts "${WORK}/moved/share/gen-equates/layouts")
lines_named(line "${project}/include/views.h:{include/views.h|ushort evMask}:12: error: TView declares evMask (2 bytes) after options; ${layouts}/records.h:{records.h|(\"eventMask\")} declares eventMask there"
    "${project}" "${layouts}")
string(FIND "\n${output}" "\n${line}\n" at)
if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "a member renamed in views.h: the build did not fail with\n${line}\n(status ${status}):\n${output}")
endif()
if(NOT EXISTS "${layouts}/records.h")
    message(FATAL_ERROR "the check cites ${layouts}/records.h, which the package does not hold")
endif()

# The README's framework CMakeLists.txt, whole, with its sources where it names them, against the
# same package: started as the README starts it, it must write the include file, assemble the
# example and check the headers.
file(READ "${ROOT}/README.md" readme)
if(NOT readme MATCHES "```cmake\n(cmake_minimum_required[^`]*find_package\\(gen-equates[^`]*)```")
    message(FATAL_ERROR "the README shows no whole framework CMakeLists.txt that finds the package")
endif()
set(project "${WORK}/readme_framework")
set(build "${WORK}/readme_build")
file(WRITE "${project}/CMakeLists.txt" "${CMAKE_MATCH_1}")
file(COPY "${ROOT}/examples/views.asm" DESTINATION "${project}/src")
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/framework.cpp" "${project}/src/views.cpp")
# The README's framework has one include directory, where textview.h finds the stream library's too.
file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${project}/include")
file(COPY "${ROOT}/tests/fixtures/headers/streams/streambuf.h" DESTINATION "${project}/include")
# Its own table and declarations started as the README starts them: the table copied from the
# package, and the fix, which writes the declarations from the headers.
file(READ "${ROOT}/README.md" readme)
if(NOT readme MATCHES "\ncp <prefix>/(share/gen-equates/[^ ]*) (equates/table.cpp)")
    message(FATAL_ERROR "the README shows no table copied from the package")
endif()
file(MAKE_DIRECTORY "${project}/equates")
file(COPY_FILE "${WORK}/moved/${CMAKE_MATCH_1}" "${project}/${CMAKE_MATCH_2}")
run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/moved"
    "-DCMAKE_CXX_COMPILER=${CXX}")
run("${CMAKE_COMMAND}" --build "${build}" --target framework_headers-fix)
run("${CMAKE_COMMAND}" --build "${build}")
file(READ "${build}/include/equates.inc" written HEX)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "the README's framework: ${build}/include/equates.inc differs from ${GOLDEN}")
endif()
if(NOT EXISTS "${build}/CMakeFiles/framework.dir/src/views.asm.o" OR NOT EXISTS "${build}/framework_headers.checked")
    message(FATAL_ERROR "the README's framework assembled no src/views.asm or did not check the headers:\n${output}")
endif()
