# Builds the consumer project against this one, the way a framework build uses it, and checks that
# the include file is rewritten, and what includes it rebuilt, only when an equate changes.
# cmake -DMODE=package|subdirectory -DROOT=<source> -DBUILD=<this build> -DWORK=<dir>
#       -DGENERATOR=<cmake generator> -DCXX=<compiler> -DGOLDEN=<golden file> -P build_consumer.cmake
include("${ROOT}/tests/assembler/nasm.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/timestamps.cmake")
if(nasm_missing)
    return()
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(consumer "${WORK}/consumer")
set(args -S "${ROOT}/tests/consumer" -B "${consumer}" -G "${GENERATOR}" "-DEXAMPLE=${ROOT}/examples/views.asm")
if(MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    if(NOT EXISTS "${WORK}/prefix/bin/gen-equates" AND NOT EXISTS "${WORK}/prefix/bin/gen-equates.exe")
        message(FATAL_ERROR "the install has no bin/gen-equates")
    endif()
    run("${CMAKE_COMMAND}" ${args} "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
else()
    # A copy of the sources, so that the test can change a layout without touching the real one.
    set(source "${WORK}/gen-equates")
    file(MAKE_DIRECTORY "${source}")
    file(COPY "${ROOT}/CMakeLists.txt" "${ROOT}/cmake" "${ROOT}/generator" "${ROOT}/layouts"
        DESTINATION "${source}")
    run("${CMAKE_COMMAND}" ${args} "-DGEN_EQUATES_SOURCE_DIR=${source}" "-DCMAKE_CXX_COMPILER=${CXX}")
endif()

set(include "${consumer}/include/equates.inc")
set(assembled "${consumer}/views.bin")
run("${CMAKE_COMMAND}" --build "${consumer}")
file(READ "${include}" written HEX)
file(READ "${GOLDEN}" expected HEX)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "${include} differs from ${GOLDEN}")
endif()
if(NOT EXISTS "${assembled}")
    message(FATAL_ERROR "the example was not assembled")
endif()

make_old("${include}" "${assembled}")
run("${CMAKE_COMMAND}" --build "${consumer}")
expect_time("${include}" old "a rebuild with nothing changed")
expect_time("${assembled}" old "a rebuild with nothing changed")

if(MODE STREQUAL "subdirectory")
    # A touched layout rebuilds gen-equates, whose output is the same: nothing downstream moves.
    run(touch "${source}/layouts/records.h")
    run("${CMAKE_COMMAND}" --build "${consumer}")
    expect_time("${include}" old "a touched layout")
    expect_time("${assembled}" old "a touched layout")

    # A real change moves the equates, and what includes them is rebuilt.
    file(READ "${source}/layouts/records.h" records)
    string(REPLACE [[member<TView*>("next"),
        member<TPoint>("size"),]] [[member<TPoint>("size"),
        member<TView*>("next"),]] moved "${records}")
    if(moved STREQUAL records)
        message(FATAL_ERROR "the layout change no longer applies to records.h")
    endif()
    file(WRITE "${source}/layouts/records.h" "${moved}")
    run("${CMAKE_COMMAND}" --build "${consumer}")
    expect_time("${include}" new "a moved member")
    expect_time("${assembled}" new "a moved member")
    file(STRINGS "${include}" rows REGEX "^TViewNext|^TViewSizeX")
    if(NOT rows MATCHES "TViewSizeX +equ 2.*TViewNext +equ 6")
        message(FATAL_ERROR "after moving next behind size the include file has: ${rows}")
    endif()
endif()
