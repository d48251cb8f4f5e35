// gen-equates-check-headers: reads the framework's headers with libclang and prints one line for
// each way in which their records and view flags differ from layouts/, from which gen-equates is built.
#include <clang-c/Index.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checker/declarations_text.h"
#include "layouts/flags.h"
#include "layouts/records.h"

namespace {

// ---- The declarations gen-equates is built from --------------------------------------------

struct Declared {
    const char* name;
    // Used as the record's identity: nameOf and compareMember compare this pointer with the one a
    // base part or field holds, so records are matched by address and not by name.
    const tv::RecordView* view;
    // The two spans refer to the arrays of R::layout and own nothing, so an entry is cheap to hold
    // but depends on that layout staying alive.
    std::span<const tv::Field> fields;
    std::span<const tv::BasePart> bases;
    std::uint32_t size;
    bool hasVirtualFunctions;
    bool firstMembersOnly;  // the rest of the record is not declared, so not compared
};

// The requires-expression asks whether R has a member called firstMembersOnly. A record without
// one counts as fully declared, so only partly declared records need to mention it.
template <typename R>
constexpr bool firstMembersOnly() {
    if constexpr (requires { R::firstMembersOnly; }) {
        return R::firstMembersOnly;
    }
    return false;
}
// Builds one table entry from the layout, view and size that belong to R. Name, fields, bases and
// the virtual-function mark all come from R::layout, so a change to the record's declaration
// reaches the check without a second edit here.
template <typename R>
constexpr Declared declared() {
    constexpr auto& layout = R::layout;
    return {layout.name,
            &tv::viewOf<R>,
            {layout.fields, layout.count},
            {layout.bases, layout.baseCount},
            tv::sizeOf<R>,
            layout.hasVirtualFunctions,
            firstMembersOnly<R>()};
}

// Every record of layouts/records.h.
// clang-format off
const Declared records[] = {
    declared<tv::TPoint>(),
    declared<tv::TRect>(),
    declared<tv::TObject>(),
    declared<tv::TView>(),
    declared<tv::TFrame>(),
    declared<tv::TGroup>(),
    declared<tv::TEditor>(),
    declared<tv::TScroller>(),
    declared<tv::streambuf>(),
    declared<tv::TTextDevice>(),
    declared<tv::TTerminal>(),
    declared<tv::MouseEventType>(),
    declared<tv::TDrawBuffer>(),
};
// clang-format on

struct Flag {
    const char* name;
    tv::ushort value;
};
// Every flag of layouts/flags.h.
constexpr Flag flags[] = {
    {"sfVisible", tv::sfVisible},       {"sfCursorVis", tv::sfCursorVis},
    {"sfCursorIns", tv::sfCursorIns},   {"sfShadow", tv::sfShadow},
    {"sfActive", tv::sfActive},         {"sfSelected", tv::sfSelected},
    {"sfFocused", tv::sfFocused},       {"sfDragging", tv::sfDragging},
    {"sfDisabled", tv::sfDisabled},     {"sfModal", tv::sfModal},
    {"sfDefault", tv::sfDefault},       {"sfExposed", tv::sfExposed},
    {"ofSelectable", tv::ofSelectable}, {"ofTopSelect", tv::ofTopSelect},
    {"ofFirstClick", tv::ofFirstClick}, {"ofFramed", tv::ofFramed},
    {"ofPreProcess", tv::ofPreProcess}, {"ofPostProcess", tv::ofPostProcess},
    {"ofBuffered", tv::ofBuffered},     {"ofTileable", tv::ofTileable},
    {"ofCenterX", tv::ofCenterX},       {"ofCenterY", tv::ofCenterY},
    {"ofCentered", tv::ofCentered},     {"ofValidate", tv::ofValidate},
};

// The result points into records, so two lookups of one name give the same address. readScope and
// compare rely on this when they match header records by pointer. A name that is not listed gives
// null.
const Declared* recordNamed(std::string_view name) {
    const auto* found =
        std::ranges::find_if(records, [&](const Declared& record) { return name == record.name; });
    return found != std::end(records) ? found : nullptr;
}
// The reverse of recordNamed, for messages and for comparing base lists. An unlisted view gives a
// phrase instead of a name, and in compareBases that phrase matches no class name, so the base
// list is reported as different.
std::string nameOf(const tv::RecordView* view) {
    const auto* found =
        std::ranges::find_if(records, [&](const Declared& record) { return record.view == view; });
    return found != std::end(records) ? found->name : "a record the check does not list";
}

// The line of layouts/records.h that declares a record, or one of its members; of flags.h, a flag.
std::vector<std::string_view> linesOf(const char* text) {
    // The views point into the given text, which must outlive them.
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // What follows the last newline is a line too: "a\nb" gives "a" and "b", while "a\n" gives "a"
    // and an empty line. Indices therefore stay equal to line numbers minus one.
    lines.push_back(rest);
    return lines;
}
// Finds the record's opening line first, then looks for the member only up to the closing "};",
// because several records may have a member of the same name. If the member is not found, the
// result is the line of the record itself.
std::string recordsLine(std::string_view record, std::string_view member = {}) {
    // Split once, at the first call, and kept for later ones. The numbers hold only as long as
    // recordsText has the same line breaks as layouts/records.h.
    static const std::vector<std::string_view> lines = linesOf(recordsText);
    // The " {" at the end makes the whole name match: "struct TView {" is not found in a line that
    // begins "struct TViewer {".
    const std::string head = "struct " + std::string(record) + " {";
    // Parentheses and quotes on both sides keep a member name from matching inside a longer one:
    // ("size") does not match ("sizeLimit").
    const std::string quoted = "(\"" + std::string(member) + "\")";
    std::size_t i = 0;
    while (i < lines.size() && !lines[i].starts_with(head)) {
        ++i;
    }
    for (std::size_t j = i; !member.empty() && j < lines.size() && !lines[j].starts_with("};"); ++j) {
        if (lines[j].find(quoted) != std::string_view::npos) {
            i = j;
            break;
        }
    }
    return "layouts/records.h:" + std::to_string(i + 1);
}
std::string flagsLine(std::string_view flag) {
    static const std::vector<std::string_view> lines = linesOf(flagsText);
    // The space in front and the " = " behind delimit the name, so that a flag whose name begins
    // or ends another flag's name is not taken for it.
    const std::string declaration = " " + std::string(flag) + " = ";
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find(declaration) == std::string_view::npos) {
        ++i;
    }
    return "layouts/flags.h:" + std::to_string(i + 1);
}

// ---- The headers, as libclang reads them ---------------------------------------------------

std::string text(CXString string) {
    const char* chars = clang_getCString(string);
    // The characters belong to the CXString, so they are copied before it is disposed of. A null
    // string, which libclang can return, becomes an empty one.
    std::string copy = chars != nullptr ? chars : "";
    clang_disposeString(string);
    return copy;
}

// A file name as the build's user reads it: relative to the directory the check runs in, when inside it.
std::string shown(const std::string& file) {
    const std::filesystem::path path = std::filesystem::path(file).lexically_normal();
    // A purely textual comparison that does not touch the disk. It gives an empty path when no
    // relative form exists, for example with different roots, and one that begins with ".." when
    // the file lies outside the directory; in both cases the full path is shown.
    const std::filesystem::path relative = path.lexically_relative(std::filesystem::current_path());
    if (!relative.empty() && *relative.begin() != "..") {
        return relative.generic_string();
    }
    return path.generic_string();
}
std::string placeOf(CXSourceLocation location) {
    CXFile file = nullptr;
    unsigned line = 0;
    // For a declaration that comes out of a macro, this is the place where the macro is used, not
    // where it is defined.
    clang_getExpansionLocation(location, &file, &line, nullptr, nullptr);
    return shown(text(clang_getFileName(file))) + ":" + std::to_string(line);
}
std::string placeOf(CXCursor cursor) {
    return placeOf(clang_getCursorLocation(cursor));
}

// A member's width by the target's layout rules, from the header's own type; none where no rule covers it.
enum class AnyEnumeration {};
struct Width {
    // Empty when no layout rule applies. Callers must test it before reading it, since
    // compareMember reports an empty width as a difference and not as zero bytes.
    std::optional<std::uint32_t> bytes;
    const Declared* record = nullptr;  // a member of a record type of layouts/records.h
};
// NOLINTNEXTLINE(misc-no-recursion): one level per array dimension
Width widthOf(CXType type) {
    // Looks through typedefs, so a member declared with a typedef of unsigned short is handled by
    // the CXType_UShort case below.
    type = clang_getCanonicalType(type);
    switch (type.kind) {
        // Plain char has one of two kinds, depending on whether it is signed for the platform
        // libclang parses for. Both are the same type to the layout rules.
        case CXType_Char_S:
        case CXType_Char_U:
            return {tv::Width<char>::value};
        case CXType_UChar:
            return {tv::Width<tv::uchar>::value};
        case CXType_Int:
            return {tv::Width<int>::value};
        case CXType_UShort:
            return {tv::Width<tv::ushort>::value};
        // Every enumeration gets the same width, whatever its enumerators or underlying type, so
        // one stand-alone enumeration type is enough to ask the rule.
        case CXType_Enum:
            return {tv::Width<AnyEnumeration>::value};
        case CXType_Pointer:
            return {tv::Width<const void*>::value};
        // The element is measured first, so dimensions are worked out from the inside: for
        // char[3][4] the inner call passes a count of 4 and the width of char to arrayWidth, and
        // the outer one passes 3 and that result. An element without a rule leaves the array
        // without one. The record pointer stays null, even for an array of records.
        case CXType_ConstantArray: {
            const Width element = widthOf(clang_getArrayElementType(type));
            if (!element.bytes) {
                return {};
            }
            const auto count = static_cast<tv::Size>(clang_getArraySize(type));
            return {tv::arrayWidth(count, *element.bytes)};
        }
        case CXType_Record: {
            const Declared* record =
                recordNamed(text(clang_getCursorSpelling(clang_getTypeDeclaration(type))));
            if (record == nullptr || record->firstMembersOnly) {
                return {};  // a record whose size layouts/records.h does not give
            }
            // The record is passed along with its size so that compareMember can tell two types of
            // equal width apart.
            return {record->size, record};
        }
        // Types such as references, bool or long end here on purpose: the member is then reported
        // by compareMember instead of being given a guessed width.
        default:
            return {};
    }
}

struct Member {
    std::string name;
    std::string type;  // as the header spells it
    Width width;
    bool isStatic = false;
    std::string place;
};
struct Base {
    std::string name;
    std::string place;
};
struct HeaderRecord {
    const Declared* declared = nullptr;
    std::string place;
    // In the order of declaration, as the members are; compareBases and lineUp both depend on that
    // order.
    std::vector<Base> bases;
    std::vector<Member> members;
    std::string virtualFunction;  // the first virtual member function, if any
    std::string virtualPlace;
};
struct HeaderFlag {
    bool declared = false;
    std::optional<long long> value;  // none: not an integer constant
    std::string place;
};
struct Headers {
    std::vector<HeaderRecord> records;
    // Runs parallel to flags: element i holds what the headers say of flags[i]. An element that
    // readFlag never fills keeps declared false, which compare reports.
    std::vector<HeaderFlag> flagValues = std::vector<HeaderFlag>(std::size(flags));
};

// libclang takes a plain function pointer and an untyped data pointer, so the capturing visitor is
// passed by address and called through a lambda that captures nothing. The address stays valid
// because clang_visitChildren returns only when the visit is over. The visitor must return a
// CXChildVisitResult.
template <typename Visit>
void visitChildren(CXCursor parent, Visit visit) {
    clang_visitChildren(
        parent,
        [](CXCursor cursor, CXCursor, CXClientData data) { return (*static_cast<Visit*>(data))(cursor); },
        &visit);
}

// Collects the direct children of one class definition in source order. The visitor always
// continues and never recurses, so the members of a nested class are not mixed with those of the
// record.
HeaderRecord readRecord(CXCursor cursor, const Declared& declared) {
    HeaderRecord record;
    record.declared = &declared;
    record.place = placeOf(cursor);
    visitChildren(cursor, [&](CXCursor child) {
        switch (clang_getCursorKind(child)) {
            case CXCursor_CXXBaseSpecifier:
                // The name is taken from the declaration of the base's type, which is the form
                // that recordNamed and the table use.
                record.bases.push_back(
                    {text(clang_getCursorSpelling(clang_getTypeDeclaration(clang_getCursorType(child)))),
                     placeOf(child)});
                break;
            case CXCursor_FieldDecl: {
                Member member{text(clang_getCursorSpelling(child)),
                              text(clang_getTypeSpelling(clang_getCursorType(child))),
                              widthOf(clang_getCursorType(child)), false, placeOf(child)};
                // widthOf has seen only the declared type here, so an int bit-field would pass for
                // a full int. Dropping the width makes compareMember report it, with a type such
                // as "int bit-field".
                if (clang_Cursor_isBitField(child) != 0) {
                    member.width = {};  // the layout rules know no bit-fields
                    member.type += " bit-field";
                }
                record.members.push_back(member);
                break;
            }
            // Inside a class, libclang gives static data members this kind and other data members
            // CXCursor_FieldDecl. The width stays empty because a static member takes no room in
            // the record.
            case CXCursor_VarDecl:
                record.members.push_back({text(clang_getCursorSpelling(child)),
                                          text(clang_getTypeSpelling(clang_getCursorType(child))),
                                          {},
                                          true,
                                          placeOf(child)});
                break;
            case CXCursor_CXXMethod:
            // Destructors have a cursor kind of their own. Without this case, a class whose only
            // virtual function is its destructor would seem to have no virtual-table pointer.
            case CXCursor_Destructor:
                // One virtual function is enough to prove the pointer, so the first is kept for
                // the message and later ones are passed over.
                if (clang_CXXMethod_isVirtual(child) != 0 && record.virtualFunction.empty()) {
                    record.virtualFunction = text(clang_getCursorSpelling(child));
                    record.virtualPlace = placeOf(child);
                }
                break;
            default:
                break;
        }
        return CXChildVisit_Continue;
    });
    return record;
}

// Called for each variable and enumerator readScope meets; names that are not in flags match
// nothing and are dropped.
void readFlag(CXCursor cursor, Headers& headers) {
    const std::string name = text(clang_getCursorSpelling(cursor));
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        // The first declaration of a flag wins; a later one of the same name changes neither its
        // value nor its place.
        if (name != flags[i].name || headers.flagValues[i].declared) {
            continue;
        }
        HeaderFlag flag{true, {}, placeOf(cursor)};
        // An enumerator has its value at hand, while a variable's initializer has to be evaluated.
        // If that fails or gives something other than an integer, value stays empty and compare
        // says the flag is not an integer constant.
        if (clang_getCursorKind(cursor) == CXCursor_EnumConstantDecl) {
            flag.value = clang_getEnumConstantDeclValue(cursor);
        } else if (CXEvalResult result = clang_Cursor_Evaluate(cursor); result != nullptr) {
            if (clang_EvalResult_getKind(result) == CXEval_Int) {
                flag.value = clang_EvalResult_getAsLongLong(result);
            }
            // The result belongs to the caller and is released whatever its kind.
            clang_EvalResult_dispose(result);
        }
        headers.flagValues[i] = flag;
    }
}

// The records and flags the headers define, at namespace scope: classes nest no framework record.
void readScope(CXCursor scope, Headers& headers) {
    visitChildren(scope, [&](CXCursor cursor) {
        switch (clang_getCursorKind(cursor)) {
            case CXCursor_Namespace:
            case CXCursor_LinkageSpec:
            // Some libclang releases report an extern "C" block with this kind and not as a
            // linkage specification, so both are entered.
            case CXCursor_UnexposedDecl:
            // Enumerations are entered for their enumerators, since a flag may be declared as one.
            case CXCursor_EnumDecl:
                return CXChildVisit_Recurse;
            case CXCursor_ClassDecl:
            case CXCursor_StructDecl:
                // A forward declaration has no members to read. Taking one would record an empty
                // class, and the definition after it would then be skipped as already seen.
                if (clang_isCursorDefinition(cursor) != 0) {
                    const Declared* declared = recordNamed(text(clang_getCursorSpelling(cursor)));
                    const bool seen = std::ranges::any_of(headers.records, [&](const HeaderRecord& record) {
                        return record.declared == declared;
                    });
                    // The first definition of a name is kept. For a class that is not in the
                    // table, declared is null and seen is false, because no stored record has a
                    // null declaration, so the null test is what drops it.
                    if (declared != nullptr && !seen) {
                        headers.records.push_back(readRecord(cursor, *declared));
                    }
                }
                break;
            case CXCursor_VarDecl:
            case CXCursor_EnumConstantDecl:
                readFlag(cursor, headers);
                break;
            default:
                break;
        }
        return CXChildVisit_Continue;
    });
}

// ---- The comparison ------------------------------------------------------------------------

std::string bytes(std::uint32_t width) {
    return std::to_string(width) + (width == 1 ? " byte" : " bytes");
}
// Pads to four digits: 1 becomes 0x0001. A negative value is shown as its 64-bit two's complement,
// so the longest text is 18 characters and a terminator, which fits the buffer.
std::string hex(long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "0x%04llX", static_cast<unsigned long long>(value));
    return digits;
}
std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) {
        all += (all.empty() ? "" : ", ") + name;
    }
    return all;
}

// Where a member stands among the others of its list.
template <typename Names>
std::string position(const Names& names, std::size_t i) {
    // For the names a, b, c, index 0 gives "as its first member" and index 2 gives "after b".
    return i == 0 ? "as its first member" : "after " + std::string(names[i - 1]);
}
std::string declaredWidth(const Member& member) {
    if (member.isStatic) {
        return "static";
    }
    if (!member.width.bytes) {
        return "a " + member.type + ", which no layout rule covers";
    }
    return bytes(*member.width.bytes);
}

// Bases are compared by name and order, since the order decides where each base part lies. A
// virtual-table pointer is then checked only for records declared without bases.
void compareBases(const HeaderRecord& header, std::vector<std::string>& differences) {
    const Declared& declared = *header.declared;
    std::vector<std::string> theirs;
    std::ranges::transform(header.bases, std::back_inserter(theirs),
                           [](const Base& base) { return base.name; });
    std::vector<std::string> ours;
    std::ranges::transform(declared.bases, std::back_inserter(ours),
                           [](const tv::BasePart& base) { return nameOf(base.record); });
    if (theirs != ours) {
        // Points at the first base in the header if there is one, and otherwise at the class,
        // because there is then no base to point at.
        differences.push_back(
            (header.bases.empty() ? header.place : header.bases[0].place) + ": " + declared.name +
            (theirs.empty() ? " has no bases" : " derives from " + joined(theirs)) + "; " +
            recordsLine(declared.name) + " " +
            (ours.empty() ? "declares it without bases" : "derives it from " + joined(ours)));
    }
    if (!declared.bases.empty()) {
        return;  // a derived record has the virtual-table pointers of its base parts
    }
    if (!header.virtualFunction.empty() && !declared.hasVirtualFunctions) {
        differences.push_back(header.virtualPlace + ": " + declared.name +
                              " declares a virtual member function, " + header.virtualFunction +
                              ", so it begins with a virtual-table pointer; " + recordsLine(declared.name) +
                              " declares it without virtualFunctions");
    } else if (header.virtualFunction.empty() && declared.hasVirtualFunctions) {
        differences.push_back(header.place + ": " + declared.name +
                              " declares no virtual member function, so it has no virtual-table pointer; " +
                              recordsLine(declared.name) + " declares it with virtualFunctions");
    }
}

// A member both declare: static or not, and its width.
void compareMember(const Declared& declared, const Member& member, const tv::Field& field,
                   std::vector<std::string>& differences) {
    // At most one difference is reported for a member. The tests run from the coarsest to the
    // finest, and each relies on the ones before it: widths are compared only when both sides are
    // data members, and record types only when the widths agree.
    const std::string here = member.place + ": " + declared.name + " declares " + member.name;
    const std::string there = recordsLine(declared.name, field.name);
    if (member.isStatic != field.isStatic) {
        differences.push_back(
            here + (member.isStatic ? " static" : " as a data member (" + declaredWidth(member) + ")") +
            "; " + there + " declares it " +
            (field.isStatic ? "static" : "as a data member (" + bytes(field.width) + ")"));
    } else if (member.isStatic) {
        return;  // takes no space, whatever its type
    } else if (!member.width.bytes) {
        // An unknown width counts as a difference, because agreement cannot be shown.
        differences.push_back(here + " as " + member.type + ", a type no layout rule covers");
    } else if (*member.width.bytes != field.width) {
        differences.push_back(here + " as " + member.type + " (" + bytes(*member.width.bytes) + "); " +
                              there + " declares it " + bytes(field.width));
    } else if ((member.width.record != nullptr ? member.width.record->view : nullptr) != field.record) {
        // As wide, but a record where records.h has another type, or the other way round.
        differences.push_back(here + " as " + member.type + "; " + there + " declares it " +
                              (field.record != nullptr ? "a " + nameOf(field.record) : "of no record type"));
    }
}

// A record's members in both lists, lined up by a longest common subsequence of their names. A
// name in both lists outside it has moved; what is left between two lined-up members was added,
// removed or renamed there.
struct Members {
    // A reference, so the HeaderRecord must outlive this object. compareMembers keeps both within
    // one call.
    const HeaderRecord& header;
    // A copy, because lineUp may shorten it without changing the header's own list.
    std::vector<Member> theirs;
    std::span<const tv::Field> ours;
    std::vector<std::string> theirNames;
    std::vector<std::string_view> ourNames;
    // Entry k here and entry k of ourLinedUp are the same member, so the two lists always have the
    // same length.
    std::vector<std::size_t> theirLinedUp;  // the indices of the lined-up members in each list
    std::vector<std::size_t> ourLinedUp;
    std::vector<long> theirGap;  // how many lined-up members come before each other one; -1: lined up
    std::vector<long> ourGap;
};

Members lineUp(const HeaderRecord& header) {
    const Declared& declared = *header.declared;
    Members members{header, header.members, declared.fields, {}, {}, {}, {}, {}, {}};
    // The header's members beyond the declared ones are left out, or each would be reported as
    // added. With 3 declared fields and 10 in the header, only the header's first 3 take part.
    if (declared.firstMembersOnly && members.theirs.size() > members.ours.size()) {
        members.theirs.resize(members.ours.size());
    }
    std::ranges::transform(members.theirs, std::back_inserter(members.theirNames),
                           [](const Member& member) { return member.name; });
    std::ranges::transform(members.ours, std::back_inserter(members.ourNames),
                           [](const tv::Field& field) { return std::string_view(field.name); });
    const std::vector<std::string>& theirNames = members.theirNames;
    const std::vector<std::string_view>& ourNames = members.ourNames;
    const std::size_t n = theirNames.size();
    const std::size_t m = ourNames.size();
    // common[i][j] is the length of the longest common subsequence of the header's names from i on
    // and the declared names from j on. The extra row and column stand for an empty rest and stay
    // 0.
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1));
    // Filled from the end, since each cell needs the ones below it and to its right.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = theirNames[i] == ourNames[j] ? common[i + 1][j + 1] + 1
                                                        : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    // Every member starts as lined up; the walk below gives a gap number to those that are not.
    members.theirGap.assign(n, -1);
    members.ourGap.assign(m, -1);
    for (std::size_t i = 0, j = 0; i < n || j < m;) {
        // The number of members lined up so far names the gap: 0 is before the first of them, and
        // the highest is after the last.
        const auto gap = static_cast<long>(members.theirLinedUp.size());
        // Pairing two equal names at the front never shortens the common subsequence, so it can be
        // done without consulting the table.
        if (i < n && j < m && theirNames[i] == ourNames[j]) {
            members.theirLinedUp.push_back(i++);
            members.ourLinedUp.push_back(j++);
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            // Steps past the header's name when that loses nothing, and on a tie takes it first.
            // For a, x, b in the header and a, y, b declared, a lines up, x gets gap 1 on the tie,
            // y gets gap 1 after it, and b lines up. Sharing gap 1 is what lets reportGap call x
            // and y a rename.
            members.theirGap[i++] = gap;
        } else {
            members.ourGap[j++] = gap;
        }
    }
    return members;
}

// Members out of line on both sides have moved; they are compared as lined-up ones are.
void reportMoved(Members& members, std::vector<std::string>& differences) {
    const char* record = members.header.declared->name;
    for (std::size_t i = 0; i < members.theirs.size(); ++i) {
        // The gap test belongs to the loop condition: once a pair is found, theirGap[i] becomes -1
        // and the search for this member ends.
        for (std::size_t j = 0; j < members.ours.size() && members.theirGap[i] >= 0; ++j) {
            if (members.ourGap[j] < 0 || members.theirNames[i] != members.ourNames[j]) {
                continue;
            }
            // For a, b, c in the header and b, c, a declared, b and c line up and a is left on
            // both sides. The message says that the header has a as its first member and that it
            // is declared after c.
            differences.push_back(members.theirs[i].place + ": " + record + " declares " +
                                  members.theirNames[i] + " " + position(members.theirNames, i) + "; " +
                                  recordsLine(record, members.ours[j].name) + " declares it " +
                                  position(members.ourNames, j));
            compareMember(*members.header.declared, members.theirs[i], members.ours[j], differences);
            // Takes the pair out of its gaps, so reportGap does not report it again as added and
            // removed. It does not join the lined-up lists, because that would shift the gap
            // numbers of the others.
            members.theirGap[i] = members.ourGap[j] = -1;
        }
    }
}

// What is left in one gap: a member of the header there and one of layouts/records.h make a
// rename; one more of the header's was added, one more of records.h's removed.
void reportGap(const Members& members, long gap, std::vector<std::string>& differences) {
    const char* record = members.header.declared->name;
    std::vector<std::size_t> added;
    std::vector<std::size_t> removed;
    for (std::size_t i = 0; i < members.theirs.size(); ++i) {
        if (members.theirGap[i] == gap) {
            added.push_back(i);
        }
    }
    for (std::size_t j = 0; j < members.ours.size(); ++j) {
        if (members.ourGap[j] == gap) {
            removed.push_back(j);
        }
    }
    // The count of lined-up members before the gap is also the index of the first one after it.
    // For the last gap it equals the length of the lists, so each use below checks the bound.
    const auto next = static_cast<std::size_t>(gap);  // the lined-up member after the gap
    // The header's extra members are matched in order with the declared ones of the same gap. With
    // x and y in the header and z declared, x is reported against z, and y against the lined-up
    // member that follows, or against nothing at the end of the record.
    for (std::size_t k = 0; k < added.size(); ++k) {
        const std::size_t i = added[k];
        std::string says = members.theirs[i].place + ": " + record + " declares " + members.theirNames[i] +
                           " (" + declaredWidth(members.theirs[i]) + ") " + position(members.theirNames, i) +
                           "; ";
        if (k < removed.size()) {
            says += recordsLine(record, members.ours[removed[k]].name) + " declares " +
                    std::string(members.ourNames[removed[k]]) + " there";
        } else if (next < members.ourLinedUp.size()) {
            says += "layouts/records.h declares " + std::string(members.ourNames[members.ourLinedUp[next]]) +
                    " there";
        } else {
            says += "layouts/records.h declares nothing there";
        }
        differences.push_back(says);
    }
    // Starts where the matching above ran out, so it runs only if the gap has more declared
    // members than header ones.
    for (std::size_t k = added.size(); k < removed.size(); ++k) {
        const std::size_t j = removed[k];
        // A member the header lacks has no place there. The message points at the lined-up member
        // before which it would stand, or at the record when none follows.
        const std::string& place = next < members.theirLinedUp.size()
                                       ? members.theirs[members.theirLinedUp[next]].place
                                       : members.header.place;
        differences.push_back(place + ": " + record + " declares no " + std::string(members.ourNames[j]) +
                              "; " + recordsLine(record, members.ours[j].name) + " declares it " +
                              position(members.ourNames, j));
    }
}

// The order matters: reportMoved must run before reportGap, because it clears the members that
// only changed place, and these would otherwise look like additions and removals.
void compareMembers(const HeaderRecord& header, std::vector<std::string>& differences) {
    Members members = lineUp(header);
    for (std::size_t k = 0; k < members.theirLinedUp.size(); ++k) {
        compareMember(*header.declared, members.theirs[members.theirLinedUp[k]],
                      members.ours[members.ourLinedUp[k]], differences);
    }
    reportMoved(members, differences);
    // There is one gap more than there are lined-up members: two of them give gaps 0, 1 and 2.
    // With none lined up, gap 0 holds everything that has not moved.
    for (long gap = 0; gap <= static_cast<long>(members.theirLinedUp.size()); ++gap) {
        reportGap(members, gap, differences);
    }
}

// Gathers every difference instead of stopping at the first, so one run shows all there is to
// correct. An empty result means agreement, and check takes it that way.
std::vector<std::string> compare(const Headers& headers) {
    std::vector<std::string> differences;
    // A record added to layouts/records.h and not to the list above would go unchecked.
    const std::vector<std::string_view> lines = linesOf(recordsText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Cuts the 7 characters of "struct " and the 2 of " {": "struct TPoint {" has 15, which
        // leaves the 6 of "TPoint". Only lines in exactly this form are recognised as records.
        if (line.starts_with("struct ") && line.ends_with(" {") &&
            recordNamed(line.substr(7, line.size() - 9)) == nullptr) {
            differences.push_back("layouts/records.h:" + std::to_string(i + 1) + ": " +
                                  std::string(line.substr(7, line.size() - 9)) +
                                  " is not in the records of checker/check_headers.cpp, so the check cannot "
                                  "compare it");
        }
    }
    for (const Declared& declared : records) {
        const auto header = std::ranges::find_if(
            headers.records, [&](const HeaderRecord& record) { return record.declared == &declared; });
        // A missing class is one difference; without the continue, the iterator past the end would
        // be read below.
        if (header == headers.records.end()) {
            differences.push_back(recordsLine(declared.name) + ": the headers define no class or struct " +
                                  declared.name);
            continue;
        }
        compareBases(*header, differences);
        compareMembers(*header, differences);
    }
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        const HeaderFlag& flag = headers.flagValues[i];
        if (!flag.declared) {
            differences.push_back(flagsLine(flags[i].name) + ": the headers declare no constant " +
                                  flags[i].name);
        } else if (!flag.value) {
            differences.push_back(flag.place + ": " + flags[i].name + " is not an integer constant; " +
                                  flagsLine(flags[i].name) + " declares it " + hex(flags[i].value));
        } else if (*flag.value != flags[i].value) {
            // The comparison is made in long long, so the header's value is not cut to 16 bits
            // first: 0x10001 does not pass for 0x0001.
            differences.push_back(flag.place + ": " + flags[i].name + " is " + hex(*flag.value) + "; " +
                                  flagsLine(flags[i].name) + " declares it " + hex(flags[i].value));
        }
    }
    return differences;
}

// ---- The program ---------------------------------------------------------------------------

// A depfile in Make's syntax: the stamp depends on every file the headers included.
bool writeDepfile(const std::string& depfile, const std::string& stamp, CXTranslationUnit unit) {
    std::vector<std::string> files;
    clang_getInclusions(
        unit,
        [](CXFile file, CXSourceLocation*, unsigned depth, CXClientData data) {
            if (depth > 0) {  // the headers' names are included by the check's own file, depth 0
                static_cast<std::vector<std::string>*>(data)->push_back(text(clang_getFileName(file)));
            }
        },
        &files);
    auto escaped = [](const std::string& path) {
        std::string out;
        for (const char c : std::filesystem::absolute(path).lexically_normal().generic_string()) {
            out += c == ' ' || c == '#' ? std::string("\\") + c
                   : c == '$'           ? std::string("$$")
                                        : std::string(1, c);
        }
        return out;
    };
    std::ofstream out(depfile, std::ios::binary);
    out << escaped(stamp) << ":";
    for (const std::string& file : files) {
        // Ends the previous line with a backslash, so that all prerequisites belong to one rule.
        out << " \\\n  " << escaped(file);
    }
    out << "\n";
    // Flushing here brings out a write error while it can still be returned. A file that could not
    // be opened fails as well, since the stream is then already in a failed state.
    return static_cast<bool>(out.flush());
}

struct Arguments {
    std::vector<std::string> options{"-x", "c++"};  // for the front end: -I and -D
    std::vector<std::string> headers;
    std::string stamp;  // written when the headers agree
    std::string depfile;
};
// Gives no value for a wrong command line, which main turns into the usage text. The caller must
// have removed the program's name already.
std::optional<Arguments> parseArguments(std::span<char*> args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // An option that is last, with no value after it, fails this test and reaches the "-" case
        // below, where it is refused.
        if ((arg == "--stamp" || arg == "--depfile") && i + 1 < args.size()) {
            (arg == "--stamp" ? parsed.stamp : parsed.depfile) = args[++i];
        } else if (arg.starts_with("-I") || arg.starts_with("-D")) {
            // The value has to be joined to the letter: with "-I dir", dir would be taken for a
            // header.
            parsed.options.emplace_back(arg);
        } else if (arg.starts_with("-")) {
            return std::nullopt;
        } else {
            parsed.headers.emplace_back(arg);
        }
    }
    // The depfile's rule has the stamp as its target, so it cannot be written without one. A stamp
    // alone is allowed.
    if (parsed.headers.empty() || (!parsed.depfile.empty() && parsed.stamp.empty())) {
        return std::nullopt;
    }
    return parsed;
}

// A header the front end cannot read: its first error, in its own words.
bool reportFirstError(CXTranslationUnit unit) {
    bool found = false;
    for (unsigned d = 0; !found && d < clang_getNumDiagnostics(unit); ++d) {
        CXDiagnostic diagnostic = clang_getDiagnostic(unit, d);
        // Warnings and notes lie below this severity and do not stop the check. Fatal errors, such
        // as an include that is not found, lie above it and count.
        if (clang_getDiagnosticSeverity(diagnostic) >= CXDiagnostic_Error) {
            CXFile file = nullptr;
            unsigned line = 0;
            unsigned column = 0;
            clang_getExpansionLocation(clang_getDiagnosticLocation(diagnostic), &file, &line, &column,
                                       nullptr);
            std::fprintf(stderr, "%s:%u:%u: error: %s\n", shown(text(clang_getFileName(file))).c_str(), line,
                         column, text(clang_getDiagnosticSpelling(diagnostic)).c_str());
            found = true;
        }
        // Each diagnostic is released, including those passed over.
        clang_disposeDiagnostic(diagnostic);
    }
    return found;
}

// 0 when the headers agree with the declarations; 1, with what differs on standard error, if not.
int check(const Arguments& arguments, CXIndex index) {
    // One translation unit that includes each header in turn, as a source of the framework would.
    std::string source;
    for (const std::string& header : arguments.headers) {
        // Tested before parsing, so that a mistyped name gives a short message and not an include
        // error in a source the user never wrote.
        if (!std::filesystem::is_regular_file(header)) {
            std::fprintf(stderr, "%s: no such file\n", header.c_str());
            return 1;
        }
        // An absolute path makes the include independent of the -I options and of the directory of
        // the source.
        source += "#include \"" + std::filesystem::absolute(header).generic_string() + "\"\n";
    }
    const std::string sourceName =
        (std::filesystem::current_path() / "gen-equates-check-headers.cpp").string();
    // The source exists only in memory, under a name in the current directory. The structure holds
    // pointers into sourceName and source, so both strings must stay unchanged while the parse
    // uses them.
    CXUnsavedFile unsaved{sourceName.c_str(), source.c_str(), static_cast<unsigned long>(source.size())};
    // Points into arguments.options, which must not change until the parse is done.
    std::vector<const char*> argv;
    std::ranges::transform(arguments.options, std::back_inserter(argv),
                           [](const std::string& option) { return option.c_str(); });

    CXTranslationUnit unit = nullptr;
    // Function bodies are skipped because only declarations, their types and their values are
    // compared.
    if (clang_parseTranslationUnit2(index, sourceName.c_str(), argv.data(), static_cast<int>(argv.size()),
                                    &unsaved, 1, CXTranslationUnit_SkipFunctionBodies,
                                    &unit) != CXError_Success) {
        std::fputs("gen-equates-check-headers: libclang could not read the headers\n", stderr);
        return 1;
    }
    // After an error, classes may be incomplete or missing, and comparing them would bury the real
    // cause under false differences.
    int status = reportFirstError(unit) ? 1 : 0;
    if (status == 0) {
        Headers found;
        readScope(clang_getTranslationUnitCursor(unit), found);
        for (const std::string& difference : compare(found)) {
            std::fprintf(stderr, "%s\n", difference.c_str());
            status = 1;
        }
    }
    // Needs the unit for its list of includes, so it runs before the unit is disposed of. It also
    // comes before the stamp, so that a failed depfile leaves no new stamp to mark the check as
    // done.
    if (status == 0 && !arguments.depfile.empty() &&
        !writeDepfile(arguments.depfile, arguments.stamp, unit)) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n", arguments.depfile.c_str());
        status = 1;
    }
    // Creates an empty file or empties an existing one; its presence and time are the whole
    // message. It comes last, after everything else has succeeded.
    if (status == 0 && !arguments.stamp.empty() &&
        !std::ofstream(arguments.stamp, std::ios::binary).flush()) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n", arguments.stamp.c_str());
        status = 1;
    }
    clang_disposeTranslationUnit(unit);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments =
        parseArguments(std::span<char*>(argv, static_cast<std::size_t>(argc)).subspan(1));
    if (!arguments) {
        std::fputs(
            "usage: gen-equates-check-headers [-I<dir>]... [-D<name>[=<value>]]... [--stamp <file> "
            "[--depfile <file>]] <header>...\n",
            stderr);
        // Distinct from the 1 that check returns, so a caller can tell a wrong command line from
        // headers that differ or cannot be read.
        return 2;
    }
    // The second zero keeps libclang from printing diagnostics itself; reportFirstError prints the
    // one that matters.
    CXIndex index = clang_createIndex(0, 0);
    const int status = check(*arguments, index);
    // The index has to outlive the translation unit made from it, which check has disposed of by
    // now on each path that created one.
    clang_disposeIndex(index);
    return status;
}
