// Writes a synthetic framework twice: in this project's declaration form, and as packed structs of
// fixed-width fields that the host compiler lays out itself, each with a table of the same rows.
// synthesize <seed> <records> <members> <rows|all> <directory>
//   records.h, table.cpp         the records as layouts/ declares them, rows read with offsetOf
//   packed.h, packed_table.cpp   the same records under #pragma pack(1), rows read with offsetof
// Both tables define genRefs(), so either links with the generator into a program that prints it.
// "all" gives a row for every member each record can name, one path into every member of record
// type, and each record's size: the differential test. A number gives that many rows at random.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// splitmix64: the same numbers from a seed on every host and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // A number in [0, bound).
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(next() % bound); }
    bool chance(std::size_t oneIn) { return below(oneIn) == 0; }

private:
    std::uint64_t state_;
};

// Every type the layout rules cover: the target's scalars, enumerations, pointers and records.
enum class Kind {
    Char,
    Uchar,
    Int,
    Ushort,
    Enum,
    Pointer,
    Record,
    Schar,
    Short,
    Uint,
    Long,
    Ulong,
    Float,
    Double,
    LongDouble
};

// Each kind's width on the target, and its type in this project's declarations and in the packed
// structs. A pointer's and a record's declared type is its record's name, and a record's width its size.
struct KindOfType {
    Kind kind;
    unsigned width;
    const char* model;
    const char* packed;
};
constexpr KindOfType kindsOfType[] = {
    {Kind::Char, 1, "char", "char"},
    {Kind::Uchar, 1, "uchar", "std::uint8_t"},
    {Kind::Int, 2, "int", "std::int16_t"},
    {Kind::Ushort, 2, "ushort", "std::uint16_t"},
    {Kind::Enum, 2, "Colour", "std::int16_t"},
    {Kind::Pointer, 4, "", "std::uint32_t"},
    {Kind::Record, 0, "", ""},
    {Kind::Schar, 1, "signed char", "std::int8_t"},
    {Kind::Short, 2, "short", "std::int16_t"},
    {Kind::Uint, 2, "unsigned", "std::uint16_t"},
    {Kind::Long, 4, "long", "std::int32_t"},
    {Kind::Ulong, 4, "unsigned long", "std::uint32_t"},
    {Kind::Float, 4, "float", "float"},
    {Kind::Double, 8, "double", "double"},
    {Kind::LongDouble, 10, "long double", "Extended"},
};
constexpr bool eachKindAtItsIndex() {
    for (std::size_t i = 0; i < std::size(kindsOfType); ++i) {
        if (static_cast<std::size_t>(kindsOfType[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(eachKindAtItsIndex() &&
              std::size(kindsOfType) == static_cast<std::size_t>(Kind::LongDouble) + 1);
struct Type {
    Kind kind = Kind::Int;
    std::size_t record = 0;  // for Kind::Record
    std::size_t extent = 0;  // 0: not an array
};

const KindOfType& kindOf(const Type& t) {
    return kindsOfType[static_cast<std::size_t>(t.kind)];
}

struct Member {
    std::string name;
    Type type;
    bool isStatic = false;
};

struct Record {
    std::string name;
    std::vector<std::size_t> bases;
    bool virtualFunctions = false;
    std::vector<Member> members;
    std::vector<bool> ancestors;  // ancestors[j]: record j is a base part of this one, at any depth
    unsigned size = 0;            // by the target's rules, only to keep the records small
};

// A member a record can name, with the designator that reaches it in the packed struct.
struct Visible {
    std::string name;
    std::string designator;
    const Member* member;
};

class Framework {
public:
    Framework(std::uint64_t seed, std::size_t records, std::size_t members) : random_(seed) {
        for (std::size_t i = 0; i < records; ++i) {
            add(i, members);
        }
    }

    // The data members that a path through record i can name, own ones first. An inherited member
    // that the record declares again, as data or static, is hidden, as C++ name lookup hides it.
    // NOLINTNEXTLINE(misc-no-recursion): one level per base, as deep as the records derive
    [[nodiscard]] std::vector<Visible> dataMembers(std::size_t i) const {
        const Record& r = records_[i];
        std::vector<Visible> names;
        for (const Member& m : r.members) {
            if (!m.isStatic) {
                names.push_back({m.name, m.name, &m});
            }
        }
        for (std::size_t b = 0; b < r.bases.size(); ++b) {
            for (const Visible& v : dataMembers(r.bases[b])) {
                if (!declares(r, v.name)) {
                    names.push_back({v.name, "base" + std::to_string(b) + "." + v.designator, v.member});
                }
            }
        }
        return names;
    }

    [[nodiscard]] const std::vector<Record>& records() const { return records_; }
    Random& random() { return random_; }

private:
    // "m12x3", member 3 of record 12: no two records declare the same name by chance.
    static std::string memberName(std::size_t record, const std::string& suffix) {
        std::string name = "m";  // built by appending: g++ 12 warns falsely about "m" + std::string
        name += std::to_string(record);
        name += 'x';
        name += suffix;
        return name;
    }

    static bool declares(const Record& r, const std::string& name) {
        return std::any_of(r.members.begin(), r.members.end(),
                           [&](const Member& m) { return m.name == name; });
    }

    [[nodiscard]] unsigned width(const Type& t) const {
        const unsigned one = t.kind == Kind::Record ? records_[t.record].size : kindOf(t).width;
        return t.extent == 0 ? one : one * static_cast<unsigned>(t.extent);
    }

    // Every fifth record is a root, most of them with virtual functions; the others derive from the
    // record before, so bases run up to five deep, and some take a root of another chain as a
    // second base, so that both base parts carry a virtual-table pointer.
    void add(std::size_t i, std::size_t memberCount) {
        Record r;
        r.name = "R" + std::to_string(i);
        r.ancestors.assign(i + 1, false);
        if (i % 5 == 0) {
            r.virtualFunctions = !random_.chance(3);
        } else {
            r.bases.push_back(i - 1);
            if (i >= 10 && random_.chance(4)) {
                const std::size_t root = 5 * random_.below(i / 5 - 1);
                if (!records_[i - 1].ancestors[root]) {
                    r.bases.push_back(root);
                }
            }
        }
        for (const std::size_t b : r.bases) {
            r.ancestors[b] = true;
            for (std::size_t j = 0; j < b; ++j) {
                r.ancestors[j] = r.ancestors[j] || records_[b].ancestors[j];
            }
            r.size += records_[b].size;
        }
        if (r.bases.empty() && r.virtualFunctions) {
            r.size += 2;
        }
        std::vector<Visible> inherited;
        if (!r.bases.empty()) {
            records_.push_back(r);  // for a moment, so that dataMembers() sees its bases
            inherited = dataMembers(i);
            records_.pop_back();
        }
        for (std::size_t j = 0; j < memberCount; ++j) {
            Member m;
            m.name = memberName(i, std::to_string(j));
            if (!inherited.empty() && random_.chance(30)) {
                m.name = inherited[random_.below(inherited.size())].name;  // hides the inherited one
            }
            if (declares(r, m.name)) {
                continue;
            }
            m.isStatic = random_.chance(10);
            m.type = pickType(i, r.size);
            if (!m.isStatic) {
                r.size += width(m.type);
            }
            r.members.push_back(m);
        }
        if (r.size == 0) {  // a C++ struct is never empty, so neither is a synthetic record
            r.members.push_back({memberName(i, "end"), Type{Kind::Char}, false});
            r.size = 1;
        }
        records_.push_back(r);
    }

    // A member of record type is one of the earlier records that are small enough to nest, so that
    // paths run several records deep without the records growing past what the target can hold.
    Type pickType(std::size_t i, unsigned sizeSoFar) {
        Type t;
        static const Kind kinds[] = {Kind::Char,  Kind::Uchar,   Kind::Int,    Kind::Ushort,
                                     Kind::Enum,  Kind::Pointer, Kind::Record, Kind::Record,
                                     Kind::Schar, Kind::Short,   Kind::Uint,   Kind::Long,
                                     Kind::Ulong, Kind::Float,   Kind::Double, Kind::LongDouble};
        t.kind = kinds[random_.below(std::size(kinds))];
        if (t.kind == Kind::Pointer) {
            t.record = random_.below(i + 1);  // a pointer is 4 bytes, whatever it points to
        }
        if (t.kind == Kind::Record) {
            t.kind = Kind::Uchar;
            for (int attempt = 0; attempt < 3 && i > 0 && sizeSoFar < 8000; ++attempt) {
                const std::size_t candidate = random_.below(i);
                if (records_[candidate].size <= 160) {
                    t = {Kind::Record, candidate, 0};
                    break;
                }
            }
        }
        if (random_.chance(8)) {
            t.extent = 2 + random_.below(7);
        }
        return t;
    }

    Random random_;
    std::vector<Record> records_;
};

// One row of both tables: a record, a path of member names, and the packed struct's designator;
// an empty path is the record's size.
struct Row {
    std::size_t record;
    std::vector<std::string> path;
    std::string designator;
};

bool isRecord(const Visible& v) {
    return v.member->type.kind == Kind::Record && v.member->type.extent == 0;
}

// A path that starts with this member and, if it is a record, goes on into it, up to `steps` more,
// through members of record type where there are any.
// NOLINTNEXTLINE(misc-no-recursion): one level per step of the path
void extend(const Framework& f, Row& row, const Visible& v, Random& random, int steps) {
    row.path.push_back(v.name);
    row.designator += (row.designator.empty() ? "" : ".") + v.designator;
    if (steps == 0 || !isRecord(v)) {
        return;
    }
    std::vector<Visible> inner = f.dataMembers(v.member->type.record);
    std::vector<Visible> records;
    std::copy_if(inner.begin(), inner.end(), std::back_inserter(records), isRecord);
    const std::vector<Visible>& next = records.empty() || steps == 1 ? inner : records;
    extend(f, row, next[random.below(next.size())], random, steps - 1);
}

std::vector<Row> everyRow(Framework& f) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < f.records().size(); ++i) {
        rows.push_back({i, {}, {}});
        for (const Visible& v : f.dataMembers(i)) {
            Row row{i, {}, {}};
            extend(f, row, v, f.random(), 0);
            rows.push_back(row);
            if (isRecord(v)) {
                Row deeper{i, {}, {}};
                extend(f, deeper, v, f.random(), 3);
                rows.push_back(deeper);
            }
        }
    }
    return rows;
}

std::vector<Row> someRows(Framework& f, std::size_t count) {
    std::vector<Row> rows;
    while (rows.size() < count) {
        const std::size_t i = f.random().below(f.records().size());
        const std::vector<Visible> names = f.dataMembers(i);
        if (!names.empty()) {
            Row row{i, {}, {}};
            extend(f, row, names[f.random().below(names.size())], f.random(), 2);
            rows.push_back(row);
        }
    }
    return rows;
}

std::string rowName(const Framework& f, const Row& row) {
    std::string name = f.records()[row.record].name;
    for (const std::string& step : row.path) {
        name += "." + step;
    }
    return row.path.empty() ? name + ".size" : name;
}

// --- this project's declaration form ---

std::string modelType(const Framework& f, const Type& t) {
    std::string one;
    if (t.kind == Kind::Record || t.kind == Kind::Pointer) {
        one = f.records()[t.record].name + (t.kind == Kind::Pointer ? "*" : "");
    } else {
        one = kindOf(t).model;
    }
    return t.extent == 0 ? one : one + "[" + std::to_string(t.extent) + "]";
}

// "bases<R3, R5>", "virtualFunctions" or nothing.
std::string classHead(const Framework& f, const Record& r) {
    if (r.bases.empty()) {
        return r.virtualFunctions ? "virtualFunctions" : "";
    }
    std::string head = "bases<";
    for (std::size_t b = 0; b < r.bases.size(); ++b) {
        head += (b == 0 ? "" : ", ") + f.records()[r.bases[b]].name;
    }
    return head + ">";
}

void writeModel(const Framework& f, std::ostream& out) {
    out << "// Generated by synthesize: records in the project's declaration form.\n"
           "#pragma once\n#include \"layouts/layout.h\"\n\nnamespace synthetic {\nusing namespace layouts;\n"
           "enum Colour { red, green, blue };\n\n";
    for (const Record& r : f.records()) {
        const std::string head = classHead(f, r);
        out << "struct " << r.name << " {\n    static constexpr auto layout = record(\"" << r.name << "\"";
        if (!head.empty()) {
            out << ", " << head;
        }
        if (!r.members.empty()) {
            out << ", {\n";
            for (const Member& m : r.members) {
                out << "        " << (m.isStatic ? "staticMember<" : "member<") << modelType(f, m.type)
                    << ">(\"" << m.name << "\"),\n";
            }
            out << "    }";
        }
        out << ");\n};\n";
    }
    out << "}  // namespace synthetic\n";
}

// A row's value as the declarations give it.
std::string modelValue(const Framework& f, const Row& row) {
    const std::string& record = f.records()[row.record].name;
    if (row.path.empty()) {
        return "sizeOf<" + record + ">";
    }
    std::string value = "offsetOf<" + record + ">(";
    for (std::size_t s = 0; s < row.path.size(); ++s) {
        value += (s == 0 ? "\"" : ", \"") + row.path[s] + "\"";
    }
    return value + ")";
}

// --- the packed structs ---

std::string packedType(const Framework& f, const Type& t) {
    return t.kind == Kind::Record ? f.records()[t.record].name : kindOf(t).packed;
}

void writePacked(const Framework& f, std::ostream& out) {
    out << "// Generated by synthesize: the same records as packed structs of fixed-width fields.\n"
           "#pragma once\n#include <cstddef>\n#include <cstdint>\n\nnamespace packed {\n"
           "static_assert(sizeof(float) == 4 && sizeof(double) == 8, \"the target's float and double\");\n"
           "#pragma pack(push, 1)\n"
           "struct Extended {  // the target's long double, which no host type is as wide as\n"
           "    unsigned char bytes[10];\n};\n";
    for (const Record& r : f.records()) {
        out << "struct " << r.name << " {\n";
        for (std::size_t b = 0; b < r.bases.size(); ++b) {
            out << "    " << f.records()[r.bases[b]].name << " base" << b << ";\n";
        }
        if (r.bases.empty() && r.virtualFunctions) {
            out << "    std::uint16_t vtablePointer;\n";
        }
        for (const Member& m : r.members) {
            out << "    " << (m.isStatic ? "static " : "") << packedType(f, m.type) << " " << m.name;
            if (m.type.extent != 0) {
                out << "[" << m.type.extent << "]";
            }
            out << ";\n";
        }
        out << "};\n";
    }
    out << "#pragma pack(pop)\n}  // namespace packed\n";
}

// A row's value as the packed structs give it.
std::string packedValue(const Framework& f, const Row& row) {
    const std::string& record = f.records()[row.record].name;
    return row.path.empty() ? "sizeof(" + record + ")" : "offsetof(" + record + ", " + row.designator + ")";
}

// The table of either form: a genRefs() with one generate call per row.
void writeTable(const Framework& f, const std::vector<Row>& rows, const std::string& form,
                std::string (*value)(const Framework&, const Row&), std::ostream& out) {
    out << "// Generated by synthesize: the rows, read from " << form << ".h.\n"
        << "#include \"generator/equates.h\"\n#include \"" << form << ".h\"\n\n"
        << "void genRefs() {\n    using namespace " << (form == "packed" ? "packed" : "synthetic") << ";\n";
    for (const Row& row : rows) {
        out << "    generate(\"" << rowName(f, row) << "\", " << value(f, row) << ");\n";
    }
    out << "}\n";
}

bool write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: synthesize <seed> <records> <members> <rows|all> <directory>\n";
        return 2;
    }
    const std::string rowsArg = argv[4];
    const std::string dir = argv[5];
    Framework framework(std::strtoull(argv[1], nullptr, 10), std::strtoul(argv[2], nullptr, 10),
                        std::strtoul(argv[3], nullptr, 10));
    const std::vector<Row> rows = rowsArg == "all"
                                      ? everyRow(framework)
                                      : someRows(framework, std::strtoul(rowsArg.c_str(), nullptr, 10));

    std::ostringstream model;
    std::ostringstream modelTable;
    std::ostringstream packedDecl;
    std::ostringstream packedTable;
    writeModel(framework, model);
    writeTable(framework, rows, "records", modelValue, modelTable);
    writePacked(framework, packedDecl);
    writeTable(framework, rows, "packed", packedValue, packedTable);
    if (!write(dir + "/records.h", model.str()) || !write(dir + "/table.cpp", modelTable.str()) ||
        !write(dir + "/packed.h", packedDecl.str()) || !write(dir + "/packed_table.cpp", packedTable.str())) {
        std::cerr << "synthesize: cannot write to " << dir << "\n";
        return 1;
    }
    return 0;
}
