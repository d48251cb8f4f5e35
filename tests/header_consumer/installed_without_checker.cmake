# A package installed from a build without the header checker: a framework's call of
# gen_equates_check_headers() must stop its configure with the one error that says so.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler>
#       -P installed_without_checker.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/helpers.cmake")
skip_without_make("${GENERATOR}")

file(REMOVE_RECURSE "${WORK}")
set(project "${WORK}/framework")
file(COPY "${ROOT}/tests/header_consumer/CMakeLists.txt" "${ROOT}/tests/consumer/get_gen_equates.cmake"
    DESTINATION "${project}")
file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${project}/include")
run("${CMAKE_COMMAND}" -S "${ROOT}" -B "${WORK}/gen-equates" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    -DBUILD_TESTING=OFF -DGEN_EQUATES_HEADER_CHECK=OFF)
run("${CMAKE_COMMAND}" --build "${WORK}/gen-equates")
run("${CMAKE_COMMAND}" --install "${WORK}/gen-equates" --prefix "${WORK}/prefix")
stops_with_one_error("installed without the checker"
    "this gen-equates was installed without GEN_EQUATES_HEADER_CHECK=ON"
    "${CMAKE_COMMAND}" -S "${project}" -B "${WORK}/build" -G "${GENERATOR}" -DUSE=package "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
