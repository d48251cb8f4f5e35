if(UNIX)
    # docs/include-step.md's use of CMake's NASM language, under both tools.
    framework_test(language build_nasm_consumer.cmake "${CMAKE_GENERATOR}")
    if(NOT CMAKE_GENERATOR STREQUAL "Unix Makefiles")
        framework_test(language_makefiles build_nasm_consumer.cmake "Unix Makefiles")
    endif()
endif()
