// The level-up panel of a placed building, from its opening to the end of the level-up timer.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "VillageClockFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/List_BuildingPrefabs.h"
#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "engine/services/FakeClockSource.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "scenes/LevelUpPanel.h"
#include "scenes/PopupLayer.h"
#include "village/BuildingPanelLayout.h"
#include "village/List_TilesVilleU1.h"

namespace {

// A level-up is followed here from opening the panel, through choosing spare copies and paying, to
// the end of its timer. Copy adds an unplaced copy, Place puts one on a tile, Manage sets the
// selection as an open manage panel would, and then Open, Pick and Decide drive the handlers.
// Success moves tile and copy to status 4, deletes the chosen copies and charges lava and workers.
// The overlay's timer later moves both to status 5. Numbers start at 1, so catalogue vectors are
// read at number minus one.
constexpr int kHotel = 37;       // rank 0, score 67
constexpr int kResidence = 1;    // rank 0
constexpr int kRestaurant = 96;  // rank 0
constexpr int kShop = 142;
constexpr int kLandmark = 173;

TEST(LevelUpTermsTest, NeedLavaAndWorkersByLevel) {
    struct Case {
        int level, need, lava, hotelWorkers, residenceWorkers;
    };
    // Need is counted in stars, the summed levels of the spare copies. The 99999 at level 5 cannot
    // be met in practice, and levels outside the range cost nothing. Type 2 asks for one worker at
    // levels 1 to 4, type 1 for none.
    const Case cases[] = {{1, 1, 20, 1, 0}, {2, 1, 30, 1, 0}, {3, 2, 40, 1, 0},
                          {4, 3, 50, 1, 0}, {5, 99999, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (const auto& k : cases) {
        EXPECT_EQ(System_VilleU1::LevelUpNeed(k.level), k.need) << k.level;
        EXPECT_EQ(System_VilleU1::LevelUpLava(k.level), k.lava) << k.level;
        EXPECT_EQ(System_VilleU1::LevelUpWorkers(2, k.level), k.hotelWorkers) << k.level;
        EXPECT_EQ(System_VilleU1::LevelUpWorkers(1, k.level), k.residenceWorkers) << k.level;
    }
}

// A village with the level-up panel built, buildings placed on tiles with their Building_Control,
// and a manage panel open over the selected one.
class LevelUpTest : public VillageClockFixture {
protected:
    // The sound setting is written before the sound manager is created, and the clock runs before
    // the village is built, so both are in place when the village starts.
    void SetUp() override {
        VillageClockFixture::SetUp();
        LoadShippedClips();
        RunAudio();
        prefs_->SetInt("Config_Sound", 1);
        StartClock();  // 2026-12-26 09:00
        engine_->Step(0.02f);
        SoundManager::Create();
        Build();
    }

    void TearDown() override {
        // The audio system is one shared instance that outlives the test, so its state is dropped
        // here to keep it out of the next one.
        engine::AudioSystem::Instance().Reset();
        VillageClockFixture::TearDown();
    }

    void Build() {
        engine::GameObject* canvas = nullptr;
        v = MakeManagedVillage(canvas);
        scenes::BuildLevelUpPanel(canvas, *v);
        engine_->Step(1.0f / 30);  // the village's start reads the saved state
        // Set after the first step because the village's start reads the saved state and could
        // replace values assigned earlier. Step 100 lies beyond the tutorial, so its restrictions
        // do not apply.
        gm_->stepTutorial = 100;
        gm_->totalLava = 100;
        gm_->totalWorker = 10;
        gm_->SaveData();
        // Cleared last, so Effects reports only what the test itself sets off.
        engine::AudioSystem::Instance().log().Clear();
    }

    // An unbuilt copy of a building at a level; returns its serial.
    int Copy(int bldNum, int level = 1) {
        // The call takes the catalogue index, one below the building number. Right after it the
        // building's count equals the serial of the new copy, which is how the serial is found.
        v->AddPickToInven(bldNum - 1);
        const int serial = v->DATAS_BuildingCount.at(bldNum);
        if (level != 1) v->EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
        // Editing leaves saving to its caller. Without this the files would lag behind memory and
        // the checks on saved data would compare the wrong state.
        SaveStores();
        return serial;
    }
    // A copy standing on a tile in a status, with its placed building.
    Building_Control* Place(int tile, int bldNum, int serial, int status = 3) {
        // The records are moved first and the building object follows. An EXPECT is used because
        // GoogleTest's fatal assertions need a function that returns void.
        EXPECT_TRUE(v->SetTilePhase(tile, EntryNow(bldNum, serial, status), true));
        auto* building = PlaceBuilding(*v, tile, bldNum, serial);
        // Status 9 is the garbage state, which the building mirrors in a flag of its own.
        building->switchGarbage = status == 9;
        return building;
    }
    // The manage panel of the copy on `tile` is open, as the building's tap leaves it.
    void Manage(int tile, int bldNum, int serial) {
        // Sets the selection and takes the first depth level. The second is left free because the
        // level-up panel claims it when it opens.
        v->select_TileNum = tile;
        v->select_BldNum = bldNum;
        v->select_BldSubNum = serial;
        gm_->_depth1 = true;
        gm_->_depth2 = false;
    }
    // A handler pressed once the tap guard has lapsed.
    template <class F>
    void Press(F&& f) {
        // The handlers share this guard against double taps. Clearing it lets a test press several
        // of them in a row without running the clock.
        gm_->_tempMultiSwitch = false;
        f();
    }
    void Open() { Press([&] { v->LevelUpBuilding(); }); }
    void Decide() { Press([&] { v->LevelUpDecider(); }); }
    // The argument is a position in MaterialItems, not a serial. Picking a chosen cell again
    // removes it from the choice.
    void Pick(int cell) { v->MaterialSelect(cell); }
    void SaveStores() {
        data_->ES3_DATAS_Inventory("save");
        data_->ES3_DATAS_TileSave("save");
    }
    // Keeps the one-shot sounds of the effects source in the order played. Comparing the whole
    // vector also catches a sound played twice.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot) out.push_back(e.clip);
        return out;
    }
    bool Held(int bldNum, int serial) const { return v->FindCopy(bldNum, serial).has_value(); }

    System_VilleU1* v = nullptr;
};

TEST_F(LevelUpTest, OpeningShowsCostsTimeValuesAndTheSpareCopies) {
    gm_->vipBuff_upgrade = 0.1f;
    const int hotel = Copy(kHotel, 2);
    v->EditInvenData(kHotel, hotel, CopyRecord::Beds, "2");
    Place(5, kHotel, hotel);
    const int spareA = Copy(kHotel, 1);
    const int busy = Copy(kHotel, 1);
    // The tile status alone rules this copy out: its building and level would otherwise make it as
    // good a material as the first spare.
    Place(6, kHotel, busy, 1);  // under construction: no material
    const int spareB = Copy(kHotel, 3);
    Copy(kShop);  // another building: no material
    // Overrides the catalogue value so the gold figures below do not depend on the shipped table.
    v->bld_Earn_Gold[kHotel - 1] = 100;
    gm_->visitor_VilleU1 = 10;
    gm_->totalStar = 20;
    Manage(5, kHotel, hotel);
    Open();

    EXPECT_TRUE(gm_->_depth2);
    EXPECT_TRUE(v->modal_LevelUpManage->activeSelf());
    EXPECT_TRUE(v->screenBlack_Depth2->activeSelf());
    EXPECT_EQ(v->levelUpMatrialRequired, 1);
    EXPECT_EQ(v->txt_LvUP_ChooseMaterial->text(), "0 / 1");
    EXPECT_EQ(v->txt_LvUP_CostLava->text(), "30");
    EXPECT_EQ(v->txt_LvUP_CostWorker->text(), "1");
    // Step 2 (standing level 2) + level 2 + unlock 1: 1.7 x 1.18^4 x 60 = 197.76 s, 198 x 0.9 = 178.2.
    EXPECT_EQ(v->txt_LvUP_RequireTime->text(), "02:58");
    EXPECT_EQ(v->txt_LvUP_RequireTime->fontTerm(), "System/SingleFont");
    EXPECT_EQ(v->txt_LvUP_RequireTime->fontSize, 40);
    EXPECT_EQ(v->txt_LvUpBonusEffect->term(), "Village/Ref_Lv3BonusB");
    // The star groups are indexed by level minus one, so level 2 uses group 1.
    EXPECT_TRUE(v->levelUpStarGroup[1]->activeSelf());
    EXPECT_FALSE(v->levelUpStarGroup[0]->activeSelf());
    // No neighbours, the open view's 0.15: 67 x 1.3 x 1.15 = 100.2, 67 x 1.6 x 1.15 = 123.3.
    EXPECT_EQ(v->txt_LvUP_L_Score->text(), "100");
    EXPECT_EQ(v->txt_LvUP_R_Score->text(), "123");
    // The two gold figures stand in the same proportion as the level factors of the score: 169 to
    // 208 equals 1.3 to 1.6.
    EXPECT_EQ(v->txt_LvUP_L_Gold->text(), "+169");
    EXPECT_EQ(v->txt_LvUP_R_Gold->text(), "+208");
    EXPECT_EQ(v->txt_LvUP_L_Reward->text(), "+2");
    EXPECT_EQ(v->txt_LvUP_R_Reward->text(), "+3");
    EXPECT_TRUE(v->group_materialIcon[1]->activeSelf());

    // Cells follow the order in which the copies were added. The copy under construction and the
    // shop are left out.
    ASSERT_EQ(v->MaterialItems.size(), 2u);
    EXPECT_EQ(v->MaterialItems[0]._item_BldSubNum, spareA);
    // Despite its name this field holds the copy's level: 1 for the first spare and 3 for the
    // second, though both share one catalogue rank.
    EXPECT_EQ(v->MaterialItems[0]._item_BldRank, 1);
    EXPECT_EQ(v->MaterialItems[1]._item_BldSubNum, spareB);
    EXPECT_EQ(v->MaterialItems[1]._item_BldRank, 3);
    EXPECT_EQ(v->MaterialItems[1]._item_MaterialNum, 1);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Item_Material").size(), 2u);
    // Two cells still give the box the width of three, 795 in all, so the width does not simply
    // follow the number of cells.
    EXPECT_FLOAT_EQ(engine::LocalRect(*v->box_Material).width, 3 * 265.0f);
    EXPECT_FALSE(v->group_emptyContents->activeSelf());
    EXPECT_NE(v->btnImg_levelUp->sprite.find("Frame_Button(Blue)_m"), std::string::npos);
    EXPECT_FALSE(v->MaterialItems[0].UI_Selected->activeSelf());

    // Opening again rebuilds the cells instead of adding to them.
    Press([&] { v->LevelUpCancel(); });
    EXPECT_FALSE(gm_->_depth2);
    Open();
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Item_Material").size(), 2u);
    EXPECT_FLOAT_EQ(engine::LocalRect(*v->box_Material).width, 3 * 265.0f);
}

TEST_F(LevelUpTest, ThePanelFollowsTheBuildingType) {
    struct Case {
        const char* what;
        int bldNum, level, managerType;
        bool goldRow, yieldRow;
        int icon;  // -1 none
        float shorter;
        const char* rightReward;  // nullptr: left as it was
    };
    // Each hidden row takes 140 off the height: a residence has no gold row, a shop no yield row
    // and a landmark neither, which makes 280. The yield icon is indexed by type minus one.
    const Case cases[] = {
        {"residence", kResidence, 2, 0, false, true, 0, 140, "+10"},
        {"residence with a friend", kResidence, 4, 1, false, true, 0, 140, "+32"},
        {"residence of another manager", kResidence, 4, 2, false, true, 0, 140, nullptr},
        {"restaurant", kRestaurant, 1, 0, true, true, 2, 0, "+2"},
        {"shop", kShop, 1, 0, true, false, -1, 140, nullptr},
        {"landmark", kLandmark, 2, 0, false, false, -1, 280, nullptr},
    };
    int tile = 1;
    for (const auto& k : cases) {
        const int serial = Copy(k.bldNum, k.level);
        v->EditInvenData(k.bldNum, serial, CopyRecord::ManagerType, std::to_string(k.managerType));
        // Each case uses its own tile, because a tile that is taken refuses another copy. Earlier
        // copies remain placed, so none of them turns up as a spare for the next residence.
        Place(tile, k.bldNum, serial);
        Manage(tile, k.bldNum, serial);
        // A marker text shows whether opening wrote the field. For another manager, a shop or a
        // landmark it must still be there afterwards.
        v->txt_LvUP_R_Reward->SetText("unset");
        Open();
        EXPECT_EQ(v->group_materialStat1->activeSelf(), k.goldRow) << k.what;
        EXPECT_EQ(v->group_materialStat2->activeSelf(), k.yieldRow) << k.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v->group_materialIcon[static_cast<size_t>(i)]->activeSelf(), i == k.icon) << k.what << " " << i;
        // Measured from the stored original height. Shrinking the current height instead would
        // make the panel smaller with each opening.
        EXPECT_FLOAT_EQ(engine::LocalRect(*v->modal_LevelUpManage).height, v->originSize_LvUpManage_y - k.shorter)
            << k.what;
        EXPECT_EQ(v->txt_LvUP_R_Reward->text(), k.rightReward ? k.rightReward : "unset") << k.what;
        EXPECT_EQ(v->txt_LvUP_CostWorker->text(), k.bldNum == kResidence ? "0" : "1") << k.what;
        EXPECT_TRUE(v->group_emptyContents->activeSelf()) << k.what;  // no spare copies
        Press([&] { v->LevelUpCancel(); });
        ++tile;
    }
}

TEST_F(LevelUpTest, ChoosingSumsStarsAndReturnGoldAndUnchoosingUndoesIt) {
    const int hotel = Copy(kHotel, 4);
    Place(5, kHotel, hotel);
    const int a = Copy(kHotel, 2), b = Copy(kHotel, 1), c = Copy(kHotel, 1), d = Copy(kHotel, 3);
    v->EditInvenData(kHotel, a, CopyRecord::ReturnGold, "40");
    v->EditInvenData(kHotel, b, CopyRecord::ReturnGold, "12.5");
    v->EditInvenData(kHotel, d, CopyRecord::ReturnGold, "7");
    Manage(5, kHotel, hotel);
    Open();
    ASSERT_EQ(v->MaterialItems.size(), 4u);

    // Level 3 plus level 2 makes 5 stars where level 4 needs 3. Both copies are level 2 or higher,
    // their return gold is 7 + 40 = 47, and the list keeps the order of picking.
    Pick(3);
    Pick(0);
    EXPECT_EQ(v->levelUpSelectedCount, 5);
    EXPECT_EQ(v->_overRank2Count, 2);
    EXPECT_DOUBLE_EQ(v->totalReturnGoldCount, 47);
    EXPECT_EQ(v->choosenMaterialList, (std::vector<int>{d, a}));
    EXPECT_EQ(v->txt_LvUP_ChooseMaterial->text(), "5 / 3");
    EXPECT_TRUE(v->MaterialItems[3].UI_Selected->activeSelf());
    EXPECT_FALSE(v->MaterialItems[3].UI_NoneSelect->activeSelf());
    // The second pick undoes all sums: 5 - 3 = 2 stars, 47 - 7 = 40 gold and one higher-level copy
    // left.
    Pick(3);
    EXPECT_EQ(v->levelUpSelectedCount, 2);
    EXPECT_EQ(v->_overRank2Count, 1);
    EXPECT_DOUBLE_EQ(v->totalReturnGoldCount, 40);
    EXPECT_EQ(v->choosenMaterialList, (std::vector<int>{a}));
    EXPECT_FALSE(v->MaterialItems[3].isChoosen);

    // Automatic: the two level-1 copies, then the level-2 one (3 cells, 4 stars), twice the same.
    for (int round = 0; round < 2; ++round) {
        // The automatic choice drops what was picked before and takes the lowest levels first: 1 +
        // 1 = 2 is short of 3, so the level-2 copy joins. Return gold is 12.5 + 0 + 40 = 52.5. The
        // second round would show doubled sums if the old choice were not cleared.
        Press([&] { v->LevelUpMaterialAutoPick(); });
        EXPECT_EQ(v->choosenMaterialList, (std::vector<int>{b, c, a})) << round;
        EXPECT_EQ(v->levelUpSelectedCount, 4) << round;
        EXPECT_EQ(v->_overRank2Count, 1) << round;
        EXPECT_DOUBLE_EQ(v->totalReturnGoldCount, 52.5) << round;
        EXPECT_FALSE(v->MaterialItems[3].isChoosen) << round;
    }
    // More stars than needed, one of them a level-2 copy: asked with the rank text.
    Decide();
    EXPECT_TRUE(v->modal_overMaterialConfirm->activeSelf());
    EXPECT_TRUE(v->screenBlack_Depth3->activeSelf());
    EXPECT_EQ(v->txt_overMaterialInfo->term(), "Village/Desc_OverRankMaterialProceed");
    EXPECT_FLOAT_EQ(engine::LocalRect(*v->modal_overMaterialConfirm).height,
                    v->txt_overMaterialInfo->PreferredHeight() + 270);
    // Asking must not change anything yet: the tile is still working and the chosen copies are
    // still there.
    EXPECT_EQ(v->TileAt(5)->status, 3);
    EXPECT_TRUE(Held(kHotel, b));
}

TEST_F(LevelUpTest, AutomaticSelectionWithoutMaterialsRaisesAlert11) {
    const int shop = Copy(kShop, 1);
    Place(5, kShop, shop);
    Manage(5, kShop, shop);
    Open();
    Press([&] { v->LevelUpMaterialAutoPick(); });
    EXPECT_EQ(AlertTerm(), "Alert/LackOfBuildingUpgrade");
    // Exactly one sound is expected, so the alert must not be raised twice.
    EXPECT_EQ(Effects(), std::vector<std::string>{"sfx_14"});
}

TEST_F(LevelUpTest, AnOverCountIsConfirmedOnceThenTheLevelUpStarts) {
    const int hotel = Copy(kHotel, 2);
    Place(5, kHotel, hotel);
    const int a = Copy(kHotel), b = Copy(kHotel);
    Manage(5, kHotel, hotel);
    Open();
    // Level 2 needs one star and two level-1 copies are picked. The surplus is a matter of count
    // alone, which selects the other question text.
    Pick(0);
    Pick(1);
    Decide();
    EXPECT_EQ(v->txt_overMaterialInfo->term(), "Village/Desc_OverCountMaterialProceed");
    // Confirming carries on with the level-up without a second press. Both copies are used up,
    // including the surplus one, and the price is that of level 2: 100 - 30 lava and 10 - 1
    // workers.
    Press([&] { v->ConfirmOverMaterial(); });
    EXPECT_FALSE(v->modal_overMaterialConfirm->activeSelf());
    EXPECT_TRUE(v->isLvUpPass);
    EXPECT_EQ(v->TileAt(5)->status, 4);
    EXPECT_FALSE(Held(kHotel, a));
    EXPECT_FALSE(Held(kHotel, b));
    EXPECT_EQ(gm_->totalLava, 70);
    EXPECT_EQ(gm_->totalWorker, 9);
}

TEST_F(LevelUpTest, AnExactChoiceOfHigherStarsAsksNothing) {
    const int shop = Copy(kShop, 3);
    Place(5, kShop, shop);
    // One level-2 copy meets the need of 2 at level 3 exactly. A higher-level copy by itself does
    // not raise the question; there has to be a surplus of stars too.
    const int spare = Copy(kShop, 2);
    Manage(5, kShop, shop);
    Open();
    Pick(0);
    Decide();
    EXPECT_FALSE(v->modal_overMaterialConfirm->activeSelf());
    EXPECT_EQ(v->TileAt(5)->status, 4);
    EXPECT_FALSE(Held(kShop, spare));
    EXPECT_EQ(gm_->totalLava, 60);
}

TEST_F(LevelUpTest, StartingChargesRecordsAndShowsTheOverlayUntilTheTimerEnds) {
    gm_->vipBuff_upgrade = 0.1f;
    const int hotel = Copy(kHotel, 2);
    auto* building = Place(5, kHotel, hotel);
    building->UI_Object = engine::GameObject::Create("bubble");  // gold ready
    const int spare = Copy(kHotel);
    v->EditInvenData(kHotel, hotel, CopyRecord::ReturnGold, "100");
    v->EditInvenData(kHotel, spare, CopyRecord::ReturnGold, "50");
    // Read before the level-up so the expected payment comes from the record as it stood when the
    // bubble appeared.
    const double earn = v->FindCopy(kHotel, hotel)->earnGold;
    const double goldBefore = gm_->totalGold;
    Manage(5, kHotel, hotel);
    Open();
    Pick(0);
    Decide();

    const auto tile = v->TileAt(5);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->status, 4);
    EXPECT_EQ(tile->stamp, "2026-12-26T09:00:00Z");
    // The stored duration is the full one, without the reduction. The overlay takes off the 10
    // percent itself: 197.7553 x 0.9 = 177.98, shown as 178 seconds or 02:58. Storing the reduced
    // value would apply the reduction twice.
    EXPECT_EQ(v->DATAS_TileSave.at(5)[4], "197.7553");
    const auto copy = v->FindCopy(kHotel, hotel);
    EXPECT_EQ(copy->status, 4);
    // The level does not rise when the timer starts, only the status changes.
    EXPECT_EQ(copy->level, 2);
    EXPECT_EQ(copy->baseTime, "2026-12-26T09:00:00Z");
    // The return gold of the used copy moves to the one being levelled, 100 + 50, so a later sale
    // can still pay it back.
    EXPECT_DOUBLE_EQ(copy->returnGold, 150);
    EXPECT_FALSE(Held(kHotel, spare));
    EXPECT_EQ(gm_->totalLava, 70);
    EXPECT_EQ(gm_->totalWorker, 9);
    EXPECT_DOUBLE_EQ(gm_->totalGold, goldBefore + earn);  // the waiting bubble paid once
    EXPECT_FALSE(building->UI_Object);
    EXPECT_TRUE(building->timerStopSwitch);
    EXPECT_FALSE(building->switchOn);
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_FALSE(v->modal_LevelUpManage->activeSelf());
    EXPECT_FALSE(v->modal_BldManage->activeSelf());
    EXPECT_TRUE(v->OverUI_Container->activeSelf());
    EXPECT_EQ(Effects(), std::vector<std::string>{"sfx_07"});

    // All of it saved.
    EXPECT_EQ(SavedTileField(5), "4");
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.totalLava, 70);
    EXPECT_EQ(saved.totalWorker, 9);

    // Overlays are held by tile number minus one, so tile 5 is entry 4.
    auto* overlay = v->Container_Timer_VilleU1[4].get();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), v->OverUI_Container.get());
    auto* over = overlay->GetComponent<UI_OverLevelUp>();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->tileNum, 5);
    EXPECT_FLOAT_EQ(over->completeTime, 197.7553f * 0.9f);
    EXPECT_EQ(over->timeValue, "178");
    EXPECT_EQ(over->txt_remainTime->text(), "02:58");
    EXPECT_TRUE(over->icon_spotType[1]->activeSelf());
    EXPECT_EQ(over->thisPos, (engine::Vec3{5, 2.5f, 2}));  // its tile, 2.5 higher
    engine_->Step(1.0f / 30);
    EXPECT_EQ(over->finishCostMati, 1);

    // The clock ends the timer: status 5 in both records (saved), the building waits for a tap.
    over->TimerCompleted();
    EXPECT_EQ(v->TileAt(5)->status, 5);
    EXPECT_EQ(v->FindCopy(kHotel, hotel)->status, 5);
    EXPECT_EQ(SavedTileField(5), "5");
    EXPECT_TRUE(building->switchOn);
    EXPECT_TRUE(building->switchLevelUp);
    EXPECT_TRUE(over->UI_TimerFinish->activeSelf());
    EXPECT_FALSE(over->UI_Timer->activeSelf());
}

TEST_F(LevelUpTest, RefusalsChangeNothingAndKeepThePanelOpen) {
    struct Case {
        const char* what;
        int bldNum, level;
        int lava, workers;
        int status;          // of the levelled copy
        int capacity, held;  // the recycling facility
        bool chooseMaterial;
        const char* alert;
    };
    // The shortages sit just under the price of level 2, which is 30 lava and 1 worker. In the
    // last case ten visitors bring 10 garbage, and 95 + 10 exceeds the capacity of 100.
    const Case cases[] = {
        {"no material chosen", kHotel, 2, 100, 10, 3, 100, 0, false, "Alert/LackOfBuildingUpgrade"},
        {"lava short", kHotel, 2, 29, 10, 3, 100, 0, true, "Alert/OutOfLava"},
        {"worker short", kHotel, 2, 30, 0, 3, 100, 0, true, "Alert/OutOfWorker"},
        {"both short", kHotel, 2, 0, 0, 3, 100, 0, true, "Alert/OutOfLavaWorker"},
        {"garbage, recycling full", kHotel, 2, 100, 10, 9, 100, 95, true, "Alert/RecycleCenterMaxLimit"},
    };
    gm_->visitor_VilleU1 = 10;
    int tile = 1;
    for (const auto& k : cases) {
        gm_->totalLava = k.lava;
        gm_->totalWorker = k.workers;
        gm_->spotRecycle_maxGabage = k.capacity;
        gm_->totalGarbage = k.held;
        const int serial = Copy(k.bldNum, k.level);
        Place(tile, k.bldNum, serial, k.status);
        const int spare = Copy(k.bldNum);
        // Saved before the snapshot is taken, so any difference in the files afterwards comes from
        // the refused attempt.
        gm_->SaveData();
        Manage(tile, k.bldNum, serial);
        Open();
        if (k.chooseMaterial) Pick(0);
        // Taken after the pick and before the decision, because choosing is allowed to change the
        // panel while the stores must stay as they are.
        const auto inventory = v->DATAS_Inventory;
        const auto tiles = v->DATAS_TileSave;
        const std::string disk = Disk();
        engine::AudioSystem::Instance().log().Clear();

        Decide();
        EXPECT_EQ(AlertTerm(), k.alert) << k.what;
        EXPECT_EQ(Effects(), std::vector<std::string>{"sfx_14"}) << k.what;
        EXPECT_EQ(gm_->totalLava, k.lava) << k.what;
        EXPECT_EQ(gm_->totalWorker, k.workers) << k.what;
        EXPECT_EQ(gm_->totalGarbage, k.held) << k.what;
        EXPECT_EQ(v->DATAS_Inventory, inventory) << k.what;
        EXPECT_EQ(v->DATAS_TileSave, tiles) << k.what;
        EXPECT_EQ(Disk(), disk) << k.what;
        EXPECT_TRUE(Held(k.bldNum, spare)) << k.what;
        EXPECT_TRUE(v->modal_LevelUpManage->activeSelf()) << k.what;
        EXPECT_FALSE(v->Container_Timer_VilleU1[static_cast<size_t>(tile - 1)]) << k.what;
        Press([&] { v->LevelUpCancel(); });
        // The alert is closed and the next pass moves to a new tile. Spares left from earlier
        // passes stay in the inventory, so later panels list more than one cell.
        popups_->DeactiveAllModal();
        ++tile;
    }
}

TEST_F(LevelUpTest, TheHighestLevelAndTheTutorialKeepThePanelShut) {
    const int top = Copy(kHotel, 5);
    Place(5, kHotel, top);
    Manage(5, kHotel, top);
    Open();
    EXPECT_EQ(AlertTerm(), "Alert/MaxLeveUpgradeLimit");
    // The second depth level must stay free after the refusal. If it were taken with no panel
    // open, other second-level panels would be blocked.
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_FALSE(v->modal_LevelUpManage->activeSelf());

    const int hotel = Copy(kHotel, 1);
    Place(6, kHotel, hotel);
    Manage(6, kHotel, hotel);
    gm_->stepTutorial = 30;  // outside the level-up steps 22 and 27
    Open();
    EXPECT_FALSE(v->modal_LevelUpManage->activeSelf());
    gm_->stepTutorial = 22;
    Open();
    EXPECT_TRUE(v->modal_LevelUpManage->activeSelf());
    Press([&] { v->LevelUpCancel(); });  // no cancel before the tutorial ends
    EXPECT_TRUE(v->modal_LevelUpManage->activeSelf());
    EXPECT_TRUE(gm_->_depth2);
}

TEST_F(LevelUpTest, AGarbageCarrierLevelsUpOnceItsGarbageGoes) {
    gm_->visitor_VilleU1 = 10;
    gm_->spotRecycle_maxGabage = 100;
    gm_->totalGarbage = 50;
    gm_->ratioClean_VilleU1 = 0.9f;
    const int hotel = Copy(kHotel, 2);
    auto* building = Place(5, kHotel, hotel, 9);
    Copy(kHotel);
    Manage(5, kHotel, hotel);
    Open();
    Pick(0);
    Decide();
    // Removing the garbage is part of the start: 50 held plus 10 for ten visitors. Tile and copy
    // then go from status 9 straight to 4, at the usual price.
    EXPECT_EQ(gm_->totalGarbage, 60);
    EXPECT_FLOAT_EQ(gm_->ratioClean_VilleU1, 1.0f);  // the village's last garbage
    EXPECT_FALSE(building->switchGarbage);
    EXPECT_EQ(v->TileAt(5)->status, 4);
    EXPECT_EQ(v->FindCopy(kHotel, hotel)->status, 4);
    EXPECT_EQ(gm_->totalLava, 70);
}

TEST_F(LevelUpTest, BothOverlaysShowTheTimeLeftAndTheirFirstPrice) {
    // Set before the overlays are created, since they take their position from it at that moment
    // and stand 2.5 higher: 2 becomes 4.5.
    v->tempBuildingPosition = {1, 2, 3};
    auto* levelUp = engine::GameObject::Instantiate(UI_OverLevelUp::Template(), v->OverUI_Container.get())
                        ->GetComponent<UI_OverLevelUp>();
    auto* destroy = engine::GameObject::Instantiate(UI_OverDestroy::Template(), v->OverUI_Container.get())
                        ->GetComponent<UI_OverDestroy>();
    EXPECT_EQ(levelUp->thisPos, (engine::Vec3{1, 4.5f, 3}));
    EXPECT_EQ(destroy->thisPos, (engine::Vec3{1, 4.5f, 3}));
    for (const auto& icon : levelUp->icon_spotType) EXPECT_FALSE(icon->activeSelf());
    struct Case {
        int seconds;
        const char* font;
        float size;
    };
    // The form changes at one hour exactly: 3599 seconds still uses the large single font, 3600
    // the global one at size 30.
    const Case cases[] = {{59, "System/SingleFont", 32}, {3599, "System/SingleFont", 32},
                          {3600, "System/GlobalFont", 30}, {864000, "System/GlobalFont", 30}};
    for (const auto& k : cases) {
        levelUp->CalculateTimer(std::to_string(k.seconds));
        destroy->CalculateTimer(std::to_string(k.seconds));
        for (auto* text : {levelUp->txt_remainTime.get(), destroy->txt_remainTime.get()}) {
            EXPECT_EQ(text->text(), System_VilleU1::TimerCalc(k.seconds)) << k.seconds;
            EXPECT_EQ(text->fontTerm(), k.font) << k.seconds;
            EXPECT_EQ(text->fontSize, k.size) << k.seconds;
        }
        EXPECT_EQ(destroy->timeValue, std::to_string(k.seconds));
    }
    levelUp->CalculateTimer("soon");  // not a number: the time shown stays
    EXPECT_EQ(levelUp->timeValue, "864000");

    // The price follows the time given here: 3600 seconds cost 7. The demolition overlay was given
    // no time and shows 1.
    levelUp->completeTime = 3600;
    engine_->Step(1.0f / 30);  // their first price comes with their start
    EXPECT_EQ(levelUp->finishCostMati, 7);
    EXPECT_EQ(destroy->finishCostMati, 1);
    EXPECT_EQ(destroy->txt_priceMati->text(), "1");
    // Step 50 still belongs to the tutorial, where finishing early is free. The price is worked
    // out only on request, so both overlays have to recalculate.
    gm_->stepTutorial = 50;
    levelUp->CalcInitMatiCost();
    destroy->CalcInitMatiCost();
    EXPECT_EQ(levelUp->finishCostMati, 0);
    EXPECT_EQ(destroy->finishCostMati, 0);
    EXPECT_EQ(destroy->txt_priceMati->term(), "UI/Title_Free");

    // The free finish lets the building answer a tap; the records change only when time is up.
    const int hotel = Copy(kHotel);
    // Placed in status 4 with the switch off, as a running level-up leaves it, so the switch can
    // only come on through the free finish.
    auto* building = Place(7, kHotel, hotel, 4);
    building->switchOn = false;
    levelUp->tileNum = 7;
    levelUp->TimerFreeFinish();
    EXPECT_TRUE(building->switchOn);
    EXPECT_TRUE(building->switchLevelUp);
    EXPECT_TRUE(levelUp->UI_TimerFreeFinish->activeSelf());
    EXPECT_FALSE(levelUp->Btn_FinishViaMati->activeSelf());
    EXPECT_EQ(v->TileAt(7)->status, 4);
    // A demolition overlay never completes a level-up record.
    destroy->tileNum = 7;
    destroy->TimerCompleted();
    // The overlay shows its finished look but leaves the record alone, because status 4 is a
    // level-up and not a demolition.
    EXPECT_EQ(v->TileAt(7)->status, 4);
    EXPECT_TRUE(destroy->UI_TimerFinish->activeSelf());
}

// The level-up writes six times (inventory, tiles, inventory, game state, the game state again for
// the collection its bubble pays - the spare copy raised the upgradable mark -, inventory); the
// process dies before write k (k = 6: nothing is lost).
class LevelUpKillTest : public LevelUpTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelUpKillTest, AKillBetweenTheSavesNeverLosesWhatWasPaid) {
    const int survive = GetParam();
    const int hotel = Copy(kHotel, 2);
    Place(5, kHotel, hotel);
    const int spare = Copy(kHotel);
    gm_->SaveData();
    Manage(5, kHotel, hotel);
    Open();
    Pick(0);
    int writes = 0;
    // The callback sees 0 bytes written at the start of a file, which is when a write is counted.
    // Returning true makes it fail: with survive at 2 the first two files are saved, and the third
    // fails before its first byte, as do all later ones.
    engine::SaveLibrary::SetWriteFaultForTests([&](std::size_t written) {
        if (written == 0) ++writes;
        return writes > survive;
    });
    Decide();
    // Removed before the restart, which may need to write. The counter reaches 6 in each run
    // because failed attempts count too.
    engine::SaveLibrary::SetWriteFaultForTests(nullptr);
    EXPECT_EQ(writes, 6);

    Restart();
    const auto tiles = SavedTiles();
    const auto inventory = DataManager::ReadStoreValue<InventoryMap>(DataManager::kInventoryKey, DataManager::kInventoryFile);
    ASSERT_TRUE(tiles && inventory);
    // Field 2 of a tile record is its status. The tile store decides here, so a kill after the
    // first write leaves the copy marked but the tile still working.
    const bool levelling = tiles->at(5)[2] == "4";
    bool spareKept = false;
    for (const auto& text : inventory->at(kHotel))
        if (auto c = CopyRecord::Parse(text); c && c->serial == spare) spareKept = true;
    const bool charged = gm_->totalLava == 70;
    // The order of writes keeps this rule: a missing spare or a paid price implies a running
    // level-up, and the price is saved only after the spare has gone. An interruption can favour
    // the player but cannot take payment for nothing.
    if (charged || !spareKept) { EXPECT_TRUE(levelling); }
    if (charged) { EXPECT_FALSE(spareKept); }
    // The thresholds follow the order of writes: the tile is the second file, the deletion of the
    // spare the third and the game state with the charge the fourth.
    EXPECT_EQ(levelling, survive >= 2);
    EXPECT_EQ(spareKept, survive < 3);
    EXPECT_EQ(charged, survive >= 4);
}

// The upper end of Range is excluded, so the values run from 0, where nothing is saved, to 6,
// where all writes succeed.
INSTANTIATE_TEST_SUITE_P(EveryWrite, LevelUpKillTest, ::testing::Range(0, 7));

}  // namespace

// The panel draws levels as star pictures: "level stars > next level's stars" in the header, and
// each spare copy's cell its own render with as many lit stars (of five) as its level.
TEST_F(LevelUpTest, LevelsShowAsStarPicturesAndEachCellItsBuildingAndLevel) {
    // The cells take their building pictures from this shared list, so it has to exist before the
    // panel opens.
    engine::GameObject::Create("List_BuildingPrefabs")->AddComponent<List_BuildingPrefabs>();
    ASSERT_TRUE(List_BuildingPrefabs::instance);
    const int hotel = Copy(kHotel, 2);
    Place(5, kHotel, hotel);
    Copy(kHotel, 1);
    Copy(kHotel, 3);
    Manage(5, kHotel, hotel);
    Open();

    // Counts the direct children whose name begins with the prefix and which carry the lit star
    // picture, so plain stars in the same group are left out.
    const auto count = [](engine::GameObject* group, const std::string& prefix) {
        int n = 0;
        for (const auto& child : group->children())
            if (child->name().rfind(prefix, 0) == 0 && child->GetComponent<engine::Image>()->sprite == "atlas_global/Icon_LevelStar")
                ++n;
        return n;
    };
    // Group 1 belongs to level 2, with two stars on the left for the present level and three on
    // the right for the next.
    auto* header = v->levelUpStarGroup[1].get();
    ASSERT_TRUE(header && header->activeSelf());
    EXPECT_EQ(count(header, "Star_L"), 2);
    EXPECT_EQ(count(header, "Star_R"), 3);
    EXPECT_EQ(header->FindChild("Arrow")->GetComponent<engine::Image>()->sprite, "atlas_global/Icon_ArrowRight");

    ASSERT_EQ(v->MaterialItems.size(), 2u);
    for (const auto& cell : v->MaterialItems) {
        SCOPED_TRACE(cell._item_BldRank);
        auto* obj = cell.cell.get();
        ASSERT_TRUE(obj);
        EXPECT_EQ(obj->FindChild("Img_Building")->GetComponent<engine::Image>()->sprite,
                  List_BuildingPrefabs::instance->building_Images[kHotel - 1]);
        int lit = 0;
        for (int s = 1; s <= 5; ++s) {
            const auto* star = obj->FindChild("Stars")->FindChild("Star_" + std::to_string(s))->GetComponent<engine::Image>();
            EXPECT_EQ(star->sprite, "atlas_global/Icon_LevelStarPlain");
            // In the cells all five stars share the plain picture and differ in colour, unlike the
            // header, where the picture itself marks a star. Red and green are enough to tell lit
            // from unlit.
            const bool on = star->color.r == BuildingPanelLayout::StarLit().r && star->color.g == BuildingPanelLayout::StarLit().g;
            lit += on ? 1 : 0;
            // Star names start at 1, so a copy of level 3 lights Star_1 to Star_3. The total below
            // then confirms that the number of lit stars equals the level.
            EXPECT_EQ(on, s <= cell._item_BldRank) << s;
        }
        EXPECT_EQ(lit, cell._item_BldRank);
    }
}
