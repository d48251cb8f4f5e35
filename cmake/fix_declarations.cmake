# The step of <check>-fix: runs the header checker with the check's arguments and --fix, which
# writes records.h and flag_list.h into INTO, each whole, or changes nothing and says why. TABLE,
# the equate table preprocessed, names the records that its rows use, and the first member of each
# path, which the fix declares where records.h lacks them.
# In a cross build, HOST is the build for the build machine, whose checker and table the fix first
# brings up to date there.
# cmake -DCHECKER=<program> -DARGUMENTS=<file> -DINTO=<dir> -DKEPT=|installed|fetched -DROOT=<gen-equates>
#       -DNAME=<check> [-DTABLE=<preprocessed table> -DROWS=<table_rows.cmake>] [-DHOST=<dir>]
#       -P fix_declarations.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set

include("${CMAKE_CURRENT_LIST_DIR}/check_arguments.cmake")

# The fix writes neither the check's stamp nor its dependency file, which the arguments name.
check_arguments(arguments "${ARGUMENTS}")
if(HOST)
    # In turn with the steps of the build for the build machine in HOST, as they take turns there.
    file(LOCK "${HOST}/CMakeFiles/gen-equates-host.lock" GUARD PROCESS RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        message(FATAL_ERROR "cannot lock ${HOST}/CMakeFiles/gen-equates-host.lock: ${locked}")
    endif()
    unset(ENV{MAKEFLAGS})  # a job server of the make that runs the fix, which the inner build cannot reach
    unset(ENV{MAKELEVEL})
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${HOST}" --config Release
            --target gen-equates-check-headers equate_table_preprocessed
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(NOTICE "${output}")
        message(FATAL_ERROR " ${NAME}-fix: the checker's build for the build machine in ${HOST} failed")
    endif()
endif()
if(TABLE)
    include("${ROWS}")
    file(READ "${TABLE}" preprocessed)
    equate_table_rows("${preprocessed}" calls places)
    foreach(call IN LISTS calls)
        if(call MATCHES "offsetOf<([A-Za-z_][A-Za-z_0-9]*)>[ \t\r\n]*\\([ \t\r\n]*\"([A-Za-z_][A-Za-z_0-9]*)\"")
            list(APPEND arguments --record "${CMAKE_MATCH_1}::${CMAKE_MATCH_2}")
        elseif(call MATCHES "offsetOf<([A-Za-z_][A-Za-z_0-9]*)>")
            list(APPEND arguments --record "${CMAKE_MATCH_1}")
        endif()
    endforeach()
endif()
execute_process(COMMAND "${CHECKER}" --fix "${INTO}" ${arguments} RESULT_VARIABLE status)
# The leading spaces keep CMake from wrapping the lines, which name paths.
if(NOT status STREQUAL "0")
    message(FATAL_ERROR " ${NAME}-fix: the declarations are left as they were")
endif()
# Where the declarations are not the user's to rewrite, they are written aside, and the fix says
# how to bring them into gen-equates' own tree.
if(KEPT STREQUAL "installed" AND EXISTS "${INTO}/records.h")
    message(NOTICE "${NAME}-fix: gen-equates is installed, so its declarations are written into ${INTO} and "
        "not into the installed package: copy records.h and flag_list.h from there into layouts/ of the "
        "gen-equates source it was installed from, then build and install it again")
elseif(KEPT STREQUAL "fetched" AND EXISTS "${INTO}/records.h")
    message(NOTICE "${NAME}-fix: gen-equates is fetched into ${ROOT}, which the next fetch writes again, so its "
        "declarations are written into ${INTO}: copy records.h and flag_list.h from there into layouts/ of "
        "the repository it is fetched from, then fetch it again")
endif()
