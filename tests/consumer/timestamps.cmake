# Shared by the build-integration tests: files are set to an old time (2000-01-01) first, so that
# any rewrite shows in the timestamp even within the same second.
set(old_time 946684800)

function(make_old)
    foreach(path IN LISTS ARGN)
        execute_process(COMMAND touch -d @${old_time} "${path}" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "could not set the time of ${path}")
        endif()
    endforeach()
endfunction()

# expect_time(<path> old|new <what>): <path> was left alone, or was rewritten, by <what>.
function(expect_time path expected what)
    file(TIMESTAMP "${path}" time "%s" UTC)
    if(expected STREQUAL "old" AND NOT time EQUAL old_time)
        message(FATAL_ERROR "${what}: ${path} was rewritten")
    elseif(expected STREQUAL "new" AND time EQUAL old_time)
        message(FATAL_ERROR "${what}: ${path} was not rewritten")
    endif()
endfunction()
