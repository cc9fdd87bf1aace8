// The new harbour's upgrades and the slots they open, and the lighthouse's cruises: grades,
// durations, the berth order, the free invitation, leaving on the world clock and stuck stamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SpotsFixture.h"
#include "engine/base/Random.h"
#include "worldmap/SpotButton.h"

namespace {

// The stored value is a time stamp in the format of ClockService::Stamp. It marks when the free
// invitation was last used, and a missing key means that it is free.
constexpr const char* kFreeKey = "TimerCheck_LH_FreeInviteCruise";

// A seed whose first draw from 0..999 is `a`, and its second (10..14) `m` when m > 0.
std::uint64_t SeedFor(int a, int m = 0) {
    // The search has no upper bound: it ends only when a seed fits. Callers must keep a within
    // 0..999 and m at 0 or within 10..14, or it never returns.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random r(seed);
        // This draw must be made first and exactly once, because SetCruise draws the grade before
        // the minutes. If the order of draws there changes, the seeds found here no longer give
        // the expected cruises.
        if (r.Range(0, 1000) != a) continue;
        if (m == 0 || r.RangeInclusive(10, 14) == m) return seed;
    }
}

class HarborCruiseTest : public SpotsFixture {
protected:
    // Both icons are checked, so a button that shows the two at once, or neither, does not count
    // as highlighted.
    bool Able(size_t button) const {
        auto* b = world->btn_spotUI[button]->GetComponent<SpotButton>();
        return b->icon_spotStatusAble->activeSelf() && !b->icon_spotStatus->activeSelf();
    }
    // A missing object counts as not showing, so no caller has to test for null first.
    bool Showing(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    // In a slot -1 means locked, 0 free, and a positive number the grade of the docked cruise.
    // This sets the fields in memory alone: durations, stamps and the saved game stay as they
    // were, and tests that need them set them separately.
    void Slots(int s1, int s2, int s3) {
        gm_->spotLighthouse_slot1 = s1;
        gm_->spotLighthouse_slot2 = s2;
        gm_->spotLighthouse_slot3 = s3;
    }
};

TEST_F(HarborCruiseTest, AnUpgradePaysTheShownPriceAndTheAfterFigureBecomesTheBefore) {
    gm_->totalLevel = 13;
    OpenMap();
    gm_->spotNewHarbor_level = 7;
    // The level was written directly, so the visitors are recalculated before the modal takes its
    // figures from them.
    gm_->CalcTotalVisitor();
    // The cost table is indexed by level minus one: going from 7 to 8 costs entry 6, and the price
    // shown afterwards at level 8 is entry 7.
    const double price = world->world_NewHarbor_upgradeCost[6];
    gm_->totalGold = price;  // exactly the price
    world->ActiveModalNewHarbor();
    EXPECT_EQ(TextOf(world->txt_newHarborUpgradeCost), System_World::TextBigComma(price));
    EXPECT_EQ(SpriteOf(world->btnImg_newHarborUpgrade), "atlas_global/Frame_Button(Blue)_l");
    const std::string after = TextOf(world->txt_newHarborAfter);
    world->UpgradeNewHarbor();
    EXPECT_EQ(gm_->spotNewHarbor_level, 8);
    // Paying the exact price leaves nothing, which is also why the button must be grey and the map
    // icon plain right after the upgrade.
    EXPECT_EQ(gm_->totalGold, 0);
    EXPECT_EQ(TextOf(world->txt_newHarborBefore), after);
    EXPECT_EQ(System_World::TextComma(gm_->totalVisitor), after);
    // The price shown is the next upgrade's, and reopening shows it again.
    const std::string next = System_World::TextBigComma(world->world_NewHarbor_upgradeCost[7]);
    EXPECT_EQ(TextOf(world->txt_newHarborUpgradeCost), next);
    EXPECT_EQ(SpriteOf(world->btnImg_newHarborUpgrade), "atlas_global/Frame_Button(Gray)_l");
    EXPECT_FALSE(Able(3));
    // Without the gold nothing is spent.
    world->UpgradeNewHarbor();
    EXPECT_EQ(Alert(), "Alert/OutOfGold");
    EXPECT_EQ(gm_->spotNewHarbor_level, 8);
    world->DeactiveModalNewHarbor();
    Play(0.5);
    world->ActiveModalNewHarbor();
    EXPECT_EQ(TextOf(world->txt_newHarborUpgradeCost), next);
}

// The slots open on reaching the level, not on being above it. From 99 the upgrade reaches 100 and
// frees slot 2, but from 100 it reaches 101 and a locked slot 2 stays locked. Likewise 300 frees
// slot 3 and leaves slot 2 alone.
TEST_F(HarborCruiseTest, OnlyLevelsOneHundredAndThreeHundredOpenALighthouseSlot) {
    struct Case {
        int from, slot2, slot3;
    };
    // From slots 2 and 3 locked: the level reached decides.
    const Case cases[] = {{98, -1, -1}, {99, 0, -1}, {100, -1, -1}, {298, -1, -1}, {299, -1, 0}, {300, -1, -1}};
    gm_->totalLevel = 13;
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        gm_->spotNewHarbor_level = c.from;
        Slots(1, -1, -1);  // slot 1 docked: the icon is plain until a slot opens
        // The icon is repainted by hand because the slots were changed behind its back. Otherwise
        // a highlight from the previous pass could satisfy the check below.
        world->btn_spotUI[4]->GetComponent<SpotButton>()->IconStatus();
        gm_->totalGold = 1e30;
        world->UpgradeNewHarbor();
        EXPECT_EQ(gm_->spotNewHarbor_level, c.from + 1);
        EXPECT_EQ(gm_->spotLighthouse_slot2, c.slot2);
        EXPECT_EQ(gm_->spotLighthouse_slot3, c.slot3);
        EXPECT_EQ(Able(4), c.slot2 == 0 || c.slot3 == 0);
    }
    // A slot opened once stays as the game has it: a docked slot 2 is not freed at 100.
    gm_->spotNewHarbor_level = 99;
    Slots(1, 3, -1);
    world->UpgradeNewHarbor();
    EXPECT_EQ(gm_->spotLighthouse_slot2, 3);
}

TEST_F(HarborCruiseTest, TheTopLevelShowsTheMaxGroupAndRefusesWithoutSpending) {
    gm_->totalLevel = 13;
    OpenMap();
    gm_->spotNewHarbor_level = 499;
    gm_->totalGold = 1e30;
    // The modal is opened before the last upgrade, so the cost group has to give way to the max
    // group while the modal is showing.
    world->ActiveModalNewHarbor();
    world->UpgradeNewHarbor();
    EXPECT_EQ(gm_->spotNewHarbor_level, 500);
    EXPECT_FALSE(Showing(world->obj_newHarborUpgradeCost));
    EXPECT_TRUE(Showing(world->obj_newHarborUpgradeCostMax));
    EXPECT_EQ(SpriteOf(world->btnImg_newHarborUpgrade), "atlas_global/Frame_Button(Gray)_l");
    const double gold = gm_->totalGold;
    world->UpgradeNewHarbor();
    EXPECT_EQ(Alert(), "Alert/MaxLeveUpgradeLimit");
    EXPECT_EQ(gm_->totalGold, gold);
    EXPECT_EQ(gm_->spotNewHarbor_level, 500);
}

// The duration is m minutes plus ten seconds for each skill level: 12 x 60 + 3 x 10 = 750 and 14 x
// 60 + 20 x 10 = 1040.
TEST_F(HarborCruiseTest, DurationsAreWholeMinutesLongerBySkillOne) {
    struct Case {
        int t1, m;
        float seconds;
    };
    const Case cases[] = {{0, 10, 600}, {0, 14, 840}, {20, 10, 800}, {20, 14, 1040}, {3, 12, 750}};
    gm_->totalLevel = 13;
    OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.t1) + " " + std::to_string(c.m));
        // Slot 1 is the one free berth in each pass, so the new cruise must dock there and the
        // previous one is cleared away.
        Slots(0, -1, -1);
        gm_->level_Type0[1] = c.t1;
        engine::Random::Shared().Seed(SeedFor(500, c.m));
        world->SetCruise();
        EXPECT_EQ(gm_->spotLighthouse_slot1, 3);
        EXPECT_EQ(gm_->spotLighthouse_time_slot1, c.seconds);
    }
}

// Slot 2 is occupied between two free berths. The first cruise must take slot 1 and the second
// must pass over slot 2 to slot 3. The draws are not seeded, so the new grades are only checked to
// be above zero.
TEST_F(HarborCruiseTest, CruisesTakeTheFirstFreeBerthAndTheButtonGreysWhenNoneIsLeft) {
    gm_->totalLevel = 13;
    gm_->spotNewHarbor_level = 300;
    OpenMap();
    Slots(0, 4, 0);
    world->ActiveModalLighthouse();
    world->SetCruise();
    EXPECT_GT(gm_->spotLighthouse_slot1, 0);
    EXPECT_EQ(gm_->spotLighthouse_slot3, 0);
    EXPECT_EQ(SpriteOf(world->btnImg_lighthouseUpgrade), "atlas_global/Frame_Button(Green)_l");
    world->SetCruise();
    EXPECT_GT(gm_->spotLighthouse_slot3, 0);
    EXPECT_EQ(gm_->spotLighthouse_slot2, 4);
    EXPECT_EQ(SpriteOf(world->btnImg_lighthouseUpgrade), "atlas_global/Frame_Button(Gray)_l");
    EXPECT_TRUE(Showing(world->slot_Lighthouse[7]));  // slot 3 docked
    EXPECT_FALSE(Showing(world->slot_Lighthouse[6]));
    EXPECT_FALSE(Able(4));
}

TEST_F(HarborCruiseTest, BelowHarbourLevelOneHundredOneDockedCruiseFillsTheLighthouse) {
    gm_->totalLevel = 13;
    gm_->spotNewHarbor_level = 99;
    Slots(2, -1, -1);
    // The docked cruise needs a duration, or it could leave during the 1.5 s played before the
    // lighthouse is opened.
    gm_->spotLighthouse_time_slot1 = 600;
    OpenMap();
    Play(1.5);
    world->ActiveModalLighthouse();
    EXPECT_EQ(SpriteOf(world->btnImg_lighthouseUpgrade), "atlas_global/Frame_Button(Gray)_l");
    EXPECT_TRUE(Showing(world->slot_Lighthouse[1]));  // slot 1 docked
    EXPECT_TRUE(Showing(world->slot_Lighthouse[2]));  // slots 2 and 3 locked
    EXPECT_TRUE(Showing(world->slot_Lighthouse[5]));
    EXPECT_EQ(TextOf(world->txt_lightHouse_slot_bonus[0]), "+15%");
    EXPECT_FALSE(Able(4));
    world->InviteCruise();
    EXPECT_EQ(Alert(), "Alert/OutOfCruiseSlot");
    EXPECT_EQ(gm_->spotLighthouse_slot1, 2);
    // The refusal must come before the dialog is reached: no second layer opens, and the docked
    // cruise keeps its grade.
    EXPECT_FALSE(gm_->_depth2);
}

// SetCruise is called directly, past the check that InviteCruise makes, so it must look for a
// berth itself. The to-do entry, the sounds and the locked slot 3 must all stay as they were; a
// locked slot is not a free one.
TEST_F(HarborCruiseTest, ALateCallWithNoFreeBerthDocksNothingSavesNothingReportsNothing) {
    gm_->totalLevel = 13;
    OpenMap();
    todo->dickList_ToDoData = {{26, "0,3,0"}};
    Slots(5, 5, -1);
    gm_->SaveData();
    Sounds();
    world->SetCruise();
    EXPECT_EQ(todo->dickList_ToDoData[26], "0,3,0");
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(gm_->spotLighthouse_slot3, -1);
}

TEST_F(HarborCruiseTest, ACruiseLeavesOnTheTickAfterItsTimeAndTakesItsVisitorsWithIt) {
    gm_->totalLevel = 13;
    OpenMap();
    Play(2, 1.0f);  // on a whole second, as the stamps are
    Slots(0, -1, -1);
    gm_->level_Type0[1] = 0;
    gm_->CalcTotalVisitor();
    // The visitors without any cruise are the baseline that the departure has to restore exactly.
    const int plain = gm_->totalVisitor;
    engine::Random::Shared().Seed(SeedFor(900, 10));  // grade 5, 600 s
    world->SetCruise();
    ASSERT_EQ(gm_->spotLighthouse_time_slot1, 600);
    gm_->CalcTotalVisitor();
    EXPECT_GT(gm_->totalVisitor, plain);
    Play(600, 1.0f);  // exactly 600 s: still docked
    EXPECT_EQ(gm_->spotLighthouse_slot1, 5);
    // The departure needs more than the duration: at 600 s the cruise is still docked, at 601 s it
    // is gone. The visitors below are right without a call to CalcTotalVisitor here, so the
    // departure recalculates them.
    Play(1, 1.0f);
    EXPECT_EQ(gm_->spotLighthouse_slot1, 0);
    EXPECT_EQ(gm_->spotLighthouse_time_slot1, 0);
    EXPECT_EQ(gm_->totalVisitor, plain);
    EXPECT_TRUE(Able(4));
    // A wrong grade is put in memory first, so the 0 after loading can come only from the saved
    // game.
    gm_->spotLighthouse_slot1 = 4;
    gm_->LoadData();
    EXPECT_EQ(gm_->spotLighthouse_slot1, 0);  // saved as it left
}

TEST_F(HarborCruiseTest, ThreeTopGradeCruisesMakeOnePointNineUntilTheyLeave) {
    gm_->totalLevel = 13;
    gm_->spotNewHarbor_level = 300;
    Slots(0, 0, 0);
    OpenMap();
    Play(1.5);
    for (int k = 0; k < 3; ++k) {
        // Reseeding before each cruise gives all three the same grade and ten minutes. With one
        // seed for the whole loop, the later cruises would use later draws.
        engine::Random::Shared().Seed(SeedFor(950, 10));
        world->SetCruise();
    }
    gm_->CalcTotalVisitor();
    EXPECT_FLOAT_EQ(gm_->_bonus_totalCruise, 1.9f);
    // 602 s is past the 600 s of all three cruises, so the factor must be back to exactly one
    // without a recalculation by the test.
    Play(602, 1.0f);
    EXPECT_FLOAT_EQ(gm_->_bonus_totalCruise, 1.0f);
}

TEST_F(HarborCruiseTest, TheFirstInvitationIsFreeThenOnlyAfterMoreThanEightHours) {
    gm_->totalLevel = 13;
    gm_->spotNewHarbor_level = 300;
    Slots(0, 0, 0);
    OpenMap();
    Play(1.5);
    EXPECT_TRUE(world->isfreeCruiseActive);
    world->ActiveModalLighthouse();
    EXPECT_TRUE(Showing(world->type_FreeArrival));
    world->InviteCruise();
    EXPECT_GT(gm_->spotLighthouse_slot1, 0);
    EXPECT_FALSE(world->isfreeCruiseActive);
    EXPECT_TRUE(Showing(world->type_AdsArrival));
    const std::string stamp = prefs_->GetString(kFreeKey);
    EXPECT_EQ(stamp, clock_->NowStamp());
    // Not free: the video dialog opens, and nothing docks by the tap itself.
    Play(0.5);
    world->InviteCruise();
    EXPECT_TRUE(Showing(world->modal_CallCruise));
    EXPECT_TRUE(gm_->_depth2);
    // Opening the dialog must not dock anything. The cruise comes later through SetCruise, which
    // is called directly further down.
    EXPECT_EQ(gm_->spotLighthouse_slot2, 0);
    Play(0.5);
    world->DeactiveModalCallCruise();
    EXPECT_FALSE(Showing(world->modal_CallCruise));
    // An ad cruise leaves the free invitation's stamp alone.
    world->SetCruise();
    EXPECT_EQ(prefs_->GetString(kFreeKey), stamp);
    // Free again only strictly after the cool-down.
    Play(0.5);  // on a whole second
    // The stamp is written 28,799 s in the past. One second later it is exactly eight hours old
    // and the invitation is still not free; after one more second, at 28,801 s, it is.
    prefs_->SetString(kFreeKey, engine::ClockService::Stamp(clock_->Now() - std::chrono::seconds(28799)));
    Play(1, 1.0f);  // 28,800 s since it
    EXPECT_FALSE(world->isfreeCruiseActive);
    EXPECT_TRUE(Showing(world->type_AdsArrival));
    Play(1, 1.0f);
    EXPECT_TRUE(world->isfreeCruiseActive);
    EXPECT_TRUE(Showing(world->type_FreeArrival));
}

// A cruise without a usable stamp must neither leave at once nor stay for ever. A new stamp is
// written when the map runs, and the full duration counts from there.
TEST_F(HarborCruiseTest, ADockedCruiseWhoseStampWentMissingLeavesOneDurationAfterTheRestart) {
    gm_->totalLevel = 13;
    Slots(3, -1, -1);
    gm_->spotLighthouse_time_slot1 = 600;
    gm_->SaveData();
    // One pass removes the key and the other stores text that does not parse as a time; both must
    // be repaired in the same way.
    for (const char* stamp : {"", "not a time"}) {
        SCOPED_TRACE(stamp);
        if (*stamp) prefs_->SetString("TimerCheck_LH_Slot1", stamp);
        else prefs_->DeleteKey("TimerCheck_LH_Slot1");
        RestartGame();
        OpenMap();
        Play(1.5);
        EXPECT_TRUE(engine::ClockService::TryParse(prefs_->GetString("TimerCheck_LH_Slot1")).has_value());
        EXPECT_EQ(gm_->spotLighthouse_slot1, 3);
        // With the 1.5 s already played this makes 599.5 s, just short of the duration. The three
        // seconds that follow pass it.
        Play(598, 1.0f);
        EXPECT_EQ(gm_->spotLighthouse_slot1, 3);
        Play(3, 1.0f);
        EXPECT_EQ(gm_->spotLighthouse_slot1, 0);
        // The departure saved an empty berth, so the cruise is docked and saved again before the
        // next pass restarts the game.
        Slots(3, -1, -1);
        gm_->spotLighthouse_time_slot1 = 600;
        gm_->SaveData();
    }
}

}  // namespace
