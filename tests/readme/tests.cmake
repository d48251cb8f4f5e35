# The steps for adding and removing a row, in a copy of the project, and the same from a build
# directory inside its source tree, beside what a refused in-source configure leaves.
if(UNIX)
    set(names add_and_remove_a_row from_a_build_inside_the_source)
    set(scripts readme_steps build_inside_source)
    foreach(name script IN ZIP_LISTS names scripts)
        add_test(NAME readme.${name}
            COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/readme/${name}
                -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/${script}.cmake)
    endforeach()
endif()
