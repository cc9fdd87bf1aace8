/*
 * Checks how SdlFontCache turns a font name into a face file and how it shares opened faces. Each
 * test fills a temp folder with a copied face or a fonts.json before constructing the cache over
 * it. The system's DejaVu faces are the expected defaults, so the fixture skips where they are not
 * installed.
 */
#include "engine/sdl/SdlFontCache.h"

#include <filesystem>
#include <fstream>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class SdlFontCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kRegular) || !fs::exists(kBold)) GTEST_SKIP() << "fonts-dejavu-core not installed";
        dir_ = fs::temp_directory_path() / ("vel_fonts_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SdlFontCacheTest, NamesResolveToDefaultBoldOrIndexedFaces) {
    fs::copy_file(kBold, dir_ / "Title.ttf");
    {
        // The inner scope closes the stream, so the index is complete on disk before the cache is
        // built.
        std::ofstream index(dir_ / "fonts.json");
        index << R"({"fonts": {"Digits": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "Escape": "../../etc/passwd"}})";
    }
    SdlFontCache fonts(dir_.string());
    EXPECT_EQ(fonts.PathFor(""), kRegular);
    EXPECT_EQ(fonts.PathFor("SomethingUnknown"), kRegular);
    // No file or index entry has this name; the Bold in it is what selects the bold default.
    EXPECT_EQ(fonts.PathFor("NanumSquareRoundEB_Bold"), kBold);
    EXPECT_EQ(fonts.PathFor("Digits"), kBold);
    EXPECT_EQ(fonts.PathFor("Title"), (dir_ / "Title.ttf").string());
    EXPECT_EQ(fonts.PathFor("Escape"), kRegular);           // relative paths may not leave the folder
    EXPECT_EQ(fonts.PathFor("../Title"), kRegular);         // nor may asset names
}

TEST_F(SdlFontCacheTest, OpensOncePerSizeAndSurvivesABadIndex) {
    { std::ofstream(dir_ / "fonts.json") << "[not json"; }
    SdlFontCache fonts(dir_.string());
    // The same name and size must give back the same pointer, another size a different one.
    // Closing the fonts is left to the cache.
    TTF_Font* a = fonts.Get("", 24);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fonts.Get("", 24), a);
    EXPECT_NE(fonts.Get("", 30), a);
    EXPECT_EQ(TTF_FontHeight(fonts.Get("", 0)) > 0, true);  // sizes are clamped to at least 1
}

}  // namespace
}  // namespace engine
