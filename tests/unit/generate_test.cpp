// The equate line writer, with standard output captured in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/equates.h"

namespace {

// Keeps what is written, the text already written at each flush, and can refuse a flush.
class RecordingBuf : public std::stringbuf {
public:
    // Each entry is the whole text so far, not just what came since the flush before.
    std::vector<std::string> flushes;
    int failFlush = -1;  // index of the flush that fails, or -1

protected:
    // A flush of std::cout ends here. It is recorded before it is judged, so a refused flush is
    // counted too, and the -1 makes the stream set its badbit.
    int sync() override {
        flushes.push_back(str());
        return static_cast<int>(flushes.size()) - 1 == failFlush ? -1 : 0;
    }
};

class Generate : public ::testing::Test {
protected:
    RecordingBuf out;
    std::streambuf* saved = nullptr;

    void SetUp() override {
        // From here until TearDown, what goes to std::cout lands in out.
        saved = std::cout.rdbuf(&out);
        std::cout.clear();
        std::cout.copyfmt(std::ostream(nullptr));  // the state a program starts with
    }
    void TearDown() override {
        // The stream must let go of out before the fixture destroys it. The formatting and the
        // error state go back as well, since a test may leave a width or a failed flush behind.
        std::cout.rdbuf(saved);
        std::cout.copyfmt(std::ostream(nullptr));
        std::cout.clear();
    }
};

struct Line {
    const char* name;
    std::uint16_t value;
    std::string bytes;
};

TEST_F(Generate, WritesOneLine) {
    const std::string nineteen = "ABCDEFGHIJKLMNOPQRS";
    const std::string longName = "ANameOfTwentyFourLetters";
    // Names are padded to 19 columns: TPointX has 7 letters and gets 12 spaces. A name of exactly
    // 19 gets none, and a longer one is not cut.
    const Line lines[] = {
        {"TPointX", 0, "TPointX" + std::string(12, ' ') + " equ 0\r\n"},
        {"TTerminalQueBack", 95, "TTerminalQueBack" + std::string(3, ' ') + " equ 95\r\n"},
        {"sfExposed", 2048, "sfExposed" + std::string(10, ' ') + " equ 2048\r\n"},
        {"", 7, std::string(19, ' ') + " equ 7\r\n"},
        {nineteen.c_str(), 1, nineteen + " equ 1\r\n"},
        {longName.c_str(), 10, longName + " equ 10\r\n"},
        {"Max", 65535, "Max" + std::string(16, ' ') + " equ 65535\r\n"},
    };
    for (const Line& line : lines) {
        out.str("");
        generate(line.name, line.value);
        EXPECT_EQ(out.str(), line.bytes) << "name \"" << line.name << "\"";
    }
}

TEST_F(Generate, PadsOnlyTheNameWhateverTheStreamHeld) {
    // A width of 40 and right alignment would shift the next output if the writer used them as it
    // found them.
    std::cout.setf(std::ios::right, std::ios::adjustfield);
    std::cout.width(40);
    std::cout.fill(' ');
    generate("TViewNext", 2);
    generate("TViewOptions", 10);
    EXPECT_EQ(out.str(), "TViewNext           equ 2\r\nTViewOptions        equ 10\r\n");
    EXPECT_EQ(std::cout.width(), 0);
}

TEST_F(Generate, HandsEachWholeLineOverBeforeReturning) {
    generate("TPointX", 0);
    generate("TPointY", 2);
    // ASSERT, because the next lines index the list.
    ASSERT_EQ(out.flushes.size(), 2U);
    EXPECT_EQ(out.flushes[0], "TPointX             equ 0\r\n");
    EXPECT_EQ(out.flushes[1], out.str());
}

TEST_F(Generate, WritesNothingMoreOnceAFlushHasFailed) {
    out.failFlush = 0;
    generate("TPointX", 0);
    // Taken after the failed flush, since the first line had already reached the buffer by then.
    // The later calls must add nothing to it and, with the stream bad, must not flush again.
    const std::string afterFailure = out.str();
    generate("TPointY", 2);
    generate("TViewNext", 2);
    EXPECT_TRUE(std::cout.bad());
    EXPECT_EQ(out.str(), afterFailure);
    EXPECT_EQ(out.flushes.size(), 1U);
}

}  // namespace
