if(UNIX)
    # A source saved at once after a build, again and again, natively and cross-compiled: each save
    # is built, which a step that tells Ninja a time later than it read its sources does not ensure.
    if(CMAKE_GENERATOR STREQUAL "Ninja" AND GEN_EQUATES_HEADER_CHECK)
        framework_test(native saved_after_build.cmake Ninja)
        framework_test(cross saved_after_build.cmake Ninja ${cross})
    endif()
endif()
