# Builds docs/include-step.md's use of CMake's NASM language, gen_equates_include(... ASSEMBLED_BY views), and
# checks what each change reassembles: everything of the target at first, built on its own (so the
# include file must come first and be found); NASM sources, and only those, when an equate moves;
# nothing when the include file stays the same. A changed write step script must run the step. The
# page's use without CMake's NASM language, or naming a target that does not exist, must stop the
# configure with one error that says so; naming an ALIAS of the target, it must configure.
# cmake -DROOT=<source> -DWORK=<dir> -DGENERATOR=<cmake generator> -DCXX=<compiler> -DGOLDEN=<golden file>
#       -P build_nasm_consumer.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/assembler/nasm.cmake")
include("${ROOT}/tests/helpers.cmake")
skip_without_nasm()
skip_without_make("${GENERATOR}")

# The page's block that calls gen_equates_include() with ASSEMBLED_BY.
file(READ "${ROOT}/docs/include-step.md" page)
if(NOT page MATCHES "```cmake\n(([^`]*\n)?gen_equates_include\\([^\n]* ASSEMBLED_BY [^`]*)```")
    message(FATAL_ERROR "docs/include-step.md shows no cmake block calling gen_equates_include() with ASSEMBLED_BY")
endif()
set(use "${CMAKE_MATCH_1}")

file(REMOVE_RECURSE "${WORK}")
set(project "${WORK}/framework")
set(source "${WORK}/gen-equates")
set(build "${WORK}/build")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt" "${CMAKE_CURRENT_LIST_DIR}/later.asm"
    "${CMAKE_CURRENT_LIST_DIR}/kept.cpp" "${CMAKE_CURRENT_LIST_DIR}/startup.asm" "${ROOT}/examples/views.asm"
    DESTINATION "${project}")
file(WRITE "${project}/readme_use.cmake" "${use}")
# A file of the source directory with the name of the custom command's output, which is the source.
file(WRITE "${project}/generated.asm" "%error the source directory's generated.asm is not the source\n")
copy_sources("${ROOT}" "${source}")

# Mistaken uses, each the page's with one change, must stop the configure with the one error.
if(NOT GENERATOR STREQUAL "Unix Makefiles")
    set(cases
        "no_nasm_language|enable_language(ASM_NASM)\n||gen_equates_include: ASSEMBLED_BY needs CMake's NASM language: call enable_language(ASM_NASM) first"
        "no_such_target|ASSEMBLED_BY views|ASSEMBLED_BY notyet|gen_equates_include: ASSEMBLED_BY names notyet, which is no target (the targets must exist at the call)")
    foreach(case IN LISTS cases)
        string(REPLACE "|" ";" case "${case}")
        list(GET case 0 name)
        list(GET case 1 from)
        list(GET case 2 to)
        list(GET case 3 error)
        string(REPLACE "${from}" "${to}" mistaken "${use}")
        if(mistaken STREQUAL use)
            message(FATAL_ERROR "${name}: '${from}' is not in docs/include-step.md's use")
        endif()
        file(WRITE "${project}/readme_use.cmake" "${mistaken}")
        stops_with_one_error("${name}" "${error}" "${CMAKE_COMMAND}" -S "${project}" -B "${WORK}/${name}"
            -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DGEN_EQUATES_SOURCE_DIR=${source}")
    endforeach()
    # Named by an ALIAS, the target is the target itself, which the configure wires up.
    string(REPLACE "ASSEMBLED_BY views" "ASSEMBLED_BY fw::views" aliased "${use}")
    string(REPLACE "\ngen_equates_include(" "\nadd_library(fw::views ALIAS views)\ngen_equates_include(" aliased "${aliased}")
    string(REGEX MATCHALL "fw::views" named "${aliased}")
    if(NOT named STREQUAL "fw::views;fw::views")
        message(FATAL_ERROR "docs/include-step.md's use no longer takes an ALIAS of views as the test makes one")
    endif()
    file(WRITE "${project}/readme_use.cmake" "${aliased}")
    run("${CMAKE_COMMAND}" -S "${project}" -B "${WORK}/alias" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DGEN_EQUATES_SOURCE_DIR=${source}")
    file(WRITE "${project}/readme_use.cmake" "${use}")
endif()
run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    "-DGEN_EQUATES_SOURCE_DIR=${source}")

# build(<what> <expected report or ""> <sources rebuilt>... [TARGET <target>]): builds; the write
# step must report exactly that, and exactly those sources of views must be rebuilt.
function(build what expected)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TARGET" "")
    set(target "")
    if(arg_TARGET)
        set(target --target ${arg_TARGET})
    endif()
    run("${CMAKE_COMMAND}" --build "${build}" ${target})
    expect_report("${what}" "${expected}")
    string(REGEX MATCHALL "Building [A-Z_-]+ object CMakeFiles/views\\.dir/[^\r\n]*" rebuilt "${output}")
    list(TRANSFORM rebuilt REPLACE ".*/views\\.dir/(.*)\\.o(bj)?$" "\\1")
    list(SORT rebuilt)
    set(expected_rebuilt ${arg_UNPARSED_ARGUMENTS})
    list(SORT expected_rebuilt)
    if(NOT "${rebuilt}" STREQUAL "${expected_rebuilt}")
        message(FATAL_ERROR "${what}: the build rebuilt '${rebuilt}', not '${expected_rebuilt}'\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

set(include "${build}/include/equates.inc")
build("the target built on its own first" "written" views.asm later.asm kept.cpp generated.asm configured.asm
    startup.asm TARGET views)
file(READ "${include}" written HEX)
file(READ "${GOLDEN}" expected HEX)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "${include} differs from ${GOLDEN}")
endif()
build("a rebuild with nothing changed" "")

# Before the layout is touched: under Makefiles the step runs on every build once gen-equates is
# newer than the include file, and would run here whether it depends on its script or not.
file(READ "${source}/cmake/package/steps/write_equates.cmake" script)
file(WRITE "${source}/cmake/package/steps/write_equates.cmake" "message(STATUS \"the changed write step ran\")\n${script}")
build("a changed write step" "")
string(REGEX MATCHALL "the changed write step ran" ran "${output}")
if(NOT ran STREQUAL "the changed write step ran")
    message(FATAL_ERROR "a changed write step script: the step did not run once\n${output}")
endif()

run(touch "${source}/layouts/records.h")
build("a touched layout, the same include file" "")

file(SHA256 "${build}/CMakeFiles/views.dir/views.asm.o" before)
swap_next_and_size("${source}")
build("a moved member" "${swap_moved}" views.asm later.asm generated.asm configured.asm)
file(SHA256 "${build}/CMakeFiles/views.dir/views.asm.o" after)
if(before STREQUAL after)
    message(FATAL_ERROR "a moved member: views.asm.o has the same bytes as before")
endif()

# The README's use in a subdirectory, with two more sources: one that the parent adds after it,
# and one given under a condition of the configuration. A moved equate reassembles all three. A
# source that a generator expression chooses otherwise is followed by no dependency, and the
# configure says so.
if(NOT GENERATOR STREQUAL "Unix Makefiles")
    set(nested "${WORK}/in_subdirectory")
    file(WRITE "${nested}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(framework_nasm_subdirectory LANGUAGES CXX)
add_subdirectory(\${GEN_EQUATES_SOURCE_DIR} \${CMAKE_CURRENT_BINARY_DIR}/gen-equates)
add_subdirectory(views)
target_sources(views PRIVATE later.asm)
")
    file(WRITE "${nested}/views/CMakeLists.txt" "${use}\ntarget_sources(views PRIVATE $<$<CONFIG:Debug>:debug.asm>)\n")
    file(COPY "${ROOT}/examples/views.asm" DESTINATION "${nested}/views")
    file(COPY "${CMAKE_CURRENT_LIST_DIR}/later.asm" DESTINATION "${nested}")
    file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/later.asm" "${nested}/views/debug.asm")
    run("${CMAKE_COMMAND}" -S "${nested}" -B "${nested}/build" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DGEN_EQUATES_SOURCE_DIR=${source}" -DCMAKE_BUILD_TYPE=Debug)
    if(output MATCHES "CMake Warning")
        message(FATAL_ERROR "the use in a subdirectory: the configure warned:\n${output}")
    endif()
    run("${CMAKE_COMMAND}" --build "${nested}/build")
    change_file("${source}/layouts/records.h" [[member<TPoint>("size"),
        member<TView*>("next"),]] [[member<TView*>("next"),
        member<TPoint>("size"),]])
    run("${CMAKE_COMMAND}" --build "${nested}/build")
    string(REGEX MATCHALL "Building ASM_NASM object [^\r\n]*" rebuilt "${output}")
    list(TRANSFORM rebuilt REPLACE ".*/views\\.dir/(.*/)?([^/]*)\\.o$" "\\2")
    list(SORT rebuilt)
    if(NOT rebuilt STREQUAL "debug.asm;later.asm;views.asm")
        message(FATAL_ERROR "the use in a subdirectory: a moved equate reassembled '${rebuilt}', not "
            "'debug.asm;later.asm;views.asm'\n${output}")
    endif()
    file(WRITE "${nested}/views/CMakeLists.txt" "${use}\ntarget_sources(views PRIVATE $<IF:$<CONFIG:Debug>,debug.asm,views.asm>)\n")
    run("${CMAKE_COMMAND}" -S "${nested}" -B "${nested}/chosen" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        "-DGEN_EQUATES_SOURCE_DIR=${source}")
    fold_white_space(said "${output}")
    if(NOT said MATCHES "gen_equates_include: ASSEMBLED_BY views: the source [$]<IF:[$]<CONFIG:Debug>,debug.asm,views.asm> is a generator expression whose file this call cannot follow")
        message(FATAL_ERROR "a source chosen by a generator expression: the configure did not say it is not followed:\n${output}")
    endif()
endif()
