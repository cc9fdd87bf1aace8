#include "engine/ui/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { SpriteAtlas::SetDataFolder(std::filesystem::path(VEL_SOURCE_DIR) / "data"); }
    void TearDown() override { SpriteAtlas::SetDataFolder("data"); }
};

TEST_F(SpriteAtlasTest, SeedAtlasesNameTheirSprites) {
    for (const char* name : {"atlas_global", "atlas_etc", "atlas_worldmap", "atlas_BldRender"}) {
        const SpriteAtlas& a = SpriteAtlas::Get(name);
        EXPECT_TRUE(a.loaded()) << name << ": " << a.error();
        EXPECT_GT(a.SpriteCount(), 0u) << name;
    }
    EXPECT_EQ(SpriteAtlas::Get("atlas_global").GetSprite("Frame_Button(Blue)_l"),
              std::optional<std::string>("atlas_global/Frame_Button(Blue)_l"));
    EXPECT_EQ(SpriteAtlas::Get("atlas_global").GetSprite("no_such_sprite"), std::nullopt);
}

TEST_F(SpriteAtlasTest, MissingBadOrUnsafeAtlasesAreEmpty) {
    auto dir = std::filesystem::temp_directory_path() / "vel_atlas_test";
    std::filesystem::create_directories(dir / "Atlases");
    std::ofstream(dir / "Atlases" / "broken.json") << "{\"sprites\": 3";
    std::ofstream(dir / "Atlases" / "mixed.json") << R"({"sprites": ["a", 7, "b"]})";
    std::ofstream(dir / "secret.json") << R"({"sprites": ["x"]})";
    SpriteAtlas::SetDataFolder(dir);
    for (const char* name : {"missing", "broken", "../secret", "a/b", ""}) {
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
