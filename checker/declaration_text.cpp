// The declarations of records.h and flag_list.h read from their tokens: libclang lexes the text
// of a unit made of it alone, whose includes are left unread.
#include "checker/declaration_text.h"

#include <clang-c/Index.h>

#include <algorithm>

#include "checker/edits.h"
#include "checker/front_end.h"

namespace checker {
namespace {

// Lexes the text of two headers and finds their declarations by matching short runs of tokens,
// with no lookup of what a name means. For records.h, a RecordsReader walks the tokens once, hands
// each match to a helper that fills one RecordsText, and then looks for the place where new
// declarations can go. The flag list has its own loop over tokens lexed the same way. Spans and
// offsets are byte positions in the string passed in, so they stop being valid once that text is
// edited.
struct Token {
    CXTokenKind kind;
    std::string spelling;
    Span span;
};

// Every token of the text but its comments, with its place in it.
std::vector<Token> lexed(const std::string& text) {
    // The text is parsed from memory. The unsaved file, the parse and the later clang_getFile
    // lookup must all use this one name, or the lookup finds no file and no tokens come back.
    constexpr const char* name = "gen-equates-declarations.h";
    const OwnedIndex index(clang_createIndex(0, 0));
    CXUnsavedFile file{name, text.c_str(), static_cast<unsigned long>(text.size())};
    // Without -x c++ libclang takes a .h file for C, where `class` is an ordinary identifier, and
    // `enum class X` would then be recorded under the name "class".
    const char* const argv[] = {"-x", "c++", "-nostdinc", "-nostdinc++"};
    CXTranslationUnit read = nullptr;
    // The result code is not needed: a failed parse leaves `read` null, which ends in an empty
    // token list below. An include that cannot be found is a diagnostic, and the unit is still
    // made.
    clang_parseTranslationUnit2(index.get(), name, argv, static_cast<int>(std::size(argv)), &file, 1,
                                CXTranslationUnit_None, &read);
    const OwnedUnit unit(read);
    std::vector<Token> tokens;
    CXFile source = unit ? clang_getFile(unit.get(), name) : nullptr;
    if (source == nullptr) {
        return tokens;
    }
    const CXSourceRange whole =
        clang_getRange(clang_getLocationForOffset(unit.get(), source, 0),
                       clang_getLocationForOffset(unit.get(), source, static_cast<unsigned>(text.size())));
    const Tokens all(unit.get(), whole);
    for (unsigned t = 0; t < all.size(); ++t) {
        if (all.kind(t) == CXToken_Comment) {
            continue;  // which the lexer keeps, and which declares nothing
        }
        unsigned offset = 0;
        clang_getFileLocation(all.location(t), nullptr, nullptr, nullptr, &offset);
        std::string spelled = all.spelling(t);
        // Worked out before the spelling is moved into the token. `record` at offset 10 gets the
        // span 10 to 16, its end one past the last byte.
        const std::size_t end = offset + spelled.size();
        tokens.push_back({all.kind(t), std::move(spelled), {offset, end}});
    }
    return tokens;
}

// The search starts one byte before `at`, so the first byte of a line gives itself and a newline
// gives the start of the line it ends. In "ab\ncd" offsets 3 and 4 both give 3. Offset 0 needs its
// own case because `at - 1` would wrap round and search the whole text.
std::size_t lineStart(const std::string& text, std::size_t at) {
    const std::size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}
std::size_t nextLine(const std::string& text, std::size_t at) {
    const std::size_t newline = text.find('\n', at);
    return newline == std::string::npos ? text.size() : newline + 1;
}
// Takes one quote off each end and leaves escapes as written. A literal with a prefix, such as a
// raw string, does not begin with a quote and comes back whole.
std::string contents(const std::string& literal) {
    return literal.size() >= 2 && literal.front() == '"' ? literal.substr(1, literal.size() - 2) : literal;
}

// A reader of the tokens of records.h, one declaration at a time.
class RecordsReader {
public:
    RecordsReader(const std::string& text, std::vector<Token> tokens)
        : text_(text), tokens_(std::move(tokens)) {}

    // Moves the result out, so a reader serves for one read. Struct bodies are not skipped, so
    // declarations nested in them are matched too.
    RecordsText read() && {
        for (std::size_t t = 0; t < tokens_.size(); ++t) {
            if (is(t, "struct") && isIdentifier(t + 1)) {
                structAt(t);
            } else if ((is(t, "enum") || is(t, "using")) && isIdentifier(t + 1)) {
                read_.names.push_back(tokens_[t + 1].spelling);
            } else if (is(t, "enum") && is(t + 1, "class") && isIdentifier(t + 2)) {
                // `class` is a keyword token, which is why the branch before this one lets a
                // scoped enumeration through to here.
                read_.names.push_back(tokens_[t + 2].spelling);
            } else if (is(t, "constexpr") && !is(t + 1, "auto")) {
                // A `constexpr auto` adds no name, but the walk goes on through its tokens and so
                // still reaches a record(...) call in its initializer.
                constantAt(t);
            } else if (is(t, "record") && is(t + 1, "(") && isLiteral(t + 2)) {
                // callAt gives the index of the call's closing parenthesis and the loop steps past
                // it, so nothing inside the call is matched again here.
                t = callAt(t);
            } else if (is(t, "static_assert") && is(t + 1, "(")) {
                assertionAt(t);
            }
        }
        read_.afterLastDeclaration = afterLastDeclaration();
        return std::move(read_);
    }

private:
    // An index past the end is simply no match, in this and the two tests below, so callers can
    // look several tokens ahead without checking bounds.
    [[nodiscard]] bool is(std::size_t t, std::string_view spelling) const {
        return t < tokens_.size() && tokens_[t].spelling == spelling;
    }
    [[nodiscard]] bool isIdentifier(std::size_t t) const {
        return t < tokens_.size() && tokens_[t].kind == CXToken_Identifier;
    }
    [[nodiscard]] bool isLiteral(std::size_t t) const {
        return t < tokens_.size() && tokens_[t].kind == CXToken_Literal;
    }
    // The token that closes the bracket opened at `t`, or the last token.
    [[nodiscard]] std::size_t closing(std::size_t t) const {
        const std::string open = tokens_[t].spelling;
        const std::string close = open == "(" ? ")" : open == "{" ? "}" : open == "[" ? "]" : ">";
        int depth = 0;
        for (std::size_t u = t; u < tokens_.size(); ++u) {
            const std::string& spelled = tokens_[u].spelling;
            if (open == "<" && spelled == ">>") {
                depth -= 2;  // two templates' arguments closed at once
            } else if (spelled == open) {
                ++depth;
            } else if (spelled == close) {
                --depth;
            }
            if (depth <= 0) {
                return u;
            }
        }
        return tokens_.size() - 1;
    }

    // The line after the last declaration in the namespace that the file opens, else in the file,
    // or the last of the blank lines that follow it, so that one stays after what goes there.
    [[nodiscard]] std::size_t afterLastDeclaration() const {
        // `last` is the index of the brace that closes the first matching namespace, or the token
        // count if there is none, so the token before it ends the last declaration. It is 0 only
        // for a text without tokens.
        std::size_t last = tokens_.size();
        for (std::size_t t = 0; t + 2 < tokens_.size(); ++t) {
            if (is(t, "namespace") && isIdentifier(t + 1) && is(t + 2, "{")) {
                last = closing(t + 2);
                break;
            }
        }
        std::size_t at = last == 0 ? 0 : nextLine(text_, tokens_[last - 1].span.end);
        // Steps on while another newline follows. With two blank lines before the closing brace,
        // `at` moves one byte, to the start of the second.
        while (at < text_.size() && text_[at] == '\n' && at + 1 < text_.size() && text_[at + 1] == '\n') {
            ++at;
        }
        return at;
    }

    void structAt(std::size_t t) {
        const std::string& name = tokens_[t + 1].spelling;
        read_.names.push_back(name);
        // Each forward declaration overwrites the offset, so the last one in the file decides it.
        // Anything after the name but `;` or `{` leaves just the name recorded.
        if (is(t + 2, ";")) {
            read_.forwardDeclared.push_back(name);
            read_.afterForwardDeclarations = nextLine(text_, tokens_[t + 2].span.end);
        } else if (is(t + 2, "{")) {
            std::size_t begin = lineStart(text_, tokens_[t].span.begin);
            while (begin > 0) {  // with the comment lines just above it
                // `begin - 1` is the newline that ends the line above. That line counts if its
                // first two bytes are `//`, so a blank line or an indented comment ends the block.
                const std::size_t above = lineStart(text_, begin - 1);
                if (text_.compare(above, 2, "//") != 0) {
                    break;
                }
                begin = above;
            }
            read_.definitions.push_back({name, begin});
        }
    }

    // constexpr <type> name = ...: a constant records.h can name, such as an array's bound.
    void constantAt(std::size_t t) {
        // The name is the identifier right before `=`. In `constexpr std::size_t count = 4;`
        // neither `std` nor `size_t` is followed by `=`, but `count` is. Stopping at the first `;`
        // keeps the search from running into the next declaration.
        for (std::size_t u = t + 1; u + 1 < tokens_.size() && !is(u, ";"); ++u) {
            if (isIdentifier(u) && is(u + 1, "=")) {
                read_.names.push_back(tokens_[u].spelling);
                return;
            }
        }
    }

    // record("Name", ...) and the members it declares; the token after it.
    std::size_t callAt(std::size_t t) {
        const std::size_t end = closing(t + 1);
        // The indent is what precedes the first non-blank byte of the line, even where `record`
        // itself stands further along it.
        const std::size_t start = lineStart(text_, tokens_[t].span.begin);
        RecordCall call{contents(tokens_[t + 2].spelling),
                        {tokens_[t].span.begin, tokens_[end].span.end},
                        text_.substr(start, text_.find_first_not_of(" \t", start) - start),
                        {}};
        for (std::size_t u = t + 3; u < end; ++u) {
            if ((is(u, "member") || is(u, "staticMember")) && is(u + 1, "<")) {
                const std::size_t typeEnd = closing(u + 1);
                if (is(typeEnd + 1, "(") && isLiteral(typeEnd + 2) && is(typeEnd + 3, ")")) {
                    call.members.push_back(memberAt(u, typeEnd));
                    // Goes on from the member's closing parenthesis. A `member` without a template
                    // argument and a single literal in parentheses is passed over.
                    u = typeEnd + 3;
                }
            }
        }
        read_.calls.push_back(std::move(call));
        return end;
    }
    [[nodiscard]] MemberCall memberAt(std::size_t t, std::size_t typeEnd) const {
        const std::size_t typeBegin = tokens_[t + 1].span.end;
        MemberCall member{contents(tokens_[typeEnd + 2].spelling), is(t, "staticMember"),
                          text_.substr(typeBegin, tokens_[typeEnd].span.begin - typeBegin), std::nullopt};
        const std::size_t last = is(typeEnd + 4, ",") ? typeEnd + 4 : typeEnd + 3;
        const std::size_t begin = lineStart(text_, tokens_[t].span.begin);
        const std::size_t end = nextLine(text_, tokens_[last].span.end);
        // Looks for another token that starts on the lines of the call. In `member<int>("a"));`
        // the second parenthesis is one, so that member gets no ownLine. Comments were dropped by
        // the lexer, so a trailing comment does not count, and the span then takes it in.
        const bool alone = std::ranges::none_of(tokens_, [&](const Token& token) {
            return token.span.begin >= begin && token.span.begin < end &&
                   (token.span.begin < tokens_[t].span.begin || token.span.begin > tokens_[last].span.begin);
        });
        if (alone) {
            member.ownLine = Span{begin, end};
        }
        return member;
    }

    // The size that an assertion gives a record: sizeOf<Name>, then , or ==, then the number.
    void assertionAt(std::size_t t) {
        const std::size_t end = closing(t + 1);
        // The bound keeps the number, five tokens after `sizeOf`, within the assertion. The first
        // match ends the search, so one static_assert gives at most one size.
        for (std::size_t u = t + 2; u + 5 <= end; ++u) {
            if (is(u, "sizeOf") && is(u + 1, "<") && isIdentifier(u + 2) && is(u + 3, ">") &&
                (is(u + 4, ",") || is(u + 4, "==")) && isLiteral(u + 5)) {
                SizeAssertion assertion{tokens_[u + 2].spelling, tokens_[u + 5].span, std::nullopt};
                // Walks back from the closing parenthesis, so the last string literal is taken as
                // the message; an assertion without one leaves it unset.
                for (std::size_t m = end; m-- > u + 5;) {
                    if (isLiteral(m) && tokens_[m].spelling.starts_with('"')) {
                        assertion.message = tokens_[m].span;
                        break;
                    }
                }
                read_.assertions.push_back(std::move(assertion));
                return;
            }
        }
    }

    // A reference, so the caller's string must outlive the reader.
    const std::string& text_;
    std::vector<Token> tokens_;
    RecordsText read_;
};

}  // namespace

// The first call of that name wins, and null means there is none. The pointer leads into `calls`,
// so it is lost when that vector changes or is destroyed.
const RecordCall* RecordsText::callOf(std::string_view record) const {
    const auto found = std::ranges::find(calls, record, &RecordCall::name);
    return found != calls.end() ? &*found : nullptr;
}
const StructDefinition* RecordsText::structOf(std::string_view record) const {
    const auto found = std::ranges::find(definitions, record, &StructDefinition::name);
    return found != definitions.end() ? &*found : nullptr;
}
bool RecordsText::declares(std::string_view name) const {
    return std::ranges::find(names, name) != names.end();
}

RecordsText readRecordsText(const std::string& text) {
    return RecordsReader(text, lexed(text)).read();
}

std::vector<FlagEntry> readFlagList(const std::string& text) {
    const std::vector<Token> tokens = lexed(text);
    std::vector<FlagEntry> flags;
    for (std::size_t t = 0; t + 4 < tokens.size(); ++t) {
        if (tokens[t].spelling != "GEN_EQUATES_FLAG" || tokens[t + 1].spelling != "(" ||
            tokens[t + 2].kind != CXToken_Identifier || tokens[t + 3].spelling != ",") {
            continue;
        }
        FlagEntry flag{tokens[t + 2].spelling,
                       {tokens[t + 4].span.begin, tokens[t + 4].span.end},
                       {},
                       lineOf(text, tokens[t].span.begin)};
        // The depth starts at 1 for the macro's own parenthesis, already behind. For `(A, (1 <<
        // 3))` it goes to 2, back to 1, and reaches 0 at the last parenthesis, so the value is `(1
        // << 3)` with its own brackets.
        for (std::size_t u = t + 4, depth = 1; u < tokens.size(); ++u) {
            depth = tokens[u].spelling == "(" ? depth + 1 : tokens[u].spelling == ")" ? depth - 1 : depth;
            if (depth == 0) {
                break;
            }
            flag.value.end = tokens[u].span.end;
            flag.terms.push_back(tokens[u].spelling);
        }
        flags.push_back(std::move(flag));
    }
    return flags;
}

}  // namespace checker
