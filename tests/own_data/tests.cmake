# A framework build with its own equate table and declarations (own_data.cmake), a test a row: how
# it gets gen-equates, whether it builds with this build's generator or with Unix Makefiles, and
# whether it builds for this machine or cross-compiles for Windows; the installed package's row also
# builds a second framework, with another table, against the same package.
if(UNIX AND GEN_EQUATES_HEADER_CHECK)
    set(own_data_builds
        # name                     use           generator machine
        "package                   package       own       native"
        "subdirectory              subdirectory  own       native"
        "fetchcontent              fetchcontent  own       native"
        "package_makefiles         package       make      native"
        "cross_package             package       own       cross"
        "cross_subdirectory        subdirectory  own       cross"
        "cross_fetchcontent_makefiles fetchcontent make    cross")
    foreach(row IN LISTS own_data_builds)
        separate_arguments(row UNIX_COMMAND "${row}")
        list(POP_FRONT row name use generator machine)
        if(generator STREQUAL "own")
            set(generator "${CMAKE_GENERATOR}")
        else()
            set(generator "Unix Makefiles")
        endif()
        set(settings -DMODE=${use})
        if(machine STREQUAL "cross")
            list(APPEND settings ${cross})
        elseif(name STREQUAL "package")
            list(APPEND settings -DSECOND=ON)
        endif()
        framework_test(${name} own_data.cmake "${generator}" ${settings})
    endforeach()
endif()
