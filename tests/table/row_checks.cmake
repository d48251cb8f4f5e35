# The row checks that stop the build at a mistaken equate table: the name rule row by row, and the
# whole check on a sample table with a misnamed row, repeats and rows broken over lines.
# cmake -DROOT=<source> -P row_checks.cmake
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

# The sample: each line that ends in "// error: <problem>" must be reported with that problem.
set(sample "${CMAKE_CURRENT_LIST_DIR}/sample_gen_refs.cpp")
file(STRINGS "${sample}" sample_lines)
set(expected "")
set(line 0)
foreach(text IN LISTS sample_lines)
    math(EXPR line "${line} + 1")
    if(text MATCHES "[;(] +// error: (.*)$")
        string(APPEND expected "${sample}:${line}: error: ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
string(STRIP "${expected}" expected)
file(READ "${sample}" text)
equate_table_problems("${text}" "${sample}" problems problem_count)
if(NOT problems STREQUAL expected)
    string(APPEND failures "the sample table gives\n${problems}\nnot\n${expected}\n")
endif()
string(REGEX MATCHALL "\n" breaks "${expected}\n")
list(LENGTH breaks expected_count)
if(NOT problem_count EQUAL expected_count)
    string(APPEND failures "the sample table has ${expected_count} mistakes, not ${problem_count}\n")
endif()

# A table with no rows at all is a mistake too, not one that passes.
equate_table_problems("void genRefs() {}" "empty.cpp" problems problem_count)
if(NOT problems STREQUAL "empty.cpp: error: genRefs has no generate(...) rows" OR NOT problem_count EQUAL 1)
    string(APPEND failures "a table without rows gives '${problems}' (${problem_count})\n")
endif()

if(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "the row checks do not find what they must")
endif()
