# Builds the framework of tests/header_consumer against this project's build, the way a framework
# build checks its headers: quiet when they agree and not run again when nothing changed; failing,
# with the check's line, on a changed header and on a changed file that one of them includes. Built
# from source, gen-equates comes from a copy of its sources. In the subdirectory mode, declarations
# changed there must fail the check and leave every include file, and what the stand-in assembler
# made of them, as they were, until the headers agree; and the configure must fail with one plain
# line when libclang cannot be found, while a build that does not ask for the check still
# configures. Built from source natively, the checker takes libclang from Clang's CMake package
# wherever that was found, and searches for it only where it was not. With TOOLCHAIN, the framework
# cross-compiles for a target whose programs this machine cannot run, as in tests/consumer: the
# checker must be built and run on this machine, and built without libclang must stop the configure
# with the native line. A script that includes this one may set configure_options, more arguments of
# the framework's configure.
# cmake -DMODE=package|subdirectory|fetchcontent -DROOT=<source> -DBUILD=<this build> -DWORK=<dir>
#       -DGENERATOR=<cmake generator> -DCXX=<compiler> [-DTOOLCHAIN=<toolchain file> -DTARGET_CXX=<its compiler>]
#       -P build_framework.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/helpers.cmake")
skip_without_make("${GENERATOR}")
if(GENERATOR STREQUAL "Unix Makefiles")
    set(verbose VERBOSE=1)
else()
    set(verbose -v)
endif()
# Builds that pass run four jobs, as tests/consumer's do (make alone runs one); a build that must
# fail runs its tool's default (make: one job), so that its error line reaches the output whole.
set(jobs --parallel 4)

# quiet(<what>): a build that must pass and in which the check says nothing.
function(quiet what)
    run("${CMAKE_COMMAND}" --build "${build}" ${jobs})
    if(output MATCHES "layouts/(records|flags)\\.h|error")
        message(FATAL_ERROR "${what}: the check spoke:\n${output}")
    endif()
    if(NOT EXISTS "${build}/framework_headers.checked")
        message(FATAL_ERROR "${what}: the check did not run")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()
# not_rerun(<what>): a build with nothing to do, which must not run the check; under Ninja it must
# run nothing at all, as a native build, the build for this machine of a cross build neither.
function(not_rerun what)
    run("${CMAKE_COMMAND}" --build "${build}" ${jobs} -- ${verbose})
    if(output MATCHES "check_headers\\.cmake")
        message(FATAL_ERROR "${what}: the check ran again:\n${output}")
    endif()
    if(GENERATOR STREQUAL "Ninja" AND NOT output STREQUAL "ninja: no work to do.\n")
        message(FATAL_ERROR "${what}: the build ran more than nothing:\n${output}")
    endif()
endfunction()
# reruns(<what>): a build that must pass and run the check again.
function(reruns what)
    run("${CMAKE_COMMAND}" --build "${build}" ${jobs} -- ${verbose})
    if(NOT output MATCHES "check_headers\\.cmake")
        message(FATAL_ERROR "${what}: the check did not run again:\n${output}")
    endif()
endfunction()
# fails(<what> <line>): a build that must fail with the check's <line>, whose lines of the project
# and of records.h are named by what is on them (lines_named()), and then with the step's own line,
# which says why no include file was written. It goes on as far as it can past the failure, so
# that whatever does not wait for the check is built.
if(GENERATOR STREQUAL "Unix Makefiles")
    set(keep_going -k)
else()
    set(keep_going -k 0)
endif()
function(fails what line)
    lines_named(line "${line}" "${project}" "${layouts}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" -- ${keep_going}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "\n${output}" "\n${line}\n" at)
    if(status EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "${what}: the build did not fail with\n${line}\n(status ${status}):\n${output}")
    endif()
    set(why "framework_headers: the check failed, so gen-equates writes no include file until it passes")
    fold_white_space(flat "${output}")
    string(FIND "${flat}" " ${why} " said)
    if(said EQUAL -1)
        message(FATAL_ERROR "${what}: the build did not say\n${why}\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()
# snapshot(): notes the bytes and times of the include files and of what the stand-in assembler made
# of them (the list `assembled`, set with the build directory below).
function(snapshot)
    foreach(file IN LISTS assembled)
        file(SHA256 "${file}" hash)
        file(TIMESTAMP "${file}" time "%s")
        set(snapshot_${file} "${hash} ${time}" PARENT_SCOPE)
    endforeach()
endfunction()
# untouched(<what>): none of those has changed since snapshot(), and the build assembled nothing.
function(untouched what)
    foreach(file IN LISTS assembled)
        file(SHA256 "${file}" hash)
        file(TIMESTAMP "${file}" time "%s")
        if(NOT "${hash} ${time}" STREQUAL "${snapshot_${file}}")
            message(FATAL_ERROR "${what}: ${file} was written:\n${output}")
        endif()
    endforeach()
    if(output MATCHES "Assembling|(equates|drivers|tables)\\.inc: ")
        message(FATAL_ERROR "${what}: the build wrote an include file or assembled:\n${output}")
    endif()
endfunction()
# written(<what> <report>): a build that must pass, rewrite every include file with <report> and
# assemble what uses them from the new files.
function(written what report)
    quiet("${what}")
    foreach(name IN ITEMS equates drivers tables)
        string(FIND "${output}" "-- ${name}.inc: ${report}\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${what}: the build did not report\n-- ${name}.inc: ${report}\n${output}")
        endif()
    endforeach()
    set(pairs ${assembled})
    while(pairs)
        list(POP_FRONT pairs include bin)
        file(SHA256 "${include}" include_hash)
        file(SHA256 "${bin}" bin_hash)
        if(NOT include_hash STREQUAL bin_hash)
            message(FATAL_ERROR "${what}: ${bin} was not assembled from the new ${include}:\n${output}")
        endif()
    endwhile()
endfunction()
# change(<header> <from> <to>): replaces text in a header of the framework's copy.
function(change header from to)
    change_file("${project}/include/${header}" "${from}" "${to}")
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
endif()
if(NOT MODE STREQUAL "package")
    set(source "${WORK}/gen-equates")  # a copy, whose declarations the test changes
    copy_sources("${ROOT}" "${source}")
endif()
set(project "${WORK}/framework")
set(build "${WORK}/build")
# The include files and what the stand-in assembler made of each, as <include>;<assembled> pairs.
set(assembled "${build}/equates.inc" "${build}/views.bin" "${build}/drivers/drivers.inc" "${build}/drivers.bin"
    "${build}/tables/tables.inc" "${build}/tables.bin")
file(COPY "${ROOT}/tests/header_consumer/CMakeLists.txt" "${ROOT}/tests/consumer/get_gen_equates.cmake"
    DESTINATION "${project}")
file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${project}/include")
set(args -S "${project}" -G "${GENERATOR}" "-DUSE=${MODE}" ${configure_options})
if(MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    list(APPEND args "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
    if(TOOLCHAIN)
        list(APPEND args ${machine})
    endif()
else()
    list(APPEND args "-DGEN_EQUATES_SOURCE_DIR=${source}" ${machine})
endif()
run("${CMAKE_COMMAND}" ${args} -B "${build}")
# LLVM's package, loaded for libclang, says nothing of the packages it looks for.
if(output MATCHES "(Could NOT find|-- Found) [^\n]*")
    message(FATAL_ERROR "the configure reported a package that the framework did not ask for: ${CMAKE_MATCH_0}")
endif()
if(NOT MODE STREQUAL "package" AND NOT TOOLCHAIN)
    file(STRINGS "${build}/CMakeCache.txt" clang_package REGEX "^Clang_DIR:")
    file(STRINGS "${build}/CMakeCache.txt" searched REGEX "^GEN_EQUATES_LIBCLANG_LIBRARY:")
    list(FILTER clang_package EXCLUDE REGEX "NOTFOUND$")
    list(FILTER searched EXCLUDE REGEX "NOTFOUND$")
    if(clang_package AND searched)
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
    "${project}/include/views.h:{include/views.h|ushort helpCtx}:12: error: TView declares helpCtx (2 bytes) after options; ${layouts}/records.h:{records.h|(\"eventMask\")} declares eventMask there")
change(views.h "ushort options;\n    ushort helpCtx;" "ushort options;")
quiet("the member taken out again")

# Named by no HEADERS: the check follows what the headers include.
change(streams/streambuf.h "int unbuf_;" "long unbuf_;")
fails("an included header changed"
    "${project}/include/streams/streambuf.h:{include/streams/streambuf.h|long unbuf_}:10: error: streambuf declares unbuf_ as long (4 bytes); ${layouts}/records.h:{records.h|(\"unbuf_\")} declares it 2 bytes")
change(streams/streambuf.h "long unbuf_;" "int unbuf_;")
quiet("the included header restored")

# A header that includes a standard header, whose path libclang names through a symbolic link:
# the depfile names it as it is, so that a build with nothing changed runs nothing.
change(types.h "typedef unsigned short ushort;" "typedef unsigned short ushort;\n#include <cstddef>")
quiet("a header that includes a standard header")
not_rerun("a header that includes a standard header, then nothing changed")
change(types.h "typedef unsigned short ushort;\n#include <cstddef>" "typedef unsigned short ushort;")
quiet("the standard header taken out again")
not_rerun("a build with nothing changed since")

if(NOT TOOLCHAIN)
    # The check's settings changed in the framework's CMakeLists.txt, and no header: each is a change
    # of the arguments the check reads, so the next build runs it again, and the one after does not.
    set(settings_changes
        "a definition of the call added|DEFINITIONS huge=|DEFINITIONS huge= TV_DEBUG"
        "an include directory of the call added|INCLUDE_DIRECTORIES include/streams|INCLUDE_DIRECTORIES include/streams include"
        "a definition of the target's added|target_link_libraries(framework INTERFACE framework_16bit)|target_link_libraries(framework INTERFACE framework_16bit)\ntarget_compile_definitions(framework INTERFACE TV_NO_MOUSE)")
    foreach(settings_change IN LISTS settings_changes)
        string(REPLACE "|" ";" settings_change "${settings_change}")
        list(GET settings_change 0 what)
        list(GET settings_change 1 from)
        list(GET settings_change 2 to)
        change_file("${project}/CMakeLists.txt" "${from}" "${to}")
        reruns("${what}")
        not_rerun("${what}, then nothing changed")
    endforeach()
endif()

if(MODE STREQUAL "subdirectory")
    # Changed declarations: gen-equates and the checker are rebuilt (in a cross build, for this
    # machine), and the check runs again. A contradicted declaration never reaches the assembler:
    # with TView's next and size swapped in records.h alone, the check fails, and neither include
    # file is written nor anything assembled, however far the build goes on.
    snapshot()
    swap_next_and_size("${source}")
    fails("next and size swapped in records.h"
        "${project}/include/views.h:{include/views.h|TView *next}:12: error: TView declares next as its first member; ${layouts}/records.h:{records.h|(\"next\")} declares it after size")
    untouched("next and size swapped in records.h")
    # The headers swap them too: the check passes, and only then are both files written.
    change(views.h "TView *next;\n    TPoint size;" "TPoint size;\n    TView *next;")
    written("next and size swapped in the headers too" "${swap_moved}")
    if(NOT TOOLCHAIN)
        # records.h saved again unchanged: one build remakes what reads it, and the next has
        # nothing to do; under Makefiles, it does not list the records of records.h again.
        file(TOUCH "${source}/layouts/records.h")
        quiet("records.h touched")
        run("${CMAKE_COMMAND}" --build "${build}" ${jobs} -- ${verbose})
        if(output MATCHES "records\\.inc" OR (GENERATOR STREQUAL "Ninja" AND NOT output STREQUAL "ninja: no work to do.\n"))
            message(FATAL_ERROR "the second build after records.h was touched had work to do:\n${output}")
        endif()
    endif()
endif()

if(TOOLCHAIN AND MODE STREQUAL "subdirectory")
    if(GENERATOR STREQUAL "Ninja")
        # A second build of the tree, started once the first compiles the checker, after records.h
        # is saved again: its gen-equates must wait for the first build's checker.
        file(STRINGS "${compiles}" runs)
        list(LENGTH runs seen)
        math(EXPR seen "${seen} + 1")
        file(TOUCH "${source}/layouts/records.h")
        execute_process(COMMAND sh -c [[
            "$0" --build "$1" --parallel 4 > "$2/first.log" 2>&1 & first=$!
            tries=0
            until tail -n "+$3" "$4" | grep -q "^start .*/checker/" || [ $tries -ge 600 ]; do
                sleep 0.1; tries=$((tries + 1))
            done
            touch "$5"
            "$0" --build "$1" --parallel 4 > "$2/second.log" 2>&1 & second=$!
            wait $first; echo $? > "$2/first.status"
            wait $second; echo $? > "$2/second.status"]]
            "${CMAKE_COMMAND}" "${build}" "${WORK}" "${seen}" "${compiles}" "${source}/layouts/records.h")
        foreach(run IN ITEMS first second)
            file(STRINGS "${WORK}/${run}.status" status)
            if(NOT status EQUAL 0)
                file(READ "${WORK}/${run}.log" output)
                message(FATAL_ERROR "two builds at once: the ${run} failed:\n${output}")
            endif()
        endforeach()
    endif()
    # The first build, the one after the swap and those at once built both programs; never a part
    # of one while a part of the other.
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

    # A source of the checker alone saved again: the build for this machine compiles it again.
    list(FILTER runs INCLUDE REGEX "^start .*/checker/compare\\.cpp")
    list(LENGTH runs compiled)
    file(TOUCH "${source}/checker/compare.cpp")
    quiet("checker/compare.cpp touched")
    file(STRINGS "${compiles}" runs)
    list(FILTER runs INCLUDE REGEX "^start .*/checker/compare\\.cpp")
    list(LENGTH runs recompiled)
    if(NOT recompiled GREATER compiled)
        message(FATAL_ERROR "checker/compare.cpp touched: the checker was not rebuilt for this machine:\n${output}")
    endif()
endif()

if(MODE STREQUAL "subdirectory")
    set(nowhere -DCMAKE_FIND_ROOT_PATH=${WORK}/nowhere -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
        -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY)
    if(TOOLCHAIN)
        # The find root is the target's, which the build for this machine does not search: there,
        # gen-equates' copy looks for a header that no libclang has.
        change_file("${source}/cmake/package/FindLibClang.cmake" "clang-c/Index.h" "clang-c/NoSuchIndex.h")
        set(nowhere "")
    endif()
    stops_with_one_error("without libclang" "the header check needs libclang: install it (Debian package libclang-dev)"
        "${CMAKE_COMMAND}" ${args} -B "${WORK}/without_libclang" ${nowhere})
    run("${CMAKE_COMMAND}" ${args} -B "${WORK}/without_the_check" ${nowhere} -DCHECK_HEADERS=OFF)
endif()
