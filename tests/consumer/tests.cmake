# The framework builds, a test a row of their table (build_consumer.cmake, and
# header_consumer/build_framework.cmake for those that check headers), the search for the build
# machine's compiler, and a framework's own settings.
if(UNIX)
    # The framework builds, a test a row: how the framework gets gen-equates; whether it builds with
    # this build's own generator or with Unix Makefiles, under which what the build says must read
    # the same; for this machine, or cross-compiled for Windows without an emulator, where gen-equates
    # must run on this machine all the same; and whether it checks its headers (tests/header_consumer/
    # by build_framework.cmake, else tests/consumer/ by build_consumer.cmake, whose opening lines say
    # what each does). In a build whose own generator is Unix Makefiles, a make row is left out where
    # a row above it is the same test.
    set(framework_builds
        # name                               use           generator machine headers
        "package                             package       own       native  no"
        "subdirectory                        subdirectory  own       native  no"
        "fetchcontent                        fetchcontent  own       native  no"
        "subdirectory_makefiles              subdirectory  make      native  no"
        "cross_package                       package       own       cross   no"
        "cross_package_makefiles             package       make      cross   no"
        "cross_subdirectory                  subdirectory  own       cross   no"
        "cross_subdirectory_makefiles        subdirectory  make      cross   no"
        "cross_fetchcontent                  fetchcontent  own       cross   no"
        "cross_fetchcontent_makefiles        fetchcontent  make      cross   no"
        "headers_subdirectory                subdirectory  own       native  yes"
        "headers_package_makefiles           package       make      native  yes"
        "headers_subdirectory_makefiles      subdirectory  make      native  yes"
        "headers_cross_package               package       own       cross   yes"
        "headers_cross_package_makefiles     package       make      cross   yes"
        "headers_cross_subdirectory          subdirectory  own       cross   yes"
        "headers_cross_subdirectory_makefiles subdirectory make      cross   yes")
    set(tests_above "")
    foreach(row IN LISTS framework_builds)
        separate_arguments(row UNIX_COMMAND "${row}")
        list(POP_FRONT row name use generator machine headers)
        set(test "${use} ${machine} ${headers}")
        if(generator STREQUAL "own")
            set(generator "${CMAKE_GENERATOR}")
        elseif(CMAKE_GENERATOR STREQUAL "Unix Makefiles" AND test IN_LIST tests_above)
            continue()
        else()
            set(generator "Unix Makefiles")
        endif()
        list(APPEND tests_above "${test}")
        set(settings -DMODE=${use})
        if(machine STREQUAL "cross")
            list(APPEND settings ${cross})
        endif()
        if(headers STREQUAL "no")
            framework_test(${name} consumer/build_consumer.cmake "${generator}" ${settings})
        elseif(GEN_EQUATES_HEADER_CHECK)
            framework_test(${name} header_consumer/build_framework.cmake "${generator}" ${settings})
        endif()
    endforeach()

    # A row's build, then more of the same kind: twenty parallel Makefiles builds; calls of the
    # header check whose arguments must stop the configure, and one in a namespace; libclang found
    # by the checker's own search, not Clang's CMake package. And a package without the checker.
    framework_test(makefiles_parallel consumer/parallel_rebuilds.cmake "Unix Makefiles" -DMODE=package)
    if(GEN_EQUATES_HEADER_CHECK)
        framework_test(headers_package header_consumer/call_cases.cmake "${CMAKE_GENERATOR}" -DMODE=package)
        framework_test(headers_fetchcontent header_consumer/libclang_search.cmake "${CMAKE_GENERATOR}"
            -DMODE=fetchcontent)
        framework_test(headers_package_without_check header_consumer/installed_without_checker.cmake
            "${CMAKE_GENERATOR}")
    endif()

    # The search for the build machine's compiler; a framework build's own settings.
    framework_test(cross_host_compiler consumer/host_compiler.cmake "${CMAKE_GENERATOR}"
        -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DTOOLCHAIN=${toolchain})
    framework_test(consumer_settings consumer/consumer_settings.cmake "${CMAKE_GENERATOR}"
        -DPOINTER_SIZE=${CMAKE_SIZEOF_VOID_P})
endif()
