# Framework builds that do not check their headers, a test a row that build_consumer.cmake runs
# (its opening lines say what each does): how the framework gets gen-equates; whether it builds with
# this build's own generator or with Unix Makefiles, under which what the build says must read the
# same; for this machine, or cross-compiled for Windows without an emulator, where gen-equates must
# run on this machine all the same. In a build whose own generator is Unix Makefiles, a make row is
# left out where a row above it is the same test. Then twenty parallel Makefiles builds, the search
# for the build machine's compiler, and a framework build's own settings.
if(UNIX)
    set(framework_builds
        # name                        use           generator machine
        "package                      package       own       native"
        "subdirectory                 subdirectory  own       native"
        "fetchcontent                 fetchcontent  own       native"
        "subdirectory_makefiles       subdirectory  make      native"
        "cross_package                package       own       cross"
        "cross_package_makefiles      package       make      cross"
        "cross_subdirectory           subdirectory  own       cross"
        "cross_subdirectory_makefiles subdirectory  make      cross"
        "cross_fetchcontent           fetchcontent  own       cross"
        "cross_fetchcontent_makefiles fetchcontent  make      cross")
    framework_builds(build_consumer.cmake framework_builds)
    framework_test(makefiles_parallel parallel_rebuilds.cmake "Unix Makefiles" -DMODE=package)
    framework_test(cross_host_compiler host_compiler.cmake "${CMAKE_GENERATOR}"
        -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM} -DTOOLCHAIN=${toolchain})
    framework_test(consumer_settings consumer_settings.cmake "${CMAKE_GENERATOR}"
        -DPOINTER_SIZE=${CMAKE_SIZEOF_VOID_P})
endif()
