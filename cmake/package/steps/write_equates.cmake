# Runs gen-equates into a temporary file and moves it over OUTPUT only if the run succeeded, wrote an
# equate file and the bytes differ: an unchanged include file keeps its timestamp, and a failed run
# or one that wrote no equate file keeps the last good one.
# When it replaces a file it says which equates moved, so that whoever changed a record learns
# which assembler now addresses other bytes, without diffing the include file by hand.
# cmake [-DEMULATOR=<runner>] -DPROGRAM=<gen-equates> -DOUTPUT=<equates.inc> -DLOCK=<file> -P write_equates.cmake
# LOCK is a file among the build's own, never beside OUTPUT in the framework's directories; the new
# file is written next to it.
cmake_minimum_required(VERSION 3.25)  # a script starts with no policies set
cmake_path(GET OUTPUT PARENT_PATH directory)
file(MAKE_DIRECTORY "${directory}")  # Ninja makes an output's directory itself; Makefiles do not

# Runs for the same file, from two targets of a parallel make or two builds at once, take turns for
# the whole step: the second compares its bytes with those the first wrote, so it finds nothing to
# write or report. The include file itself is only ever replaced whole, by a rename, so a reader
# sees the old file or the new one.
if(NOT LOCK)
    message(FATAL_ERROR "no LOCK file given to lock while ${OUTPUT} is written")
endif()
cmake_path(GET LOCK PARENT_PATH lock_directory)
file(MAKE_DIRECTORY "${lock_directory}")
file(LOCK "${LOCK}" GUARD PROCESS RESULT_VARIABLE locked)
if(NOT locked EQUAL 0)
    message(FATAL_ERROR "cannot lock ${LOCK}: ${locked}")
endif()
# The new file is written beside the lock and renamed onto OUTPUT, so that nothing of the step's own
# lies beside the include file. A rename cannot leave its file system, so where OUTPUT is on another
# one the new file is copied beside it first, as <name>.tmp. Both are the step's alone while it
# holds the lock, so a run removes what an interrupted one left.
cmake_path(REPLACE_EXTENSION LOCK LAST_ONLY .tmp OUTPUT_VARIABLE fresh)
set(beside "${OUTPUT}.tmp")
file(REMOVE "${beside}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" OUTPUT_FILE "${fresh}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE "${fresh}")
    message(FATAL_ERROR "${PROGRAM} failed (${status}); ${OUTPUT} is left as it was")
endif()

# put_in_place(): replaces OUTPUT by the new file, by one rename onto it.
function(put_in_place)
    file(RENAME "${fresh}" "${OUTPUT}" RESULT failed)
    if(NOT failed STREQUAL "0")
        file(COPY_FILE "${fresh}" "${beside}")
        file(RENAME "${beside}" "${OUTPUT}")
        file(REMOVE "${fresh}")
    endif()
endfunction()

# read_equates(<file> <prefix>): <prefix>_names, the equates in file order, and
# <prefix>_value_<name>, each one's value. <prefix>_problem says why the file is not an equate file,
# or is "" if it is: not empty, and each of its lines an equate of a name no other line has.
function(read_equates file prefix)
    set(names "")
    set(problem "")
    file(READ "${file}" bytes HEX)
    file(READ "${file}" text)
    if(bytes MATCHES "^(..)*00")
        set(problem "it holds a NUL byte")  # where file(READ) would stop reading
    elseif(text STREQUAL "")
        set(problem "it is empty")
    elseif(NOT text MATCHES "\n$")
        set(problem "its last line has no line end")
    endif()
    string(ASCII 1 semicolon)  # a CMake list would cut a line at one
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REGEX MATCHALL "[^\n]*\n" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        if(NOT problem STREQUAL "")
            break()
        endif()
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*) +equ ([0-9]+)\r?\n$")
            string(STRIP "${line}" line)
            string(REPLACE "${semicolon}" ";" line "${line}")
            set(problem "line ${number} is not an equate: '${line}'")
        elseif(DEFINED line_of_${CMAKE_MATCH_1})
            set(problem "line ${number} names ${CMAKE_MATCH_1} again, after line ${line_of_${CMAKE_MATCH_1}}")
        else()
            set(line_of_${CMAKE_MATCH_1} ${number})
            list(APPEND names ${CMAKE_MATCH_1})
            set(${prefix}_value_${CMAKE_MATCH_1} ${CMAKE_MATCH_2} PARENT_SCOPE)
        endif()
    endforeach()
    set(${prefix}_names "${names}" PARENT_SCOPE)
    set(${prefix}_problem "${problem}" PARENT_SCOPE)
endfunction()

# What gen-equates wrote must be an equate file, or the step fails and keeps the previous file:
# a table that names an equate twice would otherwise be compared as one that removed the rest.
cmake_path(GET OUTPUT FILENAME shown)
read_equates("${fresh}" new)
if(NOT new_problem STREQUAL "")
    file(REMOVE "${fresh}")
    cmake_path(GET PROGRAM FILENAME program_name)
    # The leading space keeps CMake from wrapping the line.
    message(FATAL_ERROR " ${shown} is left as it was: ${program_name} wrote no equate file (${new_problem})")
endif()

if(NOT EXISTS "${OUTPUT}")
    put_in_place()
    message(STATUS "${shown}: written")
    return()
endif()
file(SHA256 "${fresh}" fresh_hash)
file(SHA256 "${OUTPUT}" old_hash)
if(fresh_hash STREQUAL old_hash)
    file(REMOVE "${fresh}")
    return()
endif()

read_equates("${OUTPUT}" old)
put_in_place()
if(NOT old_problem STREQUAL "")
    message(STATUS "${shown}: rewritten; the previous file was not an equate file and could not be compared")
    return()
endif()

# The equates that moved or appeared, in the new file's order, and those that went.
set(moves "")
set(additions "")
set(removals "")
foreach(name IN LISTS new_names)
    if(NOT DEFINED old_value_${name})
        list(APPEND additions "${name} added (${new_value_${name}})")
    elseif(NOT old_value_${name} EQUAL new_value_${name})
        list(APPEND moves "${name} ${old_value_${name}} -> ${new_value_${name}}")
    endif()
endforeach()
foreach(name IN LISTS old_names)
    if(NOT DEFINED new_value_${name})
        list(APPEND removals "${name} removed (was ${old_value_${name}})")
    endif()
endforeach()
list(LENGTH moves moved)
list(LENGTH additions added)
list(LENGTH removals removed)
set(changes ${moves} ${additions} ${removals})

list(LENGTH new_names total)
list(LENGTH changes count)
if(count EQUAL 0)
    message(STATUS "${shown}: rewritten; no equate changed its value (${total} equates)")
    return()
endif()
set(shown_at_most 8)
if(count GREATER shown_at_most)
    math(EXPR rest "${count} - ${shown_at_most}")
    list(SUBLIST changes 0 ${shown_at_most} changes)
    list(APPEND changes "and ${rest} more")
endif()
set(summary "")
if(moved GREATER 0)
    list(APPEND summary "${moved} of ${total} moved")
endif()
if(added GREATER 0)
    list(APPEND summary "${added} added")
endif()
if(removed GREATER 0)
    list(APPEND summary "${removed} removed")
endif()
list(JOIN changes ", " changes)
list(JOIN summary ", " summary)
message(STATUS "${shown}: ${changes} (${summary})")
