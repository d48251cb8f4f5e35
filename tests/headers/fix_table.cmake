# The fix of the header check, a test a row (tests/headers/fix_case.cmake runs each): a change to
# the test headers (IN: FROM -> TO, and ALSO_IN), the declarations a developer would hand-write for
# it (HAND: file, from, to, ... in layouts/), and the lines the fix prints (SAYS, <layouts> for the
# declarations' directory, <include> for the headers'). REFUSES: the fix must change nothing, and
# SAYS holds the check's own lines. EMPTY: records.h emptied of the records the table uses first.
# MAKEFILES: the framework builds with Unix Makefiles rather than this build's generator. CROSS: it
# cross-compiles, as the framework builds of tests/consumer do.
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
            -P ${CMAKE_CURRENT_SOURCE_DIR}/headers/fix_case.cmake)
    set_tests_properties(header_fix.${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
endfunction()

header_fix(agreeing_headers)
# Members: widened, added (and so the records derived from the record), removed, moved, renamed.
header_fix(member_widened IN include/views.h FROM "uchar lockFlag;" TO "ushort lockFlag;"
    HAND records.h [[member<uchar>("lockFlag")]] [[member<ushort>("lockFlag")]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 56>, "TGroup must be 56 bytes"]]
    SAYS "<layouts>/records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56")
header_fix(member_widened_makefiles MAKEFILES IN include/views.h FROM "uchar lockFlag;" TO "ushort lockFlag;"
    HAND records.h [[member<uchar>("lockFlag")]] [[member<ushort>("lockFlag")]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 56>, "TGroup must be 56 bytes"]]
    SAYS "<layouts>/records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56")
# The lines of the members that agree are kept as records.h has them: the second header set
# declares endState uint and phase through the enumeration's own name.
header_fix(member_widened_c_style SET c_style IN include/fw/views.h FROM "uchar lockFlag;" TO "ushort lockFlag;"
    HAND records.h [[member<uchar>("lockFlag")]] [[member<ushort>("lockFlag")]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 56>, "TGroup must be 56 bytes"]]
    SAYS "<layouts>/records.h:77: TGroup: lockFlag uchar -> ushort; size 55 -> 56")
# A member added before the end grows the records derived from its record too.
header_fix(member_added IN include/views.h FROM "ushort options;" TO "ushort options;\n    ushort helpCtx;"
    HAND records.h [[member<ushort>("options"),]] "member<ushort>(\"options\"),\n        member<ushort>(\"helpCtx\"),"
        records.h [[sizeOf<TView>, 30>, "TView must be 30 bytes"]] [[sizeOf<TView>, 32>, "TView must be 32 bytes"]]
        records.h [[sizeOf<TFrame>, 30>, "TFrame must be 30 bytes"]] [[sizeOf<TFrame>, 32>, "TFrame must be 32 bytes"]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 57>, "TGroup must be 57 bytes"]]
        records.h [[sizeOf<TEditor>, 94>, "TEditor must be 94 bytes"]] [[sizeOf<TEditor>, 96>, "TEditor must be 96 bytes"]]
        records.h [[sizeOf<TScroller>, 49>, "TScroller must be 49 bytes"]] [[sizeOf<TScroller>, 51>, "TScroller must be 51 bytes"]]
        records.h [[sizeOf<TTextDevice>, 87>, "TTextDevice must be 87 bytes"]] [[sizeOf<TTextDevice>, 89>, "TTextDevice must be 89 bytes"]]
        records.h [[sizeOf<TTerminal>, 97>, "TTerminal must be 97 bytes"]] [[sizeOf<TTerminal>, 99>, "TTerminal must be 99 bytes"]]
    SAYS "<layouts>/records.h:50: TView: helpCtx added; size 30 -> 32
<layouts>/records.h:69: TFrame: size 30 -> 32
<layouts>/records.h:82: TGroup: size 55 -> 57
<layouts>/records.h:114: TEditor: size 94 -> 96
<layouts>/records.h:126: TScroller: size 49 -> 51
<layouts>/records.h:148: TTextDevice: size 87 -> 89
<layouts>/records.h:158: TTerminal: size 97 -> 99")
header_fix(member_removed IN include/editors.h FROM "    uchar updateFlags;\n    int keyState;" TO "    uchar updateFlags;"
    HAND records.h "        member<int>(\"keyState\"),\n" ""
        records.h [[sizeOf<TEditor>, 94>, "TEditor must be 94 bytes"]] [[sizeOf<TEditor>, 92>, "TEditor must be 92 bytes"]]
    SAYS "<layouts>/records.h:110: TEditor: keyState removed; size 94 -> 92")
header_fix(member_moved IN include/views.h FROM "TView *next;\n    TPoint size;" TO "TPoint size;\n    TView *next;"
    HAND records.h "member<TView*>(\"next\"),\n        member<TPoint>(\"size\")," "member<TPoint>(\"size\"),\n        member<TView*>(\"next\"),"
    SAYS "<layouts>/records.h:47: TView: size moved")
header_fix(member_renamed IN include/views.h FROM "ushort eventMask;" TO "ushort evMask;"
    HAND records.h [[member<ushort>("eventMask")]] [[member<ushort>("evMask")]]
    SAYS "<layouts>/records.h:50: TView: evMask added, eventMask removed")
header_fix(member_made_static IN include/views.h FROM "ushort endState;" TO "static ushort endState;"
    HAND records.h [[member<ushort>("endState")]] [[staticMember<ushort>("endState")]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 53>, "TGroup must be 53 bytes"]]
    SAYS "<layouts>/records.h:78: TGroup: endState made static; size 55 -> 53")

# Bases, and a virtual function declared at the root of a chain: every record that holds the root
# or derives from one that does grows by its virtual-table pointer.
header_fix(bases_reordered IN include/textview.h FROM "public TScroller, public streambuf" TO "public streambuf, public TScroller"
    HAND records.h "bases<TScroller, streambuf>" "bases<streambuf, TScroller>"
    SAYS "<layouts>/records.h:145: TTextDevice: bases TScroller, streambuf -> streambuf, TScroller")
header_fix(base_replaced IN include/views.h FROM "class TScroller : public TView {" TO "class TScroller : public TGroup {"
    HAND records.h [[record("TScroller", bases<TView>]] [[record("TScroller", bases<TGroup>]]
        records.h [[sizeOf<TScroller>, 49>, "TScroller must be 49 bytes"]] [[sizeOf<TScroller>, 74>, "TScroller must be 74 bytes"]]
        records.h [[sizeOf<TTextDevice>, 87>, "TTextDevice must be 87 bytes"]] [[sizeOf<TTextDevice>, 112>, "TTextDevice must be 112 bytes"]]
        records.h [[sizeOf<TTerminal>, 97>, "TTerminal must be 97 bytes"]] [[sizeOf<TTerminal>, 122>, "TTerminal must be 122 bytes"]]
    SAYS "<layouts>/records.h:116: TScroller: bases TView -> TGroup; size 49 -> 74
<layouts>/records.h:147: TTextDevice: size 87 -> 112
<layouts>/records.h:157: TTerminal: size 97 -> 122")
header_fix(virtual_function_at_a_root IN include/objects.h FROM "int x, y;" TO "virtual void draw();\n    int x, y;"
    HAND records.h [[record("TPoint", {]] [[record("TPoint", virtualFunctions, {]]
        records.h [[sizeOf<TPoint>, 4>, "TPoint must be 4 bytes"]] [[sizeOf<TPoint>, 6>, "TPoint must be 6 bytes"]]
        records.h [[sizeOf<TRect>, 8>, "TRect must be 8 bytes"]] [[sizeOf<TRect>, 12>, "TRect must be 12 bytes"]]
        records.h [[sizeOf<TView>, 30>, "TView must be 30 bytes"]] [[sizeOf<TView>, 36>, "TView must be 36 bytes"]]
        records.h [[sizeOf<TFrame>, 30>, "TFrame must be 30 bytes"]] [[sizeOf<TFrame>, 36>, "TFrame must be 36 bytes"]]
        records.h [[sizeOf<TGroup>, 55>, "TGroup must be 55 bytes"]] [[sizeOf<TGroup>, 65>, "TGroup must be 65 bytes"]]
        records.h [[sizeOf<TEditor>, 94>, "TEditor must be 94 bytes"]] [[sizeOf<TEditor>, 106>, "TEditor must be 106 bytes"]]
        records.h [[sizeOf<TScroller>, 49>, "TScroller must be 49 bytes"]] [[sizeOf<TScroller>, 59>, "TScroller must be 59 bytes"]]
        records.h [[sizeOf<TTextDevice>, 87>, "TTextDevice must be 87 bytes"]] [[sizeOf<TTextDevice>, 97>, "TTextDevice must be 97 bytes"]]
        records.h [[sizeOf<TTerminal>, 97>, "TTerminal must be 97 bytes"]] [[sizeOf<TTerminal>, 107>, "TTerminal must be 107 bytes"]]
    SAYS "<layouts>/records.h:23: TPoint: virtualFunctions added; size 4 -> 6
<layouts>/records.h:36: TRect: size 8 -> 12
<layouts>/records.h:63: TView: size 30 -> 36
<layouts>/records.h:68: TFrame: size 30 -> 36
<layouts>/records.h:81: TGroup: size 55 -> 65
<layouts>/records.h:113: TEditor: size 94 -> 106
<layouts>/records.h:125: TScroller: size 49 -> 59
<layouts>/records.h:147: TTextDevice: size 87 -> 97
<layouts>/records.h:157: TTerminal: size 97 -> 107")

# A flag in each form a header gives it; one made of others keeps its expression where that agrees.
header_fix(flag_of_a_constant IN include/views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x1000"
    HAND flag_list.h "(sfFocused, 0x0040)" "(sfFocused, 0x1000)"
    SAYS "<layouts>/flag_list.h:9: sfFocused 0x0040 -> 0x1000")
header_fix(flag_of_an_enumerator SET c_style IN include/fw/views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x1000"
    HAND flag_list.h "(sfFocused, 0x0040)" "(sfFocused, 0x1000)"
    SAYS "<layouts>/flag_list.h:9: sfFocused 0x0040 -> 0x1000")
header_fix(flag_of_a_macro IN include/views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed 0x1000"
    HAND flag_list.h "(sfExposed, 0x0800)" "(sfExposed, 0x1000)"
    SAYS "<layouts>/flag_list.h:14: sfExposed 0x0800 -> 0x1000")
header_fix(flag_that_others_are_made_of IN include/views.h FROM "ofCenterX = 0x100" TO "ofCenterX = 0x800"
    HAND flag_list.h "(ofCenterX, 0x0100)" "(ofCenterX, 0x0800)"
    SAYS "<layouts>/flag_list.h:24: ofCenterX 0x0100 -> 0x0800")

# A record that a row of the table names and records.h lacks, declared from the headers with its
# static and what it points to; and records.h emptied of every record the rows use, on each set of test headers.
# Natively, and cross-compiled, where the table and the checker are those of the build for the build
# machine, whose build of gen-equates fails while the row names a record that records.h lacks.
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
        SAYS "<layouts>/records.h:176: TStatusLine: declared from the headers, 44 bytes")
endforeach()
# A record that one of records.h's holds, declared anew before it; one that the headers lack too.
header_fix(record_a_member_holds IN include/textview.h FROM "class TTerminal : public TTextDevice {"
    TO "class TPalette {\npublic:\n    uchar data[4];\n};\n\nclass TTerminal : public TTextDevice {"
    ALSO_IN include/textview.h ALSO_FROM "ushort queFront, queBack;" ALSO_TO "ushort queFront, queBack;\n    TPalette palette;"
    HAND records.h "struct TTerminal {" "struct TPalette {
    static constexpr auto layout = record(\"TPalette\", {
        member<uchar[4]>(\"data\"),
    });
};
static_assert(sameSize<sizeOf<TPalette>, 4>, \"TPalette must be 4 bytes\");

struct TTerminal {"
        records.h [[member<ushort>("queBack"),]] "member<ushort>(\"queBack\"),\n        member<TPalette>(\"palette\"),"
        records.h [[sizeOf<TTerminal>, 97>, "TTerminal must be 97 bytes"]] [[sizeOf<TTerminal>, 101>, "TTerminal must be 101 bytes"]]
    SAYS "<layouts>/records.h:149: TPalette: declared from the headers, 4 bytes
<layouts>/records.h:162: TTerminal: palette added; size 97 -> 101")
header_fix(record_a_row_names_that_the_headers_lack REFUSES
    TABLE_FROM [[generate("TTerminalQueBack", offsetOf<TTerminal>("queBack"));]]
    TABLE_TO "generate(\"TTerminalQueBack\", offsetOf<TTerminal>(\"queBack\"));\n\n    generate(\"TStatusLineHelpCtx\", offsetOf<TStatusLine>(\"helpCtx\"));"
    SAYS "gen-equates-check-headers: the headers define no class or struct TStatusLine, which records.h lacks and must declare")
header_fix(emptied_records EMPTY)
header_fix(emptied_records_c_style EMPTY SET c_style)

# What records.h cannot declare: the fix prints the check's line for it and changes nothing, also
# where the same headers change what it could write; nor does it where a file cannot be written.
header_fix(anonymous_union REFUSES IN include/views.h FROM "uchar lockFlag;\n    ushort endState;"
    TO "ushort lockFlag;\n    ushort endState;\n    union { char u1; long u2; };"
    SAYS "<include>/views.h:89:5: error: TGroup declares an anonymous union after endState, which no layout rule covers")
header_fix(bit_field REFUSES IN include/views.h FROM "uchar growMode;" TO "uchar growMode : 8;"
    SAYS "<include>/views.h:52:11: error: TView declares growMode as a bit-field of uchar, which no layout rule covers")
header_fix(near_pointer REFUSES IN include/views.h FROM "ushort far *buffer;" TO "ushort near *buffer;"
    SAYS "<include>/views.h:86:18: error: TGroup declares buffer as a near pointer, ushort *, which no layout rule covers")
header_fix(virtual_base REFUSES IN include/textview.h FROM "public TScroller, public streambuf" TO "virtual public TScroller, public streambuf"
    SAYS "<include>/textview.h:9:36: error: TTextDevice derives from TScroller as a virtual base, which no layout rule covers")
header_fix(packing_pragma REFUSES IN include/views.h FROM "class TGroup : public TView {" TO "#pragma pack(push, 2)\nclass TGroup : public TView {"
    ALSO_IN include/views.h ALSO_FROM "class TScroller" ALSO_TO "#pragma pack(pop)\n\nclass TScroller"
    SAYS "<include>/views.h:76:7: error: TGroup is aligned to 2 bytes by #pragma pack or an alignment attribute; the target packs every record to the byte")
header_fix(own_virtual_table_pointer REFUSES IN include/objects.h
    FROM "virtual ~TObject() {}\n    static void destroy(TObject* o);\n    virtual void shutDown();"
    TO "~TObject() {}\n    static void destroy(TObject* o);\n    void shutDown();"
    SAYS "<include>/views.h:39:13: error: TView declares a virtual member function, ~TView, where its bases declare none, so it has a virtual-table pointer of its own, which no layout rule covers")
# A flag on the bit of another flag of its word, which layouts/flags.h would refuse.
header_fix(flag_on_a_taken_bit REFUSES IN include/views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x020"
    SAYS "<include>/views.h:19:14: error: sfFocused would be 0x0020, but then sfFocused is the bit of sfSelected: each flag of a word must be a bit of its own")
header_fix(type_without_rule REFUSES IN include/editors.h FROM "int drawLine;" TO "long long drawLine;"
    SAYS "<include>/editors.h:31:15: error: TEditor declares drawLine as long long, which no layout rule covers")
header_fix(record_missing REFUSES IN include/drivers.h FROM "class TDrawBuffer {" TO "class TScreenBuffer {"
    SAYS "<layouts>/records.h:170:1: error: the headers define no class or struct TDrawBuffer")
header_fix(flag_missing REFUSES IN include/views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed 0x800\n#undef sfExposed"
    SAYS "<layouts>/flag_list.h:14:1: error: the headers define no constant sfExposed")
header_fix(header_that_does_not_parse REFUSES IN include/views.h FROM "TPoint origin;" TO "TPiont origin;"
    SAYS "<include>/views.h:50:5: error: unknown type name 'TPiont'")
header_fix(file_that_cannot_be_written WRITE_FAILS IN include/views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x1000"
    ALSO_IN include/views.h ALSO_FROM "uchar lockFlag;" ALSO_TO "ushort lockFlag;"
    SAYS "gen-equates-check-headers: cannot write <layouts>/flag_list.h")

# Where the declarations are gen-equates' own and not the user's to rewrite: the fix writes none, and
# says how to give the framework its own.
foreach(mode IN ITEMS package fetched)
    add_test(NAME header_fix.not_the_frameworks_${mode}
        COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DROOT=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/header_fix/not_the_frameworks_${mode}
            -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_SOURCE_DIR}/headers/fix_elsewhere.cmake)
endforeach()
