# Saves a source at once after a build, again and again, and requires each save to be built: the
# steps that read it must run in the next build. A step that tells Ninja a time later than the one at
# which it read its sources lets a file saved within the same tick of the file system's clock look no
# newer than the step's outputs, and every build after it then misses that change. The build tool is
# run directly, and the file saved by the same shell as soon as it returns, for a save within that
# tick to be likely. Natively the steps are the table check, the header check and the write step;
# cross-compiled, the builds of gen-equates and of its checker for the build machine, with the check
# and without it, where the build of gen-equates is the last step.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=Ninja -DCXX=<compiler>
#       [-DTOOLCHAIN=<toolchain file> -DTARGET_CXX=<its compiler>] -P saved_after_build.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/helpers.cmake")

file(REMOVE_RECURSE "${WORK}")
machine_settings(machine)
set(source "${WORK}/gen-equates")
set(project "${WORK}/framework")
copy_sources("${ROOT}" "${source}")
file(COPY "${ROOT}/tests/header_consumer/CMakeLists.txt" "${ROOT}/tests/consumer/get_gen_equates.cmake"
    DESTINATION "${project}")
file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${project}/include")

# saved_at_once(<build> <saves> <file> <step>...): <file> saved <saves> times, each at once after a
# build of <build>, whose next build must run each <step> (as Ninja describes it). Where a step told
# Ninja the time it ended, one save in 7 (the table check) to one in 5 (the builds for the build
# machine) was missed on this machine, so 100 and 40 saves leave such a step a chance of about one
# in a thousand to pass.
function(saved_at_once build saves file)
    file(STRINGS "${build}/CMakeCache.txt" tool REGEX "^CMAKE_MAKE_PROGRAM:")
    string(REGEX REPLACE "^[^=]*=" "" tool "${tool}")
    execute_process(COMMAND sh -c [[
        tool=$1 build=$2 file=$3 saves=$4; shift 4
        "$tool" -C "$build" > /dev/null || exit 1
        save=1
        while [ $save -le "$saves" ]; do
            touch "$file"
            output=$("$tool" -C "$build" 2>&1) || { echo "$output"; exit 1; }
            for step in "$@"; do
                case $output in
                    *"$step"*) ;;
                    *) echo "save $save: the next build did not run '$step':"; echo "$output"; exit 1 ;;
                esac
            done
            save=$((save + 1))
        done]] sh "${tool}" "${build}" "${file}" ${saves} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${file} saved at once after each build of ${build}:\n${output}")
    endif()
endfunction()

set(build "${WORK}/build")
run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" -DUSE=subdirectory
    "-DGEN_EQUATES_SOURCE_DIR=${source}" ${machine})
if(TOOLCHAIN)
    saved_at_once("${build}" 40 "${source}/generator/table_rows.cmake"
        "Updating gen-equates for the build machine" "Updating gen-equates' header check for the build machine")
    set(build "${WORK}/without_the_check")
    run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" -DUSE=subdirectory
        "-DGEN_EQUATES_SOURCE_DIR=${source}" -DCHECK_HEADERS=OFF ${machine})
    saved_at_once("${build}" 40 "${source}/generator/table_rows.cmake" "Updating gen-equates for the build machine")
else()
    saved_at_once("${build}" 100 "${source}/generator/table_rows.cmake" "Checking the rows of the equate table")
    saved_at_once("${build}" 40 "${project}/include/views.h" "Checking the framework's headers")
    saved_at_once("${build}" 40 "${source}/cmake/package/steps/check_headers.cmake" "Checking the framework's headers")
    saved_at_once("${build}" 40 "${source}/cmake/package/steps/write_equates.cmake" "Writing ${build}/equates.inc")
endif()
