# Mistakes that must stop the build with one plain error, a test a row that expect_build_error.cmake
# runs: each case is a MISTAKE of
# fixtures/mistakes.cpp or a line of the project changed FROM -> TO, the line the error must
# point at (AT, in the file IN), what its first lines must say (SAYS, regular expressions) and the
# arguments of the call that reports it (CALL, a regular expression).
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    function(build_error name)
        cmake_parse_arguments(PARSE_ARGV 1 arg "" "MISTAKE;MUTATE;FROM;TO;IN;AT;CALL;ERRORS;LINES;WITHIN" "SAYS")
        if(DEFINED arg_MISTAKE)
            set(source tests/fixtures/mistakes.cpp)
            set(defines -DMISTAKE=${arg_MISTAKE})
        else()
            set(source generator/gen_refs.cpp)
        endif()
        string(REPLACE ";" "$<SEMICOLON>" says "${arg_SAYS}")
        add_test(NAME build_errors.${name}
            COMMAND ${CMAKE_COMMAND}
                -DCOMPILER=${CMAKE_CXX_COMPILER} -DCOMPILER_ID=${CMAKE_CXX_COMPILER_ID} -DROOT=${PROJECT_SOURCE_DIR}
                -DSOURCE=${source} -DDEFINES=${defines} -DMUTATE=${arg_MUTATE} -DFROM=${arg_FROM} -DTO=${arg_TO}
                -DIN=${arg_IN} -DAT=${arg_AT} "-DSAYS=${says}" "-DCALL=${arg_CALL}" -DERRORS=${arg_ERRORS} -DLINES=${arg_LINES} -DWITHIN=${arg_WITHIN}
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/build_errors/${name}
                -P ${CMAKE_CURRENT_LIST_DIR}/expect_build_error.cmake)
    endfunction()

    # A row's path. Each misspelling has one nearest name, and the reported call pins the
    # arguments' order, which the context lines (that print the path too) cannot.
    build_error(unknown_member MISTAKE 1 AT [[offsetOf<TGroup>("endstate")]]
        SAYS "no member %s in %s: did you mean %s" CALL [["endstate".*"TGroup".*"endState"]])
    build_error(unknown_inner_member MISTAKE 8 AT [[offsetOf<TGroup>("clip", "by")]]
        SAYS "no member %s in %s: did you mean %s" CALL [["by".*"TRect".*"b"]])
    build_error(unknown_member_near_a_base MISTAKE 9 AT [[offsetOf<TFrame>("ownr")]]
        SAYS "no member %s in %s: did you mean %s" CALL [["ownr".*"TFrame".*"owner"]])
    build_error(member_of_a_record_without_any MISTAKE 10 AT [[offsetOf<TObject>("x")]]
        SAYS "no member %s: %s and its bases declare none" CALL [["x".*"TObject"]])
    build_error(path_through_scalar MISTAKE 11 AT [[offsetOf<TView>("state", "x")]]
        SAYS "%s is not a record, so the path cannot go on to %s" CALL [["state".*"x"]])
    build_error(static_member MISTAKE 12 AT [[offsetOf<TFrame>("showMarkers")]]
        SAYS "%s is a static member" CALL [["showMarkers".*"TFrame"]])
    build_error(ambiguous_member MISTAKE 2 AT [[offsetOf<Again>("x")]]
        SAYS "%s is declared by more than one base of %s" CALL [["x".*"Again"]])
    build_error(empty_path MISTAKE 13 AT [[offsetOf<TPoint>()]] SAYS "a member path names at least one member")
    build_error(table_typo MUTATE generator/gen_refs.cpp FROM [[offsetOf<TEditor>("curPtr")]]
        TO [[offsetOf<TEditor>("cursorPtr")]] AT [[offsetOf<TEditor>("cursorPtr")]]
        SAYS "no member %s in %s: did you mean %s" CALL [["cursorPtr".*"TEditor".*"curPtr"]])
    # A record's declaration: reported once, naming the record, where it is first used. A type
    # without a rule is one error, however many records its size goes into, and clang too names the
    # member's line within the first 8 lines.
    build_error(type_without_rule MISTAKE 3 AT [[member<long long>("serial")]] SAYS "no layout rule for this type" "long long"
        WITHIN 8)
    build_error(member_declared_twice MISTAKE 4 AT "sameSize<sizeOf<Twice>"
        SAYS "checkRecord.*Twice" "%s is declared twice in %s" CALL [["x".*"Twice"]])
    # clang prints a note for each template between the array member and the element's check.
    build_error(record_used_as_array_element MISTAKE 14 AT [[member<Twice[2]>("t")]]
        SAYS "checkRecord.*Twice" "%s is declared twice in %s" CALL [["x".*"Twice"]] LINES 28)
    build_error(record_of_65536_bytes MISTAKE 5 AT "offsetOf<JustTooLarge>"
        SAYS "checkRecord.*JustTooLarge" "holds at most 65,535" "65536")
    build_error(member_of_65536_bytes MISTAKE 6 AT "offsetOf<OneTooWide>"
        SAYS "checkRecord.*OneTooWide" "holds at most 65,535" "65536")
    build_error(array_wider_than_32_bits MISTAKE 7 AT "offsetOf<WrapsAround>"
        SAYS "checkRecord.*WrapsAround" "holds at most 65,535" "65536")
    build_error(array_of_2_to_the_31_elements MISTAKE 15 AT "offsetOf<Huge>"
        SAYS "checkRecord.*Huge" "holds at most 65,535" "65536")
    build_error(record_grows MUTATE layouts/records.h FROM [[member<uchar>("lockFlag")]] TO [[member<ushort>("lockFlag")]]
        IN layouts/records.h AT "sameSize<sizeOf<TGroup>" SAYS "TGroup must be 55 bytes" "56")
    # TView growing grows the six records derived from it, and each of them says so.
    build_error(static_made_data MUTATE layouts/records.h FROM [[staticMember<Boolean>("showMarkers")]]
        TO [[member<Boolean>("showMarkers")]] IN layouts/records.h AT "sameSize<sizeOf<TView>"
        SAYS "TView must be 30 bytes" "32" ERRORS 7)
    # The flags' check reads every flag of layouts/flag_list.h, one added too.
    build_error(shared_flag_bit MUTATE layouts/flag_list.h FROM "(sfFocused, 0x0040)" TO "(sfFocused, 0x0020)"
        IN layouts/flags.h AT "static_assert(bitsOfTheirOwn" SAYS "%s is the bit of %s" CALL [["sfFocused".*"sfSelected"]])
    # The flag named is of the same word: ofSelectable, not sfVisible, which has that bit too.
    build_error(shared_option_bit MUTATE layouts/flag_list.h FROM "(ofFramed, 0x0008)" TO "(ofFramed, 0x0001)"
        IN layouts/flags.h AT "static_assert(bitsOfTheirOwn" SAYS "%s is the bit of %s" CALL [["ofFramed".*"ofSelectable"]])
    build_error(flag_added_on_a_taken_bit MUTATE layouts/flag_list.h FROM "GEN_EQUATES_FLAG(sfExposed, 0x0800)"
        TO "GEN_EQUATES_FLAG(sfExposed, 0x0800)\nGEN_EQUATES_FLAG(sfNewFlag, 0x0800)"
        IN layouts/flags.h AT "static_assert(bitsOfTheirOwn" SAYS "%s is the bit of %s" CALL [["sfNewFlag".*"sfExposed"]])
    build_error(flag_of_bits_of_no_flag MUTATE layouts/flag_list.h FROM "(ofCentered, ofCenterX | ofCenterY)"
        TO "(ofCentered, ofCenterX | 0x0800)" IN layouts/flags.h AT "static_assert(bitsOfTheirOwn"
        SAYS "%s has a bit that no flag of one bit of its word has" CALL [["ofCentered"]])
endif()
