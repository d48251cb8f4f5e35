# The layout rules against the host compiler's own layout of the same records: seeded synthetic
# frameworks, each declared as layouts/ declares records and as packed structs, whose tables must
# give every member path and every size the same value.
add_executable(synthesize ${CMAKE_CURRENT_LIST_DIR}/synthesize.cpp)
target_link_libraries(synthesize PRIVATE equates_build_settings)
foreach(seed IN ITEMS 1 2 3)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/synthetic/${seed})
    add_custom_command(
        OUTPUT ${dir}/records.h ${dir}/table.cpp ${dir}/packed.h ${dir}/packed_table.cpp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND synthesize ${seed} 100 12 all ${dir}
        DEPENDS synthesize
        COMMENT "Writing synthetic framework ${seed}"
        VERBATIM)
    foreach(form IN ITEMS table packed_table)
        add_executable(synthetic_${seed}_${form} ${dir}/${form}.cpp ${PROJECT_SOURCE_DIR}/generator/main.cpp)
        target_include_directories(synthetic_${seed}_${form} PRIVATE ${dir})
        target_link_libraries(synthetic_${seed}_${form} PRIVATE equate_writer)
    endforeach()
    add_test(NAME synthetic.${seed}
        COMMAND ${CMAKE_COMMAND} -DMODEL=$<TARGET_FILE:synthetic_${seed}_table>
            -DPACKED=$<TARGET_FILE:synthetic_${seed}_packed_table>
            -P ${CMAKE_CURRENT_LIST_DIR}/compare_tables.cmake)
endforeach()
