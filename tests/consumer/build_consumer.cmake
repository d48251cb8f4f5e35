# Builds the consumer project against this one, the way a framework build uses it, and checks that
# the include file is rewritten, and what includes it rebuilt, only when an equate changes, and that
# the build says which equates moved. Without NASM the example is not assembled and only the
# include file is checked. Built from source, the project must add nothing to the consumer's cache
# but its own GEN_EQUATES_ options. With TOOLCHAIN, the consumer cross-compiles for a target whose
# programs this machine cannot run, configured as docs/cross-builds.md says, with CXX as the host
# compiler; built from source, gen-equates is built for this machine, and that build must run only
# when what it reads changed, take the consumer's options (with FetchContent: some not the default)
# and none of the target's toolchain and flags in the environment, fail the consumer's build at a
# mistake with the mistake's line as it was written, and let three builds of the tree run at once.
# cmake -DMODE=package|subdirectory|fetchcontent -DROOT=<source> -DBUILD=<this build> -DWORK=<dir>
#       -DGENERATOR=<cmake generator> -DCXX=<compiler> -DGOLDEN=<golden file>
#       [-DTOOLCHAIN=<toolchain file> -DTARGET_CXX=<its compiler>] -P build_consumer.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/assembler/nasm.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
skip_without_make("${GENERATOR}")

# build(<what> <expected report or "">): builds the consumer; the write step must have reported
# exactly the expected line about the include file, or nothing. It runs four jobs, so that under
# Makefiles a make of the build for this machine would find a job server it cannot reach.
function(build what expected)
    run("${CMAKE_COMMAND}" --build "${consumer}" --parallel 4)
    if(output MATCHES "jobserver")
        message(FATAL_ERROR "${what}: a make found the job server of another:\n${output}")
    endif()
    expect_report("${what}" "${expected}")
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
# How the consumer is configured for its machine: the host's compiler, or docs/cross-builds.md's.
set(machine "-DCMAKE_CXX_COMPILER=${CXX}")
set(options "")
if(TOOLCHAIN)
    cross_machine(machine "${CXX}")
    if(NOT machine)
        return()
    endif()
    if(MODE STREQUAL "fetchcontent")
        # A shell set up for the target: its toolchain and flags, which no compiler of this machine takes.
        set(ENV{CMAKE_TOOLCHAIN_FILE} "${TOOLCHAIN}")
        set(ENV{CXXFLAGS} -mwindows)
        set(ENV{LDFLAGS} -mwindows)
        set(options -DGEN_EQUATES_STATIC=OFF -DGEN_EQUATES_STRICT=ON)
    endif()
endif()

set(consumer "${WORK}/consumer")
set(assemble ON)
if(nasm_missing)
    message("${nasm_missing_note}: the example is not assembled, only the include file is checked")
    set(assemble OFF)
endif()
set(args -S "${ROOT}/tests/consumer" -B "${consumer}" -G "${GENERATOR}" "-DEXAMPLE=${ROOT}/examples/views.asm"
    "-DASSEMBLE=${assemble}" ${machine})
if(MODE STREQUAL "package")
    # The consumer finds the package with the README's call, which a cross build depends on.
    file(READ "${ROOT}/README.md" readme)
    file(READ "${ROOT}/tests/consumer/get_gen_equates.cmake" consumer_text)
    string(REGEX MATCH "\n(find_package\\(gen-equates[^\n]*\\))" documented "${readme}")
    string(FIND "${consumer_text}" "${CMAKE_MATCH_1}\n" at)
    if(NOT documented OR at EQUAL -1)
        message(FATAL_ERROR "tests/consumer/get_gen_equates.cmake does not call '${CMAKE_MATCH_1}' as the README does")
    endif()
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    if(NOT EXISTS "${WORK}/prefix/bin/gen-equates" AND NOT EXISTS "${WORK}/prefix/bin/gen-equates.exe")
        message(FATAL_ERROR "the install has no bin/gen-equates")
    endif()
    run("${CMAKE_COMMAND}" ${args} "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
endif()
# A copy of the sources, outside the consumer's tree, so that the test can change a layout without
# touching the real one; the package is reinstalled from it. Its directory's name has a space, which
# the dependency file of the build for this machine must escape as Make reads it.
set(source "${WORK}/gen equates")
copy_sources("${ROOT}" "${source}")
if(NOT MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" ${args} "-DUSE=${MODE}" "-DGEN_EQUATES_SOURCE_DIR=${source}" ${options})

    # What the project put in the consumer's cache: everything that a project which only enables
    # C++ does not have, but the consumer's own settings.
    set(baseline "${WORK}/baseline")
    file(WRITE "${baseline}/CMakeLists.txt"
        "cmake_minimum_required(VERSION 3.25)\nproject(baseline LANGUAGES NONE)\nenable_language(CXX)\n")
    list(FILTER machine EXCLUDE REGEX "^-DGEN_EQUATES_")
    run("${CMAKE_COMMAND}" -S "${baseline}" -B "${baseline}/build" -G "${GENERATOR}" ${machine})
    function(cache_names build variable)
        file(STRINGS "${build}/CMakeCache.txt" entries REGEX "^[^#/][^:]*:")
        list(TRANSFORM entries REPLACE ":.*" "")
        set(${variable} "${entries}" PARENT_SCOPE)
    endfunction()
    cache_names("${baseline}/build" theirs)
    cache_names("${consumer}" added)
    list(REMOVE_ITEM added ${theirs} USE ASSEMBLE NASM EXAMPLE GEN_EQUATES_SOURCE_DIR)
    list(FILTER added EXCLUDE REGEX "^(GEN_EQUATES_|gen-equates_|framework_asm_|FETCHCONTENT_)")
    if(added)
        message(FATAL_ERROR "built from source, gen-equates added to the consumer's cache: ${added}")
    endif()
endif()

set(include "${consumer}/include/equates.inc")
set(assembled "${consumer}/views.bin")
# The files whose timestamps show what was rebuilt. Make compares the files' own times, which the
# test's backdating would mislead (the example's source is newer than the year 2000), so under
# Makefiles only the reports and the include file's bytes are checked.
set(files "")
if(NOT GENERATOR STREQUAL "Unix Makefiles")
    list(APPEND files "${include}")
    if(NOT nasm_missing)
        list(APPEND files "${assembled}")
    endif()
endif()
build("the first build" "written")
file(READ "${include}" written HEX)
file(READ "${GOLDEN}" expected HEX)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "${include} differs from ${GOLDEN}")
endif()
if(NOT nasm_missing AND NOT EXISTS "${assembled}")
    message(FATAL_ERROR "the example was not assembled")
endif()

if(files)
    make_old(${files})
endif()
build("a rebuild with nothing changed" "")
if(output MATCHES "Building CXX|Linking CXX")
    message(FATAL_ERROR "a rebuild with nothing changed compiled something:\n${output}")
endif()
foreach(file IN LISTS files)
    expect_time("${file}" old "a rebuild with nothing changed")
endforeach()
# What a native build with nothing to do prints: no step ran, nor the build for the build machine.
if(GENERATOR STREQUAL "Ninja" AND NOT output STREQUAL "ninja: no work to do.\n")
    message(FATAL_ERROR "a rebuild with nothing changed printed more than 'ninja: no work to do.':\n${output}")
endif()

if(TOOLCHAIN AND NOT MODE STREQUAL "package")
    if(MODE STREQUAL "subdirectory")
        set(host "${consumer}/gen-equates/host")
    else()
        set(host "${consumer}/_deps/gen-equates-build/host")
    endif()
    file(STRINGS "${host}/CMakeCache.txt" taken REGEX "^GEN_EQUATES_(STATIC|STRICT|SANITIZE):")
    set(given GEN_EQUATES_SANITIZE:BOOL=OFF GEN_EQUATES_STATIC:BOOL=ON GEN_EQUATES_STRICT:BOOL=OFF)
    if(options)
        set(given GEN_EQUATES_SANITIZE:BOOL=OFF GEN_EQUATES_STATIC:BOOL=OFF GEN_EQUATES_STRICT:BOOL=ON)
    endif()
    if(NOT taken STREQUAL given)
        message(FATAL_ERROR "the build for this machine took '${taken}' of the consumer's '${given}'")
    endif()
    if(NOT GENERATOR STREQUAL "Ninja")
        run("${CMAKE_COMMAND}" --build "${consumer}" -- VERBOSE=1)
        if(output MATCHES "build_host[.]cmake")
            message(FATAL_ERROR "a rebuild with nothing changed ran the build for this machine:\n${output}")
        endif()
    endif()

    # A changed table script has the build for this machine check the table again, which rebuilds
    # no program: that build's output is not shown.
    make_old("${host}/generator/gen_refs.checked")
    run(touch "${source}/generator/table_rows.cmake")
    build("a touched table script" "")
    expect_time("${host}/generator/gen_refs.checked" new "a touched table script: the build for this machine")
    if(output MATCHES "Checking the rows")
        message(FATAL_ERROR "a touched table script: the build showed the output of the build for this machine:\n${output}")
    endif()
    # The step's stamp has the time it began, before that build ran and it wrote its dependency
    # file, so that a source changed meanwhile, or within the same tick of the clock, is newer.
    file(TIMESTAMP "${host}/CMakeFiles/gen-equates-host.stamp" stamp_time "%s%f")
    file(TIMESTAMP "${host}/CMakeFiles/gen-equates-host.stamp.d" depfile_time "%s%f")
    if(NOT stamp_time LESS depfile_time OR EXISTS "${host}/CMakeFiles/gen-equates-host.stamp.started")
        message(FATAL_ERROR "the build for this machine left a stamp of the time it ended, or the one it began")
    endif()

    # host_mistake(<what> <file> <from> <to> <says>): <file> of the copy changed, the consumer's
    # build must fail, and its first error must be the line at which <to> ends, whole: <file>'s path,
    # the line's number, and what <says> (a regular expression, in which <from> stands for the number of
    # the line where <to> begins), then the step's error that says the build failed. The include file
    # stays as it was.
    function(host_mistake what file from to says)
        file(READ "${source}/${file}" text)
        change_file("${source}/${file}" "${from}" "${to}")
        string(FIND "${text}" "${from}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" lines "${before}")
        list(LENGTH lines begins)
        math(EXPR begins "${begins} + 1")
        string(REGEX MATCHALL "\n" lines "${to}")
        list(LENGTH lines line)
        math(EXPR line "${begins} + ${line}")
        string(REPLACE "<from>" "${begins}" says "${says}")
        execute_process(COMMAND "${CMAKE_COMMAND}" --build "${consumer}" --parallel 4
            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
        file(WRITE "${source}/${file}" "${text}")
        string(REGEX MATCH "[^\n]*(: error: |CMake Error)[^\n]*" first "${output}")
        set(place "${source}/${file}:${line}:")
        string(FIND "${first}" "${place}" where)
        set(rest "")
        if(where EQUAL 0)
            string(LENGTH "${place}" prefix)
            string(SUBSTRING "${first}" ${prefix} -1 rest)
        endif()
        if(status EQUAL 0 OR NOT where EQUAL 0 OR NOT rest MATCHES "${says}")
            message(FATAL_ERROR "${what}: the build did not fail with ${file}:${line} saying '${says}' "
                "as its first error (status ${status}):\n${output}")
        endif()
        # Then the step's own line, as an error: nothing after it that only a failure of its own makes.
        fold_white_space(flat "${output}")
        if(NOT flat MATCHES "CMake Error at .*/build_host\\.cmake:[0-9]+ \\(message\\): gen-equates: its build for the build machine in .* failed"
                OR flat MATCHES "RENAME")
            message(FATAL_ERROR "${what}: the build did not end with the step's error alone:\n${output}")
        endif()
        file(READ "${include}" kept HEX)
        if(NOT kept STREQUAL expected)
            message(FATAL_ERROR "${what}: the failed build did not keep ${include}")
        endif()
    endfunction()
    set(row [[generate("TGroupLast", offsetOf<TGroup>("last"));]])
    host_mistake("a row repeated" generator/gen_refs.cpp "${row}" "${row}\n    ${row}"
        "^ error: TGroupLast is named again: its first row is at line <from>$")
    host_mistake("a broken record" layouts/records.h [[member<ushort>("eventMask"),]]
        [[member<ushort>("eventMask") +,]] "^[0-9]+: error: ")
endif()

# reinstall(): builds the package from the copy and installs it. An install keeps only the whole
# seconds of the program's time, and skips a program whose time has the same second as its copy's, so
# the program is removed first and touched after.
function(reinstall)
    run("${CMAKE_COMMAND}" --build "${WORK}/package")
    file(REMOVE "${WORK}/prefix/bin/gen-equates")
    run("${CMAKE_COMMAND}" --install "${WORK}/package" --prefix "${WORK}/prefix")
    run(touch "${WORK}/prefix/bin/gen-equates")
endfunction()

if(MODE STREQUAL "package")
    # The package rebuilt from the copy and reinstalled: a newer program whose output is the same.
    run("${CMAKE_COMMAND}" -S "${source}" -B "${WORK}/package" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
        -DBUILD_TESTING=OFF)
    reinstall()
    build("a reinstalled package" "")
else()
    # A touched layout rebuilds gen-equates, whose output is the same: nothing downstream moves.
    run(touch "${source}/layouts/records.h")
    build("a touched layout" "")
endif()
foreach(file IN LISTS files)
    expect_time("${file}" old "the same program rebuilt")
endforeach()

# A real change moves the equates, the build names them, and what includes them is rebuilt.
file(READ "${source}/layouts/records.h" original_records)
swap_next_and_size("${source}")
if(MODE STREQUAL "package")
    reinstall()
endif()
build("a moved member" "${swap_moved}")
foreach(file IN LISTS files)
    expect_time("${file}" new "a moved member")
endforeach()

if(TOOLCHAIN AND MODE STREQUAL "subdirectory" AND GENERATOR STREQUAL "Ninja")
    # Builds of the tree at once, three to make their collisions likely, after each of a few changes
    # to records.h: all pass, and the include file follows each change, which a build for this
    # machine whose dependencies another at once left out would not.
    set(original_include "${expected}")
    file(READ "${include}" moved_include HEX)
    file(READ "${source}/layouts/records.h" moved_records)
    foreach(state IN ITEMS original moved original moved)
        # Ninja rewrites its log of the tree, when it has grown, as a build loads it, and builds at
        # once would each rewrite it and break each other's: one first, with nothing to do, leaves
        # none of them a log to rewrite.
        build("a build before three at once" "")
        file(WRITE "${source}/layouts/records.h" "${${state}_records}")
        execute_process(COMMAND sh -c [[
            for build in first second third; do
                ("$0" --build "$1" --parallel 4 > "$2/$build.log" 2>&1; echo $? > "$2/$build.status") &
            done
            wait]]
            "${CMAKE_COMMAND}" "${consumer}" "${WORK}")
        foreach(build IN ITEMS first second third)
            file(STRINGS "${WORK}/${build}.status" status)
            if(NOT status EQUAL 0)
                file(READ "${WORK}/${build}.log" output)
                message(FATAL_ERROR "three builds at once, records.h ${state}: the ${build} failed:\n${output}")
            endif()
        endforeach()
        file(READ "${include}" written HEX)
        if(NOT written STREQUAL "${${state}_include}")
            message(FATAL_ERROR "three builds at once, records.h ${state}: ${include} does not follow it")
        endif()
    endforeach()
endif()

# The step keeps its lock among the build's own files: the include file's directory holds it alone.
file(GLOB beside "${consumer}/include/*")
if(NOT beside STREQUAL include)
    message(FATAL_ERROR "the include file's directory holds ${beside}")
endif()
