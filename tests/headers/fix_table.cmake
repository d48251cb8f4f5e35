# The fix of the header check, a test a row (tests/headers/fix_case.cmake runs each): a change to
# the test headers (IN: FROM -> TO, and ALSO_IN), the declarations a developer would hand-write for
# it (HAND: file, from, to, ... in layouts/), and the lines the fix prints (SAYS, <layouts> for the
# declarations' directory, <include> for the headers'). REFUSES: the fix must change nothing, and
# SAYS holds the check's own lines. EMPTY: records.h emptied of the records the table uses first.
function(header_fix name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "REFUSES;EMPTY" "SET;IN;FROM;TO;ALSO_IN;ALSO_FROM;ALSO_TO;TABLE_FROM;TABLE_TO;SAYS"
        "HAND")
    set(args "")
    foreach(key IN ITEMS SET IN FROM TO ALSO_IN ALSO_FROM ALSO_TO TABLE_FROM TABLE_TO SAYS HAND REFUSES EMPTY)
        if(DEFINED arg_${key})
            string(REPLACE ";" "$<SEMICOLON>" value "${arg_${key}}")
            list(APPEND args "-D${key}=${value}")
        endif()
    endforeach()
    add_test(NAME header_fix.${name}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/header_fix/${name}
            -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} ${args}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/headers/fix_case.cmake)
endfunction()

header_fix(agreeing_headers)
# Members: widened, added (and so the records derived from the record), removed, moved, renamed.
header_fix(member_widened IN include/views.h FROM "uchar lockFlag;" TO "ushort lockFlag;"
    HAND records.h [[member<uchar>("lockFlag")]] [[member<ushort>("lockFlag")]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 56>, "TGroup must be 56 bytes"]]
    SAYS "<layouts>/records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56")
