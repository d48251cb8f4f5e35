if(UNIX)
    # The write step run by itself on one include file: runs at once, each case of what it finds
    # and reports, and a trace of what it does to the file, and of what the cross build's step that
    # puts its programs in place does to them.
    foreach(name IN ITEMS concurrent_writes write_step replaced_by_rename)
        add_test(NAME write_step.${name}
            COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DPROGRAM=$<TARGET_FILE:gen-equates>
                -DGOLDEN=${golden}
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/write_step/${name} -DGENERATOR=${CMAKE_GENERATOR}
                -P ${CMAKE_CURRENT_LIST_DIR}/${name}.cmake)
        set_tests_properties(write_step.${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
    endforeach()
endif()
