// Gold per second over the shared inventory, and the star count of a building.
#include <gtest/gtest.h>

#include "VillageFixture.h"
#include "engine/base/Log.h"
#include "village/CopyRecord.h"

namespace {

// Buildings of the shipped catalogue, one per type.
constexpr int kResidence = 1;
constexpr int kHotel = 36;
constexpr int kRestaurant = 96;
constexpr int kShop = 141;
constexpr int kLandmark = 171;

}  // namespace

class GoldPerSecTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        v = MakeVillage();
        ASSERT_EQ(v->bld_Type[kHotel - 1], 2);
        ASSERT_EQ(v->bld_Type[kRestaurant - 1], 3);
        ASSERT_EQ(v->bld_Type[kShop - 1], 4);
        ASSERT_EQ(v->bld_Type[kResidence - 1], 1);
        ASSERT_EQ(v->bld_Type[kLandmark - 1], 5);
        // Round intervals make the expected rates easy to read.
        for (int n : {kResidence, kHotel, kRestaurant, kShop, kLandmark}) v->bld_Earn_Gold_Cooltime[n - 1] = 10.0f;
        v->DATAS_Inventory.clear();
    }
    // Adds a copy of `bldNum` earning `gold` a collection, filed under `key` (its own number by default).
    void Copy(int bldNum, double gold, int status = 3, int key = 0) {
        CopyRecord c;
        c.bldNum = bldNum;
        c.serial = ++serial_;
        c.status = status;
        c.earnGold = gold;
        v->DATAS_Inventory[key ? key : bldNum].push_back(c.ToText());
    }
    System_VilleU1* v = nullptr;
    int serial_ = 0;
};

TEST_F(GoldPerSecTest, EachCopyRoundsHalfToEvenBeforeTheSum) {
    struct Case {
        std::vector<double> golds;
        double expected;
    };
    const Case cases[] = {
        {{25}, 2},            // 2.5 -> 2
        {{35}, 4},            // 3.5 -> 4
        {{25, 25}, 4},        // 2 + 2, where the summed rate would give 5
        {{15, 15, 15}, 6},    // 2 + 2 + 2, where 4.5 would give 4
    };
    for (const auto& c : cases) {
        v->DATAS_Inventory.clear();
        for (double g : c.golds) Copy(kHotel, g);
        EXPECT_EQ(v->GoldPerSec(), c.expected) << c.golds.size() << " x " << c.golds[0];
    }
    v->DATAS_Inventory.clear();
    Copy(kHotel, 24);       // 2
    Copy(kRestaurant, 26);  // 3
    Copy(kShop, 15);        // 1.5 -> 2
    EXPECT_EQ(v->GoldPerSec(), 7);
}

TEST_F(GoldPerSecTest, OnlyWorkingGoldEarnersCount) {
    // Working, levelling up and level-up done count; inventory, construction, demolition and
    // garbage do not.
    const std::pair<int, bool> statuses[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true},
                                             {5, true},  {6, false}, {7, false}, {9, false}};
    for (auto [status, counts] : statuses) {
        v->DATAS_Inventory.clear();
        Copy(kHotel, 100, status);
        EXPECT_EQ(v->GoldPerSec(), counts ? 10 : 0) << "status " << status;
    }
    // Residences and landmarks never earn, whatever their records say.
    v->DATAS_Inventory.clear();
    Copy(kResidence, 500);
    Copy(kLandmark, 500, 4);
    EXPECT_EQ(v->GoldPerSec(), 0);
    // The record's own building number decides its type, not the list it is filed in.
    Copy(kHotel, 50, 3, kResidence);
    EXPECT_EQ(v->GoldPerSec(), 5);
}

TEST_F(GoldPerSecTest, SkillAndVipFactor) {
    struct Case {
        int skill;
        float vip;
        double sum;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 100, 100},
        {5, 0.03f, 100, 113},  // 1.13
        {5, 0.03f, 50, 56},    // 56.4999... in single precision, never 57
        {5, 0, 100, 110},
        {0, 0.03f, 100, 103},
        {2, 0, 25, 26},        // 25 x 1.04 = 26
    };
    for (const auto& c : cases) {
        v->DATAS_Inventory.clear();
        Copy(kShop, c.sum * 10);
        gm_->level_Type0[6] = c.skill;
        gm_->vipBuff_reward = c.vip;
        EXPECT_EQ(v->GoldPerSec(), c.expected) << c.skill << " " << c.vip << " " << c.sum;
    }
}

TEST_F(GoldPerSecTest, EmptyOrBrokenInventory) {
    gm_->level_Type0[6] = 5;
    EXPECT_EQ(v->GoldPerSec(), 0);
    // A record that cannot be read is skipped and logged; the others still count.
    Copy(kHotel, 400);
    v->DATAS_Inventory[kHotel].push_back("36,broken");
    engine::Log::Capture log;
    EXPECT_EQ(v->GoldPerSec(), 44);  // 40 x 1.1
    EXPECT_TRUE(log.Contains("inventory record of building 36 skipped"));
    // A building whose interval is not above zero earns nothing rather than infinite gold.
    v->bld_Earn_Gold_Cooltime[kHotel - 1] = 0;
    EXPECT_EQ(v->GoldPerSec(), 0);
}

TEST_F(GoldPerSecTest, StarCountIsTheBestLevelAndAtLeastOne) {
    EXPECT_EQ(v->CalcTotalStar(kHotel), 0);  // never obtained
    v->DATAS_Inventory[kHotel] = {};
    EXPECT_EQ(v->CalcTotalStar(kHotel), 1);  // an emptied list still counts
    CopyRecord c;
    c.bldNum = kHotel;
    for (int level : {1, 3, 2}) {
        c.serial++;
        c.level = level;
        v->DATAS_Inventory[kHotel].push_back(c.ToText());
    }
    EXPECT_EQ(v->CalcTotalStar(kHotel), 3);
}

TEST_F(GoldPerSecTest, BigCommaCutDropsDecimals) {
    const std::pair<double, const char*> cases[] = {
        {999.7, "999"}, {1000, "1 A"}, {12345, "12 A"}, {2500000, "2 B"}, {0, "0"}};
    for (auto [value, text] : cases) EXPECT_EQ(System_VilleU1::TextBigCommaCut(value), text) << value;
}
