# A framework build with its own equate table and declarations, in its own tree, with gen-equates
# installed (MODE=package), built from a copy of its sources with add_subdirectory(), or fetched from
# an archive with FetchContent; with TOOLCHAIN, cross-compiled. It starts with gen-equates' table
# copied and no declarations: the configure says so, and one fix writes them from the headers, which
# give the golden include file. Then a header change fails the check, which names the fix, the fix
# mends the framework's records.h in place, and the next build moves the equates it moves; a row for a member the headers
# gain and one for a record they gain, each after the fix, appear in the next include file; a row
# misnamed, one of a misspelled member and one of a record the declarations lack each stop the build
# with the error they stop gen-equates' own with, at the framework's table, and keep the include
# file. Nothing of gen-equates' own (the prefix, the copy, the fetched sources) changes. With
# SECOND, another framework with another table builds against the same installed gen-equates.
# cmake -DMODE=package|subdirectory|fetchcontent -DROOT=<source> -DBUILD=<this build> -DWORK=<dir>
#       -DGENERATOR=<generator> -DCXX=<compiler> -DGOLDEN=<golden file> [-DSECOND=ON]
#       [-DTOOLCHAIN=<toolchain file> -DTARGET_CXX=<its compiler>] -P own_data.cmake
cmake_minimum_required(VERSION 3.25)
include("${ROOT}/tests/helpers.cmake")
skip_without_make("${GENERATOR}")
file(REMOVE_RECURSE "${WORK}")
machine_settings(machine)

# framework(<dir> <table source>): a framework of the test headers with its table copied from
# <table source> into equates/table.cpp and no declarations yet; `get` says how it gets gen-equates.
function(framework dir table_source)
    file(COPY "${ROOT}/tests/fixtures/headers/" DESTINATION "${dir}/include")
    file(MAKE_DIRECTORY "${dir}/equates")
    file(COPY_FILE "${table_source}" "${dir}/equates/table.cpp")
    file(WRITE "${dir}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(own_framework LANGUAGES NONE)
${get}
set(equates TABLE equates/table.cpp DECLARATIONS equates)
gen_equates_include(framework_equates \${CMAKE_CURRENT_BINARY_DIR}/equates.inc \${equates})
gen_equates_check_headers(framework_headers HEADERS include/views.h include/editors.h include/textview.h include/drivers.h
    INCLUDE_DIRECTORIES include/streams DEFINITIONS far= huge= \${equates})
")
endfunction()

if(MODE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix")
    set(get "find_package(gen-equates 1 REQUIRED NO_CMAKE_FIND_ROOT_PATH)")
    set(kept "${WORK}/prefix")
    set(table_source "${WORK}/prefix/share/gen-equates/generator/gen_refs.cpp")
elseif(MODE STREQUAL "subdirectory")
    copy_sources("${ROOT}" "${WORK}/gen-equates")
    set(get "add_subdirectory(\"${WORK}/gen-equates\" \${CMAKE_CURRENT_BINARY_DIR}/gen-equates)")
    set(kept "${WORK}/gen-equates")
    set(table_source "${kept}/generator/gen_refs.cpp")
else()
    fetched_gen_equates(get)
    set(kept "${WORK}/build/_deps/gen-equates-src")
    set(table_source "${ROOT}/generator/gen_refs.cpp")
endif()
set(project "${WORK}/framework")
set(build "${WORK}/build")
set(table "${project}/equates/table.cpp")
set(records "${project}/equates/records.h")
framework("${project}" "${table_source}")

# passes(<what> <report>): a build that passes, and whose write step says exactly <report> ("" for
# nothing) of the include file.
function(passes what report)
    try_build("${build}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what}: the build failed:\n${output}")
    endif()
    expect_report("${what}" "${report}")
    set(output "${output}" PARENT_SCOPE)
endfunction()
# fixes(<what> <line>...): the fix passes and prints each line (a regular expression, with . for a
# semicolon, which would cut the list) after the
# framework's records.h and a colon.
function(fixes what)
    try_build("${build}" --target framework_headers-fix)
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" place "${records}")
    foreach(line IN LISTS ARGN)
        if(NOT status EQUAL 0 OR NOT output MATCHES "\n${place}:${line}\n")
            message(FATAL_ERROR "${what}: the fix did not print\n${records}:${line}\n(status ${status}):\n${output}")
        endif()
    endforeach()
endfunction()
# stops(<what> <row> <says>): with <row> added to the table, the build fails naming its line of the
# table, with an error, and saying <says> (a regular expression: g++ and clang put the words on
# other lines), and keeps the include file.
function(stops what row says)
    file(READ "${table}" original)
    change_file("${table}" [[generate("TGroupLast", offsetOf<TGroup>("last"));]]
        "generate(\"TGroupLast\", offsetOf<TGroup>(\"last\"));\n    ${row}")
    line_of(line "${table}" "${row}")
    file(SHA256 "${build}/equates.inc" before)
    try_build("${build}")
    file(WRITE "${table}" "${original}")
    file(SHA256 "${build}/equates.inc" after)
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" place "${table}")
    if(status EQUAL 0 OR NOT output MATCHES "${place}:${line}:" OR NOT output MATCHES "error: "
            OR NOT output MATCHES "${says}" OR NOT before STREQUAL after)
        message(FATAL_ERROR "${what}: the build did not stop at ${table}:${line} saying '${says}' and keep the include file:\n${output}")
    endif()
endfunction()

file(GLOB_RECURSE kept_files "${kept}/*")
file_states(kept_before ${kept_files})

# The start: no declarations, then one fix, which declares every record the table's rows use.
run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" ${machine} "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
fold_white_space(flat "${output}")
if(NOT flat MATCHES "gen-equates: ${project}/equates declares nothing yet; the fix of a header check that names it writes records.h and flag_list.h there")
    message(FATAL_ERROR "the configure did not say that the declarations are to be started:\n${output}")
endif()
if(MODE STREQUAL "fetchcontent")  # fetched at the configure
    file(GLOB_RECURSE kept_files "${kept}/*")
    file_states(kept_before ${kept_files})
endif()
fixes("the start" "[0-9]+: TGroup: declared from the headers, 55 bytes" "[0-9]+: TTerminal: declared from the headers, 97 bytes")
passes("the first build" "written")
file(READ "${build}/equates.inc" written HEX)
file(READ "${GOLDEN}" golden HEX)
if(NOT written STREQUAL golden OR NOT EXISTS "${project}/equates/flag_list.h")
    message(FATAL_ERROR "the declarations started from the headers give another include file than ${GOLDEN}")
endif()
passes("a build with nothing changed" "")
if(GENERATOR STREQUAL "Ninja" AND NOT output STREQUAL "ninja: no work to do.\n")
    message(FATAL_ERROR "a build with nothing changed did more than nothing:\n${output}")
endif()

# A header change: the check fails and names the fix, which mends records.h in place, and the next
# build moves the equates after the member, which only the declarations changed.
change_file("${project}/include/views.h" "phaseType phase;" "long phase;")
try_build("${build}")
fold_white_space(flat "${output}")
if(status EQUAL 0 OR NOT flat MATCHES "run cmake --build ${build} --target framework_headers-fix to write the declarations")
    message(FATAL_ERROR "a member widened: the check did not fail naming the fix:\n${output}")
endif()
line_of(line "${records}" [[("phase")]])
fixes("a member widened" "${line}: TGroup: phase [^ ]+ -> long. size 55 -> 57")
# The two equates after phase, two bytes further, of so many in the golden file.
file(STRINGS "${GOLDEN}" golden_lines)
list(LENGTH golden_lines equates)
set(moved "")
foreach(name IN ITEMS TGroupBuffer TGroupLockFlag)
    set(line ${golden_lines})
    list(FILTER line INCLUDE REGEX "^${name} ")
    string(REGEX MATCH "[0-9]+" value "${line}")
    math(EXPR further "${value} + 2")
    list(APPEND moved "${name} ${value} -> ${further}")
endforeach()
list(JOIN moved ", " moved)
passes("a member widened, fixed" "${moved} (2 of ${equates} moved)")

# A row for a member that the headers gain, and one for a record they gain.
change_file("${project}/include/views.h" "ushort endState;" "ushort endState;\n    ushort helpCtx;")
change_file("${table}" [[generate("TGroupLockFlag", offsetOf<TGroup>("lockFlag"));]]
    "generate(\"TGroupLockFlag\", offsetOf<TGroup>(\"lockFlag\"));\n    generate(\"TGroupHelpCtx\", offsetOf<TGroup>(\"helpCtx\"));")
fixes("a new member" "[0-9]+: TGroup: helpCtx added. size 57 -> 59")
passes("a new member" "TGroupHelpCtx added (57) (1 added)")
change_file("${project}/include/views.h" "#endif  // VIEWS_H"
    "class TStatusItem;\n\nclass TStatusLine : public TView {\nprotected:\n    TStatusItem *items;\n    TRect hint;\n    ushort helpCtx;\n};\n\n#endif  // VIEWS_H")
set(row [[generate("TStatusLineHelpCtx", offsetOf<TStatusLine>("helpCtx"));]])
stops("a row of a record the declarations lack" "${row}"
    "error: [^\n]*(TStatusLine[^\n]*not declared|undeclared identifier 'TStatusLine')")
change_file("${table}" [[generate("TTerminalQueBack", offsetOf<TTerminal>("queBack"));]]
    "generate(\"TTerminalQueBack\", offsetOf<TTerminal>(\"queBack\"));\n    ${row}")
fixes("a new record" "[0-9]+: TStatusLine: declared from the headers, 44 bytes")
passes("a new record" "TStatusLineHelpCtx added (42) (1 added)")

# The mistakes of a row, said at the framework's table as at gen-equates' own.
stops("a misnamed row" [[generate("TGroupCurent", offsetOf<TGroup>("current"));]] "TGroupCurent: its path spells TGroupCurrent")
stops("a misspelled member" [[generate("TGroupHelpCtxx", offsetOf<TGroup>("helpCtxx"));]]
    "no member %s in %s: did you mean %s")
passes("the mistakes taken out" "")

file(GLOB_RECURSE kept_files "${kept}/*")
file_states(kept_after ${kept_files})
if(NOT kept_before STREQUAL kept_after)
    message(FATAL_ERROR "the framework's builds and fixes changed ${kept}")
endif()

if(SECOND)
    # Another framework, whose table publishes TPoint's members and one flag, against the same package.
    set(project "${WORK}/second")
    set(build "${WORK}/second_build")
    set(records "${project}/equates/records.h")
    file(WRITE "${WORK}/small_table.cpp" [[// The second framework's equate table.
#include "generator/equates.h"
#include "layouts/flags.h"
#include "layouts/records.h"

void genRefs() {
    using namespace layouts;

    generate("TPointX", offsetOf<TPoint>("x"));
    generate("TPointY", offsetOf<TPoint>("y"));
    generate("sfVisible", sfVisible);
}
]])
    framework("${project}" "${WORK}/small_table.cpp")
    run("${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}" ${machine} "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
    fixes("the second framework's start" "[0-9]+: TPoint: declared from the headers, 4 bytes")
    passes("the second framework's first build" "written")
    file(READ "${build}/equates.inc" written HEX)
    string(HEX "TPointX             equ 0\r\nTPointY             equ 2\r\nsfVisible           equ 1\r\n" expected)
    file(READ "${records}" declared)
    if(NOT written STREQUAL expected OR declared MATCHES "TGroup")
        message(FATAL_ERROR "the second framework wrote another include file or declared more:\n${written}\n${declared}")
    endif()
    file(GLOB_RECURSE kept_files "${kept}/*")
    file_states(kept_after ${kept_files})
    if(NOT kept_before STREQUAL kept_after)
        message(FATAL_ERROR "the second framework changed ${kept}")
    endif()
endif()
