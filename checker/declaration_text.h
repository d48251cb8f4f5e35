// Where records.h and flag_list.h declare what the fix rewrites, found in their tokens as libclang's
// lexer gives them: a comment or a string never reads as a declaration, however it is spaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace checker {

// A part of the text, from its first byte to past its last.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// member<T>("name") or staticMember<T>("name") in a record's call.
struct MemberCall {
    std::string name;
    bool isStatic = false;
    std::string type;  // T, as records.h writes it
    // The whole line, with its line end, where the call, and its comma, is all that the line holds.
    std::optional<Span> ownLine;
};

// record("Name", ...), with the members it declares.
struct RecordCall {
    std::string name;
    Span call;
    std::string indent;  // of the line the call starts on
    std::vector<MemberCall> members;
};

// static_assert(sameSize<sizeOf<Name>, size>, "message") in any of the forms C++ allows.
struct SizeAssertion {
    std::string record;
    Span size;                    // the number
    std::optional<Span> message;  // the string literal
};

// struct Name { ... };
struct StructDefinition {
    std::string name;
    std::size_t begin;  // of `struct`, or of the comment lines just above it
};

struct RecordsText {
    std::vector<RecordCall> calls;
    std::vector<SizeAssertion> assertions;
    std::vector<StructDefinition> definitions;
    std::vector<std::string> forwardDeclared;             // struct Name;
    std::optional<std::size_t> afterForwardDeclarations;  // the line after the last of them
    std::size_t afterLastDeclaration = 0;  // the line after it, in the namespace that the file opens
    std::vector<std::string> names;        // every record, enumeration, alias and constant it declares

    [[nodiscard]] const RecordCall* callOf(std::string_view record) const;
    [[nodiscard]] const StructDefinition* structOf(std::string_view record) const;
    [[nodiscard]] bool declares(std::string_view name) const;
};

RecordsText readRecordsText(const std::string& text);

// GEN_EQUATES_FLAG(name, value) in flag_list.h.
struct FlagEntry {
    std::string name;
    Span value;
    std::vector<std::string> terms;  // the value's tokens
    std::size_t line;
};

std::vector<FlagEntry> readFlagList(const std::string& text);

}  // namespace checker
