/*
 * Puts exact bytes on disk and reads them back whole, under a folder that lasts as long as its
 * TestFolder object.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace engine::testing_save {

// A fresh folder per test, removed afterwards.
class TestFolder {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "vel-save-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer.
        char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = made;
    }
    ~TestFolder() {
        // With an error_code, a failed removal doesn't throw out of the destructor and end the
        // run.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A file that can't be opened gives "", just like an empty one.
inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace engine::testing_save
