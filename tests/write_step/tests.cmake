# The write step by itself (write_step.cmake, concurrent_writes.cmake, replaced_by_rename.cmake).
if(UNIX)
    # The write step run by itself on one include file: runs at once, each case of what it finds
    # and reports, and a trace of what it does to the file, and of what the cross build's step that
    # puts its programs in place does to them.
    foreach(name IN ITEMS concurrent_writes write_step replaced_by_rename)
        add_test(NAME integration.${name}
            COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DPROGRAM=$<TARGET_FILE:gen-equates>
                -DGOLDEN=${CMAKE_CURRENT_SOURCE_DIR}/golden/equates.inc
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/integration/${name} -DGENERATOR=${CMAKE_GENERATOR}
                -P ${CMAKE_CURRENT_SOURCE_DIR}/write_step/${name}.cmake)
        set_tests_properties(integration.${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
    endforeach()
endif()
