# The row checks that stop the build at a mistaken equate table: the name rule row by row, and the
# whole check on a sample table with misnamed rows, repeats, rows broken over lines or spaced in
# other ways, rows the compiler does not see, and rows of a file it includes.
# cmake -DROOT=<source> -DCXX=<compiler> -P row_checks.cmake
cmake_minimum_required(VERSION 3.25)
include("${ROOT}/generator/table_rows.cmake")
set(failures "")

# Calls as the table holds them, each with what is wrong with it ("" for nothing).
set(not_a_row [[not a row of the form generate("Name", offsetOf<Record>("member", ...)) or generate("flag", flag): ]])
set(cases
    [[generate("TViewOriginY", offsetOf<TView>("origin", "y"))]] ""
    [[generate("TViewOriginY", offsetOf<TView>("origin", "x"))]] "TViewOriginY: its path spells TViewOriginX"
    [[generate("TGroupClipAY", offsetOf<TGroup>("clip", "a", "y"))]] ""
    [[generate("TGroupClipYA", offsetOf<TGroup>("clip", "a", "y"))]] "TGroupClipYA: its path spells TGroupClipAY"
    [[generate("TFrameSizeX", offsetOf<TFrame>("size", "x"))]] ""
    [[generate("TViewSizeX", offsetOf<TFrame>("size", "x"))]] "TViewSizeX: its path spells TFrameSizeX"
    [[generate("TEditorCurPtr", offsetOf<TEditor>("curPtr"))]] ""
    [[generate("TEditorCurptr", offsetOf<TEditor>("curPtr"))]] "TEditorCurptr: its path spells TEditorCurPtr"
    [[generate("MsEventWhereX", offsetOf<MouseEventType>("where", "x"))]] ""
    [[generate("MouseEventTypeWhereX", offsetOf<MouseEventType>("where", "x"))]]
        "MouseEventTypeWhereX: its path spells MsEventWhereX"
    [[generate("sfShadow", sfShadow)]] ""
    [[generate("sfShadow", ofFramed)]] "sfShadow: a flag row takes its constant's name, ofFramed"
    [[generate("TViewOwnerX", offsetOf<TView>("owner"))]] "TViewOwnerX: its path spells TViewOwner"
    [[generate("TViewOwner", offsetOf<TView>("owner", "x"))]] "TViewOwner: its path spells TViewOwnerX"
    [[generate("sfShadow", sfExposed)]] "sfShadow: a flag row takes its constant's name, sfExposed"
    [[generate("TPointX", 0)]] "${not_a_row}generate(\"TPointX\", 0)")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 2)
    math(EXPR next "${at} + 1")
    list(GET cases ${at} call)
    list(GET cases ${next} expected)
    equate_row_problem("${call}" problem)
    if(NOT problem STREQUAL expected)
        string(APPEND failures "${call}\n  gives '${problem}'\n  not   '${expected}'\n")
    endif()
endforeach()

# The sample, preprocessed as the build preprocesses the table: each line that ends in
# "// error: <problem>" must be reported with that problem, in the order the preprocessor reads the
# lines, into the file the sample includes.
set(sample "${CMAKE_CURRENT_LIST_DIR}/../fixtures/sample_table.cpp")
set(rows "${CMAKE_CURRENT_LIST_DIR}/../fixtures/sample_rows.inc")
set(expected "")
function(expect_errors file)
    file(STRINGS "${file}" lines)
    set(line 0)
    foreach(text IN LISTS lines)
        math(EXPR line "${line} + 1")
        if(text MATCHES "[;(] +// error: (.*)$")
            string(REPLACE "@sample@" "${sample}" problem "${CMAKE_MATCH_1}")
            string(REPLACE "@rows@" "${rows}" problem "${problem}")
            string(APPEND expected "${file}:${line}: error: ${problem}\n")
        elseif(text MATCHES "^#include \"sample_rows.inc\"$")
            expect_errors("${rows}")
        endif()
    endforeach()
    set(expected "${expected}" PARENT_SCOPE)
endfunction()
expect_errors("${sample}")
string(STRIP "${expected}" expected)
execute_process(COMMAND "${CXX}" -E "${sample}" RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CXX} cannot preprocess ${sample}:\n${errors}")
endif()
equate_table_problems("${text}" problems problem_count)
if(NOT problems STREQUAL expected)
    string(APPEND failures "the sample table gives\n${problems}\nnot\n${expected}\n")
endif()
string(REGEX MATCHALL "\n" breaks "${expected}\n")
list(LENGTH breaks expected_count)
if(NOT problem_count EQUAL expected_count)
    string(APPEND failures "the sample table has ${expected_count} mistakes, not ${problem_count}\n")
endif()

# A table with no rows at all is a mistake too, not one that passes.
equate_table_problems("# 1 \"empty.cpp\"\nvoid genRefs() {}\n" problems problem_count)
if(NOT problems STREQUAL "empty.cpp: error: genRefs has no generate(...) rows" OR NOT problem_count EQUAL 1)
    string(APPEND failures "a table without rows gives '${problems}' (${problem_count})\n")
endif()

# A path with a backslash or a quote, which the line markers escape, is cited as it is.
equate_table_problems("# 1 \"a\\\\b \\\"q\\\"/gen_refs.cpp\"\nvoid genRefs() {\n    generate(\"TGroupCurent\", offsetOf<TGroup>(\"current\"));\n}\n"
    problems problem_count)
if(NOT problems STREQUAL [[a\b "q"/gen_refs.cpp:2: error: TGroupCurent: its path spells TGroupCurrent]])
    string(APPEND failures "a table whose path is escaped gives '${problems}'\n")
endif()

if(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "the row checks do not find what they must")
endif()
