# A framework build with CMake's NASM language (build_nasm_consumer.cmake).
if(UNIX)
    # docs/include-step.md's use of CMake's NASM language, under both tools.
    framework_test(nasm_language nasm_consumer/build_nasm_consumer.cmake "${CMAKE_GENERATOR}")
    if(NOT CMAKE_GENERATOR STREQUAL "Unix Makefiles")
        framework_test(nasm_language_makefiles nasm_consumer/build_nasm_consumer.cmake "Unix Makefiles")
    endif()
endif()
