# The framework build of build_framework.cmake with the installed package, then calls whose paths are
# not there, whose TARGET is not one or whose arguments are mistaken (the framework's own table and
# declarations among them, also of gen_equates_include()), which must stop the configure with one
# error that names them, and one that names the framework's namespace, which must pass.
# cmake -DMODE=package -DROOT=<source> -DBUILD=<this build> -DWORK=<dir> -DGENERATOR=<cmake generator>
#       -DCXX=<compiler> -P call_cases.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
include("${ROOT}/tests/helpers.cmake")
skip_without_make("${GENERATOR}")  # here, where its return() ends the test
include("${CMAKE_CURRENT_LIST_DIR}/build_framework.cmake")

# call_case(<name> <arguments> [<after the call>]): a framework in <name> beside include/, whose
# call gen_equates_check_headers(framework_headers <arguments>) takes relative paths from there.
function(call_case name arguments)
    set(case "${project}/${name}")
    file(WRITE "${case}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(${name} LANGUAGES NONE)
find_package(gen-equates 1 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
gen_equates_check_headers(framework_headers ${arguments})
${ARGN}
")
    set(case "${case}" PARENT_SCOPE)
endfunction()
# refused(<name> <arguments> <error> [<after the call>]): such a call must stop the configure
# with the one error that says <error>, whole.
function(refused name arguments error)
    call_case("${name}" "${arguments}" ${ARGN})
    stops_with_one_error("${name}" "gen_equates_check_headers(framework_headers): ${error}"
        "${CMAKE_COMMAND}" -S "${case}" -B "${case}/build" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
endfunction()

set(include "${project}/include")
refused(missing_header "HEADERS ../include/views.h ../include/vews.h"
    "the header ../include/vews.h does not exist (${include}/vews.h)")
refused(every_path_that_is_not_there
    "HEADERS ../include/streams INCLUDE_DIRECTORIES ../include/stream [[${include}/views.h]]"
    "the header ../include/streams is a directory (${include}/streams); the include directory ../include/stream does not exist (${include}/stream); the include directory ${include}/views.h is not a directory")
refused(target_defined_later "HEADERS ../include/views.h TARGET framework"
    "TARGET framework is not a target (one defined later must be defined before the call)"
    "add_library(framework INTERFACE)")

# Mistakes in the call itself, each named.
refused(misspelled_keyword "HEADRES ../include/views.h" "unknown argument HEADRES")
refused(keyword_in_lower_case "headers ../include/views.h" "unknown argument headers")
refused(no_headers "TARGET framework" "HEADERS names no header" "add_library(framework INTERFACE)")
refused(headers_naming_nothing "HEADERS" "HEADERS names no header")
refused(target_naming_nothing "HEADERS ../include/views.h TARGET" "TARGET names no library")
refused(definition_as_an_option "HEADERS ../include/views.h DEFINITIONS huge= -DTVC_X=1"
    "DEFINITIONS takes NAME or NAME=VALUE, not -DTVC_X=1")
# The framework's own table and declarations: both or neither, a table that is a file, declarations
# that are a directory holding both files or neither; the same words from gen_equates_include().
refused(table_without_declarations "HEADERS ../include/views.h TABLE ../include/views.h"
    "TABLE names the framework's equate table, but no DECLARATIONS its declarations")
refused(table_naming_nothing "HEADERS ../include/views.h TABLE" "TABLE names no file")
refused(table_not_there "HEADERS ../include/views.h TABLE table.cpp DECLARATIONS equates"
    "the table table.cpp is not a file (${project}/table_not_there/table.cpp)")
refused(declarations_that_are_a_file "HEADERS ../include/views.h TABLE ../include/views.h DECLARATIONS ../include/views.h"
    "the declarations ../include/views.h are not a directory (${include}/views.h)")
file(WRITE "${project}/half_declared/equates/records.h" "")
refused(half_declared "HEADERS ../include/views.h TABLE ../include/views.h DECLARATIONS equates"
    "the declarations ${project}/half_declared/equates hold records.h but no flag_list.h")
call_case(include_without_table "")
file(WRITE "${case}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(include_without_table LANGUAGES NONE)
find_package(gen-equates 1 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
gen_equates_include(framework_equates equates.inc DECLARATIONS equates)
")
stops_with_one_error(include_without_table "gen_equates_include(framework_equates): DECLARATIONS names the framework's declarations, but no TABLE its equate table"
    "${CMAKE_COMMAND}" -S "${case}" -B "${case}/build" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
call_case(no_target_name "")
file(WRITE "${case}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(no_target_name LANGUAGES NONE)
find_package(gen-equates 1 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
gen_equates_check_headers(HEADERS ../include/views.h)
")
stops_with_one_error(no_target_name "gen_equates_check_headers: the first argument names the check's target, not HEADERS"
    "${CMAKE_COMMAND}" -S "${case}" -B "${case}/build" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/prefix")

# A framework whose records and flags are declared in a namespace of its own, which the call names.
call_case(namespaced "HEADERS namespaced.h INCLUDE_DIRECTORIES ../include/streams DEFINITIONS far= huge=
NAMESPACE fw::ui")
file(WRITE "${case}/namespaced.h" "namespace fw {\nnamespace ui {\n#include \"../include/views.h\"
#include \"../include/editors.h\"\n#include \"../include/textview.h\"\n#include \"../include/drivers.h\"\n}\n}\n")
run("${CMAKE_COMMAND}" -S "${case}" -B "${case}/build" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${WORK}/prefix")
run("${CMAKE_COMMAND}" --build "${case}/build")
if(NOT EXISTS "${case}/build/framework_headers.checked")
    message(FATAL_ERROR "the check in namespace fw::ui did not run:\n${output}")
endif()
