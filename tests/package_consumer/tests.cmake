if(UNIX)
    # The installed package with no tree it was built from at hand, using every function.
    if(GEN_EQUATES_HEADER_CHECK)
        framework_test(by_itself build_package_consumer.cmake "${CMAKE_GENERATOR}")
    endif()
endif()
