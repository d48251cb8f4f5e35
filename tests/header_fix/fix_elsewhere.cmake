# The fix where the declarations the check compares are gen-equates' own and not the user's to
# rewrite: an installed package (MODE=package, installed from BUILD) and a copy that FetchContent
# fetched from an archive (MODE=fetched), with no TABLE and DECLARATIONS of the framework's own. A
# header changed, the check fails without naming the fix; the fix says why it writes nothing and how
# to give the framework its own declarations, fails, and changes nothing of the installed package
# or of the fetched copy, nor writes anything into the build directory.
# cmake -DMODE=package|fetched -DROOT=<source> -DBUILD=<this build> -DWORK=<dir> -DGENERATOR=<generator>
#       -DCXX=<compiler> -P fix_elsewhere.cmake
cmake_minimum_required(VERSION 3.25)
include("${ROOT}/tests/helpers.cmake")
file(REMOVE_RECURSE "${WORK}")
set(project "${WORK}/framework")
set(build "${WORK}/build")
file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${project}/include")
if(MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    set(get "find_package(gen-equates 1 REQUIRED)")
    set(kept "${WORK}/prefix")
    set(says "gen-equates is installed, and the declarations its checker compares are its own")
else()
    fetched_gen_equates(get)
    set(kept "${build}/_deps/gen-equates-src")
    set(says "gen-equates is fetched into ${kept}, which the next fetch writes again, and the declarations its checker compares are its own")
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

# tree(<variable>): every file of the installed package, or of the fetched copy, with its bytes and
# time, and every file of the build directory that the fix could have written.
function(tree variable)
    file(GLOB_RECURSE files "${kept}/*")
    file(GLOB_RECURSE written "${build}/*records.h" "${build}/*flag_list.h")
    file_states(state ${files} ${written})
    set(${variable} "${state}" PARENT_SCOPE)
endfunction()

change_file("${project}/include/views.h" "uchar lockFlag;" "ushort lockFlag;")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
fold_white_space(flat "${output}")
if(status EQUAL 0 OR NOT flat MATCHES "framework_headers: the check failed" OR flat MATCHES "framework_headers-fix")
    message(FATAL_ERROR "the check did not fail, or named a fix that writes nothing (status ${status}):\n${output}")
endif()
tree(before)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target framework_headers-fix
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
tree(after)
fold_white_space(flat "${output}")
string(FIND "${flat}" "framework_headers-fix: ${says}, not the framework's, so it writes none: give the framework its own with TABLE and DECLARATIONS" said)
if(status EQUAL 0 OR said EQUAL -1)
    message(FATAL_ERROR "the fix did not fail saying\n${says}, not the framework's ...\n(status ${status}):\n${output}")
elseif(NOT before STREQUAL after)
    message(FATAL_ERROR "the fix changed ${kept} or wrote into ${build}:\n${before}\n->\n${after}")
endif()
