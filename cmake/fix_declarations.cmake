# The step of <check>-fix: runs the header checker with the check's arguments and --fix, which
# writes records.h and flag_list.h into INTO, each whole, or changes nothing and says why. TABLE,
# the equate table preprocessed, names the records that its rows use, which the fix declares where
# records.h lacks them.
# cmake -DCHECKER=<program> -DARGUMENTS=<file> -DINTO=<dir> -DKEPT=|installed|fetched -DROOT=<gen-equates>
#       -DNAME=<check> [-DTABLE=<preprocessed table> -DROWS=<table_rows.cmake>] -P fix_declarations.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set

file(READ "${ARGUMENTS}" text)
string(REPLACE "\n" ";" lines "${text}")
set(arguments "")
foreach(line IN LISTS lines)
    # An empty list of the target's settings, or an empty item of one, leaves a bare -I or -D. The
    # fix writes neither the check's stamp nor its dependency file, which the arguments name.
    if(NOT line MATCHES "^(-I|-D)?$")
        list(APPEND arguments "${line}")
    endif()
endforeach()
if(TABLE)
    include("${ROWS}")
    file(READ "${TABLE}" preprocessed)
    equate_table_rows("${preprocessed}" calls places)
    foreach(call IN LISTS calls)
        if(call MATCHES "offsetOf<([A-Za-z_][A-Za-z_0-9]*)>")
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
