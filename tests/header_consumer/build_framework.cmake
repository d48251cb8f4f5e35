# Builds the framework of tests/header_consumer against this project's build, the way a framework
# build checks its headers: quiet when they agree and not run again when nothing changed; failing,
# with the check's line, on a changed header and on a changed file that one of them includes; and,
# in the subdirectory mode, failing at configure with one plain line when libclang cannot be found,
# while a build that does not ask for the check still configures. Built from source natively, the
# checker takes libclang from Clang's CMake package wherever that was found; with LIBCLANG_SEARCH=ON,
# LLVM's package is switched off, and the checker's own search must find libclang.
# With MODE package_without_check, the package is installed from a build without the checker, and
# the framework's configure must say so. With TOOLCHAIN, the framework cross-compiles for a target
# whose programs this machine cannot run, as in tests/consumer: the checker must be built and run on
# this machine, built from a copy of gen-equates' sources, whose declarations changed must fail the
# check, and whose checker built without libclang must stop the configure with the native line.
# cmake -DMODE=package|subdirectory|fetchcontent|package_without_check -DROOT=<source> -DBUILD=<this build> -DWORK=<dir>
#       -DGENERATOR=<cmake generator> -DCXX=<compiler>
#       [-DTOOLCHAIN=<toolchain file> -DTARGET_CXX=<its compiler>] [-DLIBCLANG_SEARCH=ON] -P build_framework.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/consumer/cross_machine.cmake")
include("${ROOT}/tests/consumer/framework_build.cmake")
include("${ROOT}/tests/cmake_output.cmake")
skip_without_make("${GENERATOR}")
if(GENERATOR STREQUAL "Unix Makefiles")
    set(verbose VERBOSE=1)
else()
    set(verbose -v)
endif()

# quiet(<what>): a build that must pass and in which the check says nothing.
function(quiet what)
    run("${CMAKE_COMMAND}" --build "${build}")
    if(output MATCHES "layouts/(records|flags)\\.h|error")
        message(FATAL_ERROR "${what}: the check spoke:\n${output}")
    endif()
    if(NOT EXISTS "${build}/framework_headers.checked")
        message(FATAL_ERROR "${what}: the check did not run")
    endif()
endfunction()
# not_rerun(<what>): a build with nothing to do, which must not run the check; under Ninja it must
# run nothing at all, as a native build, the build for this machine of a cross build neither.
function(not_rerun what)
    run("${CMAKE_COMMAND}" --build "${build}" -- ${verbose})
    if(output MATCHES "--stamp")
        message(FATAL_ERROR "${what}: the check ran again:\n${output}")
    endif()
    if(GENERATOR STREQUAL "Ninja" AND NOT output STREQUAL "ninja: no work to do.\n")
        message(FATAL_ERROR "${what}: the build ran more than nothing:\n${output}")
    endif()
endfunction()
# fails(<what> <line>): a build that must fail with the check's <line>.
function(fails what line)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "\n${output}" "\n${line}\n" at)
    if(status EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "${what}: the build did not fail with\n${line}\n(status ${status}):\n${output}")
    endif()
endfunction()
# replace(<file> <from> <to>): replaces text in <file>.
function(replace file from to)
    file(READ "${file}" text)
    string(REPLACE "${from}" "${to}" changed "${text}")
    if(changed STREQUAL text)
        message(FATAL_ERROR "'${from}' is not in ${file}: the change no longer applies")
    endif()
    file(WRITE "${file}" "${changed}")
endfunction()
# change(<file> <from> <to>): replaces text in a header of the framework's copy.
function(change file from to)
    replace("${project}/include/${file}" "${from}" "${to}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(machine "-DCMAKE_CXX_COMPILER=${CXX}")
set(source "${ROOT}")
if(TOOLCHAIN)
    # The build machine's compiler, through a script that logs each run, where and when it starts
    # and ends: gen-equates and its checker must never be built at once in the same directory.
    set(compiles "${WORK}/compiles.log")
    file(WRITE "${WORK}/logging/c++" "#!/bin/sh\necho \"start $(pwd)/ $*\" >>'${compiles}'\n"
        "'${CXX}' \"$@\"\nstatus=$?\necho \"end $(pwd)/ $*\" >>'${compiles}'\nexit $status\n")
    file(CHMOD "${WORK}/logging/c++" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    cross_machine(machine "${WORK}/logging/c++")
    if(NOT machine)
        return()
    endif()
    set(source "${WORK}/gen-equates")  # a copy, whose declarations the test changes
    file(MAKE_DIRECTORY "${source}")
    file(COPY "${ROOT}/CMakeLists.txt" "${ROOT}/cmake" "${ROOT}/generator" "${ROOT}/layouts" "${ROOT}/checker"
        DESTINATION "${source}")
endif()
set(project "${WORK}/framework")
set(build "${WORK}/build")
file(COPY "${ROOT}/tests/header_consumer/CMakeLists.txt" DESTINATION "${project}")
file(COPY "${ROOT}/tests/headers/" DESTINATION "${project}/include" PATTERN "*.cmake" EXCLUDE)
set(args -S "${project}" -G "${GENERATOR}" "-DUSE=${MODE}")
if(MODE STREQUAL "package_without_check")
    # Installed from a build that did not build the checker: the call says so at configure.
    run("${CMAKE_COMMAND}" -S "${ROOT}" -B "${WORK}/gen-equates" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        -DBUILD_TESTING=OFF -DGEN_EQUATES_HEADER_CHECK=OFF)
    run("${CMAKE_COMMAND}" --build "${WORK}/gen-equates")
    run("${CMAKE_COMMAND}" --install "${WORK}/gen-equates" --prefix "${WORK}/prefix")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" -DUSE=package
        "-DCMAKE_PREFIX_PATH=${WORK}/prefix" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(line "this gen-equates was installed without GEN_EQUATES_HEADER_CHECK=ON")
    fold_white_space(flat "${output}")
    string(FIND "${flat}" " ${line} " at)
    if(status EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "installed without the checker, the configure did not fail with\n${line}\n:${output}")
    endif()
    return()
endif()
if(MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    list(APPEND args "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
    if(TOOLCHAIN)
        list(APPEND args ${machine})
    endif()
else()
    list(APPEND args "-DGEN_EQUATES_SOURCE_DIR=${source}" ${machine})
endif()
if(LIBCLANG_SEARCH)
    list(APPEND args -DCMAKE_DISABLE_FIND_PACKAGE_LLVM=ON)
endif()
run("${CMAKE_COMMAND}" ${args} -B "${build}")
if(NOT MODE STREQUAL "package" AND NOT TOOLCHAIN)
    file(STRINGS "${build}/CMakeCache.txt" clang_package REGEX "^Clang_DIR:")
    file(STRINGS "${build}/CMakeCache.txt" searched REGEX "^GEN_EQUATES_LIBCLANG_LIBRARY:")
    list(FILTER clang_package EXCLUDE REGEX "NOTFOUND$")
    list(FILTER searched EXCLUDE REGEX "NOTFOUND$")
    if(LIBCLANG_SEARCH AND NOT searched)
        message(FATAL_ERROR "with LLVM's CMake package switched off, the checker's search found no libclang")
    elseif(clang_package AND searched)
        message(FATAL_ERROR "the checker searched for libclang (${searched}) where Clang's CMake package was found (${clang_package})")
    endif()
endif()
# The declarations whose lines the check cites: the installed package's, or those it is built from.
if(MODE STREQUAL "package")
    set(layouts "${WORK}/prefix/share/gen-equates/layouts")
else()
    set(layouts "${source}/layouts")
endif()

quiet("the first build")
not_rerun("a build with nothing changed")

change(views.h "ushort options;" "ushort options;\n    ushort helpCtx;")
fails("a member added"
    "${project}/include/views.h:48:12: error: TView declares helpCtx (2 bytes) after options; ${layouts}/records.h:50 declares eventMask there")
change(views.h "ushort options;\n    ushort helpCtx;" "ushort options;")
quiet("the member taken out again")

# Named by no HEADERS: the check follows what the headers include.
change(streams/streambuf.h "int unbuf_;" "long unbuf_;")
fails("an included header changed"
    "${project}/include/streams/streambuf.h:15:10: error: streambuf declares unbuf_ as long (4 bytes); ${layouts}/records.h:131 declares it 2 bytes")
change(streams/streambuf.h "long unbuf_;" "int unbuf_;")
quiet("the included header restored")
not_rerun("a build with nothing changed since")

if(TOOLCHAIN AND NOT MODE STREQUAL "package")
    # Changed declarations: the build for this machine rebuilds the checker, and the check runs again.
    set(records "${source}/layouts/records.h")
    replace("${records}" [[member<ushort>("eventMask")]] [[member<ushort>("evMask")]])
    fails("a member renamed in records.h"
        "${project}/include/views.h:48:12: error: TView declares eventMask (2 bytes) after options; ${layouts}/records.h:50 declares evMask there")
    replace("${records}" [[member<ushort>("evMask")]] [[member<ushort>("eventMask")]])
    quiet("records.h restored")

    # Each of those builds built both programs; never a part of one while a part of the other.
    file(STRINGS "${compiles}" runs)
    set(generator 0)
    set(checker 0)
    set(parts "")
    foreach(run IN LISTS runs)
        if(run MATCHES "^(start|end) .*[ /](generator|checker)/")
            set(part ${CMAKE_MATCH_2})
            if(CMAKE_MATCH_1 STREQUAL "start")
                math(EXPR ${part} "${${part}} + 1")
                list(APPEND parts ${part})
            else()
                math(EXPR ${part} "${${part}} - 1")
            endif()
            if(generator GREATER 0 AND checker GREATER 0)
                message(FATAL_ERROR "gen-equates and its checker were compiled at once for this machine:\n${run}")
            endif()
        endif()
    endforeach()
    if(NOT "generator" IN_LIST parts OR NOT "checker" IN_LIST parts)
        message(FATAL_ERROR "${compiles} shows no compile of both gen-equates and its checker:\n${runs}")
    endif()
endif()

if(MODE STREQUAL "subdirectory")
    set(nowhere -DCMAKE_FIND_ROOT_PATH=${WORK}/nowhere -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
        -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY)
    if(TOOLCHAIN)
        # The find root is the target's, which the build for this machine does not search: there,
        # gen-equates' copy looks for a header that no libclang has.
        replace("${source}/checker/CMakeLists.txt" "clang-c/Index.h" "clang-c/NoSuchIndex.h")
        set(nowhere "")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" ${args} -B "${WORK}/without_libclang" ${nowhere}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(line "the header check needs libclang: install it (Debian package libclang-dev)")
    string(REGEX MATCHALL "CMake Error" errors "${output}")
    fold_white_space(flat "${output}")
    string(FIND "${flat}" " ${line} " at)
    list(LENGTH errors errors)
    if(status EQUAL 0 OR at EQUAL -1 OR NOT errors EQUAL 1)
        message(FATAL_ERROR "without libclang, the configure did not fail with the one error\n${line}\n:${output}")
    endif()
    run("${CMAKE_COMMAND}" ${args} -B "${WORK}/without_the_check" ${nowhere} -DCHECK_HEADERS=OFF)
endif()
