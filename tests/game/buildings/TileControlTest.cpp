/*
 * Taps tiles of village 1 and checks what follows, first with the tiles alone and then with the
 * village manager, its panels, bonus tags and the tutorial. A tap works in two stages: the sound,
 * the guard, the marker and the tags come at once, while the inventory or the pick box opens when
 * the tile's bounce ends. The tests therefore look right after the tap and again after 0.3
 * seconds. Guard, panel flag and tutorial step live in the game manager that all tiles share, so
 * looped cases set them anew or wait them out between taps.
 */
#include <gtest/gtest.h>

#include "../core/SoundFixture.h"
#include "buildings/Tile_Control.h"
#include "buildings/UI_BonusTypeRecommend.h"
#include "buildings/UI_SpotBonus.h"
#include "engine/ui/Text.h"
#include "engine/core/Camera.h"
#include "engine/core/Physics.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageTiles.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/TileEntry.h"

namespace {

// Village 1's tiles with the game state and the sound manager, the tutorial done.
class TileControlTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        StartSound(1, 100);
        gm = gm_;
        list = scenes::MakeVillageTiles(1);
        // Drops whatever was logged during the setup, so that a test sees only the sounds of its
        // own taps.
        ClearLog();
    }
    // Tile numbers start at 1 and the list at 0. There is no range check, so n must be an existing
    // tile.
    Tile_Control* Tile(int n) {
        return list->tile_VilleU1[static_cast<size_t>(n - 1)]->GetComponent<Tile_Control>();
    }
    // Taps tile n, after the tap guard of an earlier tap has run out.
    bool Tap(int n) {
        // 0.3 seconds outlasts both the 0.15 second guard and the bounce, so an earlier tap can't
        // cause a refusal or be mistaken for this one.
        Seconds(0.3f);
        ClearLog();
        Tile(n)->TileAction();
        // A refused tap is silent, so a logged effect clip is the sign that the tap was taken.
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
    // Each case raises exactly one obstacle, so a silent tap can be put down to that one alone.
    const Case cases[] = {
        {"visit mode", true, false, false},
        {"a first-level panel open", false, true, false},
        {"a tap less than 0.15 s ago", false, false, true},
    };
    for (const auto& c : cases) {
        // Lets the guard armed by the previous case run out before the flags are set.
        Seconds(0.3f);
        gm->visitMode = c.visit;
        gm->_depth1 = c.depth1;
        // Arms the same guard that a real tap arms, without needing a second tile.
        if (c.guard) gm->SetMultiOpen();
        ClearLog();
        Tile(9)->TileAction();
        EXPECT_TRUE(EffectClips().empty()) << c.why;
        gm->visitMode = false;
        gm->_depth1 = false;
    }
    // Two taps on two tiles at once: only the first is taken.
    ASSERT_TRUE(Tap(9));
    // Calls TileAction directly, since Tap would first wait 0.3 seconds and let the guard lapse.
    // The one clip counted is that of tile 9.
    Tile(10)->TileAction();
    EXPECT_EQ(1u, EffectClips().size());
}

TEST_F(TileControlTest, TheTutorialLetsOnlyItsGuidedTileAnswer) {
    struct Case {
        int step, tile;
    };
    // The pairs are the first and last step of each stretch: tile 6 for steps 0 to 5, tile 5 for 6
    // to 9, tile 1 for 10 to 16, tile 7 for 17 to 21 and tile 6 again for 22 to 31.
    const Case cases[] = {{0, 6}, {5, 6}, {6, 5}, {9, 5}, {10, 1}, {16, 1}, {17, 7}, {21, 7}, {22, 6}, {31, 6}};
    for (const auto& c : cases) {
        gm->stepTutorial = c.step;
        // Tile 16 is guided in no step, so it must stay silent throughout.
        for (int tile : {1, 5, 6, 7, 16}) EXPECT_EQ(tile == c.tile, Tap(tile)) << "step " << c.step << " tile " << tile;
    }
    // 32 is the first step after the last guided stretch; from there the tiles tried answer
    // without a guide.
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
    // Projecting the tile's position and tapping that pixel sends the tap through the camera and
    // the colliders, instead of calling TileAction directly.
    const auto screen = camera->WorldToScreenPoint(target->position);
    auto* hit = engine::Physics::Tap({screen.x, screen.y}, camera);
    ASSERT_NE(nullptr, hit);
    EXPECT_EQ("Tile_20", hit->name());
    // The sound shows that Physics::Tap delivered the tap as well as returning the object it hit.
    EXPECT_EQ(EffectClips(), std::vector<std::string>{"sfx_00"});
}

namespace {

// The same tiles with village 1's manager over the shipped tables and its marker and tag objects.
class TileTapVillageTest : public TileControlTest {
protected:
    void SetUp() override {
        TileControlTest::SetUp();
        // The village code is set inside the build callback, so it is in place by the time
        // Instantiate returns.
        engine::GameObject::Instantiate([&](engine::GameObject& root) {
            v = root.AddComponent<System_VilleU1>();
            v->villeCode = "V001";
        });
        v->Object_Marker = engine::GameObject::Create("Object_Marker");
        v->UI_SpotBonus = engine::GameObject::Create("UI_SpotBonus");
        v->UI_BonusRecommend = engine::GameObject::Create("UI_BonusRecommend");
        spot = v->UI_SpotBonus->AddComponent<UI_SpotBonus>();
        spot->txt_bonusRate = engine::GameObject::Create("Txt_Rate", v->UI_SpotBonus.get())->AddComponent<engine::Text>();
        recommend = v->UI_BonusRecommend->AddComponent<UI_BonusTypeRecommend>();
        // Icon k stands for bonus type k + 1, which is why type 3 is checked as k == 2 further
        // down.
        for (size_t k = 0; k < 5; ++k) {
            spot->icon_spotType[k] = engine::GameObject::Create("Icon", v->UI_SpotBonus.get());
            recommend->icon_spotType[k] = engine::GameObject::Create("Icon", v->UI_BonusRecommend.get());
        }
        // All three start hidden, so finding one active later means that a tap showed it.
        for (auto* o : {v->Object_Marker.get(), v->UI_SpotBonus.get(), v->UI_BonusRecommend.get()}) o->SetActive(false);
        gm->reachedLevel_VilleU1 = 10;
    }
    // The first tile without a spot bonus whose neighbour in `direction` exists.
    int PlainTileWithNeighbour(int direction) {
        // A 0 in tile_Around means there is no tile on that side. The search itself also returns 0
        // when nothing fits, which can't be mistaken for a tile because their numbers start at 1.
        for (auto& obj : list->tile_VilleU1) {
            auto* t = obj.get() ? obj->GetComponent<Tile_Control>() : nullptr;
            if (t && t->tile_SpotBonusType == 0 && t->tile_Around[static_cast<size_t>(direction)] != 0)
                return t->tile_Postion_Num;
        }
        return 0;
    }
    // The counterpart for tiles with a spot bonus, again with 0 for none.
    int SpotTile() {
        for (auto& obj : list->tile_VilleU1) {
            auto* t = obj.get() ? obj->GetComponent<Tile_Control>() : nullptr;
            if (t && t->tile_SpotBonusType != 0) return t->tile_Postion_Num;
        }
        return 0;
    }
    // A copy of bldNum (serial 1, level) standing on tile `tileNum` in `status`.
    void Stand(int tileNum, int bldNum, int level, int status) {
        CopyRecord copy;
        copy.bldNum = bldNum;
        copy.serial = 1;
        copy.globalSerial = 1;
        copy.level = level;
        copy.status = status;
        // Replaces the building's whole list of copies, so the method can be called again with
        // another level or status. The copy and the tile record must carry the same building,
        // serial and status; the level is kept in the copy alone.
        v->DATAS_Inventory[bldNum] = {copy.ToText()};
        v->DATAS_BuildingCount[bldNum] = 1;
        TileEntry entry;
        entry.bldNum = bldNum;
        entry.serial = 1;
        entry.status = status;
        entry.stamp = "time";
        v->DATAS_TileSave[tileNum] = entry.ToRecord();
    }
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o.get() && o->activeSelf(); }

    System_VilleU1* v = nullptr;
    UI_SpotBonus* spot = nullptr;
    UI_BonusTypeRecommend* recommend = nullptr;
};

}  // namespace

TEST_F(TileTapVillageTest, WithCopiesTheTapMarksTheTileAndOpensTheInventory) {
    // The argument counts from 0, so 6 adds a copy of building 7, the number used on the next
    // line.
    v->AddPickToInven(6);
    v->EditInvenData(7, 1, CopyRecord::Status, "3");  // even a placed copy counts
    // A plain tile keeps the spot bonus tag out of this test.
    const int n = PlainTileWithNeighbour(6);
    ASSERT_TRUE(Tap(n));
    const engine::Vec3 at = Tile(n)->gameObject().WorldPosition();
    EXPECT_TRUE(Active(v->Object_Marker));
    // The marker floats 1.75 above the tile's own position.
    EXPECT_FLOAT_EQ(v->Object_Marker->WorldPosition().y, at.y + 1.75f);
    EXPECT_FLOAT_EQ(v->tempTilePositon.x, at.x);
    EXPECT_FALSE(v->isInvenActive);  // waits for the bounce
    Seconds(0.3f);
    EXPECT_TRUE(v->isInvenActive);
    EXPECT_EQ(v->tempOpenNum, 1);
    EXPECT_EQ(v->select_TileNum, n);
    EXPECT_EQ(v->newInventoryList.size(), 1u);
    // The first clip belongs to the tap and the second arrives by the time the bounce has ended
    // and the inventory is open.
    EXPECT_EQ(EffectClips(), (std::vector<std::string>{"sfx_00", "sfx_01"}));

    // A tap on another tile closes the panel and moves the selection there.
    const int other = n == 1 ? 2 : 1;
    ASSERT_TRUE(Tap(other));
    // The old panel closes at once, and only the new opening waits for the bounce.
    EXPECT_FALSE(v->isInvenActive);
    Seconds(0.3f);
    EXPECT_TRUE(v->isInvenActive);
    EXPECT_EQ(v->select_TileNum, other);
}

// A building's manage panel that opens while the tile still bounces holds the first level and
// its selection; the bounce's end leaves both alone.
TEST_F(TileTapVillageTest, APanelOpenedDuringTheBounceKeepsItsSelection) {
    v->AddPickToInven(6);
    const int n = PlainTileWithNeighbour(6);
    ASSERT_TRUE(Tap(n));
    // Stands in for a manage panel opening mid-bounce: it takes the first level and selects a tile
    // that is sure to differ from n.
    gm->_depth1 = true;
    v->select_TileNum = n == 10 ? 11 : 10;
    v->tempOpenNum = 0;
    // The bounce ends within this wait. Without a look at the first-level flag it would open the
    // inventory and put the selection back to n.
    Seconds(0.3f);
    EXPECT_FALSE(v->isInvenActive);
    EXPECT_EQ(v->select_TileNum, n == 10 ? 11 : 10);
    EXPECT_EQ(v->tempOpenNum, 0);
    EXPECT_TRUE(gm->_depth1);
}

TEST_F(TileTapVillageTest, WithAnEmptyInventoryTheTapOpensThePickBox) {
    ASSERT_TRUE(Tap(9));
    // The marker goes with choosing a copy for the tile, so it stays hidden when there is none to
    // choose.
    EXPECT_FALSE(Active(v->Object_Marker));
    Seconds(0.3f);
    EXPECT_TRUE(v->isModalActive);
    EXPECT_FALSE(v->isInvenActive);
}

TEST_F(TileTapVillageTest, ASpotBonusTileShowsItsBonusAndNoRecommendation) {
    const int n = SpotTile();
    ASSERT_NE(n, 0);
    auto* tile = Tile(n);
    // Type and ratio are overwritten, so the expected icon and text don't depend on the shipped
    // values.
    tile->tile_SpotBonusType = 3;
    tile->tile_SpotBonusRatio = 0.15f;
    // A neighbour that would recommend a type.
    const int around = tile->tile_Around[6] != 0 ? 6 : 1;
    if (tile->tile_Around[static_cast<size_t>(around)] != 0) {
        const int bld = 7;
        // The neighbour may lie in direction 6 or 1, so the slots on both its sides ask for type 2
        // and whichever faces the tile counts.
        v->bld_Bonus_Top_C_Type[bld - 1] = 2;
        v->bld_Bonus_Bot_C_Type[bld - 1] = 2;
        v->bld_Bonus_Top_C_UnlockLv[bld - 1] = 1;
        v->bld_Bonus_Bot_C_UnlockLv[bld - 1] = 1;
        // Level 1 meets the unlock level of 1 and status 3 is a working one, so this neighbour
        // would bring up a recommendation if the spot bonus did not come first.
        Stand(tile->tile_Around[static_cast<size_t>(around)], bld, 1, 3);
    }
    EXPECT_EQ(tile->SpotBonusText(), "15%");
    ASSERT_TRUE(Tap(n));
    EXPECT_TRUE(Active(v->UI_SpotBonus));
    EXPECT_FALSE(Active(v->UI_BonusRecommend));
    EXPECT_EQ(spot->txt_bonusRate->text(), "15%");
    EXPECT_TRUE(spot->switchSpotBonus);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(spot->icon_spotType[k]->activeSelf(), k == 2) << k;
    EXPECT_FLOAT_EQ(spot->newPos.x, tile->gameObject().WorldPosition().x);
    // 0.125 shows that a fraction of a percent is kept, while 0.15 above prints no decimals.
    tile->tile_SpotBonusRatio = 0.125f;
    EXPECT_EQ(tile->SpotBonusText(), "12.5%");
}

TEST_F(TileTapVillageTest, WorkingNeighboursRecommendTheTypeTheirFacingSlotAsks) {
    // The neighbour below (direction 6) faces back with its Top_C slot.
    const int n = PlainTileWithNeighbour(6);
    ASSERT_NE(n, 0);
    auto* tile = Tile(n);
    const int below = tile->tile_Around[6];
    const int bld = 7;
    // The slot tables are indexed by building number minus 1, so building 7 is at 6.
    v->bld_Bonus_Top_C_Type[bld - 1] = 3;
    v->bld_Bonus_Top_C_UnlockLv[bld - 1] = 3;
    struct Case {
        int level, status, slotType;
        bool recommended;
        const char* why;
    };
    // A type is recommended only if three things hold: the status is 3, 4, 5 or 9, the level has
    // reached the unlock level of 3, and the slot type lies in 1 to 5. The refused rows each break
    // one of them.
    const Case cases[] = {
        {3, 3, 3, true, "working, slot unlocked"},
        {5, 4, 3, true, "levelling up"},
        {3, 5, 3, true, "level-up done"},
        {3, 9, 3, true, "carrying garbage"},
        {2, 3, 3, false, "slot still locked"},
        {3, 1, 3, false, "under construction"},
        {3, 2, 3, false, "built, not confirmed"},
        {3, 6, 3, false, "being demolished"},
        {3, 7, 3, false, "demolition done"},
        {3, 3, 0, false, "no slot"},
        {3, 3, 6, false, "a slot type outside 1..5"},
        {3, 3, -1, false, "a negative slot type"},
    };
    for (const auto& c : cases) {
        v->bld_Bonus_Top_C_Type[bld - 1] = c.slotType;
        Stand(below, bld, c.level, c.status);
        // Returns five flags with type t at index t - 1. Asking the tile directly checks the rule
        // itself; the tap after it checks that the tag follows.
        const auto marked = tile->RecommendedTypes(*v);
        for (int t = 1; t <= 5; ++t)
            EXPECT_EQ(marked[static_cast<size_t>(t - 1)], c.recommended && t == 3) << c.why << " type " << t;
        ASSERT_TRUE(Tap(n));
        EXPECT_EQ(Active(v->UI_BonusRecommend), c.recommended) << c.why;
        EXPECT_EQ(recommend->switchBonusRecommend, c.recommended) << c.why;
        if (c.recommended) {
            for (size_t k = 0; k < 5; ++k) EXPECT_EQ(recommend->icon_spotType[k]->activeSelf(), k == 2) << c.why;
        }
        EXPECT_FALSE(Active(v->UI_SpotBonus)) << c.why;
        v->DeactiveInvenPanel();
        gm->_depth1 = false;
        // The inventory opens only when the bounce ends, so the wait lets that happen and the
        // second call closes it. Each case then starts with the panel shut.
        Seconds(0.3f);
        v->DeactiveInvenPanel();
    }
    // A neighbour tile without a record adds nothing; the one facing the wrong way neither.
    v->DATAS_TileSave.clear();
    // A value-initialised array is all false, meaning no type is recommended.
    EXPECT_EQ(tile->RecommendedTypes(*v), (std::array<bool, 5>{}));
}

TEST_F(TileTapVillageTest, TheTutorialFlowCodeFollowsStepAndTile) {
    // A tap on the guided tile with a copy in hand tells the tutorial, which hides its marker and
    // points at the inventory 0.2 s later; any other step or tile tells it nothing.
    auto* holder = engine::GameObject::Create("Tutorial_Ville");
    auto* tutorial = holder->AddComponent<Tutorial_Ville>();
    tutorial->obj_tileEmptyUI = engine::GameObject::Create("TileEmptyUI", holder);
    v->obj_tutorialManager = holder;
    CopyRecord copy;
    copy.bldNum = 13;
    copy.serial = 1;
    // The copy is written straight into the inventory because a tap with nothing in hand would
    // open the pick box instead.
    v->DATAS_Inventory[13] = {copy.ToText()};
    struct Case {
        int step, tile;
        bool told;
    };
    // The first four are the steps at which the tutorial is told. The other four use the following
    // step on the same guided tile: the tap is still taken, but nothing is passed on.
    const Case cases[] = {{2, 6, true},  {6, 5, true},   {10, 1, true},  {17, 7, true},
                          {3, 6, false}, {7, 5, false},  {11, 1, false}, {18, 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.tile));
        gm->stepTutorial = c.step;
        // An OpenInventory call still waiting from the case before would make an untold case look
        // told, and the marker hidden by that case has to be shown again.
        tutorial->CancelInvoke();
        tutorial->obj_tileEmptyUI->SetActive(true);
        Tap(c.tile);
        // Tap does its waiting before the tap, so the call due 0.2 seconds later is still pending
        // here.
        EXPECT_EQ(tutorial->IsInvoking("OpenInventory"), c.told);
        EXPECT_EQ(tutorial->obj_tileEmptyUI->activeSelf(), !c.told);
    }
    // Off the guided tile the tap does nothing at all.
    gm->stepTutorial = 2;
    tutorial->CancelInvoke();
    Tap(5);
    EXPECT_FALSE(tutorial->IsInvoking("OpenInventory"));
}

TEST_F(TileTapVillageTest, PhotoModeTakesNoTap) {
    v->isPhotoModeOn = true;
    EXPECT_FALSE(Tap(9));
    // The refusal is silent but still costs the guard time, so a caller can't take an armed guard
    // as proof that a tap was accepted.
    EXPECT_TRUE(gm->_tempMultiSwitch);  // the guard was armed before the refusal
}
