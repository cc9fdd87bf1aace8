/*
 * Checks how sprite atlases are read from JSON files in an Atlases folder and what is left when a
 * file is bad. The first test uses the project's own data; the others write small files to a
 * temporary folder and point SetDataFolder() at it before calling Get(). Problems show up in
 * loaded(), error() and the log, not as exceptions.
 */
#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteAtlas::SetDataFolder(std::filesystem::path(VEL_SOURCE_DIR) / "data"); }
    // The data folder is static state shared by all tests, so it goes back to its default and the
    // next one doesn't look in a deleted folder.
    void TearDown() override { SpriteAtlas::SetDataFolder("data"); }
};

TEST_F(SpriteAtlasTest, SeedAtlasesNameTheirSprites) {
    for (const char* name : {"atlas_global", "atlas_etc", "atlas_worldmap", "atlas_BldRender"}) {
        const SpriteAtlas& a = SpriteAtlas::Get(name);
        EXPECT_TRUE(a.loaded()) << name << ": " << a.error();
        EXPECT_GT(a.SpriteCount(), 0u) << name;
    }
    // The result carries the atlas name in front, the same "atlas/sprite" form that BorderOf()
    // takes.
    EXPECT_EQ(SpriteAtlas::Get("atlas_global").GetSprite("Frame_Button(Blue)_l"),
              std::optional<std::string>("atlas_global/Frame_Button(Blue)_l"));
    EXPECT_EQ(SpriteAtlas::Get("atlas_global").GetSprite("no_such_sprite"), std::nullopt);
    // Frames slice; the round close button does not.
    EXPECT_TRUE(SpriteAtlas::BorderOf("atlas_global/Frame_Button(Blue)_m"));
    EXPECT_TRUE(SpriteAtlas::BorderOf("atlas_global/Frame_Popup"));
    EXPECT_FALSE(SpriteAtlas::BorderOf("atlas_global/Btn_Close"));
}

TEST_F(SpriteAtlasTest, BadBordersAreLoggedAndDrawStretched) {
    auto dir = std::filesystem::temp_directory_path() / "vel_atlas_border_test";
    std::filesystem::create_directories(dir / "Atlases");
    // One flaw for each name: three numbers instead of four, a negative one, a text, one that is
    // far too large. "unlisted" has a border but isn't in the sprites list. The temporary stream
    // closes at the end of the statement, so the file is complete before it is read.
    std::ofstream(dir / "Atlases" / "ui.json") << R"({"sprites": ["ok", "short", "negative", "text", "huge", "zero"],
        "borders": {"ok": [1, 2, 3.5, 4], "short": [1, 2, 3], "negative": [1, -2, 3, 4], "text": [1, "2", 3, 4],
                    "huge": [1, 2, 3, 1e9], "zero": [0, 0, 0, 0], "unlisted": [1, 1, 1, 1]}})";
    // Here borders is an array instead of an object. The sprites still load, and the log names the
    // atlas because there is no sprite to blame.
    std::ofstream(dir / "Atlases" / "odd.json") << R"({"sprites": ["a"], "borders": [1, 2, 3, 4]})";
    SpriteAtlas::SetDataFolder(dir);
    // Has to exist before the first Get(), which reads the file and logs what is wrong with it.
    Log::Capture capture;
    const SpriteAtlas& ui = SpriteAtlas::Get("ui");
    ASSERT_TRUE(ui.loaded());
    EXPECT_EQ(ui.SpriteCount(), 6u);  // a bad border never loses the sprite
    EXPECT_EQ(ui.Border("ok"), (SpriteBorder{1, 2, 3.5f, 4}));
    for (const char* name : {"short", "negative", "text", "huge", "zero", "unlisted"})
        EXPECT_EQ(ui.Border(name), std::nullopt) << name;
    EXPECT_EQ(SpriteAtlas::BorderOf("ui/ok"), ui.Border("ok"));
    EXPECT_EQ(SpriteAtlas::BorderOf("ok"), std::nullopt);  // a plain name names no atlas
    const SpriteAtlas& odd = SpriteAtlas::Get("odd");
    EXPECT_TRUE(odd.loaded());
    EXPECT_TRUE(odd.Contains("a"));
    // The quotes are part of the search, so a match needs the sprite's quoted name in the log.
    for (const char* name : {"\"short\"", "\"negative\"", "\"text\"", "\"huge\"", "\"unlisted\"", "atlas odd"})
        EXPECT_TRUE(capture.Contains(name)) << name;
    EXPECT_FALSE(capture.Contains("\"zero\""));  // no border at all is no fault
    std::filesystem::remove_all(dir);
}

TEST_F(SpriteAtlasTest, MissingBadOrUnsafeAtlasesAreEmpty) {
    auto dir = std::filesystem::temp_directory_path() / "vel_atlas_test";
    std::filesystem::create_directories(dir / "Atlases");
    std::ofstream(dir / "Atlases" / "broken.json") << "{\"sprites\": 3";
    std::ofstream(dir / "Atlases" / "mixed.json") << R"({"sprites": ["a", 7, "b"]})";
    // A valid atlas that lies one level above Atlases. "../secret" would reach it as a path, so
    // the empty result shows that the name itself is refused.
    std::ofstream(dir / "secret.json") << R"({"sprites": ["x"]})";
    SpriteAtlas::SetDataFolder(dir);
    for (const char* name : {"missing", "broken", "../secret", "a/b", ""}) {
        // Get() returns a reference even when loading fails. Such an atlas holds an error text and
        // finds no sprite, so callers can ask it without checking first.
        const SpriteAtlas& a = SpriteAtlas::Get(name);
        EXPECT_FALSE(a.loaded()) << name;
        EXPECT_FALSE(a.error().empty()) << name;
        EXPECT_EQ(a.GetSprite("x"), std::nullopt) << name;
    }
    const SpriteAtlas& mixed = SpriteAtlas::Get("mixed");
    EXPECT_TRUE(mixed.loaded());
    EXPECT_EQ(mixed.SpriteCount(), 2u);  // non-text entries are skipped
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
