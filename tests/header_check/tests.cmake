# The framework's headers against layouts/, a test a row that check_case.cmake runs: each set of test
# headers agrees with them, and each change to one (IN the file, FROM -> TO, and ALSO_IN, ALSO_FROM
# -> ALSO_TO) makes the check print exactly the lines it SAYS, or nothing; UNMENDABLE: what it says
# is more than the fix can mend. <work> in them stands for the directory of the headers, <layouts>
# for the declarations', and {<file>|<words>} for the line that holds the words (check_case.cmake
# has the rest of the options). And a record and a flag added to layouts/ alone (added_to_layouts.cmake).
if(GEN_EQUATES_HEADER_CHECK)
    function(header_check name)
        cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALLED;DEPFILE;UNMENDABLE"
            "SET;IN;FROM;TO;ALSO_IN;ALSO_FROM;ALSO_TO;SAYS;WRAP;RUN_IN" "ARGS")
        if(arg_SET STREQUAL "c_style")
            set(args -DHEADERS=${fixtures}/headers_c_style -DINCLUDE=include
                "-DNAMES=include/framework.h$<SEMICOLON>include/fw/edit.h$<SEMICOLON>include/fw/terminal.h")
            list(APPEND arg_ARGS -Dnear=)
        else()
            set(args -DHEADERS=${fixtures}/headers -DINCLUDE=streams
                "-DNAMES=views.h$<SEMICOLON>editors.h$<SEMICOLON>textview.h$<SEMICOLON>drivers.h")
        endif()
        foreach(key IN ITEMS IN FROM TO ALSO_IN ALSO_FROM ALSO_TO SAYS WRAP RUN_IN ARGS)
            string(REPLACE ";" "$<SEMICOLON>" value "${arg_${key}}")
            list(APPEND args "-D${key}=${value}")
        endforeach()
        if(arg_INSTALLED)
            list(APPEND args -DINSTALL=${PROJECT_BINARY_DIR})
        endif()
        if(arg_UNMENDABLE)
            list(APPEND args -DUNMENDABLE=ON)
        endif()
        set(work ${CMAKE_CURRENT_BINARY_DIR}/header_check/${name})
        if(arg_DEPFILE)
            list(APPEND args -DDEPFILE=ON)
            string(APPEND work " in a directory with spaces, $ signs and # signs")
        endif()
        add_test(NAME header_check.${name}
            COMMAND ${CMAKE_COMMAND} -DCHECKER=$<TARGET_FILE:gen-equates-check-headers>
                -DLAYOUTS=${layouts} "-DWORK=${work}"
                ${args} -P ${CMAKE_CURRENT_LIST_DIR}/check_case.cmake)
    endfunction()

    header_check(unchanged)
    header_check(c_style_unchanged SET c_style)
    header_check(c_style_flag_changed UNMENDABLE SET c_style IN include/fw/views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x020"
        SAYS "<work>/include/fw/views.h:{include/fw/views.h|sfFocused = 0x020,}:5: error: sfFocused is 0x0020; <layouts>/flag_list.h:{flag_list.h|(sfFocused,} declares it 0x0040")
    header_check(namespaced WRAP fw::ui ARGS --namespace fw::ui)

    # Members added, removed, moved, renamed or retyped, each named with the line of records.h.
    header_check(member_added IN views.h FROM "ushort options;" TO "ushort options;\n    ushort helpCtx;"
        SAYS "views.h:{views.h|ushort helpCtx}:12: error: TView declares helpCtx (2 bytes) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    header_check(member_added_through_a_macro IN views.h FROM "ushort options;" TO "ushort options;\n    MEMBER(ushort, helpCtx)"
        ALSO_IN views.h ALSO_FROM "#define VIEWS_H" ALSO_TO "#define VIEWS_H\n#define MEMBER(type, name) type name;"
        SAYS "views.h:{views.h|MEMBER(ushort, helpCtx)}:5: error: TView declares helpCtx (2 bytes) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    # One of an X-macro list is named where the list spells it, with a note where the list is expanded.
    header_check(member_of_an_x_macro_list IN views.h FROM "    ushort options;\n    ushort eventMask;" TO "    VIEW_WORDS(MEMBER)"
        ALSO_IN views.h ALSO_FROM "#define VIEWS_H" ALSO_TO "#define VIEWS_H\n#define MEMBER(type, name) type name;\n#define VIEW_WORDS(X) \\\n    X(ushort, options) \\\n    X(uchar, eventMask)"
        SAYS "views.h:{views.h|X(uchar, eventMask)}:14: error: TView declares eventMask as uchar (1 byte); <layouts>/records.h:{records.h|(\"eventMask\")} declares it 2 bytes\nviews.h:{views.h|VIEW_WORDS(MEMBER)}:5: note: in expansion of macro 'VIEW_WORDS'")
    header_check(member_added_last IN views.h FROM "static uchar errorAttr;" TO "static uchar errorAttr;\n    ushort helpCtx;"
        SAYS "views.h:{views.h|ushort helpCtx}:12: error: TView declares helpCtx (2 bytes) after errorAttr; <layouts>/records.h:{records.h|(\"errorAttr\")} declares nothing after errorAttr")
    header_check(member_removed IN views.h FROM "ushort eventMask;\n    " TO ""
        SAYS "views.h:{views.h|ushort state}:16: error: TView declares no eventMask; <layouts>/records.h:{records.h|(\"eventMask\")} declares it after options")
    header_check(member_added_before_the_last IN views.h FROM "uchar lockFlag;" TO "uchar lockFlag;\n    ushort helpCtx;"
        SAYS "views.h:{views.h|ushort helpCtx}:12: error: TGroup declares helpCtx (2 bytes) after lockFlag; <layouts>/records.h:{records.h|(\"endState\")} declares endState there")
    header_check(member_removed_before_the_last IN views.h FROM "uchar lockFlag;\n    " TO ""
        SAYS "views.h:{views.h|ushort endState}:16: error: TGroup declares no lockFlag; <layouts>/records.h:{records.h|(\"lockFlag\")} declares it after buffer")
    header_check(member_moved IN views.h FROM "TView *next;\n    TPoint size;" TO "TPoint size;\n    TView *next;"
        SAYS "views.h:{views.h|TPoint size}:12: error: TView declares size as its first member; <layouts>/records.h:{records.h|(\"size\")} declares it after next")
    header_check(member_renamed IN views.h FROM "ushort eventMask;" TO "ushort evMask;"
        SAYS "views.h:{views.h|ushort evMask}:12: error: TView declares evMask (2 bytes) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    header_check(width_changed IN views.h FROM "ushort endState;" TO "uchar endState;"
        SAYS "views.h:{views.h|uchar endState}:11: error: TGroup declares endState as uchar (1 byte); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    header_check(char_member_added IN views.h FROM "ushort options;" TO "ushort options;\n    char hotKey;"
        SAYS "views.h:{views.h|char hotKey}:10: error: TView declares hotKey (1 byte) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    header_check(record_made_a_pointer IN views.h FROM "TPoint size;" TO "TPoint *size;"
        SAYS "views.h:{views.h|TPoint *size}:13: error: TView declares size as TPoint *; <layouts>/records.h:{records.h|(\"size\")} declares it a TPoint")
    header_check(data_made_static IN views.h FROM "uchar lockFlag;" TO "static uchar lockFlag;"
        SAYS "views.h:{views.h|static uchar lockFlag}:18: error: TGroup declares lockFlag static; <layouts>/records.h:{records.h|(\"lockFlag\")} declares it as a data member (1 byte)")
    header_check(static_made_data IN views.h FROM "static Boolean showMarkers;" TO "Boolean showMarkers;"
        SAYS "views.h:{views.h|Boolean showMarkers}:13: error: TView declares showMarkers as a data member (2 bytes); <layouts>/records.h:{records.h|(\"showMarkers\")} declares it static")
    # A static member takes no space: one that records.h does not list is no difference.
    header_check(unlisted_statics IN views.h FROM "static uchar errorAttr;" TO "static uchar errorAttr;\n    static ushort near helpBase;"
        ALSO_IN views.h ALSO_FROM "    void frameLine(" ALSO_TO "    static const char frameChars[33];\n    void frameLine(" ARGS -Dnear=)
    # nor does it move an offset where it stands: statics after the member they came before agree.
    header_check(statics_moved IN views.h FROM "static Boolean commandSetChanged;\n    static TCommandSet curCommandSet;\n    TGroup *owner;"
        TO "TGroup *owner;\n    static Boolean commandSetChanged;\n    static TCommandSet curCommandSet;")

    # The target's scalars: each as wide as a 16-bit compiler makes it, so unsigned and short pass
    # for ushort and int, and long differs; a type without a rule is one, also as an array's element.
    header_check(unsigned_and_short IN views.h FROM "ushort endState;" TO "unsigned endState;"
        ALSO_IN objects.h ALSO_FROM "int x, y;" ALSO_TO "short x, y;")
    header_check(long_for_an_int IN editors.h FROM "int drawLine;" TO "long drawLine;"
        SAYS "editors.h:{editors.h|long drawLine}:10: error: TEditor declares drawLine as long (4 bytes); <layouts>/records.h:{records.h|(\"drawLine\")} declares it 2 bytes")
    # Each other scalar the check maps, where a member of another width was, with the width it has.
    header_check(signed_char_for_a_word IN views.h FROM "ushort endState;" TO "signed char endState;"
        SAYS "views.h:{views.h|signed char endState}:17: error: TGroup declares endState as signed char (1 byte); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    header_check(short_for_a_byte IN views.h FROM "uchar lockFlag;" TO "short lockFlag;"
        SAYS "views.h:{views.h|short lockFlag}:11: error: TGroup declares lockFlag as short (2 bytes); <layouts>/records.h:{records.h|(\"lockFlag\")} declares it 1 byte")
    header_check(unsigned_short_for_a_byte IN views.h FROM "uchar lockFlag;" TO "unsigned short lockFlag;"
        SAYS "views.h:{views.h|unsigned short lockFlag}:20: error: TGroup declares lockFlag as unsigned short (2 bytes); <layouts>/records.h:{records.h|(\"lockFlag\")} declares it 1 byte")
    header_check(unsigned_for_a_byte IN views.h FROM "uchar lockFlag;" TO "unsigned lockFlag;"
        SAYS "views.h:{views.h|unsigned lockFlag}:14: error: TGroup declares lockFlag as unsigned int (2 bytes); <layouts>/records.h:{records.h|(\"lockFlag\")} declares it 1 byte")
    header_check(unsigned_long_for_a_word IN views.h FROM "ushort endState;" TO "unsigned long endState;"
        SAYS "views.h:{views.h|unsigned long endState}:19: error: TGroup declares endState as unsigned long (4 bytes); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    header_check(float_for_a_word IN views.h FROM "ushort endState;" TO "float endState;"
        SAYS "views.h:{views.h|float endState}:11: error: TGroup declares endState as float (4 bytes); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    header_check(double_for_a_word IN views.h FROM "ushort endState;" TO "double endState;"
        SAYS "views.h:{views.h|double endState}:12: error: TGroup declares endState as double (8 bytes); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    header_check(long_double_for_a_word IN views.h FROM "ushort endState;" TO "long double endState;"
        SAYS "views.h:{views.h|long double endState}:17: error: TGroup declares endState as long double (10 bytes); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    # An enumeration is as wide as its underlying type: 2 bytes, unless the header fixes another.
    # The member names its type TView::phaseType, as libclang 14 and 16 both spell it.
    header_check(enumeration_of_a_fixed_word IN views.h FROM "enum phaseType {" TO "enum phaseType : ushort {")
    header_check(enumeration_of_a_fixed_byte IN views.h FROM "enum phaseType {" TO "enum phaseType : unsigned char {"
        ALSO_IN views.h ALSO_FROM "    phaseType phase;" ALSO_TO "    TView::phaseType phase;"
        SAYS "views.h:{views.h|TView::phaseType phase}:22: error: TGroup declares phase as TView::phaseType (1 byte); <layouts>/records.h:{records.h|(\"phase\")} declares it 2 bytes")
    header_check(scoped_enumeration_of_a_fixed_long IN views.h FROM "enum phaseType {" TO "enum class phaseType : long {"
        ALSO_IN views.h ALSO_FROM "    phaseType phase;" ALSO_TO "    TView::phaseType phase;"
        SAYS "views.h:{views.h|TView::phaseType phase}:22: error: TGroup declares phase as TView::phaseType (4 bytes); <layouts>/records.h:{records.h|(\"phase\")} declares it 2 bytes")
    header_check(type_without_rule UNMENDABLE IN editors.h FROM "int drawLine;" TO "long long drawLine;"
        SAYS "editors.h:{editors.h|long long drawLine}:15: error: TEditor declares drawLine as long long, which no layout rule covers")
    header_check(array_of_a_type_without_rule UNMENDABLE IN editors.h FROM "int drawLine;" TO "long long drawLine[2];"
        SAYS "editors.h:{editors.h|long long drawLine[2]}:15: error: TEditor declares drawLine as long long[2], which no layout rule covers")

    # A type of the host's library is as wide as the target's library makes the type of its name,
    # through the framework's typedefs and a template's arguments too, never as wide as the host
    # makes it; one that the target's library lacks has no rule.
    header_check(library_types_of_the_target IN types.h FROM "typedef unsigned short ushort;"
        TO "typedef unsigned short ushort;\n#include <cstdint>\n#include <stddef.h>"
        ALSO_IN views.h ALSO_FROM "    uchar lockFlag;\n    ushort endState;" ALSO_TO "    std::uint8_t lockFlag;\n    size_t endState;")
    header_check(library_type_through_a_using IN types.h FROM "typedef unsigned short ushort;"
        TO "typedef unsigned short ushort;\n#include <cstdint>\nusing ulong = std::uint32_t;"
        ALSO_IN textview.h ALSO_FROM "    ushort bufSize;" ALSO_TO "    ulong bufSize;"
        SAYS "textview.h:{textview.h|ulong bufSize}:11: error: TTerminal declares bufSize as ulong (4 bytes); <layouts>/records.h:{records.h|(\"bufSize\")|2} declares it 2 bytes")
    header_check(library_type_of_stdint_h IN views.h FROM "ushort endState;" TO "uint32_t endState;"
        ALSO_IN views.h ALSO_FROM "#define VIEWS_H" ALSO_TO "#define VIEWS_H\n#include <stdint.h>"
        SAYS "views.h:{views.h|uint32_t endState}:14: error: TGroup declares endState as uint32_t (4 bytes); <layouts>/records.h:{records.h|(\"endState\")} declares it 2 bytes")
    header_check(library_type_as_a_template_argument IN objects.h FROM "class TPoint {\npublic:" TO "#include <cstdint>\ntemplate <class T>\nclass TPointOf {\npublic:\n    T x, y;\n};\ntypedef TPointOf<std::int32_t> TPoint;\n\nclass TOldPoint {\npublic:"
        SAYS "objects.h:{objects.h|T x, y}:7: error: TPoint declares x as std::int32_t (4 bytes); <layouts>/records.h:{records.h|(\"x\")} declares it 2 bytes\nobjects.h:{objects.h|T x, y}:10: error: TPoint declares y as std::int32_t (4 bytes); <layouts>/records.h:{records.h|(\"y\")} declares it 2 bytes")
    header_check(library_type_without_rule UNMENDABLE IN editors.h FROM "int drawLine;" TO "std::intptr_t drawLine;"
        ALSO_IN editors.h ALSO_FROM "#define EDITORS_H" ALSO_TO "#define EDITORS_H\n#include <cstdint>"
        SAYS "editors.h:{editors.h|std::intptr_t drawLine}:19: error: TEditor declares drawLine as std::intptr_t, which no layout rule covers")
    header_check(library_type_without_rule_through_a_typedef UNMENDABLE IN editors.h FROM "int drawLine;" TO "Line drawLine;"
        ALSO_IN editors.h ALSO_FROM "#define EDITORS_H" ALSO_TO "#define EDITORS_H\n#include <stdint.h>\ntypedef int64_t Line;"
        SAYS "editors.h:{editors.h|Line drawLine}:10: error: TEditor declares drawLine as Line (the host's int64_t), which no layout rule covers")

    # What the layout rules cannot express is a difference, named at its line.
    header_check(anonymous_union UNMENDABLE IN views.h FROM "ushort endState;" TO "ushort endState;\n    union { char u1; long u2; };"
        SAYS "views.h:{views.h|union}:5: error: TGroup declares an anonymous union after endState, which no layout rule covers")
    # A member of records.h inside one is not missing besides: the union is the difference.
    header_check(member_in_an_anonymous_union UNMENDABLE IN views.h FROM "    uchar drawLock;" TO "    union { uchar drawLock; char lockByte; };"
        SAYS "views.h:{views.h|union}:5: error: TScroller declares an anonymous union after delta, which no layout rule covers")
    header_check(anonymous_struct UNMENDABLE IN views.h FROM "uchar dragMode;" TO "uchar dragMode;\n    struct { int a, b; };"
        SAYS "views.h:{views.h|struct}:5: error: TView declares an anonymous struct after dragMode, which no layout rule covers")
    header_check(bit_field UNMENDABLE IN views.h FROM "uchar growMode;" TO "uchar growMode : 8;"
        SAYS "views.h:{views.h|uchar growMode : 8}:11: error: TView declares growMode as a bit-field of uchar, which no layout rule covers")
    header_check(near_pointer UNMENDABLE IN views.h FROM "ushort far *buffer;" TO "ushort near *buffer;" ARGS -Dnear=
        SAYS "views.h:{views.h|ushort near *buffer;  // the group's cache of its screen image}:18: error: TGroup declares buffer as a near pointer, ushort *, which no layout rule covers")
    # The near is the macro's expansion, whatever macro spells it, and a const may follow the `*`.
    header_check(near_pointer_through_a_macro UNMENDABLE IN views.h FROM "ushort far *buffer;" TO "ushort _NEAR *buffer;"
        ALSO_IN views.h ALSO_FROM "#define VIEWS_H" ALSO_TO "#define VIEWS_H\n#define _NEAR near" ARGS -Dnear=
        SAYS "views.h:{views.h|ushort _NEAR *buffer;  // the group's cache of its screen image}:19: error: TGroup declares buffer as a near pointer, ushort *, which no layout rule covers")
    header_check(const_near_pointer UNMENDABLE IN views.h FROM "ushort far *buffer;" TO "ushort near * const buffer;" ARGS -Dnear=
        SAYS "views.h:{views.h|ushort near * const buffer;  // the group's cache of its screen image}:25: error: TGroup declares buffer as a near pointer, ushort *const, which no layout rule covers")
    header_check(near_pointer_of_a_typedef UNMENDABLE IN views.h FROM "ushort far *buffer;" TO "NearWords buffer;"
        ALSO_IN types.h ALSO_FROM "typedef unsigned short ushort;" ALSO_TO "typedef unsigned short ushort;\ntypedef ushort near *NearWords;"
        ARGS -Dnear= SAYS "views.h:{views.h|NearWords buffer;  // the group's cache of its screen image}:15: error: TGroup declares buffer as a near pointer, NearWords, which no layout rule covers")
    header_check(far_and_near_pointers_in_one_declaration UNMENDABLE IN textview.h FROM "char huge *buffer;" TO "char huge *buffer, near *spare;"
        ARGS -Dnear= SAYS "textview.h:{textview.h|char huge *buffer, near *spare}:30: error: TTerminal declares spare (a near pointer, char *, which no layout rule covers) after buffer; <layouts>/records.h:{records.h|(\"queFront\")} declares queFront there")
    header_check(near_pointer_before_a_scalar_in_one_declaration UNMENDABLE IN textview.h FROM "ushort queFront, queBack;"
        TO "ushort near *queFront, queBack;" ARGS -Dnear=
        SAYS "textview.h:{textview.h|ushort near *queFront, queBack}:18: error: TTerminal declares queFront as a near pointer, ushort *, which no layout rule covers")
    # Only a near at the member's own pointer makes it one; an array of near pointers is no rule's.
    header_check(far_pointer_to_a_near_pointer IN views.h FROM "ushort far *buffer;" TO "ushort near * far *buffer;" ARGS -Dnear=)
    header_check(near_parameter_of_a_function_pointer IN views.h FROM "TView *current;" TO "void (*current)(TView near *p);"
        ARGS -Dnear=)
    header_check(array_of_near_pointers_of_a_typedef UNMENDABLE IN views.h FROM "ushort far *buffer;" TO "NearWords buffer[1];"
        ALSO_IN types.h ALSO_FROM "typedef unsigned short ushort;" ALSO_TO "typedef unsigned short ushort;\ntypedef ushort near *NearWords;"
        ARGS -Dnear= SAYS "views.h:{views.h|NearWords buffer[1];  // the group's cache of its screen image}:15: error: TGroup declares buffer as a near pointer, NearWords[1], which no layout rule covers")
    header_check(virtual_base UNMENDABLE IN textview.h FROM "public TScroller, public streambuf" TO "virtual public TScroller, public streambuf"
        SAYS "textview.h:{textview.h|class TTextDevice : virtual public TScroller, public streambuf}:36: error: TTextDevice derives from TScroller as a virtual base, which no layout rule covers")
    header_check(virtual_second_base UNMENDABLE IN textview.h FROM "public TScroller, public streambuf" TO "public TScroller, virtual public streambuf"
        SAYS "textview.h:{textview.h|class TTextDevice : public TScroller, virtual public streambuf}:54: error: TTextDevice derives from streambuf as a virtual base, which no layout rule covers")
    header_check(packing_pragma UNMENDABLE IN views.h FROM "class TGroup : public TView {" TO "#pragma pack(push, 2)\nclass TGroup : public TView {"
        ALSO_IN views.h ALSO_FROM "class TScroller" ALSO_TO "#pragma pack(pop)\n\nclass TScroller"
        SAYS "views.h:{views.h|class TGroup : public TView}:7: error: TGroup is aligned to 2 bytes by #pragma pack or an alignment attribute; the target packs every record to the byte")
    header_check(aligned_member UNMENDABLE IN views.h FROM "uchar lockFlag;" TO "alignas(2) uchar lockFlag;"
        SAYS "views.h:{views.h|alignas(2) uchar lockFlag}:22: error: TGroup declares lockFlag as uchar aligned by an attribute, which no layout rule covers")
    header_check(aligned_record UNMENDABLE IN objects.h FROM "class TRect {" TO "class alignas(2) TRect {"
        SAYS "objects.h:{objects.h|class alignas(2) TRect}:18: error: TRect is aligned to 2 bytes by #pragma pack or an alignment attribute; the target packs every record to the byte")

    # Bases and virtual-table pointers.
    header_check(bases_swapped IN textview.h FROM "public TScroller, public streambuf" TO "public streambuf, public TScroller"
        SAYS "textview.h:{textview.h|class TTextDevice : public streambuf, public TScroller}:28: error: TTextDevice derives from streambuf, TScroller; <layouts>/records.h:{records.h|record(\"TTextDevice\"} derives it from TScroller, streambuf")
    header_check(base_list_on_its_own_line IN textview.h FROM "class TTextDevice : public TScroller, public streambuf {"
        TO "class TTextDevice\n    : public streambuf, public TScroller {"
        SAYS "textview.h:{textview.h|: public streambuf, public TScroller}:14: error: TTextDevice derives from streambuf, TScroller; <layouts>/records.h:{records.h|record(\"TTextDevice\"} derives it from TScroller, streambuf")
    header_check(base_removed IN textview.h FROM "public TScroller, public streambuf" TO "public TScroller"
        SAYS "textview.h:{textview.h|class TTextDevice : public TScroller}:28: error: TTextDevice derives from TScroller; <layouts>/records.h:{records.h|record(\"TTextDevice\"} derives it from TScroller, streambuf")
    # A base named through a typedef, also of a template's specialization, is the record it names.
    header_check(base_named_by_a_typedef IN views.h FROM "class TView : public TObject {"
        TO "typedef TObject TBase;\nclass TView : public TBase {")
    header_check(base_named_by_a_typedef_of_a_template IN objects.h
        FROM "class TObject {\npublic:\n    virtual ~TObject() {}\n    static void destroy(TObject* o);"
        TO "template <class T>\nclass TObjectOf {\npublic:\n    virtual ~TObjectOf() {}\n    static void destroy(TObjectOf* o);"
        ALSO_IN objects.h ALSO_FROM "    virtual void shutDown();\n};" ALSO_TO "    virtual void shutDown();\n};\ntypedef TObjectOf<int> TObject;")
    header_check(virtual_functions_in_a_root IN objects.h FROM "int x, y;" TO "virtual void draw();\n    virtual void move();\n    int x, y;"
        SAYS "objects.h:{objects.h|virtual void draw()}:18: error: TPoint declares a virtual member function, draw, so it begins with a virtual-table pointer; <layouts>/records.h:{records.h|record(\"TPoint\"} declares it without virtualFunctions")
    header_check(virtual_functions_removed UNMENDABLE IN objects.h FROM "virtual ~TObject() {}\n    static void destroy(TObject* o);\n    virtual void shutDown();"
        TO "~TObject() {}\n    static void destroy(TObject* o);\n    void shutDown();"
        SAYS "objects.h:{objects.h|class TObject}:7: error: TObject declares no virtual member function, so it has no virtual-table pointer; <layouts>/records.h:{records.h|record(\"TObject\"} declares it with virtualFunctions\nviews.h:{views.h|virtual ~TView()}:13: error: TView declares a virtual member function, ~TView, where its bases declare none, so it has a virtual-table pointer of its own, which no layout rule covers")
    header_check(only_a_virtual_destructor IN objects.h FROM "virtual void shutDown();" TO "void shutDown();")
    # A base's virtual functions count however far up its own bases declare them, and whichever base has them.
    header_check(virtual_functions_only_in_a_base_of_a_base IN textview.h
        FROM "virtual int do_sputn(const char* s, int count) = 0;\n    virtual int overflow(int c = -1);"
        TO "int do_sputn(const char* s, int count);")
    header_check(virtual_functions_in_the_first_base_only IN streams/streambuf.h
        FROM "virtual ~streambuf();\n    virtual int overflow(int c = -1);\n    virtual int underflow();"
        TO "~streambuf();\n    int overflow(int c = -1);\n    int underflow();"
        SAYS "<work>/streams/streambuf.h:{streams/streambuf.h|class streambuf}:7: error: streambuf declares no virtual member function, so it has no virtual-table pointer; <layouts>/records.h:{records.h|record(\"streambuf\"} declares it with virtualFunctions")

    # The framework's own definitions: not a forward declaration, nor one of a class or another namespace.
    header_check(record_missing UNMENDABLE IN drivers.h FROM "class TDrawBuffer {" TO "class TScreenBuffer {"
        SAYS "<layouts>/records.h:{records.h|record(\"TDrawBuffer\"}:1: error: the headers define no class or struct TDrawBuffer")
    header_check(only_a_forward_declaration UNMENDABLE IN views.h FROM "class TGroup : public TView {\npublic:\n    TGroup(const TRect& bounds);\n    ~TGroup();"
        TO "class TGroupOf : public TView {\npublic:\n    TGroupOf(const TRect& bounds);\n    ~TGroupOf();"
        SAYS "<layouts>/records.h:{records.h|record(\"TGroup\"}:1: error: the headers define no class or struct TGroup")
    header_check(same_named_record_elsewhere IN objects.h FROM "class TPoint {"
        TO "namespace old {\nstruct TPoint {\n    long z;\n};\n}  // namespace old\nstruct TShapes {\n    struct TRect {\n        char c;\n    };\n};\n\nclass TPoint {")
    header_check(same_named_flag_later_in_another_namespace IN views.h FROM "class TView : public TObject {"
        TO "namespace old {\nconst ushort sfFocused = 0x020;\n}\n\nclass TView : public TObject {")
    header_check(extern_flag_before_its_definition IN views.h FROM "const ushort sfVisible = 0x001;"
        TO "extern const ushort sfVisible;\nconst ushort sfVisible = 0x001;")
    header_check(extern_flag_after_its_definition IN views.h FROM "const ushort sfVisible = 0x001;"
        TO "const ushort sfVisible = 0x001;\nextern const ushort sfVisible;")
    header_check(same_named_enumerator_of_a_scoped_enumeration IN views.h FROM "class TView : public TObject {"
        TO "enum class OldState { sfFocused = 0x020 };\n\nclass TView : public TObject {")
    # With NAMESPACE, a name is looked up as C++ looks it up from inside that namespace: there, else
    # in the namespaces around it, through inline namespaces and using-declarations.
    header_check(records_in_the_global_namespace_too WRAP ui ARGS --namespace ui IN textview.h
        FROM "#include <streambuf.h>" TO "}  // namespace ui\n#include <streambuf.h>\nnamespace ui {")
    header_check(typedef_of_a_template_around_the_framework_namespace WRAP ui ARGS --namespace ui IN drivers.h
        FROM "class TDrawBuffer {" TO "}  // namespace ui\nusing ui::ushort;\ntemplate <int width>\nclass TDrawBufferOf {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};"
        ALSO_TO "ushort data[width];\n};\ntypedef TDrawBufferOf<ui::maxViewWidth> TDrawBuffer;\nnamespace ui {")
    header_check(framework_namespace_hides_the_one_around_it WRAP ui ARGS --namespace ui IN objects.h FROM "class TPoint {"
        TO "}  // namespace ui\nstruct TPoint {\n    long z;\n};\nnamespace ui {\n\nclass TPoint {"
        ALSO_IN drivers.h ALSO_FROM "#endif  // DRIVERS_H"
        ALSO_TO "}  // namespace ui\nconst unsigned short sfFocused = 0x020;\nnamespace ui {\n\n#endif  // DRIVERS_H")
    header_check(same_named_record_in_a_sibling_namespace WRAP fw::ui ARGS --namespace fw::ui IN objects.h FROM "class TPoint {"
        TO "}  // namespace ui\nnamespace old {\nstruct TPoint {\n    long z;\n};\n}  // namespace old\nnamespace ui {\n\nclass TPoint {")
    header_check(record_in_an_inline_namespace IN objects.h FROM "class TPoint {" TO "inline namespace v1 {\nclass TPoint {"
        ALSO_IN objects.h ALSO_FROM "    int x, y;\n};" ALSO_TO "    int x, y;\n};\n}  // namespace v1")
    header_check(record_of_a_using_declaration IN objects.h FROM "class TPoint {" TO "namespace uix {\nclass TPoint {"
        ALSO_IN objects.h ALSO_FROM "    int x, y;\n};" ALSO_TO "    int x, y;\n};\n}  // namespace uix\nusing uix::TPoint;")
    # A using-directive brings no record in; one not found is one difference, not one more per member of its type.
    header_check(record_of_a_using_directive UNMENDABLE WRAP ui ARGS --namespace ui IN drivers.h FROM "struct MouseEventType {" TO "namespace geometry {\nstruct MouseEventType {"
        ALSO_IN drivers.h ALSO_FROM "    Boolean doubleClick;\n};" ALSO_TO "    Boolean doubleClick;\n};\n}  // namespace geometry\nusing namespace geometry;"
        SAYS "<layouts>/records.h:{records.h|record(\"MouseEventType\"}:1: error: the headers define no class or struct MouseEventType in namespace ui or one that encloses it; drivers.h:{drivers.h|struct MouseEventType}:8 defines ui::geometry::MouseEventType, which is not looked up")
    # But a record that a record found derives from or holds is the one the front end resolved its
    # name to, in whatever namespace: TPoint, which TRect holds, and streambuf, a base of TTextDevice.
    header_check(held_record_of_a_using_directive WRAP ui ARGS --namespace ui IN objects.h FROM "class TPoint {" TO "namespace geometry {\nclass TPoint {"
        ALSO_IN objects.h ALSO_FROM "    int x, y;\n};" ALSO_TO "    int x, y;\n};\n}  // namespace geometry\nusing namespace geometry;")
    header_check(base_in_a_sibling_namespace WRAP fw::ui ARGS --namespace fw::ui IN streams/streambuf.h
        FROM "class streambuf {" TO "}  // namespace ui\nnamespace io {\nclass streambuf {"
        ALSO_IN streams/streambuf.h ALSO_FROM "};\n\n#endif" ALSO_TO "};\n}  // namespace io\nnamespace ui {\nusing namespace io;\n\n#endif")
    # Records and flags found together in a namespace that the lookup does not reach are one line,
    # which names it; one found in a class is its own line, which says where.
    header_check(namespace_misnamed UNMENDABLE WRAP uic ARGS --namespace ui
        SAYS "objects.h:{objects.h|class TPoint}:7: error: the headers define 13 records and 24 flags in namespace uic, not in namespace ui or one that encloses it: name it with NAMESPACE uic")
    header_check(namespace_not_named UNMENDABLE WRAP fw::uic
        SAYS "objects.h:{objects.h|class TPoint}:7: error: the headers define 13 records and 24 flags in namespace fw::uic, not in the global namespace: name it with NAMESPACE fw::uic")
    header_check(flag_in_a_class UNMENDABLE IN views.h FROM "ofFirstClick = 0x004, ofFramed = 0x008," TO "ofFirstClick = 0x004,"
        ALSO_IN views.h ALSO_FROM "class TView : public TObject {" ALSO_TO "struct TViewModes {\n    enum { ofFramed = 0x008 };\n};\n\nclass TView : public TObject {"
        SAYS "<layouts>/flag_list.h:{flag_list.h|(ofFramed,}:1: error: the headers define no constant ofFramed; views.h:{views.h|enum}:12 defines TViewModes::ofFramed, which is not looked up")
    header_check(namespaced_flag_as_a_macro_of_constants WRAP fw::ui ARGS --namespace fw::ui IN views.h
        FROM "ofCentered = ofCenterX | ofCenterY, " TO ""
        ALSO_IN views.h ALSO_FROM "class TView : public TObject {" ALSO_TO "#define ofCentered (ofCenterX | ofCenterY)\n\nclass TView : public TObject {")
    header_check(namespaced_flag_changed UNMENDABLE WRAP fw::ui ARGS --namespace fw::ui IN views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x020"
        SAYS "views.h:{views.h|const ushort sfFocused = 0x020}:14: error: sfFocused is 0x0020; <layouts>/flag_list.h:{flag_list.h|(sfFocused,} declares it 0x0040")

    # Records defined by typedefs, and flags by enumerators and macros.
    header_check(typedef_of_a_struct IN drivers.h FROM "struct MouseEventType {" TO "typedef struct {"
        ALSO_IN drivers.h ALSO_FROM "    Boolean doubleClick;\n};" ALSO_TO "    Boolean doubleClick;\n} MouseEventType;")
    header_check(typedef_of_a_struct_changed IN drivers.h FROM "struct MouseEventType {\n    TPoint where;\n    uchar buttons;"
        TO "typedef struct {\n    uchar buttons;\n    TPoint where;"
        ALSO_IN drivers.h ALSO_FROM "    Boolean doubleClick;\n};" ALSO_TO "    Boolean doubleClick;\n} MouseEventType;"
        SAYS "drivers.h:{drivers.h|uchar buttons}:11: error: MouseEventType declares buttons (1 byte) as its first member; <layouts>/records.h:{records.h|(\"where\")} declares where there")
    header_check(typedef_of_a_union UNMENDABLE IN drivers.h FROM "struct MouseEventType {" TO "typedef union {"
        ALSO_IN drivers.h ALSO_FROM "    Boolean doubleClick;\n};" ALSO_TO "    Boolean doubleClick;\n} MouseEventType;"
        SAYS "<layouts>/records.h:{records.h|record(\"MouseEventType\"}:1: error: the headers define no class or struct MouseEventType")
    header_check(typedef_of_a_template IN drivers.h FROM "class TDrawBuffer {" TO "template <int width>\nclass TDrawBufferOf {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};" ALSO_TO "ushort data[width];\n};\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;")
    header_check(typedef_of_a_template_changed IN drivers.h FROM "class TDrawBuffer {" TO "template <int width>\nclass TDrawBufferOf {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};" ALSO_TO "ushort data[width + 1];\n};\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;"
        SAYS "drivers.h:{drivers.h|ushort data[width + 1]}:12: error: TDrawBuffer declares data as ushort[133] (266 bytes); <layouts>/records.h:{records.h|(\"data\")} declares it 264 bytes")
    header_check(typedef_of_a_packed_template UNMENDABLE IN drivers.h FROM "class TDrawBuffer {" TO "#pragma pack(push, 2)\ntemplate <int width>\nclass TDrawBufferOf {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};" ALSO_TO "ushort data[width];\n};\n#pragma pack(pop)\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;"
        SAYS "drivers.h:{drivers.h|class TDrawBufferOf}:7: error: TDrawBuffer is aligned to 2 bytes by #pragma pack or an alignment attribute; the target packs every record to the byte")
    # The errors of an instantiation are the header's, as a compile of it would find them.
    header_check(typedef_of_a_template_that_cannot_be_instantiated UNMENDABLE IN drivers.h FROM "class TDrawBuffer {" TO "template <int width>\nclass TDrawBufferOf {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};" ALSO_TO "ushort data[width - 200];\n};\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;"
        SAYS "drivers.h:{drivers.h|ushort data[width - 200]}:17: error: 'data' declared as an array with a negative size")
    # An explicit specialization has members of its own; an explicit instantiation has its template's.
    header_check(typedef_of_an_explicit_specialization IN drivers.h FROM "class TDrawBuffer {"
        TO "template <int width>\nclass TDrawBufferOf {\n    uchar attributes[width];\n    ushort data[width];\n};\n\ntemplate <>\nclass TDrawBufferOf<maxViewWidth> {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};" ALSO_TO "ushort data[maxViewWidth];\n};\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;")
    header_check(typedef_of_an_explicit_specialization_changed IN drivers.h FROM "class TDrawBuffer {"
        TO "template <int width>\nclass TDrawBufferOf {\n    ushort data[width];\n};\n\ntemplate <>\nclass TDrawBufferOf<maxViewWidth> {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};" ALSO_TO "ushort other[maxViewWidth];\n};\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;"
        SAYS "drivers.h:{drivers.h|ushort other[maxViewWidth]}:12: error: TDrawBuffer declares other (264 bytes) as its first member; <layouts>/records.h:{records.h|(\"data\")} declares data there")
    # One that declares only a base has its own members all the same: none.
    header_check(typedef_of_an_explicit_specialization_with_only_a_base IN views.h FROM "class TFrame : public TView {\npublic:\n    TFrame("
        TO "template <class T>\nclass TFrameOf : public T {\n    ushort width;\n};\ntemplate <>\nclass TFrameOf<TView> : public TView {};\ntypedef TFrameOf<TView> TFrame;\n\nclass TFrameView : public TView {\npublic:\n    TFrameView(")
    header_check(typedef_of_an_explicit_instantiation IN drivers.h FROM "class TDrawBuffer {" TO "template <int width>\nclass TDrawBufferOf {"
        ALSO_IN drivers.h ALSO_FROM "ushort data[maxViewWidth];\n};"
        ALSO_TO "ushort data[width];\n};\ntemplate class TDrawBufferOf<maxViewWidth>;\ntypedef TDrawBufferOf<maxViewWidth> TDrawBuffer;")
    header_check(flag_value_changed UNMENDABLE IN views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x020"
        SAYS "views.h:{views.h|const ushort sfFocused = 0x020}:14: error: sfFocused is 0x0020; <layouts>/flag_list.h:{flag_list.h|(sfFocused,} declares it 0x0040")
    header_check(flag_value_with_a_letter_digit UNMENDABLE IN views.h FROM "sfFocused = 0x040" TO "sfFocused = 0x0C0"
        SAYS "views.h:{views.h|const ushort sfFocused = 0x0C0}:14: error: sfFocused is 0x00C0; <layouts>/flag_list.h:{flag_list.h|(sfFocused,} declares it 0x0040")
    header_check(flag_as_an_enumerator UNMENDABLE IN views.h FROM "const ushort sfFocused = 0x040;" TO "enum { sfFocused = 0x020 };"
        SAYS "views.h:{views.h|enum}:8: error: sfFocused is 0x0020; <layouts>/flag_list.h:{flag_list.h|(sfFocused,} declares it 0x0040")
    header_check(flag_as_a_macro IN views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed 0x800")
    header_check(flag_as_a_macro_changed UNMENDABLE IN views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed 0x400"
        SAYS "views.h:{views.h|#define sfExposed 0x400}:9: error: sfExposed is 0x0400; <layouts>/flag_list.h:{flag_list.h|(sfExposed,} declares it 0x0800")
    # The macro as the headers leave it stands: over a constant of that name, and at its last definition.
    header_check(flag_as_a_macro_over_a_constant UNMENDABLE IN views.h FROM "const ushort sfExposed = 0x800;" TO "const ushort sfExposed = 0x800;\n#define sfExposed 0x400"
        SAYS "views.h:{views.h|#define sfExposed 0x400}:9: error: sfExposed is 0x0400; <layouts>/flag_list.h:{flag_list.h|(sfExposed,} declares it 0x0800")
    header_check(flag_as_a_macro_defined_again UNMENDABLE IN views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed 0x800\n#undef sfExposed\n#define sfExposed 0x400"
        SAYS "views.h:{views.h|#define sfExposed 0x400}:9: error: sfExposed is 0x0400; <layouts>/flag_list.h:{flag_list.h|(sfExposed,} declares it 0x0800")
    header_check(flag_as_a_macro_of_constants IN views.h FROM "ofCentered = ofCenterX | ofCenterY, " TO ""
        ALSO_IN views.h ALSO_FROM "class TView : public TObject {" ALSO_TO "#define ofCentered (ofCenterX | ofCenterY)\n\nclass TView : public TObject {")
    header_check(flag_as_a_macro_undefined UNMENDABLE IN views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed 0x800\n#undef sfExposed"
        SAYS "<layouts>/flag_list.h:{flag_list.h|(sfExposed,}:1: error: the headers define no constant sfExposed")
    header_check(flag_as_a_macro_without_a_value UNMENDABLE IN views.h FROM "const ushort sfExposed = 0x800;" TO "#define sfExposed"
        SAYS "views.h:{views.h|#define sfExposed}:9: error: sfExposed is not an integer constant; <layouts>/flag_list.h:{flag_list.h|(sfExposed,} declares it 0x0800")

    # Records declared in part: only the members that records.h declares.
    header_check(partial_record_member_first UNMENDABLE IN drivers.h FROM "protected:\n    ushort data[maxViewWidth];"
        TO "protected:\n    MouseEventType last;\n    ushort data[maxViewWidth];"
        SAYS "drivers.h:{drivers.h|MouseEventType last}:20: error: TDrawBuffer declares last (MouseEventType, which no layout rule covers) as its first member; <layouts>/records.h:{records.h|(\"data\")} declares data there")
    header_check(member_past_a_partial_record IN drivers.h FROM "Boolean doubleClick;" TO "long long doubleClick;")

    # What the front end reads, and the paths the lines name.
    header_check(header_that_does_not_parse UNMENDABLE IN views.h FROM "TPoint origin;" TO "TPiont origin;"
        SAYS "views.h:{views.h|TPiont origin}:5: error: unknown type name 'TPiont'")
    # One the headers leave open shows only at the end of the check's own source, which includes
    # them: the error is named at the header's `{` that its note names.
    header_check(namespace_left_open UNMENDABLE IN views.h FROM "class TView : public TObject {" TO "namespace ui {\nclass TView : public TObject {"
        SAYS "views.h:{views.h|namespace ui}:14: error: expected '}' (to match this '{')")
    header_check(word_not_defined_away UNMENDABLE IN views.h FROM "ushort far *buffer;" TO "ushort near *buffer;"
        SAYS "views.h:{views.h|ushort near *buffer;  // the group's cache of its screen image}:16: error: expected ';' at end of declaration list")
    header_check(header_deleted UNMENDABLE ARGS gone.h SAYS "gone.h: error: no such file")
    header_check(header_that_is_a_directory UNMENDABLE ARGS streams SAYS "streams: error: not a file")
    header_check(header_with_a_warning IN views.h FROM "#define VIEWS_H" TO "#define VIEWS_H\n#warning this header is old")
    header_check(headers_outside_the_working_directory RUN_IN outside IN views.h FROM "ushort options;" TO "ushort options;\n    ushort helpCtx;"
        SAYS "<work>/views.h:{views.h|ushort helpCtx}:12: error: TView declares helpCtx (2 bytes) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    header_check(headers_through_a_symlinked_directory RUN_IN symlink IN views.h FROM "ushort options;" TO "ushort options;\n    ushort helpCtx;"
        SAYS "link/views.h:{views.h|ushort helpCtx}:12: error: TView declares helpCtx (2 bytes) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    header_check(depfile DEPFILE)
    header_check(depfile_of_a_standard_header DEPFILE IN types.h FROM "typedef unsigned short ushort;"
        TO "typedef unsigned short ushort;\n#include <cstdint>")
    header_check(installed_declarations INSTALLED IN views.h FROM "ushort eventMask;" TO "ushort evMask;"
        SAYS "views.h:{views.h|ushort evMask}:12: error: TView declares evMask (2 bytes) after options; <layouts>/records.h:{records.h|(\"eventMask\")} declares eventMask there")
    # A record and a flag added to layouts/ alone, in a copy of the project whose checker is built.
    add_test(NAME header_check.added_to_layouts
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DHEADERS=${fixtures}/headers
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/header_check/added_to_layouts -DGENERATOR=${CMAKE_GENERATOR}
            -DCXX=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_LIST_DIR}/added_to_layouts.cmake)
endif()
