# cross_machine(<variable> <host compiler>): sets <variable> to the arguments that configure a
# framework build as docs/cross-builds.md says: TOOLCHAIN, whose compiler is
# TARGET_CXX, with <host compiler> for the build machine; or to "" after saying SKIPPED, when
# TARGET_CXX is not installed outside CI. Uses WORK.
include("${CMAKE_CURRENT_LIST_DIR}/../helpers.cmake")
function(cross_machine variable host_compiler)
    set(${variable} "" PARENT_SCOPE)
    find_program(target_compiler "${TARGET_CXX}")
    if(NOT target_compiler)
        skip_test("${TARGET_CXX} is not installed (Debian package g++-mingw-w64-x86-64-posix)")
    endif()
    # A program built for the target must not run here, or the test proves nothing.
    file(WRITE "${WORK}/probe.cpp" "int main() { return 0; }\n")
    run("${target_compiler}" -o "${WORK}/probe.exe" "${WORK}/probe.cpp")
    execute_process(COMMAND "${WORK}/probe.exe" RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
        message(FATAL_ERROR "this machine runs ${TARGET_CXX}'s programs (Wine through binfmt_misc?)")
    endif()
    cross_section(readme)
    if(NOT readme MATCHES "\n```sh\ncmake -S <[^>]*> -B <[^>]*> ([^\n]*)\n")
        message(FATAL_ERROR "docs/cross-builds.md shows no cmake -S ... -B ... command")
    endif()
    # Split into arguments before the placeholders are filled, so that a path with a space in it
    # stays one argument.
    set(command "${CMAKE_MATCH_1}")
    string(REPLACE "<target toolchain file>" "@toolchain@" command "${command}")
    string(REPLACE "<host compiler>" "@host_compiler@" command "${command}")
    if(command MATCHES "<")
        message(FATAL_ERROR "docs/cross-builds.md's cross build has a placeholder the test does not fill: ${command}")
    endif()
    separate_arguments(command UNIX_COMMAND "${command}")
    set(machine "")
    foreach(argument IN LISTS command)
        string(REPLACE "@toolchain@" "${TOOLCHAIN}" argument "${argument}")
        string(REPLACE "@host_compiler@" "${host_compiler}" argument "${argument}")
        list(APPEND machine "${argument}")
    endforeach()
    set(${variable} "${machine}" PARENT_SCOPE)
endfunction()

# cross_section(<variable>): the page that says how a framework build cross-compiles.
function(cross_section variable)
    file(READ "${ROOT}/docs/cross-builds.md" page)
    set(${variable} "${page}" PARENT_SCOPE)
endfunction()
