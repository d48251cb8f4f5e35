// A record written as a developer of gen-equates writes one in records.h.
#include "checker/records_form.h"

#include <regex>

#include "checker/words.h"

namespace checker {

// Builds the text that records.h holds for a planned record. A definition wraps the record's call
// in a struct and adds the size assertion; the call in turn asks for each new member line's type,
// which falls back to its plain form when a word of it cannot be named. The object keeps
// references to the text, the parsed records, the declarations and the forwarded names, so all
// four must outlive it.
std::string RecordsForm::call(const WrittenRecord& record, const std::string& indent) const {
    const std::string name = record.declared->name;
    std::string call = "record(\"" + name + "\"";
    if (!record.bases.empty()) {
        call += ", bases<" + joined(record.bases) + ">";
    } else if (record.virtualFunctions) {
        call += ", virtualFunctions";
    }
    if (record.members.empty()) {
        // With no members the call ends here, and noBases appears only when nothing else followed
        // the name: record("A", noBases).
        return call + (record.bases.empty() && !record.virtualFunctions ? ", noBases)" : ")");
    }
    call += ", {\n";
    for (const WrittenMember& member : record.members) {
        if (member.keptLine) {
            // Nothing is added around a kept line, so its span has to bring its own indentation
            // and line break.
            call += text_.substr(member.keptLine->begin, member.keptLine->end - member.keptLine->begin);
        } else {
            call += indent + "    " + (member.isStatic ? "staticMember<" : "member<") + spelled(member.type) +
                    ">(\"" + member.name + "\"),\n";
        }
    }
    return call + indent + "})";
}

std::string RecordsForm::definition(const WrittenRecord& record, std::uint32_t size) const {
    const std::string name = record.declared->name;
    return "struct " + name + " {\n    static constexpr auto layout = " + call(record, "    ") + ";\n};\n" +
           sizeAssertion(name, size) + "\n";
}

// Whether records.h can name a word of a type: a scalar's, a record's, or one it declares.
bool RecordsForm::canName(const std::string& word) const {
    static const std::set<std::string> scalars{"char",  "signed", "unsigned", "short", "int",   "long",
                                               "float", "double", "void",     "uchar", "ushort"};
    return scalars.contains(word) || declared_.named(word) != nullptr || forwarded_.contains(word) ||
           records_.declares(word);
}

std::string RecordsForm::spelled(const LayoutType& type) const {
    static const std::regex word("[A-Za-z_][A-Za-z_0-9]*");  // NOLINT(cert-err58-cpp)
    for (auto it = std::sregex_iterator(type.named.begin(), type.named.end(), word);
         it != std::sregex_iterator(); ++it) {
        // One word that cannot be named rejects the whole spelling, so the result never mixes the
        // two forms.
        if (!canName(it->str())) {
            return type.plain;
        }
    }
    return type.named;
}

std::string sizeAssertion(const std::string& record, std::uint32_t size) {
    const std::string bytes = std::to_string(size);
    return "static_assert(sameSize<sizeOf<" + record + ">, " + bytes + ">, \"" + record + " must be " +
           bytes + " bytes\");";
}

}  // namespace checker
