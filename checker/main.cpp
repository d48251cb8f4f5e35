// gen-equates-check-headers: reads the framework's headers with libclang and prints one line for
// each way in which their records and view flags differ from layouts/, from which gen-equates is built.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checker/compare.h"
#include "checker/declarations.h"
#include "checker/fix.h"
#include "checker/place.h"
#include "checker/read_headers.h"

namespace {

struct Arguments {
    std::vector<std::string> options;  // for the front end: -I and -D
    std::string scope;                 // the framework's namespace, "" for the global one
    std::vector<std::string> headers;
    std::string stamp;  // written when the headers agree
    std::string depfile;
    std::optional<checker::FixRequest> fix;  // --fix <dir>, with the table's --record <name>s
};

// --fix <dir> and --record <name>[::<member>], which ask for the fix rather than the check.
bool parseFixArgument(std::span<char*> args, std::size_t& i, Arguments& parsed) {
    const std::string_view arg = args[i];
    if ((arg != "--fix" && arg != "--record") || i + 1 >= args.size()) {
        return false;
    }
    parsed.fix = parsed.fix.value_or(checker::FixRequest{});
    const std::string value = args[++i];
    if (arg == "--fix") {
        parsed.fix->into = value;
    } else {
        parsed.fix->tableRecords.push_back(value.substr(0, value.find("::")));
        if (value.find("::") != std::string::npos) {
            parsed.fix->tableMembers.push_back(value);
        }
    }
    return true;
}

std::optional<Arguments> parseArguments(std::span<char*> args) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if ((arg == "--stamp" || arg == "--depfile" || arg == "--namespace") && i + 1 < args.size()) {
            (arg == "--stamp"     ? parsed.stamp
             : arg == "--depfile" ? parsed.depfile
                                  : parsed.scope) = args[++i];
        } else if (parseFixArgument(args, i, parsed)) {
            continue;
        } else if (arg.starts_with("-I") || arg.starts_with("-D")) {
            parsed.options.emplace_back(arg);
        } else if (arg.starts_with("-")) {
            return std::nullopt;
        } else {
            parsed.headers.emplace_back(arg);
        }
    }
    if (parsed.headers.empty() || (!parsed.depfile.empty() && parsed.stamp.empty())) {
        return std::nullopt;
    }
    return parsed;
}

// A depfile in Make's syntax: the stamp depends on every file the headers included.
bool writeDepfile(const std::string& depfile, const std::string& stamp,
                  const std::vector<std::string>& files) {
    auto escaped = [](const std::string& path) {
        std::string out;
        for (const char c : checker::existingPath(std::filesystem::absolute(path).generic_string())) {
            out += c == ' ' || c == '#' ? std::string("\\") + c
                   : c == '$'           ? std::string("$$")
                                        : std::string(1, c);
        }
        return out;
    };
    std::ofstream out(depfile, std::ios::binary);
    out << escaped(stamp) << ":";
    for (const std::string& file : files) {
        out << " \\\n  " << escaped(file);
    }
    out << "\n";
    return static_cast<bool>(out.flush());
}

// The layouts/ whose lines the differences cite: the installed copy that an installed checker
// comes with, else the one in the source tree it was built from.
std::string layoutsDirectory(const char* program) {
#ifdef GEN_EQUATES_INSTALLED_LAYOUTS
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        self = std::filesystem::absolute(program);
    }
    const std::filesystem::path installed =
        (self.parent_path() / GEN_EQUATES_INSTALLED_LAYOUTS).lexically_normal();
    if (std::filesystem::exists(installed / "records.h")) {
        return installed.generic_string();
    }
#endif
    static_cast<void>(program);
    return GEN_EQUATES_LAYOUTS_DIR;
}

// What the check's status says: the headers agree; they differ only in what the fix mends; or the
// front end cannot read them, or they differ in what the fix cannot mend.
constexpr int agree = 0;
constexpr int mendable = 1;
constexpr int unmendable = 3;

// Whether the headers agree with the declarations; where not, with what differs on standard error.
int compareHeaders(const Arguments& arguments, const std::string& layouts) {
    const checker::Declarations declarations = checker::frameworkDeclarations(layouts);
    const checker::Reading reading =
        checker::readHeaders(arguments.headers, arguments.options, arguments.scope, declarations);
    if (reading.failure) {
        std::fprintf(stderr, "%s\n", reading.failure->c_str());
        return unmendable;
    }
    const std::vector<checker::Difference> differences = checker::compare(reading.headers, declarations);
    for (const checker::Difference& difference : differences) {
        std::fprintf(stderr, "%s\n", difference.line().c_str());
    }
    int status = differences.empty() ? agree : checker::mendsAll(differences) ? mendable : unmendable;
    if (status == agree && !arguments.depfile.empty() &&
        !writeDepfile(arguments.depfile, arguments.stamp, reading.included)) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n", arguments.depfile.c_str());
        status = unmendable;
    }
    return status;
}

// The check, and its stamp when it passes. The stamp takes the time the check began, not the time
// it ended, so that a header changed while it ran, or within the file system's tick after it, is
// newer than the stamp.
int check(const Arguments& arguments, const std::string& layouts) {
    const std::string started = arguments.stamp + ".started";
    if (!arguments.stamp.empty() && !std::ofstream(started, std::ios::binary).flush()) {
        std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n", started.c_str());
        return unmendable;
    }
    const int status = compareHeaders(arguments, layouts);
    std::error_code failed;
    if (status == agree && !arguments.stamp.empty()) {
        std::filesystem::rename(started, arguments.stamp, failed);
        if (failed) {
            std::fprintf(stderr, "gen-equates-check-headers: cannot write %s\n", arguments.stamp.c_str());
            return unmendable;
        }
    } else if (!arguments.stamp.empty()) {
        std::filesystem::remove(started, failed);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments =
        parseArguments(std::span<char*>(argv, static_cast<std::size_t>(argc)).subspan(1));
    if (!arguments) {
        std::fputs(
            "usage: gen-equates-check-headers [-I<dir>]... [-D<name>[=<value>]]... [--namespace <name>] "
            "[--stamp <file> [--depfile <file>]] [--fix <dir> [--record <name>[::<member>]]...] "
            "<header>...\n",
            stderr);
        return 2;
    }
    if (arguments->fix) {
        checker::FixRequest request = *arguments->fix;
        request.headers = arguments->headers;
        request.options = arguments->options;
        request.scope = arguments->scope;
        return checker::fixDeclarations(request, layoutsDirectory(argv[0]));
    }
    return check(*arguments, layoutsDirectory(argv[0]));
}
