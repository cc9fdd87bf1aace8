// What the three timer overlays share: the finish price and the premium finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "buildings/Building_Control.h"
#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/PopupManager.h"
#include "engine/ui/Text.h"
#include "scenes/PopupLayer.h"
#include "services/Firebase_Events.h"
#include "village/TileEntry.h"

namespace {

TEST(UI_OverTimerPriceTest, BandsFreeFinishTutorialAndDemolition) {
    struct Case {
        float r;
        int step;
        bool demolition;
        int price;
    };
    // 120 is passed as the free-finish limit: 119.9 s cost nothing and 120 s cost 1. A demolition
    // has a flat price of 1 whatever the time left, but the free limit and the tutorial steps
    // below 99 still come first. 87601 s checks the last band: 147 + 1201 / 1200, rounded up, is
    // 149.
    const Case cases[] = {
        {540, 100, false, 1},      {541, 100, false, 2},       {16199, 100, false, 30},  {16200, 100, false, 30},
        {16201, 100, false, 31},   {86399, 100, false, 147},   {86400, 100, false, 147}, {87601, 100, false, 149},
        {119.9f, 100, false, 0},   {120, 100, false, 1},       {20000, 98, false, 0},    {20000, 1, true, 0},
        {20000, 99, false, 37},    {20000, 100, true, 1},      {119, 100, true, 0},      {-1, 100, false, 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(UI_OverTimer::FinishPrice(k.r, 120, k.step, k.demolition), k.price)
            << k.r << " s, step " << k.step << (k.demolition ? ", demolition" : "");
}

// One overlay of each kind over a running timer on tile 4, with a placed building.
class PremiumFinishTest : public VillageFixture, public ::testing::WithParamInterface<int> {
protected:
    // Tiles count from 1 and the village's containers from 0, so this tile's building and overlay
    // both sit in slot kTile - 1.
    static constexpr int kTile = 4;
    static constexpr int kHotel = 37;

    void SetUp() override {
        VillageFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The plain pointer is taken before the move; from then on platform_ owns the object and
        // the tests only read its events.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        engine_->Step(0.02f);
        gm_->gameObject().AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = &gm_->gameObject();
        gm_->stepTutorial = 100;
        v = MakeVillage();
        popups_ = scenes::BuildPopupLayer(scenes::PopupLayerKind::Village);
        v->obj_popupManager = &popups_->gameObject();
        v->AddPickToInven(kHotel - 1);
        auto* obj = engine::GameObject::Create("Building");
        building_ = obj->AddComponent<Building_Control>();
        // These three fields tie the building to the tile record and to copy 1 of the inventory,
        // so that a finish on the tile can reach this building's switches.
        building_->builded_tileNum = kTile;
        building_->builded_bldNum = kHotel;
        building_->builded_bldSubNum = 1;
        v->Container_Building_VilleU1[kTile - 1] = obj;
        // The test parameter picks the overlay: 0 construction, 1 level-up, 2 demolition. The
        // status tables, the templates and the suite's names are all indexed by it and must keep
        // the same order.
        const int running[] = {1, 4, 6};
        TileEntry e{kHotel, 1, running[GetParam()], "2026-12-26T09:00:00Z", 600};
        ASSERT_TRUE(v->SetTilePhase(kTile, e, true));
        const engine::Prefab models[] = {UI_OverInfo::Template(), UI_OverLevelUp::Template(),
                                         UI_OverDestroy::Template()};
        auto* overlayObj = engine::GameObject::Instantiate(models[GetParam()]);
        // The overlay is entered in the village's slot because the test for a missing record
        // checks that the slot is emptied again.
        v->Container_Timer_VilleU1[kTile - 1] = overlayObj;
        over_ = overlayObj->GetComponent<UI_OverTimer>();
        over_->tileNum = kTile;
        // GetComponent gives null for the other kinds, so at most one of these two lines takes
        // effect. The demolition overlay gets no time here, as its price doesn't depend on it.
        if (auto* info = overlayObj->GetComponent<UI_OverInfo>()) info->completeTime = 3600;
        if (auto* up = overlayObj->GetComponent<UI_OverLevelUp>()) up->completeTime = 3600;
        engine_->Step(1.0f / 30);  // the first price comes with the overlay's start
        // Drops whatever was logged during the setup, so the counts below hold only the finish
        // itself.
        analytics_->events.clear();
    }
    // Construction and level-up have 3600 s left, and 3600 / 540 = 6.67 rounds up to 7; demolition
    // costs its flat 1.
    int Price() const { return GetParam() == 2 ? 1 : 7; }
    const char* Event() const { return GetParam() == 2 ? "Mati_use_demolTime" : "Mati_use_consTime"; }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& [event, params] : analytics_->events) n += event == name;
        return n;
    }

    RecordingAnalytics* analytics_ = nullptr;
    PopupManager* popups_ = nullptr;
    System_VilleU1* v = nullptr;
    Building_Control* building_ = nullptr;
    UI_OverTimer* over_ = nullptr;
};

// With a balance equal to the price the finish must go through and leave 0. It moves the status on
// by one in the tile and in the copy, and swaps the timer panel for the finish panel.
TEST_P(PremiumFinishTest, PaysThePriceAndFinishesTheTimer) {
    ASSERT_EQ(over_->finishCostMati, Price());
    gm_->totalMati = Price();  // exactly enough
    over_->FinishTimerViaMati();
    EXPECT_EQ(gm_->totalMati, 0);
    const int finished[] = {2, 5, 7};
    EXPECT_EQ(v->TileAt(kTile)->status, finished[GetParam()]);
    EXPECT_EQ(v->FindCopy(kHotel, 1)->status, finished[GetParam()]);
    EXPECT_FALSE(over_->UI_Timer->activeSelf());
    EXPECT_TRUE(over_->UI_TimerFinish->activeSelf());
    EXPECT_EQ(building_->switchLevelUp, GetParam() == 1);
    EXPECT_EQ(building_->switchDestroy, GetParam() == 2);
    // Level-up and demolition switch the building on together with their own switch; a finished
    // construction leaves all three off.
    EXPECT_EQ(building_->switchOn, GetParam() != 0);
    EXPECT_EQ(Events(Event()), 1);
}

TEST_P(PremiumFinishTest, TooLittleMatiChangesNothing) {
    // One Mati short: 6 of 7, or 0 of 1 for the demolition. The refusal has to come before any
    // change, so the balance, the status and the timer panel stay and only the alert appears.
    gm_->totalMati = Price() - 1;
    over_->FinishTimerViaMati();
    EXPECT_EQ(gm_->totalMati, Price() - 1);
    const int running[] = {1, 4, 6};
    EXPECT_EQ(v->TileAt(kTile)->status, running[GetParam()]);
    EXPECT_TRUE(over_->UI_Timer->activeSelf());
    EXPECT_EQ(popups_->txt_alertMessage->term(), "Alert/OutOfMati");
    EXPECT_EQ(Events(Event()), 0);
}

TEST_P(PremiumFinishTest, TheTutorialFinishesFreeAndStep99PaysWithoutAnEvent) {
    struct Case {
        int step, mati, left, events;
    };
    // Step 50 leaves all 10 Mati. Step 99 takes the price, leaving 3, or 9 for the demolition, and
    // still logs no event, unlike step 100 in the first test.
    const Case cases[] = {{50, 10, 10, 0}, {99, 10, 10 - Price(), 0}};
    for (const auto& k : cases) {
        // The overlay set its price at step 100 and no frame runs in this loop, so the finish
        // itself has to take the current step into account.
        gm_->stepTutorial = k.step;
        gm_->totalMati = k.mati;
        // The round before has finished the timer, so the record is copied and put back to its
        // running status. As e is a copy it keeps that status, and e.status + 1 below is the
        // finished one.
        TileEntry e = *v->TileAt(kTile);
        e.status = GetParam() == 0 ? 1 : GetParam() == 1 ? 4 : 6;
        ASSERT_TRUE(v->SetTilePhase(kTile, e, false));
        over_->FinishTimerViaMati();
        EXPECT_EQ(gm_->totalMati, k.left) << k.step;
        EXPECT_EQ(v->TileAt(kTile)->status, e.status + 1) << k.step;
        EXPECT_EQ(Events(Event()), k.events) << k.step;
    }
}

TEST_P(PremiumFinishTest, ATileWhoseRecordIsGoneChargesNothingAndLosesTheOverlay) {
    // Only the tile's record goes; the inventory copy stays and must keep its running status.
    v->DATAS_TileSave.erase(kTile);
    gm_->totalMati = 50;
    // The Ref turns null once its object is destroyed, which makes the check possible. over_ is a
    // plain pointer and must not be used after the finish.
    engine::Ref<engine::GameObject> overlay(&over_->gameObject());
    over_->FinishTimerViaMati();
    EXPECT_EQ(gm_->totalMati, 50);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(v->Container_Timer_VilleU1[kTile - 1]);
    EXPECT_EQ(v->FindCopy(kHotel, 1)->status, GetParam() == 0 ? 1 : GetParam() == 1 ? 4 : 6);
    EXPECT_EQ(Events(Event()), 0);
}

// Gives the parameter a readable test name; the array follows the same 0, 1, 2 order as the
// fixture's tables.
std::string OverlayName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"Construction", "LevelUp", "Demolition"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Overlays, PremiumFinishTest, ::testing::Values(0, 1, 2), OverlayName);

}  // namespace
