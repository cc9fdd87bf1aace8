/*
 * Builds a village's ground tiles with scenes::MakeVillageTiles and compares the result, tile by
 * tile, with the table that scenes::VillageMapOf returns. The fixture gives each test its own
 * engine, and the built list is reached both by the returned pointer and through
 * List_TilesVilleU1::instance. One test takes villages 1 to 3 through a single engine, so each
 * list has to go before the next is built. The other two hide one section and ask for a village
 * number that has no tiles.
 */
#include <gtest/gtest.h>

#include "buildings/Tile_Control.h"
#include "engine/base/Log.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageTiles.h"
#include "village/List_TilesVilleU1.h"

namespace {

class VillageTilesTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine_.reset(); }
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace

TEST_F(VillageTilesTest, EveryTileOfTheMapGetsItsObjectFieldsAndCollider) {
    for (int village : {1, 2, 3}) {
        SCOPED_TRACE("village " + std::to_string(village));
        const auto* map = scenes::VillageMapOf(village);
        auto* list = scenes::MakeVillageTiles(village);
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(list, List_TilesVilleU1::instance.get());
        ASSERT_EQ(map->tiles.size(), list->tile_VilleU1.size());
        for (const auto& t : map->tiles) {
            // Tile numbers start at 1 and the list at 0, so tile 1 is read from slot 0. The slot
            // comes from the number, not from the position in the map's table.
            auto* tile = list->tile_VilleU1[static_cast<size_t>(t.number - 1)].get();
            ASSERT_NE(nullptr, tile);
            EXPECT_EQ("Tile_" + std::to_string(t.number), tile->name());
            EXPECT_TRUE(tile->activeInHierarchy());
            const auto p = tile->WorldPosition();
            EXPECT_FLOAT_EQ(t.position.x, p.x);
            EXPECT_FLOAT_EQ(t.position.y, p.y);
            EXPECT_FLOAT_EQ(t.position.z, p.z);
            auto* control = tile->GetComponent<Tile_Control>();
            ASSERT_NE(nullptr, control);
            EXPECT_EQ(t.number, control->tile_Postion_Num);
            EXPECT_EQ(t.around, control->tile_Around);
            EXPECT_EQ(t.hillHeight, control->tile_HillHeight);
            EXPECT_EQ(t.spotBonusType, control->tile_SpotBonusType);
            EXPECT_EQ(t.spotBonusRatio, control->tile_SpotBonusRatio);
            EXPECT_TRUE(control->switchOn);
            EXPECT_NE(nullptr, tile->GetComponent<engine::BoxCollider>());
            // Its group is its section's, so showing a section shows its tiles.
            const std::string group = t.section < 0 ? "Tiles_Open" : "Tiles_Section_" + std::to_string(t.section);
            ASSERT_NE(nullptr, tile->parent());
            EXPECT_EQ(group, tile->parent()->name());
        }
        // The loop shares one engine, so this list is destroyed and a frame run before the next
        // pass expects instance to be the new list.
        engine::GameObject::Destroy(&list->gameObject());
        engine_->Step(0.02f);
    }
}

TEST_F(VillageTilesTest, HidingASectionHidesOnlyItsTiles) {
    auto* list = scenes::MakeVillageTiles(1);
    ASSERT_NE(nullptr, list);
    auto* section0 = list->gameObject().FindChild("Tiles_Section_0");
    ASSERT_NE(nullptr, section0);
    section0->SetActive(false);
    const auto* map = scenes::VillageMapOf(1);
    // The expected state is t.section != 0: a tile of section 0 must be inactive, while one of
    // section 1, or an open one with a negative section, must stay active.
    for (const auto& t : map->tiles)
        EXPECT_EQ(t.section != 0, list->tile_VilleU1[static_cast<size_t>(t.number - 1)]->activeInHierarchy())
            << t.number;
}

TEST_F(VillageTilesTest, AnUnknownVillageMakesNothingAndSaysSo) {
    // The capture has to exist before the call, or the error logged by it would not be counted.
    engine::Log::Capture log;
    EXPECT_EQ(nullptr, scenes::MakeVillageTiles(4));
    EXPECT_EQ(1, log.Count(engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("village 4"));
    EXPECT_EQ(nullptr, List_TilesVilleU1::instance.get());
}
