# One change to a framework's test headers and the lines the header check must print for it, or
# nothing for headers it must pass: copies them to WORK, replaces FROM by TO in IN (and ALSO_FROM by
# ALSO_TO in ALSO_IN), runs the checker there as gen_equates_check_headers() runs it, and compares
# all that it prints. Only a check that passes leaves its stamp, so that a build runs a failed one again.
# cmake -DCHECKER=<program> -DHEADERS=<dir> -DNAMES=<header;...> [-DINCLUDE=<dir>] -DWORK=<dir> -DLAYOUTS=<dir>
#       [-DIN=<file> -DFROM=<text> -DTO=<text> [-DALSO_IN=... -DALSO_FROM=... -DALSO_TO=...]]
#       [-DARGS=<checker argument;...>] [-DWRAP=<namespace>] [-DRUN_IN=outside|symlink]
#       [-DINSTALL=<build dir>] [-DDEPFILE=ON] [-DSAYS=<lines> [-DUNMENDABLE=ON]] -P check_case.cmake
# In SAYS, <work> stands for the directory of the copied headers and <layouts> for LAYOUTS, and
# {<file>|<words>} for the number of the line of the copied headers' <file>, or of records.h or
# flag_list.h, that holds <words> (lines_named() in tests/helpers.cmake). The
# check exits with 1 where the fix mends all it says, and with 3, UNMENDABLE, where it cannot.
# WRAP includes the headers in that namespace (fw::ui), RUN_IN runs the checker in a directory
# beside the headers (naming them by absolute paths) or names them through a symlinked directory,
# INSTALL runs the checker installed from that build (and so cites the installed declarations),
# and DEPFILE checks that the depfile names each header, escaped as Make reads it. No check,
# passed or failed, leaves the file that its stamp is made from.
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/package/steps/host_build.cmake")  # depfile_path()
file(REMOVE_RECURSE "${WORK}")
file(COPY "${HEADERS}/" DESTINATION "${WORK}")
if(IN)
    change_file("${WORK}/${IN}" "${FROM}" "${TO}")
endif()
if(ALSO_IN)
    change_file("${WORK}/${ALSO_IN}" "${ALSO_FROM}" "${ALSO_TO}")
endif()

set(names ${NAMES})
if(WRAP)
    string(REPLACE "::" ";" scopes "${WRAP}")
    set(wrapped "")
    foreach(scope IN LISTS scopes)
        string(APPEND wrapped "namespace ${scope} {\n")
    endforeach()
    foreach(name IN LISTS names)
        string(APPEND wrapped "#include \"${name}\"\n")
    endforeach()
    foreach(scope IN LISTS scopes)
        string(APPEND wrapped "}\n")
    endforeach()
    file(WRITE "${WORK}/wrapped.h" "${wrapped}")
    set(names wrapped.h)
endif()

set(run_in "${WORK}")
set(headers ${names})
if(RUN_IN STREQUAL "outside")
    set(run_in "${WORK}/build")
    file(MAKE_DIRECTORY "${run_in}")
    list(TRANSFORM headers PREPEND "${WORK}/")
elseif(RUN_IN STREQUAL "symlink")
    file(CREATE_LINK "${WORK}" "${WORK}/link" SYMBOLIC)
    list(TRANSFORM headers PREPEND "link/")
endif()

set(checker "${CHECKER}")
set(layouts "${LAYOUTS}")
if(INSTALL)
    run("${CMAKE_COMMAND}" --install "${INSTALL}" --prefix "${WORK}/prefix")
    set(checker "${WORK}/prefix/bin/gen-equates-check-headers")
    set(layouts "${WORK}/prefix/share/gen-equates/layouts")
endif()

# As tests/header_consumer/ hands them to gen_equates_check_headers().
set(include "")
if(INCLUDE)
    set(include "-I${WORK}/${INCLUDE}")
endif()
execute_process(COMMAND "${checker}" --stamp "${WORK}/checked" --depfile "${WORK}/checked.d" ${include}
        -Dfar= -Dhuge= ${ARGS} ${headers}
    WORKING_DIRECTORY "${run_in}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(SAYS)
    lines_named(expected "${SAYS}\n" "${WORK}" "${layouts}")
    string(REPLACE "<work>" "${WORK}" expected "${expected}")
    string(REPLACE "<layouts>" "${layouts}" expected "${expected}")
    set(expected_status 1)  # the fix mends it all
    if(UNMENDABLE)
        set(expected_status 3)
    endif()
else()
    set(expected "")
    set(expected_status 0)
endif()
if(NOT output STREQUAL expected OR NOT status EQUAL expected_status)
    message(FATAL_ERROR "the check exited with ${status} and printed\n${output}instead of exiting with "
        "${expected_status} and printing\n${expected}")
endif()
if(EXISTS "${WORK}/checked" AND expected_status EQUAL 1)
    message(FATAL_ERROR "the check failed, but left its stamp: a build would not run it again")
elseif(NOT EXISTS "${WORK}/checked" AND expected_status EQUAL 0)
    message(FATAL_ERROR "the check passed, but left no stamp")
endif()

if(DEPFILE)
    file(READ "${WORK}/checked.d" depfile)
    file(GLOB_RECURSE files RELATIVE "${WORK}" "${WORK}/*.h")
    foreach(file IN LISTS files)
        depfile_path(escaped "${WORK}/${file}")
        string(FIND "${depfile}" " ${escaped}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the depfile does not name ${WORK}/${file} as Make reads it:\n${depfile}")
        endif()
    endforeach()
    # Every file it names is there: a `..` after a symbolic link to a directory (as libclang names
    # the standard headers on Debian) is not taken out against the link's name.
    string(REPLACE "\\\n" " " names "${depfile}")
    string(REPLACE "\\ " "<space>" names "${names}")
    string(REPLACE "\\#" "#" names "${names}")
    string(REPLACE "$$" "$" names "${names}")
    string(REGEX REPLACE "[ \n]+" ";" names "${names}")
    list(POP_FRONT names)  # the stamp, which the depfile is for
    foreach(name IN LISTS names)
        string(REPLACE "<space>" " " name "${name}")
        if(NOT EXISTS "${name}")
            message(FATAL_ERROR "the depfile names ${name}, which does not exist:\n${depfile}")
        endif()
    endforeach()
    # The stamp has the time the check began, before it read the headers and wrote the depfile, so
    # that a header changed meanwhile is newer than it.
    file(TIMESTAMP "${WORK}/checked" stamp_time "%s%f")
    file(TIMESTAMP "${WORK}/checked.d" depfile_time "%s%f")
    if(NOT stamp_time LESS depfile_time)
        message(FATAL_ERROR "the stamp is no older than the depfile: it has the time the check ended")
    endif()
endif()
if(EXISTS "${WORK}/checked.started")
    message(FATAL_ERROR "the check left checked.started beside its stamp")
endif()
