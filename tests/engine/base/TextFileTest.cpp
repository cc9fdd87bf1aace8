/*
 * Checks TextFile::Read against real files: contents come back byte for byte, and a path that
 * can't be loaded gives a result that tests false, plus a reason if the caller passed a string for
 * it. The fixture makes a directory for the test and removes it afterwards; Write puts a file
 * there and returns the path for Read.
 */
#include "engine/base/TextFile.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {
namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from deleting each other's
        // files.
        dir_ = fs::path(::testing::TempDir()) / ("vel-textfile-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(TextFileTest, ReadsEveryByteUnchanged) {
    // The explicit length carries the string past the embedded NUL, where a plain literal would
    // end after 5 bytes.
    const std::string bytes("a,b\r\n\0\xEF\xBB\xBFz", 9);
    std::string why = "untouched";
    EXPECT_EQ(TextFile::Read(Write("t.csv", bytes), 1024, &why), bytes);
    EXPECT_EQ(why, "untouched");
    EXPECT_EQ(TextFile::Read(Write("empty.csv", ""), 0, nullptr), "");  // the cap is inclusive
}

TEST_F(TextFileTest, RefusesWhatItShouldNotLoadWithAReason) {
    struct Case {
        std::string path;
        std::uintmax_t cap;
        std::string why;
    };
    const Case cases[] = {
        {(dir_ / "missing.csv").string(), 1024, "not found or not a regular file"},
        {dir_.string(), 1024, "not found or not a regular file"},
        {Write("big.csv", std::string(1024 * 1024 + 1, 'x')), 1024 * 1024, "larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(TextFile::Read(c.path, c.cap, &why)) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
    }
    EXPECT_FALSE(TextFile::Read(dir_.string(), 1024, nullptr));  // no reason asked for
}

}  // namespace
}  // namespace engine
