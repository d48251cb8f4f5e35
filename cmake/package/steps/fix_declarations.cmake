# <check>-fix's step: runs the checker with --fix, which reads the headers as the check does and
# writes records.h and flag_list.h into INTO, each whole, or changes nothing and says why. TABLE,
# the equate table preprocessed, names the records that its rows use, and the first member of each
# path, which the fix declares where records.h lacks them. Where INTO declares nothing yet, the
# declarations of STARTED are copied there first, and RESTART touched once the fix has written
# them, so that the next build is configured with them; a fix that fails removes the copies. With
# ELSEWHERE, the declarations are not the framework's: the fix says so, and how to give it its own,
# and writes nothing.
# In a cross build, HOST is the build for the build machine, whose checker and table (HOST_TARGETS)
# the fix first brings up to date there.
# cmake -DCHECKER=<program> -DARGUMENTS=<file> -DINTO=<dir> -DNAME=<check>
#       [-DTABLE=<preprocessed table> -DROWS=<table_rows.cmake>] [-DHOST=<dir> -DHOST_TARGETS=<targets>]
#       [-DSTARTED=<dir> -DRESTART=<file>] [-DELSEWHERE=<why>] -P fix_declarations.cmake
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set

# The leading spaces keep CMake from wrapping the lines, which name paths.
if(ELSEWHERE)
    message(FATAL_ERROR " ${NAME}-fix: ${ELSEWHERE}, not the framework's, so it writes none: give the "
        "framework its own with TABLE and DECLARATIONS, in gen_equates_check_headers() and "
        "gen_equates_include(), and the fix writes them from the headers")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/check_arguments.cmake")

# The fix writes neither the check's stamp nor its dependency file, which the arguments name.
check_arguments(arguments "${ARGUMENTS}")
if(HOST)
    # In turn with the steps of the build for the build machine in HOST, as they take turns there.
    include("${CMAKE_CURRENT_LIST_DIR}/host_build.cmake")
    lock_host_build("${HOST}")
    unset(ENV{MAKEFLAGS})  # a job server of the make that runs the fix, which the inner build cannot reach
    unset(ENV{MAKELEVEL})
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${HOST}" --config Release --target ${HOST_TARGETS}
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

set(copied "")
if(STARTED)
    if(EXISTS "${INTO}/records.h" OR EXISTS "${INTO}/flag_list.h")
        # Written by a fix since the configure, which a build configures again first.
        message(FATAL_ERROR " ${NAME}-fix: ${INTO} holds declarations that this build was not configured "
            "with: run cmake --build again first")
    endif()
    file(MAKE_DIRECTORY "${INTO}")
    foreach(file IN ITEMS records.h flag_list.h)
        file(COPY_FILE "${STARTED}/${file}" "${INTO}/${file}")
        list(APPEND copied "${INTO}/${file}")
    endforeach()
endif()
execute_process(COMMAND "${CHECKER}" --fix "${INTO}" ${arguments} RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    if(copied)
        file(REMOVE ${copied})
    endif()
    message(FATAL_ERROR " ${NAME}-fix: the declarations are left as they were")
endif()
if(copied)
    file(TOUCH "${RESTART}")
endif()
