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

// Written beside it and renamed onto it, so that it is never seen half-written; a file that already
// holds the text keeps its time. False where it cannot be written, and then the file is as it was.
bool writeWhole(const std::filesystem::path& file, const std::string& text) {
    if (contentsOf(file) == text) {
        return true;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary);
        if (!(out << text) || !out.flush()) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

DeclaredRecord undeclared(const std::string& name) {
    return {name.c_str(), nullptr, {}, {}, 0, false, false, 0};
}

}  // namespace

int fixDeclarations(const FixRequest& request, const std::string& root) {
    for (const std::string& header : request.headers) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(header, error);
        if (!std::filesystem::is_regular_file(status)) {
            std::fprintf(stderr, "%s: error: %s\n", header.c_str(),
                         std::filesystem::exists(status) ? "not a file" : "no such file");
            return 1;
        }
    }
    const Declarations compiled = frameworkDeclarations(root);
    const std::optional<std::string> records = contentsOf(compiled.recordsFile);
    const std::optional<std::string> flags = contentsOf(compiled.flagsFile);
    if (!records || !flags) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot read %s\n",
                     (records ? compiled.flagsFile : compiled.recordsFile).c_str());
        return 1;
    }
    const LayoutFiles files{*records, *flags};
    const std::filesystem::path into(request.into.empty() ? root + "/layouts" : request.into);

    // The records to declare anew, and every one the headers are read for.
    std::deque<std::string> names;
    std::vector<DeclaredRecord> all(compiled.records.begin(), compiled.records.end());
    for (const std::string& name : request.tableRecords) {
        if (compiled.named(name) == nullptr && std::ranges::find(names, name) == names.end()) {
            all.push_back(undeclared(names.emplace_back(name)));
        }
    }
    for (;;) {
        const Declarations compared{std::span(all).first(compiled.records.size()), compiled.flags,
                                    compiled.recordsFile, compiled.flagsFile};
        const Declarations declared{all, compiled.flags, (into / "records.h").generic_string(),
                                    (into / "flag_list.h").generic_string()};
        const Reading reading = readHeaders(request.headers, request.options, request.scope, declared);
        if (reading.failure) {
            std::fprintf(stderr, "%s\n", reading.failure->c_str());
            return 1;
        }
        const Rewrite rewrite = rewriteDeclarations(reading.headers, compared, declared, files);
        if (!rewrite.wanted.empty()) {  // a base or a held record that records.h lacks too
            for (const std::string& name : rewrite.wanted) {
                all.push_back(undeclared(names.emplace_back(name)));
            }
            continue;
        }
        for (const std::string& refusal : rewrite.refusals) {
            std::fprintf(stderr, "%s\n", refusal.c_str());
        }
        if (!rewrite.refusals.empty() || request.dryRun) {
            return rewrite.refusals.empty() ? 0 : 1;
        }
        if (rewrite.changes.empty()) {
            std::puts("gen-equates-check-headers: the declarations agree with the headers; nothing changed");
            return 0;
        }
        std::error_code error;
        std::filesystem::create_directories(into, error);
        for (const auto& [name, text] : {std::pair{"records.h", &rewrite.files.records},
                                         std::pair{"flag_list.h", &rewrite.files.flags}}) {
            if (!writeWhole(into / name, *text)) {
                std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n",
                             (into / name).generic_string().c_str());
                return 1;
            }
        }
        for (const std::string& change : rewrite.changes) {
            std::puts(change.c_str());
        }
        return 0;
    }
}

}  // namespace checker
