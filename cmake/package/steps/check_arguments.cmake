# check_arguments(<variable> <file>): the checker's arguments that gen_equates_check_headers() wrote
# into <file> when the build was generated, one to a line, as a list.
function(check_arguments variable file)
    file(READ "${file}" text)
    string(REPLACE "\n" ";" lines "${text}")
    set(arguments "")
    foreach(line IN LISTS lines)
        # An empty list of the target's settings, or an empty item of one, leaves a bare -I or -D.
        if(NOT line MATCHES "^(-I|-D)?$")
            list(APPEND arguments "${line}")
        endif()
    endforeach()
    set(${variable} "${arguments}" PARENT_SCOPE)
endfunction()
