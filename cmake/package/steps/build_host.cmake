# Builds gen-equates' programs for the build machine in a cross build, and writes STAMP and its
# dependency file, which name the sources that build reads: the parts of gen-equates' tree in SOURCE
# that a build of it reads, and READS, more files and directories (a framework's own table and
# declarations, or the installed package). It shows what that build printed only if
# it failed or rebuilt a program, and then as it was printed. place_host_programs.cmake then puts
# the programs where the build runs them.
# cmake -DHOST=<its build> [-DSOURCE=<gen-equates' source>] [-DREADS=<files and directories>]
#       -DTARGETS=<targets> -DBUILT=<their files>
#       -DSTAMP=<file> -P build_host.cmake
cmake_minimum_required(VERSION 3.25)

function(times variable)
    set(times "")
    foreach(program IN LISTS BUILT)
        file(TIMESTAMP "${program}" time "%s.%f")
        list(APPEND times "${time}")
    endforeach()
    set(${variable} "${times}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/host_build.cmake")
lock_host_build("${HOST}")
# STAMP takes the time this step began, not the time it ended, so that a source changed while it
# ran, or within the file system's tick after it, is newer than STAMP: it is made now and put in
# place only once the build has passed.
file(TOUCH "${STAMP}.started")
times(before)
# A make that runs this step passes on a job server this step cannot reach, and its level, which
# would have the inner make name each directory it enters; its -j is passed on.
set(parallel "")
if("$ENV{MAKEFLAGS}" MATCHES "(^| )-j([0-9]+)")
    set(parallel --parallel ${CMAKE_MATCH_2})
endif()
unset(ENV{MAKEFLAGS})
unset(ENV{MAKELEVEL})
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${HOST}" --config Release --target ${TARGETS} ${parallel}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
# Not through message(FATAL_ERROR), which would indent and wrap the compiler's lines.
string(STRIP "${output}" output)
if(NOT status EQUAL 0)
    file(REMOVE "${STAMP}.started")
    message(NOTICE "${output}")
    message(FATAL_ERROR "gen-equates: its build for the build machine in ${HOST} failed")
endif()
times(after)
if(NOT before STREQUAL after)
    message(NOTICE "${output}")
endif()

# The sources that the build for the build machine reads, which the step's dependency file names.
set(reads ${READS})
if(SOURCE)  # built from a source tree: the package installs no source-tree.cmake
    include("${CMAKE_CURRENT_LIST_DIR}/../../build/source-tree.cmake")  # of the tree this script is in
    list(TRANSFORM gen_equates_source_tree PREPEND "${SOURCE}/" OUTPUT_VARIABLE parts)
    list(PREPEND reads ${parts})
endif()
set(sources "")
foreach(read IN LISTS reads)
    if(IS_DIRECTORY "${read}")
        file(GLOB_RECURSE files "${read}/*")
        list(APPEND sources ${files})
    elseif(EXISTS "${read}")
        list(APPEND sources "${read}")
    endif()
endforeach()
depfile_path(depfile "${STAMP}")
string(APPEND depfile ":")
foreach(path IN LISTS sources)
    depfile_path(path "${path}")
    string(APPEND depfile " \\\n  ${path}")
endforeach()
file(WRITE "${STAMP}.d" "${depfile}\n")
file(RENAME "${STAMP}.started" "${STAMP}")
