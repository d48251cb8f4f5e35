// Runs the built gen-equates as a build would: the whole output, and what a failed write does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readAll(int fd) {
    std::string text;
    char chunk[4096];
    ssize_t got = 0;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

const std::string golden = readFile(GOLDEN_FILE);

struct Outcome {
    int status = -1;  // exit status, or -1 if the program did not exit normally
    std::string out;
    std::string err;
};

// Runs gen-equates with standard output sent to `outPath`, after `prepare` has run in the child.
// Standard error goes to a pipe, which no file-size limit applies to.
Outcome runGenerator(const std::function<void()>& prepare, const std::string& outPath,
                     std::vector<std::string> args = {}, const char* const* env = environ) {
    int errPipe[2];
    if (pipe(errPipe) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        close(errPipe[1]);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        close(out);
        prepare();
        std::vector<char*> argv{const_cast<char*>(GEN_EQUATES)};
        std::transform(args.begin(), args.end(), std::back_inserter(argv),
                       [](std::string& arg) { return arg.data(); });
        argv.push_back(nullptr);
        execve(GEN_EQUATES, argv.data(), const_cast<char* const*>(env));
        _exit(127);
    }
    close(errPipe[1]);
    Outcome run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "gen-equates did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.err = readAll(errPipe[0]);
    close(errPipe[0]);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    return run;
}

void expectOutcome(const Outcome& run, int status, const std::string& err, const std::string& out,
                   const std::string& what) {
    EXPECT_EQ(run.status, status) << what;
    EXPECT_EQ(run.err, err) << what;
    EXPECT_EQ(run.out, out) << what;
}

class GenEquates : public ::testing::Test {
protected:
    std::string outPath = ::testing::TempDir() + "gen-equates-out-" + std::to_string(getpid());
    void TearDown() override { std::remove(outPath.c_str()); }
};

// Whatever it is given, the program writes the same bytes: arguments, a foreign locale and an input
// that would block it are never looked at.
TEST_F(GenEquates, WritesTheGoldenFileWhateverItIsGiven) {
    ASSERT_FALSE(golden.empty());
    int input[2];
    ASSERT_EQ(pipe(input), 0);  // kept open and never written: a read would block
    const char* const foreign[] = {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "POSIXLY_CORRECT=1", nullptr};
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::vector<std::string> args;
        const char* const* env;
    };
    const Case cases[] = {
        {"nothing", [] {}, {}, environ},
        {"arguments, environment and input",
         [&] {
             dup2(input[0], STDIN_FILENO);
             close(input[0]);
         },
         {"--help", "-o", "elsewhere.inc"},
         foreign},
    };
    for (const Case& c : cases) {
        expectOutcome(runGenerator(c.prepare, outPath, c.args, c.env), 0, "", golden, c.what);
    }
    close(input[0]);
    close(input[1]);
}

std::string writeError(int reason) {
    return std::string("gen-equates: write error: ") + std::strerror(reason) + "\n";
}

TEST_F(GenEquates, ReportsAnOutputThatCannotBeWritten) {
    const std::string readOnly = outPath + "-ro";
    std::ofstream(readOnly).put('x');
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int reason;
    };
    const Case cases[] = {
        {"full device", [] { dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO); }, ENOSPC},
        {"closed", [] { close(STDOUT_FILENO); }, EBADF},
        {"read-only", [&] { dup2(open(readOnly.c_str(), O_RDONLY), STDOUT_FILENO); }, EBADF},
    };
    for (const Case& c : cases) {
        expectOutcome(runGenerator(c.prepare, outPath), 1, writeError(c.reason), "", c.what);
    }
    EXPECT_EQ(readFile(readOnly), "x");
    std::remove(readOnly.c_str());
}

// A file-size limit makes the write that crosses it short and every later one fail; a limit that
// the whole output just fits fails nothing.
TEST_F(GenEquates, StopsAtTheFirstFailedWrite) {
    const std::size_t firstLine = golden.find('\n') + 1;
    const std::size_t limits[] = {
        0, 1, firstLine, firstLine + 1, golden.size() / 2, golden.size() - 1, golden.size()};
    for (const std::size_t limit : limits) {
        const Outcome run = runGenerator(
            [limit] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit fsize{limit, limit};
                setrlimit(RLIMIT_FSIZE, &fsize);
            },
            outPath);
        const bool fits = limit == golden.size();
        expectOutcome(run, fits ? 0 : 1, fits ? "" : writeError(EFBIG), golden.substr(0, limit),
                      "limit " + std::to_string(limit));
    }
}

}  // namespace
