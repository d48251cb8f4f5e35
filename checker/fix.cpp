// <check>-fix: reads the headers as the check does, with the records the table names that
// layouts/records.h lacks and those they need, and writes records.h and flag_list.h, each whole.
#include "checker/fix.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>

#include "checker/declarations.h"
#include "checker/read_headers.h"
#include "checker/write_declarations.h"

namespace checker {
namespace {

std::optional<std::string> contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each file that changes is first written whole beside itself, then all are renamed into place,
// so that none is ever seen half-written, and where one cannot be written none changes. A file
// that already holds its text keeps its time. The file that cannot be written, if any.
std::optional<std::filesystem::path> writeWhole(
    const std::vector<std::pair<std::filesystem::path, const std::string*>>& files) {
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> staged;
    std::optional<std::filesystem::path> failed;
    for (const auto& [file, text] : files) {
        if (contentsOf(file) == *text) {
            continue;
        }
        std::filesystem::path temporary = file;
        temporary += ".tmp";
        std::ofstream out(temporary, std::ios::binary);
        if (!out) {
            failed = file;
            break;
        }
        staged.emplace_back(temporary, file);
        if (!(out << *text) || !out.flush()) {
            failed = file;
            break;
        }
    }
    std::error_code error;
    for (const auto& [temporary, file] : staged) {
        if (!failed) {
            std::filesystem::rename(temporary, file, error);
            failed = error ? std::optional(file) : std::nullopt;
        }
        if (failed) {
            std::filesystem::remove(temporary, error);
        }
    }
    return failed;
}

DeclaredRecord undeclared(const std::string& name) {
    return {name.c_str(), nullptr, {}, {}, 0, false, false, 0};
}

// The declarations rewritten from the headers, read again with each record that the rewrite
// finds it must declare anew too (a base or a held record of one that records.h lacks); none where
// the front end cannot read the headers, which it says.
std::optional<Rewrite> rewriteFromHeaders(const FixRequest& request, const Declarations& compiled,
                                          const LayoutFiles& files, const std::filesystem::path& into) {
    std::vector<TableMember> table;
    for (const std::string& row : request.tableMembers) {
        const std::size_t at = row.find("::");
        table.push_back({row.substr(0, at), at == std::string::npos ? "" : row.substr(at + 2)});
    }
    std::deque<std::string> names;  // of the records declared anew, which `all` points to
    std::vector<DeclaredRecord> all(compiled.records.begin(), compiled.records.end());
    std::vector<std::string> wanted = request.tableRecords;
    for (;;) {
        for (const std::string& name : wanted) {
            if (compiled.named(name) == nullptr && std::ranges::find(names, name) == names.end()) {
                all.push_back(undeclared(names.emplace_back(name)));
            }
        }
        const Declarations compared{std::span(all).first(compiled.records.size()), compiled.flags,
                                    compiled.recordsFile, compiled.flagsFile};
        const Declarations declared{all, compiled.flags, (into / "records.h").generic_string(),
                                    (into / "flag_list.h").generic_string()};
        const Reading reading = readHeaders(request.headers, request.options, request.scope, declared);
        if (reading.failure) {
            std::fprintf(stderr, "%s\n", reading.failure->c_str());
            return std::nullopt;
        }
        Rewrite rewrite = rewriteDeclarations(reading.headers, compared, declared, files, table);
        if (rewrite.wanted.empty()) {
            return rewrite;
        }
        wanted = std::move(rewrite.wanted);
    }
}

}  // namespace

int fixDeclarations(const FixRequest& request, const std::string& layouts) {
    const Declarations compiled = frameworkDeclarations(layouts);
    const std::optional<std::string> records = contentsOf(compiled.recordsFile);
    const std::optional<std::string> flags = contentsOf(compiled.flagsFile);
    if (!records || !flags) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot read %s\n",
                     (records ? compiled.flagsFile : compiled.recordsFile).c_str());
        return 1;
    }
    const std::filesystem::path into(request.into.empty() ? layouts : request.into);
    const std::optional<Rewrite> rewrite = rewriteFromHeaders(request, compiled, {*records, *flags}, into);
    if (!rewrite) {
        return 1;
    }
    for (const std::string& refusal : rewrite->refusals) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
    }
    if (!rewrite->refusals.empty()) {
        return 1;
    }
    if (rewrite->changes.empty()) {
        std::puts("gen-equates-check-headers: the declarations agree with the headers; nothing changed");
        return 0;
    }
    std::error_code error;
    std::filesystem::create_directories(into, error);
    if (const auto failed = writeWhole(
            {{into / "records.h", &rewrite->files.records}, {into / "flag_list.h", &rewrite->files.flags}})) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n",
                     failed->generic_string().c_str());
        return 1;
    }
    for (const std::string& change : rewrite->changes) {
        std::puts(change.c_str());
    }
    return 0;
}

}  // namespace checker
