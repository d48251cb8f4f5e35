# A record added to records.h and a flag added to flag_list.h, each in its usual form and nowhere
# else, are compared by the header check: a checker built from a copy of the project so changed
# finds neither in the test framework's headers, naming the lines that declare them, and passes
# once the headers define them too. So is a record whose layout is spaced over lines, with a
# comment; and one declared in another form stops the checker's build at its line.
# cmake -DROOT=<source> -DHEADERS=<tests/fixtures/headers> -DWORK=<dir> -DGENERATOR=<generator> -DCXX=<compiler>
#       -P added_to_layouts.cmake
cmake_minimum_required(VERSION 3.25)
include("${ROOT}/tests/helpers.cmake")
file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/gen-equates")
copy_sources("${ROOT}" "${source}")
file(COPY "${HEADERS}/" DESTINATION "${WORK}/headers")

change_file("${source}/layouts/records.h" "// clang-format on" [[
struct TNewRecord {
    static constexpr auto layout = record("TNewRecord", {
        member<int>("count"),
    });
};
static_assert(sameSize<sizeOf<TNewRecord>, 2>, "TNewRecord must be 2 bytes");

struct TSpacedRecord {
    static constexpr auto layout  // spaced as C++ allows
        =	record(
            "TSpacedRecord", {
        member<int>("count"),
    });
};

// clang-format on]])
file(APPEND "${source}/layouts/flag_list.h" "GEN_EQUATES_FLAG(sfNewFlag, 0x1000)\n")

run("${CMAKE_COMMAND}" -S "${source}" -B "${WORK}/build" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
    -DBUILD_TESTING=OFF -DGEN_EQUATES_HEADER_CHECK=ON)
run("${CMAKE_COMMAND}" --build "${WORK}/build" --target gen-equates-check-headers)

# check(<what> <expected>): runs the copy's checker on the headers, as check_case.cmake does.
function(check what expected)
    execute_process(COMMAND "${WORK}/build/checker/gen-equates-check-headers" "-I${WORK}/headers/streams"
            -Dfar= -Dhuge= views.h editors.h textview.h drivers.h
        WORKING_DIRECTORY "${WORK}/headers" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "${what}: the check exited with ${status} and printed\n${output}instead of\n${expected}")
    endif()
endfunction()

line_of(record_line "${source}/layouts/records.h" [[record("TNewRecord"]])
line_of(spaced_line "${source}/layouts/records.h" [[=	record(]])
line_of(flag_line "${source}/layouts/flag_list.h" "(sfNewFlag,")
string(CONCAT expected
    "${source}/layouts/records.h:${record_line}:1: error: the headers define no class or struct TNewRecord\n"
    "${source}/layouts/records.h:${spaced_line}:1: error: the headers define no class or struct TSpacedRecord\n"
    "${source}/layouts/flag_list.h:${flag_line}:1: error: the headers define no constant sfNewFlag\n")
check("added to layouts/ alone" "${expected}")

change_file("${WORK}/headers/drivers.h" "#endif" [[
class TNewRecord {
public:
    int count;
};
class TSpacedRecord {
public:
    int count;
};
const ushort sfNewFlag = 0x1000;
#endif]])
check("added to the headers too" "")

# A layout in a form that the list cannot read stops the checker's build, naming its line.
change_file("${source}/layouts/records.h" "// clang-format on" [[
struct TBracedRecord {
    static constexpr auto layout{record("TBracedRecord", {member<int>("count")})};
};

// clang-format on]])
line_of(braced_line "${source}/layouts/records.h" [[layout{record("TBracedRecord"]])
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build" --target gen-equates-check-headers
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
fold_white_space(flat "${output}")
set(line "${source}/layouts/records.h:${braced_line}: error: a layout that checker/list_records.cmake cannot list")
string(FIND "${flat}" "${line}" at)
if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "a layout in another form: the checker's build did not fail with\n${line}\n:${output}")
endif()
