#include <gtest/gtest.h>

#include "../core/SoundFixture.h"
#include "buildings/Tile_Control.h"
#include "engine/core/Camera.h"
#include "engine/core/Physics.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageTiles.h"
#include "village/List_TilesVilleU1.h"

namespace {

// Village 1's tiles with the game state and the sound manager, the tutorial done.
class TileControlTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        StartSound(1, 100);
        gm = gm_;
        list = scenes::MakeVillageTiles(1);
        ClearLog();
    }
    Tile_Control* Tile(int n) {
        return list->tile_VilleU1[static_cast<size_t>(n - 1)]->GetComponent<Tile_Control>();
    }
    // Taps tile n, after the tap guard of an earlier tap has run out.
    bool Tap(int n) {
        Seconds(0.3f);
        ClearLog();
        Tile(n)->TileAction();
        return !EffectClips().empty();
    }

    GameManager* gm = nullptr;
    List_TilesVilleU1* list = nullptr;
};

}  // namespace

TEST_F(TileControlTest, ATapSoundsArmsTheGuardAndBouncesTheTile) {
    ASSERT_TRUE(Tap(9));
    EXPECT_EQ(EffectClips(), std::vector<std::string>{"sfx_00"});
    EXPECT_TRUE(gm->_tempMultiSwitch);
    auto& tile = Tile(9)->gameObject();
    Seconds(0.1f);  // halfway: the tile has grown
    EXPECT_GT(tile.transform.localScale.x, 1.05f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(1.0f, tile.transform.localScale.x);
    EXPECT_FLOAT_EQ(1.0f, tile.transform.localScale.z);
}

TEST_F(TileControlTest, RefusedTapsMakeNoSound) {
    struct Case {
        const char* why;
        bool visit, depth1, guard;
    };
    const Case cases[] = {
        {"visit mode", true, false, false},
        {"a first-level panel open", false, true, false},
        {"a tap less than 0.15 s ago", false, false, true},
    };
    for (const auto& c : cases) {
        Seconds(0.3f);
        gm->visitMode = c.visit;
        gm->_depth1 = c.depth1;
        if (c.guard) gm->SetMultiOpen();
        ClearLog();
        Tile(9)->TileAction();
        EXPECT_TRUE(EffectClips().empty()) << c.why;
        gm->visitMode = false;
        gm->_depth1 = false;
    }
    // Two taps on two tiles at once: only the first is taken.
    ASSERT_TRUE(Tap(9));
    Tile(10)->TileAction();
    EXPECT_EQ(1u, EffectClips().size());
}

TEST_F(TileControlTest, TheTutorialLetsOnlyItsGuidedTileAnswer) {
    struct Case {
        int step, tile;
    };
    const Case cases[] = {{0, 6}, {5, 6}, {6, 5}, {9, 5}, {10, 1}, {16, 1}, {17, 7}, {21, 7}, {22, 6}, {31, 6}};
    for (const auto& c : cases) {
        gm->stepTutorial = c.step;
        for (int tile : {1, 5, 6, 7, 16}) EXPECT_EQ(tile == c.tile, Tap(tile)) << "step " << c.step << " tile " << tile;
    }
    for (int step : {32, 99, 100}) {
        gm->stepTutorial = step;
        for (int tile : {1, 16, 120}) EXPECT_TRUE(Tap(tile)) << "step " << step << " tile " << tile;
    }
}

TEST_F(TileControlTest, ATapOnTheGroundFindsTheTileUnderIt) {
    // A camera straight above tile 20 looking down.
    const auto* target = scenes::VillageMapOf(1)->Tile(20);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    cam->transform.localPosition = {target->position.x, 20, target->position.z};
    cam->transform.localEulerAngles = {90, 0, 0};
    Seconds(0.3f);
    ClearLog();
    const auto screen = camera->WorldToScreenPoint(target->position);
    auto* hit = engine::Physics::Tap({screen.x, screen.y}, camera);
    ASSERT_NE(nullptr, hit);
    EXPECT_EQ("Tile_20", hit->name());
    EXPECT_EQ(EffectClips(), std::vector<std::string>{"sfx_00"});
}
