# The fix where gen-equates' declarations are not the user's to rewrite: an installed package
# (MODE=package, installed from BUILD) and a copy that FetchContent fetched from an archive
# (MODE=fetched). A header changed, the fix writes the declarations a developer would write into
# the build directory, says where and how to bring them into gen-equates' own tree, and changes
# nothing of the installed package or of the fetched copy.
# cmake -DMODE=package|fetched -DROOT=<source> -DBUILD=<this build> -DWORK=<dir> -DGENERATOR=<generator>
#       -DCXX=<compiler> -P fix_elsewhere.cmake
cmake_minimum_required(VERSION 3.25)
include("${ROOT}/tests/helpers.cmake")
file(REMOVE_RECURSE "${WORK}")
set(project "${WORK}/framework")
set(build "${WORK}/build")
file(COPY "${ROOT}/tests/headers/" DESTINATION "${project}/include" PATTERN "*.cmake" EXCLUDE)
if(MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    set(get "find_package(gen-equates 1 REQUIRED)")
    set(kept "${WORK}/prefix")
    set(says "gen-equates is installed, so its declarations are written into ${build}/framework_headers-fix and not into the installed package")
else()
    copy_sources("${ROOT}" "${WORK}/gen-equates")
    run("${CMAKE_COMMAND}" -E tar czf "${WORK}/gen-equates.tar.gz" gen-equates WORKING_DIRECTORY "${WORK}")
    set(get "include(FetchContent)\nFetchContent_Declare(gen-equates URL \"file://${WORK}/gen-equates.tar.gz\")\nFetchContent_MakeAvailable(gen-equates)")
    set(kept "${build}/_deps/gen-equates-src")
    set(says "gen-equates is fetched into ${kept}, which the next fetch writes again, so its declarations are written into ${build}/framework_headers-fix")
endif()
file(WRITE "${project}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(fixed_framework LANGUAGES NONE)
${get}
gen_equates_check_headers(framework_headers HEADERS include/views.h include/editors.h include/textview.h include/drivers.h
    INCLUDE_DIRECTORIES include/streams DEFINITIONS far= huge=)
gen_equates_include(framework_equates \${CMAKE_CURRENT_BINARY_DIR}/equates.inc)
")
run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DCMAKE_PREFIX_PATH=${WORK}/prefix")

# tree(<variable>): every file of the installed package, or of the fetched copy, with its bytes and time.
function(tree variable)
    file(GLOB_RECURSE files "${kept}/*")
    file_states(state ${files})
    set(${variable} "${state}" PARENT_SCOPE)
endfunction()

change_file("${project}/include/views.h" "uchar lockFlag;" "ushort lockFlag;")
tree(before)
run("${CMAKE_COMMAND}" --build "${build}" --target framework_headers-fix)
tree(after)
set(line "${build}/framework_headers-fix/records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56")
string(FIND "${output}" "\n${line}\n" at)
fold_white_space(flat "${output}")
string(FIND "${flat}" "framework_headers-fix: ${says}: copy records.h and flag_list.h from there into layouts/" said)
if(at EQUAL -1 OR said EQUAL -1)
    message(FATAL_ERROR "the fix did not say\n${line}\nand\n${says}\n:\n${output}")
elseif(NOT before STREQUAL after)
    message(FATAL_ERROR "the fix changed ${kept}")
endif()
# What it wrote is the declarations a developer would write, in the copy of the declarations there.
file(READ "${ROOT}/layouts/records.h" hand)
string(REPLACE [[member<uchar>("lockFlag")]] [[member<ushort>("lockFlag")]] hand "${hand}")
string(REPLACE [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 56>, "TGroup must be 56 bytes"]]
    hand "${hand}")
file(READ "${build}/framework_headers-fix/records.h" fixed)
file(READ "${build}/framework_headers-fix/flag_list.h" flags)
file(READ "${ROOT}/layouts/flag_list.h" hand_flags)
if(NOT fixed STREQUAL hand OR NOT flags STREQUAL hand_flags)
    message(FATAL_ERROR "the fix wrote other declarations than by hand:\n${fixed}")
endif()
