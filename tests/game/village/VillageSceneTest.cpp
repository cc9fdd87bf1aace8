// The village manager's creation and start: the rebuild of buildings and timer overlays from the
// tile store, the graphics preference, the buy hint and the delayed build guide, and the village
// computed at start equal to the one a construction left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "VillageClockFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/List_BuildingPrefabs.h"
#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/TimeManager.h"
#include "core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/tween/TweenManager.h"
#include "scenes/VillageTiles.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"

namespace {

// The raw tile records further down spell these numbers out as text, "36" for the hotel and "1"
// for the residence, so they have to change together. Type 2 is also why the overlay checks look
// at icon index 1.
constexpr int kHotel = 36;      // type 2
constexpr int kResidence = 1;   // type 1
constexpr int kRestaurant = 96; // type 3
// The same moment StartClock sets, so a timer stamped with it has used up none of its time when
// the village is entered again.
constexpr const char* kStamp = "2026-12-26T09:00:00Z";

}  // namespace

// Most tests enter a village, write copies and tile records through the helpers, leave, and enter
// again. Leaving destroys the scene while the saved stores and the game state remain, so the
// second village has nothing but those to rebuild from. Anything a test changes by hand must
// therefore be saved before it leaves.
class VillageSceneTest : public VillageClockFixture {
protected:
    // The tutorial step and the buffs are set after the game state's first frame, so nothing its
    // start does can overwrite them. The three buffs differ, so an overlay that used the wrong one
    // would show a wrong time.
    void SetUp() override {
        VillageClockFixture::SetUp();
        StartClock();  // 2026-12-26 09:00
        gm_->gameObject().AddComponent<List_BuildingPrefabs>();
        Frames(1);  // the game state's first start
        gm_->stepTutorial = 100;
        gm_->vipBuff_build = 0.1f;
        gm_->vipBuff_upgrade = 0.2f;
        gm_->vipBuff_destroy = 0.3f;
    }
    // Running tweens are stopped before the scene they move is taken down.
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        VillageClockFixture::TearDown();
    }

    // The scene around a manager, as the village scene makes it: tiles, containers, overlay
    // templates, a tutorial; the manager wakes (and rebuilds) when the builder returns.
    System_VilleU1* Enter(const std::string& code = "V001") {
        // Everything is created inside the builder, because the manager wakes as soon as it
        // returns. Code, tile count, containers and overlay templates must all be in place by then
        // for the rebuild to use them. A code other than V002 or V003 gets the tiles of the first
        // village.
        System_VilleU1* village = nullptr;
        engine::GameObject::Instantiate([&](engine::GameObject& root) {
            tiles_ = scenes::MakeVillageTiles(code == "V003" ? 3 : code == "V002" ? 2 : 1, &root);
            auto* holder = engine::GameObject::Create("System_VilleU1", &root);
            village = holder->AddComponent<System_VilleU1>();
            village->villeCode = code;
            village->runSceneStart = true;
            // The count comes from the tiles just made, so the containers for buildings and
            // overlays match the village's size.
            village->SetTileCount(static_cast<int>(tiles_->tile_VilleU1.size()));
            village->OverUI_Container = engine::GameObject::Create("OverUI_Container", &root);
            village->BuildingObject_Container = engine::GameObject::Create("Buildings", &root);
            village->UI_OverInfoGroup = UI_OverInfo::Template();
            village->UI_OverLevelUpGroup = UI_OverLevelUp::Template();
            village->UI_OverDestroyGroup = UI_OverDestroy::Template();
            auto* guide = engine::GameObject::Create("Tutorial_Ville", &root);
            tutorial_ = guide->AddComponent<Tutorial_Ville>();
            auto* bubble = engine::GameObject::Create("BuyBldGuide", guide);
            // The bubble starts hidden, so finding it active later means the village's start
            // switched it on.
            bubble->SetActive(false);
            tutorial_->obj_buyBldGuide = bubble;
            village->obj_tutorialManager = guide;
            // All the objects hang under this root, so destroying it is enough to remove the whole
            // village.
            scene_ = &root;
        });
        return village;
    }
    // Leaves the village: its scene goes and the stores stay on disk.
    void Leave() {
        // The frame lets the destruction run its course before another village is built.
        // Afterwards tiles_, tutorial_ and any village pointer a test still holds are stale until
        // the next Enter.
        engine::GameObject::Destroy(scene_);
        Frames(1);
    }

    // A copy of a building at a level in the inventory (saved); returns its serial.
    int Copy(System_VilleU1& v, int bldNum, int level) {
        // The inventory call takes the catalogue row, which starts at 0, while bldNum starts at 1.
        v.AddPickToInven(bldNum - 1);
        // Read after the copy is added: the count for this building is then the serial of the
        // newest copy.
        const int serial = v.DATAS_BuildingCount.at(bldNum);
        // A new copy is at level 1 already, so there is nothing to edit in that case.
        if (level != 1) v.EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        // Both stores are saved, because the next Enter reads them from disk and the count has to
        // go on matching the serials in the inventory.
        data_->ES3_DATAS_Inventory("save");
        data_->ES3_DATAS_BuildingCount("save");
        return serial;
    }
    // A tile record as the store holds it, written as it stands (saved).
    void Record(System_VilleU1& v, int tile, const TileRecord& record) {
        // Writes the text fields directly, past SetTilePhase, which makes it possible to store a
        // status, serial or number that can't be read.
        v.DATAS_TileSave[tile] = record;
        data_->ES3_DATAS_TileSave("save");
    }
    // Unlike Record this goes through SetTilePhase, which also carries the status over to the copy
    // in the inventory. An ASSERT in a void helper ends just the helper, so after a failure here
    // the calling test still runs on.
    void Place(System_VilleU1& v, int tile, int bldNum, int serial, int status, float seconds = 60) {
        TileEntry e;
        e.bldNum = bldNum;
        e.serial = serial;
        e.status = status;
        e.stamp = kStamp;
        e.seconds = seconds;
        ASSERT_TRUE(v.SetTilePhase(tile, e, true));
    }

    // Tile numbers start at 1 and the containers at 0. Returns null when nothing stands on the
    // tile, which tests use to check for an empty one.
    static Building_Control* BuildingOn(const System_VilleU1& v, int tile) {
        auto* obj = v.Container_Building_VilleU1[static_cast<size_t>(tile - 1)].get();
        return obj ? obj->GetComponent<Building_Control>() : nullptr;
    }
    // Null means that the tile has no timer overlay.
    static engine::GameObject* OverlayOn(const System_VilleU1& v, int tile) {
        return v.Container_Timer_VilleU1[static_cast<size_t>(tile - 1)].get();
    }
    // A tile is switched off while a record occupies it, so a shown tile is a free one.
    bool TileShown(int tile) const { return tiles_->tile_VilleU1[static_cast<size_t>(tile - 1)]->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

    List_TilesVilleU1* tiles_ = nullptr;
    Tutorial_Ville* tutorial_ = nullptr;
    engine::GameObject* scene_ = nullptr;
};

// ---- The rebuild, one tile per status, every switch and overlay field checked.

TEST_F(VillageSceneTest, EachStatusComesBackAsItsBuildingAndOverlay) {
    // The first village exists just to write the records; what is checked is the second one, built
    // from disk.
    auto* first = Enter();
    const int level = 2;
    struct Case {
        int tile;
        int status;
        bool building;
        char overlay;  // 'I' construction, 'L' level-up, 'D' demolition, '-' none
        // switchOn, switchReward, switchLevelUp, switchDestroy, switchGarbage, timerStopSwitch
        bool on, reward, levelUp, destroy, garbage, stop;
        bool finished;  // the overlay shows its finish button
    };
    // Statuses 1, 4 and 6 have a running timer, while 2, 5 and 7 are the same jobs waiting for the
    // finish button. Code 8 is unused, so tile 8 carries status 9, garbage. The first two rows
    // have no building yet, so their switches aren't compared.
    const Case cases[] = {
        {1, 1, false, 'I', false, false, false, false, false, false, false},
        {2, 2, false, 'I', false, false, false, false, false, false, true},
        {3, 3, true, '-', true, false, false, false, false, false, false},
        {4, 4, true, 'L', false, false, false, false, false, true, false},
        {5, 5, true, 'L', true, false, true, false, false, true, true},
        {6, 6, true, 'D', false, false, false, false, false, true, false},
        {7, 7, true, 'D', true, false, false, true, false, true, true},
        {8, 9, true, '-', true, false, false, false, true, true, false},
    };
    // Every tile gets a copy of its own, so the serial on a rebuilt building tells which record it
    // came from.
    for (const auto& c : cases) Place(*first, c.tile, kHotel, Copy(*first, kHotel, level), c.status);
    Leave();

    auto* v = Enter();
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        // Holds for all the statuses, including a construction that has no building to show yet.
        EXPECT_FALSE(TileShown(c.tile));
        auto* b = BuildingOn(*v, c.tile);
        ASSERT_EQ(b != nullptr, c.building);
        if (b) {
            EXPECT_EQ(b->builded_tileNum, c.tile);
            EXPECT_EQ(b->builded_bldNum, kHotel);
            EXPECT_EQ(b->builded_bldSubNum, v->TileAt(c.tile)->serial);
            EXPECT_EQ(b->gameObject().WorldPosition(), tiles_->tile_VilleU1[static_cast<size_t>(c.tile - 1)]->WorldPosition());
            EXPECT_EQ(b->gameObject().name(), "Bld_" + List_BuildingPrefabs::ResourceName(kHotel));
            EXPECT_EQ(b->switchOn, c.on);
            EXPECT_EQ(b->switchReward, c.reward);
            EXPECT_EQ(b->switchLevelUp, c.levelUp);
            EXPECT_EQ(b->switchDestroy, c.destroy);
            EXPECT_EQ(b->switchGarbage, c.garbage);
            EXPECT_EQ(b->timerStopSwitch, c.stop);
        }
        auto* overlay = OverlayOn(*v, c.tile);
        // Asserted both ways: an overlay that is missing and one too many both fail.
        ASSERT_EQ(overlay != nullptr, c.overlay != '-');
        if (!overlay) continue;
        EXPECT_EQ(overlay->parent(), v->OverUI_Container.get());
        // The type icon belongs to a running construction or level-up and is gone once the finish
        // button shows.
        const bool typeIcon = c.status == 1 || c.status == 4;
        if (c.overlay == 'I') {
            auto* info = overlay->GetComponent<UI_OverInfo>();
            ASSERT_TRUE(info);
            EXPECT_EQ(info->tileNum, c.tile);
            EXPECT_EQ(Shown(info->UI_TimerFinish), c.finished);
            EXPECT_EQ(Shown(info->icon_spotType[1]), typeIcon);
            EXPECT_FALSE(Shown(info->icon_spotType[0]));
            if (!c.finished) {
                // The time is worked out again from the building and the copy's level, less the
                // build buff, and isn't the 60 seconds in the record. A build time of 100 would
                // show 90.
                const float T = v->CalcBuildTime(kHotel, level) * (1.0f - 0.1f);
                EXPECT_EQ(info->timeValue, std::to_string(engine::RoundToInt(T)));
                EXPECT_FLOAT_EQ(info->completeTime, T);
            }
        } else if (c.overlay == 'L') {
            auto* up = overlay->GetComponent<UI_OverLevelUp>();
            ASSERT_TRUE(up);
            EXPECT_EQ(up->tileNum, c.tile);
            EXPECT_EQ(Shown(up->UI_TimerFinish), c.finished);
            EXPECT_EQ(Shown(up->icon_spotType[1]), typeIcon);
            if (!c.finished) {
                // The level-up takes its time from the copy's present level, 2, and is shortened
                // by the upgrade buff instead.
                const float T = v->CalcBuildTime(kHotel, level) * (1.0f - 0.2f);
                EXPECT_EQ(up->timeValue, std::to_string(engine::RoundToInt(T)));
                EXPECT_FLOAT_EQ(up->completeTime, T);
            }
        } else {
            auto* down = overlay->GetComponent<UI_OverDestroy>();
            ASSERT_TRUE(down);
            EXPECT_EQ(down->tileNum, c.tile);
            EXPECT_EQ(Shown(down->UI_TimerFinish), c.finished);
            // Unlock level + 60 x level, shortened by the demolition buff, not the record's seconds.
            const int unlock = v->bld_Unlock_Lv[kHotel - 1];
            // With an unlock level of 10 the demolition of this level 2 copy would take (10 + 120)
            // * 0.7 = 91 seconds.
            if (!c.finished) {
                EXPECT_EQ(down->timeValue,
                          std::to_string(engine::RoundToInt(static_cast<float>(unlock + 60 * level) * (1.0f - 0.3f))));
            }
        }
    }
    // The waiting statuses are written again, unchanged, and every other tile stays empty.
    for (const auto& c : cases) EXPECT_EQ(v->TileAt(c.tile)->status, c.status);
    EXPECT_TRUE(TileShown(20));
    EXPECT_EQ(BuildingOn(*v, 20), nullptr);
}

// A record that can't be used must neither stop the rebuild nor be repaired or dropped from the
// store. Its tile stays hidden, so nothing else can be placed over the record.
TEST_F(VillageSceneTest, RecordsThatCantBeRebuiltLeaveTheirTileHiddenAndTheStoreAsItWas) {
    auto* first = Enter();
    const int serial = Copy(*first, kHotel, 1);
    const TileRecord records[] = {
        {"36", std::to_string(serial), "0", kStamp, "60"},    // not placed
        {"36", std::to_string(serial), "8", kStamp, "60"},    // unused code
        {"36", std::to_string(serial), "12", kStamp, "60"},   // out of range
        {"36", std::to_string(serial), "x", kStamp, "60"},    // unreadable status
        {"36", "one", "3", kStamp, "60"},                     // unreadable serial
        {"36", std::to_string(serial), "3", kStamp, "soon"},  // unreadable seconds
        {"400", "1", "3", kStamp, "60"},                      // no such building
        {"0", "1", "1", kStamp, "60"},                        // no such building
    };
    // Each record takes the next tile, so after the loop tile is 9, the first one without a
    // record. The checks below use it both as their upper bound and as the free tile.
    int tile = 1;
    for (const auto& r : records) Record(*first, tile++, r);
    // The first village has 120 tiles, so this record has no place in the containers, yet it has
    // to survive in the store.
    Record(*first, 500, {"36", std::to_string(serial), "3", kStamp, "60"});  // beyond the village
    // A copy of the whole map, taken before leaving, so that the record for tile 500 is compared
    // as well.
    const TileSaveMap before = first->DATAS_TileSave;
    Leave();

    auto* v = Enter();
    for (int t = 1; t < tile; ++t) {
        SCOPED_TRACE("tile " + std::to_string(t));
        EXPECT_FALSE(TileShown(t));
        EXPECT_EQ(BuildingOn(*v, t), nullptr);
        EXPECT_EQ(OverlayOn(*v, t), nullptr);
    }
    EXPECT_TRUE(TileShown(tile));
    EXPECT_EQ(v->DATAS_TileSave, before);
    // The start runs after the rebuild and could still rewrite the store, so the map is compared a
    // second time.
    Frames(2);  // and the scene starts over them
    EXPECT_EQ(v->DATAS_TileSave, before);
}

TEST_F(VillageSceneTest, ATimedTileWithoutItsCopyGetsAnOverlayWithoutTimeAndAnOddStampIsNoError) {
    auto* first = Enter();
    const int serial = Copy(*first, kHotel, 1);
    // The build time depends on the copy's level, and with serial 99 there is no copy to read it
    // from. The overlay still appears, with its time left at 0.
    Record(*first, 1, {"36", "99", "1", kStamp, "600"});  // the copy is not in the inventory
    // Status 3 has no overlay to fill, so a stamp that can't be read doesn't keep the building
    // from working.
    Record(*first, 2, {"36", std::to_string(serial), "3", "not a stamp", "60"});
    Leave();

    auto* v = Enter();
    auto* info = OverlayOn(*v, 1)->GetComponent<UI_OverInfo>();
    EXPECT_EQ(info->tileNum, 1);
    EXPECT_EQ(info->timeValue, "");
    EXPECT_FLOAT_EQ(info->completeTime, 0);
    EXPECT_TRUE(Shown(info->UI_Timer));
    ASSERT_NE(BuildingOn(*v, 2), nullptr);
    EXPECT_TRUE(BuildingOn(*v, 2)->switchOn);
}

TEST_F(VillageSceneTest, AVillageWithoutRecordsShowsEveryTileAndTheStartHidesThePanels) {
    auto* v = Enter("V003");
    ASSERT_EQ(v->Container_Building_VilleU1.size(), 200u);
    ASSERT_EQ(v->Container_Timer_VilleU1.size(), 200u);
    auto make = [&](const char* name) {
        auto* o = engine::GameObject::Create(name);
        return engine::Ref<engine::GameObject>(o);
    };
    // The panels are assigned after the village has woken but before its first frame, so it is the
    // start that finds and hides them.
    v->modal_PickBox = make("modal_PickBox");
    v->modal_BldBuild = make("modal_BldBuild");
    v->screenBlack_Depth2 = make("screenBlack_Depth2");
    v->alarmIcon_menuWorldmap = make("alarmIcon_menuWorldmap");
    v->modal_BldInfo = make("modal_BldInfo");
    // The start has to remember this size in the two originSize fields, which is why it is given
    // before the frame runs.
    v->modal_BldInfo->transform.sizeDelta = {900, 1200};
    // All three flags begin as true, otherwise the check that the start clears them would prove
    // nothing.
    gm_->_depth1 = gm_->_depth2 = gm_->_tempMultiSwitch = true;
    Frames(1);
    for (const auto& tile : tiles_->tile_VilleU1) EXPECT_TRUE(tile->activeSelf());
    for (const auto& b : v->Container_Building_VilleU1) EXPECT_FALSE(b);
    for (const auto* o : {&v->modal_PickBox, &v->modal_BldBuild, &v->screenBlack_Depth2, &v->alarmIcon_menuWorldmap,
                          &v->modal_BldInfo})
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name();
    EXPECT_FALSE(gm_->_depth1 || gm_->_depth2 || gm_->_tempMultiSwitch);
    EXPECT_EQ(v->originSize_BldInfo_x, 900);
    EXPECT_EQ(v->originSize_BldInfo_y, 1200);
    EXPECT_TRUE(v->_boolCheckClean);
    // The list starts at 0 and the icon names at 1, so index 4 holds icon 5.
    EXPECT_EQ(v->icon_BldType[4], "atlas_global/Icon_BldType_5");
}

TEST_F(VillageSceneTest, TheGraphicsPreferenceSetsDepthOfFieldAndFrameRate) {
    struct Case {
        int preference;
        bool depthOfField;
        int frameRate;
    };
    // -5 / 77: unchanged from what the previous case left.
    const Case cases[] = {{1, true, 60}, {3, false, 30}, {0, false, 30}, {2, true, 30}, {7, true, 30}};
    // The order of the rows matters. The settings are global and survive Leave, so 0 keeps the 30
    // frames and missing depth of field that 3 left, and 7 keeps what 2 left. Preferences 1 and 2
    // both turn depth of field on and differ in frame rate.
    for (const auto& c : cases) {
        // Set before Enter, because the checks follow without a frame in between: the preference
        // is applied while the village wakes.
        prefs_->SetInt("Config_Grpahic", c.preference);
        auto* v = Enter();
        EXPECT_EQ(engine::PostProcess::Current().depthOfField, c.depthOfField) << c.preference;
        EXPECT_EQ(engine::QualitySettings::targetFrameRate, c.frameRate) << c.preference;
        v->SetSceneGraphic();  // also on its own
        EXPECT_EQ(engine::QualitySettings::targetFrameRate, c.frameRate) << c.preference;
        Leave();
    }
}

// ---- The buy hint at the start and the build guide two seconds later.

TEST_F(VillageSceneTest, BuyHintAndDelayedBuildGuideFollowTutorialVillageLevelAndUnplacedCopies) {
    // Both need V001, tutorial step 100 and a level below 5. The hint also needs at most 12
    // buildings and no unplaced copy, so with 13 buildings, or one copy waiting, the guide comes
    // alone. The pairs 12 and 13, and 4 and 5, stand on either side of the limits.
    struct Case {
        const char* code;
        int step;
        int buildings;  // totalBldNum
        int reached;
        bool unplaced;  // one copy waits in the inventory
        bool hint;
        bool guide;
    };
    const Case cases[] = {
        {"V001", 100, 10, 2, false, true, true},   {"V001", 100, 10, 2, true, false, true},
        {"V001", 100, 12, 4, false, true, true},   {"V001", 100, 13, 2, false, false, true},
        {"V001", 100, 10, 5, false, false, false}, {"V001", 99, 10, 2, false, false, false},
        {"V002", 100, 10, 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " step " + std::to_string(c.step) + " buildings " +
                     std::to_string(c.buildings) + " level " + std::to_string(c.reached) +
                     (c.unplaced ? " unplaced" : ""));
        auto* v = Enter(c.code);
        // Every copy placed, and one more unplaced when asked.
        Place(*v, 1, kResidence, Copy(*v, kResidence, 1), 3);
        if (c.unplaced) Copy(*v, kRestaurant, 1);
        // Set after the village has woken and before its first frame, since the start is what
        // reads them. The level goes to the first village's fields even for V002, so there it is
        // the village code that keeps both off.
        gm_->stepTutorial = c.step;
        gm_->totalBldNum = c.buildings;
        gm_->reachedLevel_VilleU1 = gm_->currentLevel_VilleU1 = c.reached;
        gm_->SaveData();  // the start reads the game data again with the pick state
        Frames(1);
        EXPECT_EQ(tutorial_->obj_buyBldGuide->activeSelf(), c.hint);
        // At this point the guide is just scheduled; its flag must still be off until the delay is
        // over.
        EXPECT_EQ(v->IsInvoking("Guide_Build"), c.guide);
        EXPECT_FALSE(tutorial_->guideTileBuildOn);
        // At 0.05 seconds a frame, 42 frames take it just past the two-second delay.
        Frames(42);  // 2.1 s
        EXPECT_EQ(tutorial_->guideTileBuildOn, c.guide);
        Leave();
        // The stores outlast the scene. Without this, an unplaced copy from one row would suppress
        // the hint in the next.
        data_->ES3_DATAS_Inventory("delete");
        data_->ES3_DATAS_BuildingCount("delete");
        data_->ES3_DATAS_TileSave("delete");
    }
}

TEST_F(VillageSceneTest, VisitModeLoadsNoStoreRebuildsNothingAndComputesNothing) {
    auto* first = Enter();
    Place(*first, 1, kHotel, Copy(*first, kHotel, 1), 3);
    Leave();
    // Switched on after the first village was left, so there is a real record on disk that the
    // visit has to ignore.
    gm_->visitMode = true;
    // A value no calculation here would be likely to produce: if the start counted visitors, 77
    // would be replaced.
    gm_->visitor_VilleU1 = 77;
    auto* v = Enter();
    EXPECT_TRUE(v->DATAS_TileSave.empty());
    EXPECT_TRUE(v->DATAS_Inventory.empty());
    EXPECT_EQ(BuildingOn(*v, 1), nullptr);
    EXPECT_TRUE(TileShown(1));
    Frames(1);
    EXPECT_FALSE(v->_boolCheckClean);
    EXPECT_EQ(gm_->visitor_VilleU1, 77);
    EXPECT_FALSE(v->IsInvoking("Guide_Build"));
}

// ---- A confirmed construction leaves the village as a fresh rebuild from the saved stores finds it.

TEST_F(VillageSceneTest, AVillageAfterAConfirmedConstructionEqualsItsRebuildAfterARestart) {
    gm_->reachedLevel_VilleU1 = gm_->currentLevel_VilleU1 = 5;  // no build guide
    gm_->SaveData();
    auto* v = Enter();
    Frames(1);
    // Working buildings first, then one built the way the player builds: started, time up,
    // confirmed (status 3 through SetTilePhase and the completion's chain).
    struct Standing {
        int tile, bldNum, level;
    };
    const Standing standing[] = {{1, kResidence, 2}, {2, kHotel, 1}, {6, kRestaurant, 3}};
    for (const auto& s : standing) {
        // Scored while still under construction, as the completion scores it, then working.
        const int serial = Copy(*v, s.bldNum, s.level);
        // Status 2 comes first so that the score is taken while the building isn't working yet.
        // Moving straight to status 3 would leave out the order the game itself follows.
        Place(*v, s.tile, s.bldNum, serial, 2);
        v->CalcBuildingScore(s.tile, s.bldNum, serial, false);
        gm_->totalBuildings_VilleU1 += 1;
        Place(*v, s.tile, s.bldNum, serial, 3);
    }
    // Run once all three stand, so that the scores also take in buildings that were placed after
    // them.
    v->CalcAllBuildingScore();

    const int serial = Copy(*v, kHotel, 2);
    // StartConstruct is given just the tile; the building and the serial come from these selection
    // fields.
    v->select_TileNum = 5;
    v->select_BldNum = kHotel;
    v->select_BldSubNum = serial;
    ASSERT_TRUE(v->StartConstruct(5));
    // Ends the timer directly without moving the clock, so the tile waits in status 2 for its
    // confirmation.
    OverlayOn(*v, 5)->GetComponent<UI_OverInfo>()->TimerCompleted();
    ASSERT_EQ(v->TileAt(5)->status, 2);
    // The completion's chain, as the finish button runs it.
    v->CalcBuildingScore(5, kHotel, serial, false);
    // From here to SaveData the order follows the completion: the building is counted and its beds
    // added while the tile is in status 2. Food, neighbours, level and visitors come after it has
    // turned to status 3.
    gm_->totalBuildings_VilleU1 += 1;
    v->CalcRatioView();
    const auto copy = v->FindCopy(kHotel, serial);
    ASSERT_TRUE(copy);
    gm_->totalBed += copy->beds;
    gm_->CalcTotalVisitor();
    gm_->totalBed_VilleU1 += copy->beds;
    // The seconds now hold the building's earning period and no longer its build time.
    Place(*v, 5, kHotel, serial, 3, v->bld_Earn_Gold_Cooltime[kHotel - 1]);
    v->CalcRatioFood();
    v->CalcAroundBuildingScore(5, kHotel, serial);
    v->LevelCalculator();
    v->CalcVilleVisitor();
    v->UI_refresh();
    gm_->SaveData();

    // Keeps the fields of the first village and those whose name begins with "total", which is
    // what rfind at position 0 tests. Other state may differ after a restart and isn't compared.
    auto villageFields = [] {
        const auto all = engine::StateFields::Snapshot();
        engine::StateFields::Json out;
        for (const auto& [name, value] : all.items())
            if (name.find("_VilleU1") != std::string::npos || name.rfind("total", 0) == 0) out[name] = value;
        return out;
    };
    // The three snapshots are taken before anything is spoiled, as they are what the restarted
    // village has to match.
    const auto fields = villageFields();
    const InventoryMap inventory = v->DATAS_Inventory;
    const TileSaveMap tileSave = v->DATAS_TileSave;
    // With nothing selected, the comparison loop at the end would pass without checking a single
    // field.
    ASSERT_FALSE(fields.empty());
    // What the start computes is spoiled on disk, so only a real recomputation gives it back.
    gm_->buildingScore_VilleU1 = gm_->totalScore_VilleU1 = gm_->visitor_VilleU1 = 0;
    gm_->ratioFood_VilleU1 = 0.5f;
    gm_->totalVisitor = 1;
    gm_->SaveData();
    // Loops over the copied map, because EditInvenData changes the village's own one on each call.
    for (const auto& [bldNum, records] : inventory)
        for (const auto& text : records)
            v->EditInvenData(bldNum, CopyRecord::Parse(text)->serial, CopyRecord::Score, "0");
    data_->ES3_DATAS_Inventory("save");

    Restart();
    // The game state is set up afresh by the restart, so it needs its prefab list again before a
    // village can rebuild its buildings.
    gm_->gameObject().AddComponent<List_BuildingPrefabs>();
    auto* again = Enter();
    // The rebuild happens on entering, but the scores and totals are calculated by the start,
    // which needs this frame.
    Frames(1);
    EXPECT_EQ(again->DATAS_Inventory, inventory);
    EXPECT_EQ(again->DATAS_TileSave, tileSave);
    const auto after = villageFields();
    for (const auto& [name, value] : fields.items()) EXPECT_EQ(after[name], value) << name;
    for (const auto& s : standing) EXPECT_NE(BuildingOn(*again, s.tile), nullptr);
    ASSERT_NE(BuildingOn(*again, 5), nullptr);
    EXPECT_TRUE(BuildingOn(*again, 5)->switchOn);
    EXPECT_EQ(OverlayOn(*again, 5), nullptr);
}

// A tile store read from its backup (one save older) leaves the newest tile's copy marked placed
// with no tile anywhere: at load it goes back to the inventory, saved and logged, so it can be
// placed or sold again. A copy standing in another village keeps its status.
TEST_F(VillageSceneTest, ACopyMarkedPlacedWithoutItsTileGoesBackToTheInventory) {
    auto* first = Enter();
    const int standing = Copy(*first, kHotel, 1);
    const int lost = Copy(*first, kHotel, 2);
    const int elsewhere = Copy(*first, kResidence, 1);
    Place(*first, 1, kHotel, standing, 3);
    // Taken between the two placements, so it knows tile 1 and not tile 2, just like a store that
    // is one save behind.
    const TileSaveMap older = first->DATAS_TileSave;  // what the backup holds
    Place(*first, 2, kHotel, lost, 1);
    // This copy is marked by hand, because its tile is in the second village's store, written
    // directly below. It shows that a copy counts as lost only when no village has a tile for it.
    first->EditInvenData(kResidence, elsewhere, CopyRecord::Status, "3");
    data_->ES3_DATAS_Inventory("save");
    ASSERT_TRUE(engine::SaveLibrary::Save(
        DataManager::kTileSaveKey, TileSaveMap{{4, {"1", std::to_string(elsewhere), "3", kStamp, "60"}}},
        DataManager::StoreSettings("SaveData/data_tileSave_Ville002.es3")));
    Leave();
    // Written after Leave, so nothing the closing village does can replace it. The inventory still
    // has the lost copy as placed, which creates the mismatch.
    ASSERT_TRUE(engine::SaveLibrary::Save(DataManager::kTileSaveKey, older,
                                          DataManager::StoreSettings("SaveData/data_tileSave_Ville001.es3")));

    engine::Log::Capture log;
    auto* v = Enter();
    ASSERT_TRUE(v->FindCopy(kHotel, lost));
    EXPECT_EQ(v->FindCopy(kHotel, lost)->status, 0);
    EXPECT_EQ(v->FindCopy(kHotel, lost)->level, 2) << "only its placement is undone";
    EXPECT_EQ(v->FindCopy(kHotel, standing)->status, 3);
    EXPECT_EQ(v->FindCopy(kResidence, elsewhere)->status, 3);
    EXPECT_TRUE(log.Contains("back to the inventory"));
    EXPECT_TRUE(TileShown(2)) << "its tile is free";
    // Read back from disk, since correcting the inventory in memory alone would be lost at the
    // next load.
    const auto saved = DataManager::ReadStoreValue<InventoryMap>(DataManager::kInventoryKey, DataManager::kInventoryFile);
    ASSERT_TRUE(saved);
    // The copies of a building are kept in the order they were added, so index 1 is the second
    // hotel, the lost one.
    EXPECT_EQ(CopyRecord::Parse(saved->at(kHotel).at(1))->status, 0) << "the inventory is saved";
}

// ---- The far end of each map: every per-tile lookup reaches the village's last tile.

TEST_F(VillageSceneTest, TheLastTilesOfEachVillageBuildFinishEarnAndGetGarbage) {
    // A finished building drops into place with a tween and isn't back at work until that ends, so
    // tweens have to run in this test.
    RunTweens();
    gm_->reachedLevel_VilleU1 = gm_->currentLevel_VilleU1 = 5;  // no build guide
    gm_->SaveData();
    // The pointers to members let one loop body set the same three values in the fields of
    // whichever village is loaded.
    struct Village {
        const char* code;
        size_t tiles;
        int GameManager::*buildings;
        NoneOrText GameManager::*garbageStamp;
        float GameManager::*garbagePeriod;
    };
    const Village villages[] = {
        {"V001", 120, &GameManager::totalBuildings_VilleU1, &GameManager::stampedGarbageTime_VilleU1,
         &GameManager::refreshGarbageTime_VilleU1},
        {"V002", 60, &GameManager::totalBuildings_VilleU2, &GameManager::stampedGarbageTime_VilleU2,
         &GameManager::refreshGarbageTime_VilleU2},
        {"V003", 200, &GameManager::totalBuildings_VilleU3, &GameManager::stampedGarbageTime_VilleU3,
         &GameManager::refreshGarbageTime_VilleU3},
    };
    for (const Village& c : villages) {
        SCOPED_TRACE(c.code);
        auto* v = Enter(c.code);
        Frames(1);
        ASSERT_EQ(tiles_->tile_VilleU1.size(), c.tiles);
        // Created under the scene root so that Leave removes it too. Its timer methods are called
        // by hand, which fixes the moment at which each one runs.
        auto* clock = engine::GameObject::Create("TimeManager", scene_)->AddComponent<TimeManager>();
        // The last three tiles, so that whichever the garbage draws lies at the far end.
        const int last = static_cast<int>(c.tiles);
        const std::vector<int> far{last - 2, last - 1, last};
        float longest = 0;
        for (const int tile : far) {
            const int serial = Copy(*v, kHotel, 1);
            v->select_TileNum = tile;
            v->select_BldNum = kHotel;
            v->select_BldSubNum = serial;
            ASSERT_TRUE(v->StartConstruct(tile)) << tile;
            // The longest of the three times is kept, so a single jump of the clock finishes every
            // construction.
            longest = std::max(longest, v->TileAt(tile)->seconds);
        }
        fake_.AdvanceSeconds(longest + 1);
        clock->BuildingTimerExcute();
        for (const int tile : far) {
            auto* info = OverlayOn(*v, tile)->GetComponent<UI_OverInfo>();
            ASSERT_TRUE(info) << tile;
            EXPECT_EQ(v->TileAt(tile)->status, 2) << tile;
            EXPECT_TRUE(Shown(info->UI_TimerFinish)) << "tile " << tile << " shows its finish button";
            // A confirmation can leave the guard or the depth flag set, so both are cleared to let
            // the next tile's finish count as a new tap.
            gm_->_tempMultiSwitch = false;
            gm_->_depth1 = false;
            info->ConfirmFinish();
            EXPECT_EQ(v->TileAt(tile)->status, 3) << tile;
            ASSERT_NE(BuildingOn(*v, tile), nullptr) << tile;
        }
        Frames(30);  // the buildings' drop ends: back at work

        // One second past the earning period, counted from the confirmation, so each building must
        // have a reward ready.
        fake_.AdvanceSeconds(v->bld_Earn_Gold_Cooltime[kHotel - 1] + 1);
        clock->BuildingTimerExcute();
        for (const int tile : far) EXPECT_TRUE(BuildingOn(*v, tile)->switchReward) << "tile " << tile << " earns";

        // One garbage period has passed in a village of eight buildings.
        (*gm_).*c.buildings = 8;
        (*gm_).*c.garbagePeriod = 300;
        (*gm_).*c.garbageStamp = engine::ClockService::InvariantStamp(clock_->Now() - std::chrono::seconds(400));
        // The stamp is 400 seconds old and the period 300, so one whole period has passed and one
        // pile is due. The count of 8 is set by hand; just three buildings stand, which forces the
        // pile onto one of the far tiles.
        clock->GarbageTimerExcute();
        int piles = 0;
        for (const int tile : far) {
            const bool garbage = v->TileAt(tile)->status == 9;
            // The tile record and the building must agree, whichever of the three was drawn.
            EXPECT_EQ(BuildingOn(*v, tile)->switchGarbage, garbage) << tile;
            piles += garbage;
        }
        EXPECT_EQ(piles, 1);
        Leave();
    }
}
