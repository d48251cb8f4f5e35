# What the steps share that use the build for the build machine of a cross build: its lock, which
# they take in turn, and a path as a dependency file in Make's syntax names it.
include_guard(GLOBAL)

# lock_host_build(<host build>): holds the build's lock until this script ends. Two builds of one
# tree at once, and the steps of one build, take turns there: two builds at once compile the same
# objects, and the one that finds a dependency file the other already read records no headers for it,
# so that it is never recompiled again when one changes; and a program is never copied while another
# build links it.
function(lock_host_build host)
    set(lock "${host}/CMakeFiles/gen-equates-host.lock")
    file(LOCK "${lock}" GUARD PROCESS RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        message(FATAL_ERROR "cannot lock ${lock}: ${locked}")
    endif()
endfunction()

# depfile_path(<variable> <path>): <path> as a dependency file names it, with a space, a # and a $
# escaped as Make reads them.
function(depfile_path variable path)
    string(REPLACE " " "\\ " path "${path}")
    string(REPLACE "#" "\\#" path "${path}")
    string(REPLACE "$" "$$" path "${path}")
    set(${variable} "${path}" PARENT_SCOPE)
endfunction()
