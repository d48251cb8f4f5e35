# The fix of the header check, a test a row (tests/header_fix/fix_case.cmake runs each): a change to
# the test headers (IN: FROM -> TO, and ALSO_IN), the declarations a developer would hand-write for
# it (HAND: file, from, to, ... in layouts/), and the lines the fix prints (SAYS, <layouts> for the
# declarations' directory, <include> for the headers', {<file>|<words>} for the line of records.h as
# the fix wrote it, or of the headers, that holds the words). REFUSES: the fix must change nothing, and
# SAYS holds the check's own lines. EMPTY: records.h emptied of the records the table uses first.
# MAKEFILES: the framework builds with Unix Makefiles rather than this build's generator. CROSS: it
# cross-compiles, as the framework builds of consumer/ do.
if(NOT GEN_EQUATES_HEADER_CHECK)
    return()
endif()
find_program(CLANG_FORMAT clang-format)  # the lint's, whose formatting what the fix writes must pass
function(header_fix name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "REFUSES;EMPTY;WRITE_FAILS;MAKEFILES;CROSS" "SET;IN;FROM;TO;ALSO_IN;ALSO_FROM;ALSO_TO;TABLE_FROM;TABLE_TO;SAYS"
        "HAND")
    # HAND's texts may hold semicolons, which would cut its list in the script.
    set(hand "")
    foreach(text IN LISTS arg_HAND)
        string(REPLACE ";" "<semicolon>" text "${text}")
        list(APPEND hand "${text}")
    endforeach()
    set(arg_HAND "${hand}")
    set(args "")
    foreach(key IN ITEMS SET IN FROM TO ALSO_IN ALSO_FROM ALSO_TO TABLE_FROM TABLE_TO SAYS HAND REFUSES EMPTY WRITE_FAILS)
        if(DEFINED arg_${key} AND NOT arg_${key} STREQUAL "FALSE")
            string(REPLACE ";" "$<SEMICOLON>" value "${arg_${key}}")
            list(APPEND args "-D${key}=${value}")
        endif()
    endforeach()
    if(CLANG_FORMAT)  # the lint's, which what the fix writes must pass
        list(APPEND args -DCLANG_FORMAT=${CLANG_FORMAT})
    endif()
    if(arg_CROSS)
        if(NOT cross)
            return()
        endif()
        list(APPEND args ${cross})
    endif()
    set(generator "${CMAKE_GENERATOR}")
    if(arg_MAKEFILES)
        set(generator "Unix Makefiles")
    endif()
    add_test(NAME header_fix.${name}
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/header_fix/${name}
            -DGENERATOR=${generator} -DCXX=${CMAKE_CXX_COMPILER} ${args}
            -P ${CMAKE_CURRENT_LIST_DIR}/fix_case.cmake)
    set_tests_properties(header_fix.${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
endfunction()

# What the fix writes for each kind of change, and each refusal, is the table of tests/unit/fix_test.cpp;
# these are the cases where a framework build is what is tested. A member widened: the check names
# the fix, the fix writes records.h as a developer would, and the next build passes; with Ninja and
# Makefiles, and on each set of test headers, whose reader names the types that agree otherwise
# (endState uint, phase through the enumeration's own name) and keeps their lines.
foreach(variant IN ITEMS "" _makefiles _c_style)
    set(flags "")
    if(variant STREQUAL "_makefiles")
        set(flags MAKEFILES)
    elseif(variant STREQUAL "_c_style")
        set(flags SET c_style)
    endif()
    set(views include/views.h)
    if(variant STREQUAL "_c_style")
        set(views include/fw/views.h)
    endif()
    header_fix(member_widened${variant} ${flags} IN ${views} FROM "uchar lockFlag;" TO "ushort lockFlag;"
        HAND records.h [[member<uchar>("lockFlag")]] [[member<ushort>("lockFlag")]]
            records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 56>, "TGroup must be 56 bytes"]]
        SAYS "<layouts>/records.h:{records.h|(\"lockFlag\")}: TGroup: lockFlag uchar -> ushort; size 55 -> 56")
endforeach()

# A record that a row of the table names and records.h lacks, declared from the headers with its
# static and what it points to; natively, and cross-compiled, where the table and the checker are
# those of the build for the build machine, whose build of gen-equates fails while the row names a
# record that records.h lacks.
foreach(machine IN ITEMS "" _cross)
    set(flag "")
    if(machine)
        set(flag CROSS)
    endif()
    header_fix(record_a_row_names${machine} ${flag} IN include/views.h FROM "#endif  // VIEWS_H"
        TO "class TStatusItem;\n\nclass TStatusLine : public TView {\npublic:\n    TStatusLine(const TRect& bounds);\n    static TStatusLine* active;\n\nprotected:\n    TStatusItem *items;\n    TRect hint;\n    ushort helpCtx;\n};\n\n#endif  // VIEWS_H"
        TABLE_FROM [[generate("TTerminalQueBack", offsetOf<TTerminal>("queBack"));]]
        TABLE_TO "generate(\"TTerminalQueBack\", offsetOf<TTerminal>(\"queBack\"));\n\n    generate(\"TStatusLineHelpCtx\", offsetOf<TStatusLine>(\"helpCtx\"));"
        HAND records.h "struct TCommandSet;\n" "struct TCommandSet;\nstruct TStatusItem;\n"
            records.h "// clang-format on" "struct TStatusLine {
    static constexpr auto layout = record(\"TStatusLine\", bases<TView>, {
        staticMember<TStatusLine*>(\"active\"),
        member<TStatusItem*>(\"items\"),
        member<TRect>(\"hint\"),
        member<ushort>(\"helpCtx\"),
    });
};
static_assert(sameSize<sizeOf<TStatusLine>, 44>, \"TStatusLine must be 44 bytes\");

// clang-format on"
        SAYS "<layouts>/records.h:{records.h|struct TStatusLine}: TStatusLine: declared from the headers, 44 bytes")
endforeach()
# A member that a row names of a record declared in part: the fix declares its members up to it.
header_fix(member_a_row_names_of_a_record_declared_in_part
    TABLE_FROM [[generate("MsEventWhereY", offsetOf<MouseEventType>("where", "y"));]]
    TABLE_TO "generate(\"MsEventWhereY\", offsetOf<MouseEventType>(\"where\", \"y\"));\n    generate(\"MsEventButtons\", offsetOf<MouseEventType>(\"buttons\"));"
    HAND records.h [[member<TPoint>("where"),]] "member<TPoint>(\"where\"),\n        member<uchar>(\"buttons\"),"
    SAYS "<layouts>/records.h:{records.h|(\"buttons\")}: MouseEventType: buttons added")
header_fix(record_a_row_names_that_the_headers_lack REFUSES
    TABLE_FROM [[generate("TTerminalQueBack", offsetOf<TTerminal>("queBack"));]]
    TABLE_TO "generate(\"TTerminalQueBack\", offsetOf<TTerminal>(\"queBack\"));\n\n    generate(\"TStatusLineHelpCtx\", offsetOf<TStatusLine>(\"helpCtx\"));"
    SAYS "gen-equates-check-headers: the headers define no class or struct TStatusLine, which records.h lacks and must declare")
# records.h emptied of every record the rows use, fixed from each set of test headers.
header_fix(emptied_records EMPTY)
header_fix(emptied_records_c_style EMPTY SET c_style)

# What records.h cannot declare: the failing build does not name the fix, which prints the check's
# line for it and changes nothing, also where the same headers change what it could write; nor does
# it where a file cannot be written.
header_fix(anonymous_union REFUSES IN include/views.h FROM "uchar lockFlag;\n    ushort endState;"
    TO "ushort lockFlag;\n    ushort endState;\n    union { char u1; long u2; };"
    SAYS "<include>/views.h:{include/views.h|union}:5: error: TGroup declares an anonymous union after endState, which no layout rule covers")
header_fix(file_that_cannot_be_written WRITE_FAILS IN include/views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x1000"
    ALSO_IN include/views.h ALSO_FROM "uchar lockFlag;" ALSO_TO "ushort lockFlag;"
    SAYS "gen-equates-check-headers: cannot write <layouts>/flag_list.h")

# Where the declarations are gen-equates' own and not the user's to rewrite: the fix writes none, and
# says how to give the framework its own.
foreach(mode IN ITEMS package fetched)
    add_test(NAME header_fix.not_the_frameworks_${mode}
        COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DROOT=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/header_fix/not_the_frameworks_${mode}
            -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/fix_elsewhere.cmake)
endforeach()
