/*
 * Checks the game's derived numbers in two passes: first DerivedTotals alone, with plain inputs
 * and results worked out by hand, then GameManager, whose fields must lead to the same results.
 * The visitor count is G * (flights + f * X) rounded up, where G is the cruise factor and f the
 * visitor factor. The example that gives 392 appears in both passes, so a failure in the second
 * alone points at how the manager gathers its fields. The manager tests run on GameFixture, which
 * supplies a started game and a restart from its saved files.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/DerivedTotals.h"

namespace {

// Level 12 expects the row of level 10, so higher levels stay on the last row. The comparison is
// exact, so a buff has to come out as the very float that the literal gives.
TEST(DerivedTotalsTest, VipBuffRowsByLevel) {
    struct Case {
        int level;
        DerivedTotals::VipBuffs want;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {1, {0.03f, 0.03f, 0, 0, 0, 0}},
        {3, {0.07f, 0.07f, 0.05f, 0.1f, 0, 0}},
        {4, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}},
        {7, {0.3f, 0.3f, 0.15f, 0.4f, 0.2f, 0.1f}},
        {9, {0.5f, 0.5f, 0.2f, 0.6f, 0.2f, 0.2f}},
        {10, {0.7f, 0.7f, 0.3f, 0.8f, 0.3f, 0.3f}},
        {12, {0.7f, 0.7f, 0.3f, 0.8f, 0.3f, 0.3f}},
    };
    for (const auto& c : cases) {
        DerivedTotals::VipBuffs b;
        // Ends the test on failure, because b would then hold nothing worth comparing.
        ASSERT_TRUE(DerivedTotals::BuffsForLevel(c.level, b)) << c.level;
        EXPECT_EQ(b.reward, c.want.reward) << c.level;
        EXPECT_EQ(b.build, c.want.build) << c.level;
        EXPECT_EQ(b.upgrade, c.want.upgrade) << c.level;
        EXPECT_EQ(b.destroy, c.want.destroy) << c.level;
        EXPECT_EQ(b.explore, c.want.explore) << c.level;
        EXPECT_EQ(b.repick, c.want.repick) << c.level;
        EXPECT_EQ(b.reward, b.build) << "reward and build buffs are always equal";
    }
    // No row contains a 9, so a write to the output for a refused level would show in reward.
    DerivedTotals::VipBuffs untouched{9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(DerivedTotals::BuffsForLevel(-1, untouched));
    EXPECT_EQ(untouched.reward, 9);
}

TEST(DerivedTotalsTest, VillageGroupBoundaries) {
    // The pairs sit on both sides of each switch: 7 and 8, then 19 and 20.
    const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {8, 2}, {19, 2}, {20, 3}, {60, 3}};
    for (auto [level, group] : cases) EXPECT_EQ(DerivedTotals::VilleGroup(level), group) << level;
}

TEST(DerivedTotalsTest, CruiseFactorsTreatUnknownGradesAsNoCruise) {
    // The first slot carries the base of 1 and the other slots only add to it, so their neutral
    // values differ: 1 and 0. Grades 3, 1 and -1 in slot order give 1.2 + 0.1 + 0 = 1.3.
    const struct {
        int grade;
        float first, extra;
    } cases[] = {{1, 1.1f, 0.1f}, {3, 1.2f, 0.2f}, {5, 1.3f, 0.3f}, {0, 1, 0}, {-1, 1, 0}, {6, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DerivedTotals::FirstSlotCruiseFactor(c.grade), c.first) << c.grade;
        EXPECT_EQ(DerivedTotals::ExtraSlotCruiseFactor(c.grade), c.extra) << c.grade;
    }
}

TEST(DerivedTotalsTest, TotalVisitorWorkedExamples) {
    DerivedTotals::VisitorInputs first;  // first-play state
    first.totalLevel = 1;
    auto r = DerivedTotals::TotalVisitor(first);
    EXPECT_EQ(r.totalVisitor, 100);
    EXPECT_EQ(r.visitorFactor, 1.0f);
    EXPECT_EQ(r.cruiseFactor, 1.0f);
    // The second argument enters X one for one: 100 instead of the default 70 raises the count
    // from 100 to 130 while both factors are 1.
    EXPECT_EQ(DerivedTotals::TotalVisitor(first, 100).totalVisitor, 130);

    // X is 130 here, so the count is 1.3 * (50 + 1.93 * 130) = 391.17 before rounding.
    DerivedTotals::VisitorInputs mid{5, 40, 3, 10, {3, 1, -1}, 50, 2};
    r = DerivedTotals::TotalVisitor(mid);
    EXPECT_FLOAT_EQ(r.visitorFactor, 1.93f);
    EXPECT_FLOAT_EQ(r.cruiseFactor, 1.3f);
    EXPECT_EQ(r.totalVisitor, 392);  // 391.17 rounded up
    EXPECT_EQ(DerivedTotals::TotalVisitor(mid, 100).totalVisitor, 467);  // 1.3 * (50 + 1.93 * 160) = 466.44

    // The third example of the design notes gives 1716, but its own formula gives
    // f = 3.96, G = 1.5, X = 190: 1.5 * (320 + 3.96 * 190) = 1608.6, so 1609. (1716 is what a
    // cruise sum of 1.6 would give: 1.6 * 1072.4 = 1715.84; no grade in the table makes 1.6 here.)
    DerivedTotals::VisitorInputs late{12, 150, 9, 27, {4, 2, 1}, 320, 4};
    r = DerivedTotals::TotalVisitor(late);
    EXPECT_FLOAT_EQ(r.visitorFactor, 3.96f);
    EXPECT_FLOAT_EQ(r.cruiseFactor, 1.5f);
    EXPECT_EQ(r.totalVisitor, 1609);
}

TEST(DerivedTotalsTest, AWholeVisitorCountIsNotRoundedUp) {
    // G = 1, f = 1, X = 100 -> exactly 100; any float noise above it would make 101.
    DerivedTotals::VisitorInputs in;
    in.totalLevel = 1;
    in.harbourLevel = 1;
    EXPECT_EQ(DerivedTotals::TotalVisitor(in, 70).totalVisitor, 100);
    in.cruiseGrades = {6, 6, 6};  // an unknown grade counts as no cruise anywhere
    EXPECT_EQ(DerivedTotals::TotalVisitor(in, 70).totalVisitor, 100);
}

class GameManagerTotalsTest : public GameFixture {};

TEST_F(GameManagerTotalsTest, CalcTotalVisitorReadsTheFieldsAndStoresItsFactors) {
    auto* gm = StartGame();
    // The fields below add up to the inputs {5, 40, 3, 10, {3, 1, -1}, 50, 2} of the worked
    // example, which is why the same 392, 1.93 and 1.3 are expected.
    gm->totalLevel = 5;
    gm->totalBed = 40;
    gm->level_Type0[2] = 1;  // museum sum 1 + 2*1 + 0 + 0 = 3
    gm->level_Type0[7] = 1;
    gm->level_donkeyRoad_VilleU1 = 2;  // special sum 2 + 5*1 + 3*1 + 0 + 0 = 10
    gm->level_cableCar_VilleU1 = 1;
    gm->level_mainSquare_VilleU1 = 1;
    gm->spotLighthouse_slot1 = 3;
    gm->spotLighthouse_slot2 = 1;
    gm->spotLighthouse_slot3 = -1;
    gm->bonus_Airport_SumFlightsVisitor = 50;
    gm->spotNewHarbor_level = 2;
    gm->CalcTotalVisitor();
    EXPECT_EQ(gm->totalVisitor, 392);
    EXPECT_FLOAT_EQ(gm->_bonus_totalVisitor, 1.93f);
    EXPECT_FLOAT_EQ(gm->_bonus_totalCruise, 1.3f);
    EXPECT_EQ(gm->_bonus_totalFlightsVisitor, 50);
    const int before = gm->totalVisitor;
    EXPECT_GT(gm->NextLvTotalVisitor(), before);
    EXPECT_EQ(gm->totalVisitor, before) << "the next level's count stores nothing";
    EXPECT_EQ(gm->SetCruiseRate(4), 0.25f);
}

TEST_F(GameManagerTotalsTest, StartUpSetsTheVipBuffsOfTheSavedLevel) {
    auto* gm = StartGame();
    EXPECT_EQ(gm->vipBuff_reward, 0);
    // The level is set without a call to CalcVipBuffBonus, so the 0.15 after the restart shows
    // that the start-up derives the buffs from the saved level.
    gm->vipLevel = 5;
    gm->SaveData();
    // Restart shuts the old engine down, so the old pointer must be replaced before the next use.
    gm = Restart();
    EXPECT_EQ(gm->vipBuff_reward, 0.15f);
    EXPECT_EQ(gm->vipBuff_destroy, 0.2f);
    gm->vipLevel = -3;
    gm->CalcVipBuffBonus();
    EXPECT_EQ(gm->vipBuff_reward, 0.15f) << "a negative level changes nothing";
    EXPECT_EQ(gm->CheckVilleGroup(), 1);
}

}  // namespace
