# Framework builds that check their headers, a test a row that build_framework.cmake runs (its
# opening lines say what each does), in the same settings as consumer/'s; then calls of the header
# check whose arguments must stop the configure, and one in a namespace; libclang found by the
# checker's own search, not Clang's CMake package; and a package without the checker.
if(UNIX AND GEN_EQUATES_HEADER_CHECK)
    set(framework_builds
        # name                        use           generator machine
        "subdirectory                 subdirectory  own       native"
        "package_makefiles            package       make      native"
        "subdirectory_makefiles       subdirectory  make      native"
        "cross_package                package       own       cross"
        "cross_package_makefiles      package       make      cross"
        "cross_subdirectory           subdirectory  own       cross"
        "cross_subdirectory_makefiles subdirectory  make      cross")
    framework_builds(build_framework.cmake framework_builds)
    framework_test(call_cases call_cases.cmake "${CMAKE_GENERATOR}" -DMODE=package)
    framework_test(libclang_search libclang_search.cmake "${CMAKE_GENERATOR}" -DMODE=fetchcontent)
    framework_test(package_without_check installed_without_checker.cmake "${CMAKE_GENERATOR}")
endif()
