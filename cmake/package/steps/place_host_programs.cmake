# Puts the programs that build_host.cmake built for the build machine where a cross build runs them,
# each by a rename and only if its bytes changed, then touches STAMP.
# cmake -DHOST=<its build> -DBUILT=<the programs built> -DPROGRAMS=<where the build runs them>
#       -DSTAMP=<file> -P place_host_programs.cmake
cmake_minimum_required(VERSION 3.25)

# In turn with build_host.cmake, so that a program is never copied while another build links it.
include("${CMAKE_CURRENT_LIST_DIR}/host_build.cmake")
lock_host_build("${HOST}")

# A program another build may be running is replaced by a rename, never rewritten, and one whose
# bytes are the same is left as it is, so that what runs it does not run again.
foreach(built program IN ZIP_LISTS BUILT PROGRAMS)
    if(EXISTS "${program}")
        file(SHA256 "${built}" new)
        file(SHA256 "${program}" old)
        if(new STREQUAL old)
            continue()
        endif()
    endif()
    cmake_path(GET program PARENT_PATH directory)
    file(MAKE_DIRECTORY "${directory}")
    file(COPY_FILE "${built}" "${program}.tmp")
    file(RENAME "${program}.tmp" "${program}")
endforeach()
file(TOUCH "${STAMP}")
