// The pick box's pools, draws and saved offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "VillageFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TextUtil.h"
#include "engine/tween/TweenManager.h"
#include "village/PickState.h"

namespace {

// Building number -> catalogue index.
constexpr int I(int number) { return number - 1; }

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

class PickBoxTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        gm_->stepTutorial = 100;
        gm_->totalLevel = 1;
        gm_->reachedLevel_VilleU1 = 1;
        v = MakeVillage();
        v->Unlock_NewBuildings();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();  // the cards' sequences outlive their objects
        VillageFixture::TearDown();
    }
    static void Tweens(float seconds) {
        auto& tweens = engine::TweenManager::Instance();
        tweens.Update(0, 0);
        for (float t = 0; t < seconds; t += 0.05f) tweens.Update(0.05f, 0.05f);
    }
    void Own(int index) { v->DATAS_Inventory[index + 1] = {"copy"}; }
    // A seed whose first integer draw below `max` is under `below` (the first roll a refresh takes).
    static std::uint64_t SeedWithFirstRoll(int max, int below) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random r(seed);
            if (r.Range(0, max) < below) return seed;
        }
    }
    void ExpectValidOffer() {
        const int rows = static_cast<int>(v->bld_Rank.size());
        std::set<int> distinct;
        for (int s = 0; s < 4; ++s) {
            EXPECT_GE(v->pickNum[s], 0);
            EXPECT_LT(v->pickNum[s], rows);
            EXPECT_FALSE(v->isSlotSold[s]);
            distinct.insert(v->pickNum[s]);
        }
        EXPECT_EQ(distinct.size(), 4u) << TextOrEmpty(gm_->pick_VilleU1);
    }
    System_VilleU1* v = nullptr;
};

TEST(PickStateTest, TextRoundTripsAndBadTextIsRefused) {
    PickState state;
    state.pickNum = {35, 95, 100, 181};
    state.sold = {false, true, false, false};
    state.status = {1, 0, 3, 2};
    state.saleRate = 0.15f;
    state.goldRerolls = 7;
    EXPECT_EQ(state.ToText(), "35,95,100,181,0,1,0,0,1,0,3,2,0.15,7");
    auto back = PickState::Parse(state.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToText(), state.ToText());
    for (float rate : {0.0f, 0.3f, 0.5f, 0.75f}) {
        state.saleRate = rate;
        EXPECT_EQ(PickState::Parse(state.ToText())->saleRate, rate);
    }
    struct Bad {
        const char* text;
        const char* why;
    };
    for (const Bad& c : std::initializer_list<Bad>{{"1,2,3,4,0,0,0,0,1,1,1,1,0", "13 fields"},
                                                   {"1,2,3,4,0,0,0,0,1,1,1,1,0,0,0", "15 fields"},
                                                   {"1,x,3,4,0,0,0,0,1,1,1,1,0,0", "not a whole number"},
                                                   {"1,2,3,4,0,2,0,0,1,1,1,1,0,0", "not 0 or 1"},
                                                   {"1,2,3,4,0,0,0,0,1,1,1,1,half,0", "not a number"}}) {
        std::string why;
        EXPECT_FALSE(PickState::Parse(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    EXPECT_TRUE(PickState::IsEmptyOffer("0,0,0,0,1,1,1,1,0,0,0,0,0.3,4"));
    EXPECT_FALSE(PickState::IsEmptyOffer("0,0,0,5,0,0,0,0,0,0,0,0,0,0"));
}

TEST_F(PickBoxTest, PoolsFollowGroupLevelVipAndOwnership) {
    // Running sums per list, holy buildings never in.
    auto expectSums = [&](const std::vector<int>& idx, const std::vector<int>& sums) {
        ASSERT_EQ(idx.size(), sums.size());
        int sum = 0;
        for (size_t k = 0; k < idx.size(); ++k) {
            sum += v->bld_Rate[static_cast<size_t>(idx[k])];
            EXPECT_EQ(sums[k], sum);
            EXPECT_NE(v->bld_Rank[static_cast<size_t>(idx[k])], 2);
        }
    };
    expectSums(v->list_NormalBlds, v->list_NormalPickRate);
    expectSums(v->list_RareBlds, v->list_RarePickRate);
    expectSums(v->list_NormalBldsVille, v->list_NormalPickRateVille);
    expectSums(v->list_RareBldsVille, v->list_RarePickRateVille);
    for (int i : v->list_NormalBldsVille) EXPECT_EQ(v->bld_VilleGroup[static_cast<size_t>(i)], 1);

    // A group-0 building is in whatever its unlock level; group 2 needs island level 8 and village 2's level.
    int group0 = -1, group2 = -1;
    for (size_t i = 0; i < v->bld_Rank.size(); ++i) {
        if (v->bld_Rank[i] != 0) continue;
        if (v->bld_VilleGroup[i] == 0 && v->bld_Unlock_Lv[i] > 1 && group0 < 0) group0 = static_cast<int>(i);
        if (v->bld_VilleGroup[i] == 2 && v->bld_Unlock_Lv[i] >= 2 && group2 < 0) group2 = static_cast<int>(i);
    }
    ASSERT_GE(group2, 0);
    if (group0 >= 0) {
        EXPECT_TRUE(Has(v->list_NormalBlds, group0));
    }
    const int need = v->bld_Unlock_Lv[static_cast<size_t>(group2)];
    struct Case {
        int totalLevel, reached2;
        bool in;
    };
    for (const Case& c : {Case{7, 99, false}, Case{8, need - 1, false}, Case{8, need, true}, Case{20, need, true}}) {
        gm_->totalLevel = c.totalLevel;
        gm_->reachedLevel_VilleU2 = c.reached2;
        v->Unlock_NewBuildings();
        EXPECT_EQ(Has(v->list_NormalBlds, group2), c.in) << c.totalLevel << " " << c.reached2;
        EXPECT_FALSE(Has(v->list_NormalBldsVille, group2));  // village 1's own pool never holds group 2
    }

    // Building 181: VIP level 4 and its claimed reward; building 200 once owned.
    struct Vip {
        int level, flag;
        bool in;
    };
    for (const Vip& c : {Vip{3, 2, false}, Vip{4, 1, false}, Vip{4, 2, true}, Vip{10, 2, true}}) {
        gm_->vipLevel = c.level;
        gm_->vip_reward[1] = c.flag;
        v->Unlock_NewBuildings();
        EXPECT_EQ(Has(v->list_RareBlds, I(181)), c.in) << c.level << " " << c.flag;
    }
    gm_->totalLevel = 20;
    gm_->reachedLevel_VilleU2 = gm_->reachedLevel_VilleU3 = 99;
    v->Unlock_NewBuildings();
    EXPECT_FALSE(Has(v->list_RareBlds, I(200)));
    Own(I(200));
    v->Unlock_NewBuildings();
    EXPECT_TRUE(Has(v->list_RareBlds, I(200)));
}

TEST_F(PickBoxTest, RerollPeriodByVillageAndVipBuff) {
    struct Case {
        const char* code;
        float buff, period;
    };
    for (const Case& c : {Case{"V001", 0, 300}, Case{"V002", 0, 420}, Case{"V003", 0, 540}, Case{"V001", 0.25f, 225},
                          Case{"V002", 0.25f, 315}, Case{"V003", 0.25f, 405}}) {
        v->villeCode = c.code;
        gm_->vipBuff_repick = c.buff;
        v->Set_PickRerollTime();
        EXPECT_FLOAT_EQ(v->pickRerollTime, c.period) << c.code << " " << c.buff;
    }
    v->villeCode = "V009";
    v->pickRerollTime = 12;
    v->Set_PickRerollTime();
    EXPECT_EQ(v->pickRerollTime, 12);
}

TEST_F(PickBoxTest, ASeededDrawRepeatsAndKeepsTheOfferRules) {
    engine::Random::Shared().Seed(42);
    v->RefreshPickbox();
    const auto first = v->pickNum;
    const std::string text = TextOrEmpty(gm_->pick_VilleU1);
    engine::Random::Shared().Seed(42);
    v->RefreshPickbox();
    EXPECT_EQ(v->pickNum, first);
    EXPECT_EQ(TextOrEmpty(gm_->pick_VilleU1), text);

    // Over many draws: four distinct valid buildings, statuses as owned/sale/limited say (the
    // thresholds of each roll are pinned in the test below).
    Own(v->list_NormalBlds[0]);
    Own(v->list_NormalBlds[1]);
    const int draws = 400;
    for (int d = 0; d < draws; ++d) {
        engine::Random::Shared().Seed(1000 + static_cast<std::uint64_t>(d));
        v->RefreshPickbox();
        SCOPED_TRACE(TextOrEmpty(gm_->pick_VilleU1));
        ExpectValidOffer();
        for (int s = 0; s < 3; ++s) {
            if (v->pickStatus[s] != 3) {
                EXPECT_EQ(v->pickStatus[s], v->IsOwned(v->pickNum[s]) ? 0 : 1);
            }
        }
        EXPECT_TRUE(v->saleRate == 0 || v->saleRate == 0.15f || v->saleRate == 0.3f || v->saleRate == 0.5f ||
                    v->saleRate == 0.75f);
        const int expected3 = v->IsOwned(v->pickNum[3]) ? 0 : v->saleRate > 0 ? 2 : 1;
        EXPECT_EQ(v->pickStatus[3], expected3);
        EXPECT_GE(v->_pickBoxIconStatus, *std::max_element(v->pickStatus.begin(), v->pickStatus.end()) == 3 ? 3 : 0);
    }
}

// Each roll of a draw on both sides of its threshold: a seed is searched whose next rolls are the
// ones a case names, so every case is one exact draw.
struct Roll {
    int below;     // the roll's range: 0 .. below - 1
    int low, high;  // the values the case wants, both included
};
std::uint64_t SeedWithRolls(const std::vector<Roll>& rolls) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random r(seed);
        bool all = true;
        for (const Roll& roll : rolls) {
            const int value = r.Range(0, roll.below);
            if (value < roll.low || value > roll.high) {
                all = false;
                break;
            }
        }
        if (all) return seed;
    }
}
Roll Exactly(int below, int value) { return {below, value, value}; }

TEST_F(PickBoxTest, EachDrawRollIsExactOnBothSidesOfItsThreshold) {
    // One building per pool, so the pool a draw came from shows in its result.
    constexpr int kNormal = 1, kNormalOwn = 2, kRare = 3, kRareOwn = 4;
    v->list_NormalBlds = {kNormal};
    v->list_NormalPickRate = {1};
    v->list_NormalBldsVille = {kNormalOwn};
    v->list_NormalPickRateVille = {1};
    v->list_RareBlds = {kRare};
    v->list_RarePickRate = {1};
    v->list_RareBldsVille = {kRareOwn};
    v->list_RarePickRateVille = {1};
    struct Case {
        const char* slot;
        int village, rarity;  // the first roll (0..99: 6 or less draws from this village's pools), the second (0..999)
        int pick;
    };
    const Case cases[] = {
        {"NormalSlot", 7, 29, kRare},     {"NormalSlot", 7, 30, kNormal},     {"NormalSlot", 6, 29, kRareOwn},
        {"NormalSlot", 6, 30, kNormalOwn}, {"NormalSlot", 0, 0, kRareOwn},    {"NormalSlot", 99, 999, kNormal},
        {"MatiSlot", 7, 699, kRare},      {"MatiSlot", 7, 700, kNormal},      {"MatiSlot", 6, 699, kRareOwn},
        {"MatiSlot", 6, 700, kNormalOwn},  {"other", 50, 0, kNormal},         {"other", 3, 0, kNormalOwn},
    };
    for (const Case& c : cases) {
        engine::Random::Shared().Seed(SeedWithRolls({Exactly(100, c.village), Exactly(1000, c.rarity)}));
        EXPECT_EQ(v->PickNormalRareRank(c.slot), c.pick) << c.slot << " rolls " << c.village << ", " << c.rarity;
    }

    // An empty own-village rare pool gives every village's rare pool; with no rare pool at all,
    // every village's normal pool.
    v->list_RareBldsVille.clear();
    v->list_RarePickRateVille.clear();
    engine::Random::Shared().Seed(SeedWithRolls({Exactly(100, 6), Exactly(1000, 0)}));
    EXPECT_EQ(v->PickNormalRareRank("MatiSlot"), kRare);
    v->list_RareBlds.clear();
    v->list_RarePickRate.clear();
    engine::Random::Shared().Seed(SeedWithRolls({Exactly(100, 6), Exactly(1000, 0)}));
    EXPECT_EQ(v->PickNormalRareRank("MatiSlot"), kNormal);

    // Weights are running sums: a roll below the first sum takes the first building.
    v->list_NormalBlds = {kNormal, kNormalOwn};
    v->list_NormalPickRate = {3, 5};
    for (const auto& [roll, pick] : std::vector<std::pair<int, int>>{{0, kNormal}, {2, kNormal}, {3, kNormalOwn}, {4, kNormalOwn}}) {
        engine::Random::Shared().Seed(SeedWithRolls({{100, 7, 99}, {1000, 700, 999}, Exactly(5, roll)}));
        EXPECT_EQ(v->PickNormalRareRank("MatiSlot"), pick) << "weight roll " << roll;
    }

    // The Mati slot's sale.
    struct Sale {
        std::vector<Roll> rolls;
        float rate;
    };
    const Sale sales[] = {
        {{Exactly(100, 20)}, 0},
        {{Exactly(100, 99)}, 0},
        {{Exactly(100, 19), Exactly(100, 25)}, 0.15f},
        {{Exactly(100, 0), Exactly(100, 99)}, 0.15f},
        {{{100, 0, 19}, Exactly(100, 24), Exactly(100, 25)}, 0.3f},
        {{{100, 0, 19}, {100, 0, 24}, Exactly(100, 24), Exactly(100, 25)}, 0.5f},
        {{{100, 0, 19}, {100, 0, 24}, {100, 0, 24}, Exactly(100, 24)}, 0.75f},
        {{{100, 0, 19}, {100, 0, 24}, {100, 0, 24}, Exactly(100, 0)}, 0.75f},
    };
    for (const Sale& c : sales) {
        engine::Random::Shared().Seed(SeedWithRolls(c.rolls));
        EXPECT_EQ(System_VilleU1::PickSaleRate(), c.rate) << "first roll " << c.rolls[0].low;
    }

    // The limited building takes slot 0 on a first roll of 0..12 in 10000.
    v->Unlock_NewBuildings();
    v->limitedBuildingIndex = I(34);
    for (const auto& [roll, limited] : std::vector<std::pair<int, bool>>{{0, true}, {12, true}, {13, false}, {9999, false}}) {
        engine::Random::Shared().Seed(SeedWithRolls({Exactly(10000, roll)}));
        v->RefreshPickbox();
        EXPECT_EQ(v->pickStatus[0] == 3, limited) << "roll " << roll;
        if (limited) {
            EXPECT_EQ(v->pickNum[0], I(34)) << "roll " << roll;
        }
    }
}

TEST_F(PickBoxTest, LimitedBuildingTutorialOfferAndSameTypeRedraw) {
    // The first roll of a refresh is slot 0's limited chance.
    v->limitedBuildingIndex = I(34);
    Own(I(34));
    engine::Random::Shared().Seed(SeedWithFirstRoll(10000, 13));
    v->RefreshPickbox();
    EXPECT_EQ(v->pickNum[0], I(34));
    EXPECT_EQ(v->pickStatus[0], 3);  // limited even when owned
    EXPECT_EQ(v->_pickBoxIconStatus, 3);
    EXPECT_EQ(v->pickBadgeSprite, "Icon_Noti(Limited)");
    for (int s = 1; s < 4; ++s) EXPECT_NE(v->pickNum[s], I(34));

    // The tutorial's fixed offer, and never the limited building while it runs.
    gm_->stepTutorial = 50;
    for (std::uint64_t seed : {SeedWithFirstRoll(10000, 13), std::uint64_t{7}}) {
        engine::Random::Shared().Seed(seed);
        v->RefreshPickbox();
        EXPECT_EQ(v->pickNum[0], 12);
        EXPECT_EQ(v->pickNum[1], 35);
        EXPECT_EQ(v->pickNum[2], 144);
        EXPECT_NE(v->pickStatus[0], 3);
        EXPECT_NE(v->pickNum[3], 12);
        EXPECT_NE(v->pickNum[3], 35);
        EXPECT_NE(v->pickNum[3], 144);
    }

    // Slot 3 never completes an all-one-type offer with an owned building.
    gm_->stepTutorial = 100;
    for (int i : v->list_RareBlds) Own(i);
    for (int i : v->list_NormalBlds) Own(i);
    for (int d = 0; d < 200; ++d) {
        engine::Random::Shared().Seed(5000 + static_cast<std::uint64_t>(d));
        v->RefreshPickbox();
        const int t = v->bld_Type[static_cast<size_t>(v->pickNum[3])];
        const bool allSame = t == v->bld_Type[static_cast<size_t>(v->pickNum[0])] &&
                             t == v->bld_Type[static_cast<size_t>(v->pickNum[1])] &&
                             t == v->bld_Type[static_cast<size_t>(v->pickNum[2])];
        EXPECT_FALSE(allSame) << TextOrEmpty(gm_->pick_VilleU1);
    }
}

TEST_F(PickBoxTest, ThinOrEmptyPoolsFallBackWithoutMinusOneOrEndlessRedraws) {
    auto setPools = [&](std::vector<int> normal, std::vector<int> rare) {
        auto sums = [&](const std::vector<int>& idx) {
            std::vector<int> out;
            int sum = 0;
            for (int i : idx) out.push_back(sum += v->bld_Rate[static_cast<size_t>(i)]);
            return out;
        };
        v->list_NormalBlds = normal;
        v->list_NormalPickRate = sums(normal);
        v->list_RareBlds = rare;
        v->list_RarePickRate = sums(rare);
        v->list_NormalBldsVille.clear();
        v->list_NormalPickRateVille.clear();
        v->list_RareBldsVille.clear();
        v->list_RarePickRateVille.clear();
    };
    // Four distinct buildings, all owned and of one type: only the fallback lets slot 3 settle.
    std::vector<int> sameType;
    for (size_t i = 0; i < v->bld_Rank.size() && sameType.size() < 4; ++i)
        if (v->bld_Rank[i] == 0 && v->bld_Type[i] == 1) sameType.push_back(static_cast<int>(i));
    ASSERT_EQ(sameType.size(), 4u);
    for (int i : sameType) Own(i);
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        setPools(sameType, {});
        engine::Random::Shared().Seed(seed);
        engine::Log::Capture log;
        v->RefreshPickbox();
        ExpectValidOffer();
        EXPECT_TRUE(log.Contains("fallback"));
    }

    // No rare pool and no village pool: the Mati slot still gets a normal building.
    setPools({sameType[0], sameType[1], sameType[2], sameType[3], 0}, {});
    engine::Random::Shared().Seed(9);
    v->RefreshPickbox();
    ExpectValidOffer();

    // Pools with no weight, or nothing at all: a valid index, never -1.
    struct Case {
        std::vector<int> normal;
        bool weightless;
    };
    for (const Case& c : {Case{sameType, true}, Case{{}, false}, Case{{sameType[0]}, false}}) {
        setPools(c.normal, {});
        if (c.weightless) std::fill(v->list_NormalPickRate.begin(), v->list_NormalPickRate.end(), 0);
        engine::Random::Shared().Seed(4);
        engine::Log::Capture log;
        v->RefreshPickbox();
        for (int s = 0; s < 4; ++s) {
            EXPECT_GE(v->pickNum[s], 0);
            EXPECT_LT(v->pickNum[s], static_cast<int>(v->bld_Rank.size()));
        }
        if (c.weightless) ExpectValidOffer();  // the fallback still finds four distinct ones
    }
    setPools({}, {});
    EXPECT_EQ(v->PickNormalRareRank("NormalSlot"), -1);
}

TEST_F(PickBoxTest, FirstStartSaveAndReload) {
    // Village 1 starts with its fixed offer, no draw.
    v->LoadPickData();
    EXPECT_EQ(v->pickNum, (std::array<int, 4>{35, 95, 100, 181}));
    EXPECT_EQ(v->pickStatus, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(v->_pickBoxIconStatus, 1);
    EXPECT_TRUE(v->pickBadgeShown);

    // Village 2 draws on its first visit and saves; PickboxData joins the three states.
    auto* v2 = MakeVillage("V002");
    v2->Unlock_NewBuildings();
    engine::Random::Shared().Seed(3);
    v2->LoadPickData();
    EXPECT_FALSE(PickState::IsEmptyOffer(TextOrEmpty(gm_->pick_VilleU2)));
    EXPECT_EQ(engine::TextUtil::Split(TextOrEmpty(gm_->PickboxData), ',').size(), 42u);

    // A sold slot, a limited slot and a new building since obtained survive a reload as stored.
    gm_->pick_VilleU1 = std::string("35,95,100,181,0,1,0,0,3,0,1,2,0.3,0");
    gm_->_pickGoldCountV1 = 5;
    PickState loaded = *PickState::Parse(TextOrEmpty(gm_->pick_VilleU1));
    v->pickNum = loaded.pickNum;
    v->isSlotSold = loaded.sold;
    v->pickStatus = loaded.status;
    v->saleRate = loaded.saleRate;
    v->SavePickData();
    EXPECT_EQ(TextOrEmpty(gm_->pick_VilleU1), "35,95,100,181,0,1,0,0,3,0,1,2,0.3,5");
    gm_->pick_VilleU1 = std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0");  // what the file says must win
    Own(100);
    v->pickNum.fill(0);
    v->LoadPickData();
    EXPECT_EQ(v->pickNum, (std::array<int, 4>{35, 95, 100, 181}));
    EXPECT_EQ(v->isSlotSold, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(v->pickStatus[2], 1);  // kept as stored, the badge ignores it
    EXPECT_FLOAT_EQ(v->saleRate, 0.3f);
    EXPECT_EQ(v->pickGoldCount, 5);
    EXPECT_EQ(v->_pickBoxIconStatus, 3);
    EXPECT_EQ(v->pickBadgeSprite, "Icon_Noti(Limited)");

    // Only a plain slot whose building is now owned: no badge while the screen is open.
    v->pickStatus = {0, 0, 1, 0};
    v->SavePickData();
    v->isPickBoxOpen = true;
    v->LoadPickData();
    EXPECT_EQ(v->_pickBoxIconStatus, 0);
    EXPECT_FALSE(v->pickBadgeShown);
}

TEST_F(PickBoxTest, AnUnreadableStoredStateIsReplacedByADraw) {
    struct Case {
        const char* text;
        const char* logged;
    };
    for (const Case& c : {Case{"35,95,100", "fields"}, Case{"35,95,100,9999,0,0,0,0,1,1,1,1,0,0", "outside"},
                          Case{"35,95,-1,181,0,0,0,0,1,1,1,1,0,0", "outside"}}) {
        // Into the file as well: the load reads the game data first.
        gm_->pick_VilleU1 = std::string(c.text);
        gm_->PickboxData =
            std::string(c.text) + "," + TextOrEmpty(gm_->pick_VilleU2) + "," + TextOrEmpty(gm_->pick_VilleU3);
        gm_->SaveData();
        engine::Log::Capture log;
        engine::Random::Shared().Seed(11);
        v->LoadPickData();
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        ExpectValidOffer();
        EXPECT_TRUE(PickState::Parse(TextOrEmpty(gm_->pick_VilleU1)));
    }
}

TEST_F(PickBoxTest, CardsRiseIntoPlaceAndTheBadgeFollowsTheStatus) {
    for (size_t i = 0; i < 4; ++i) v->card_building[i] = engine::GameObject::Create("card");
    v->alarmIcon_menuPickbox = engine::GameObject::Create("badge");
    auto* statusIcon = engine::GameObject::Create("status");
    statusIcon->transform.localPosition = {100, 20, 0};
    auto* rare = engine::GameObject::Create("rare");
    auto* holy = engine::GameObject::Create("holy");
    auto* statusImage = statusIcon->AddComponent<engine::Image>();
    auto* button = rare->AddComponent<engine::Image>();
    v->pick_statusIcon[0] = statusIcon;
    v->pick_statusIconImage[0] = statusImage;
    v->pick_iconRare[0] = rare;
    v->pick_iconHoly[0] = holy;
    v->pick_buyBtn[3] = button;
    v->limitedBuildingIndex = I(11);  // a rare building
    ASSERT_EQ(v->bld_Rank[I(11)], 1);
    engine::Random::Shared().Seed(SeedWithFirstRoll(10000, 13));
    v->RefreshPickbox();
    EXPECT_TRUE(v->alarmIcon_menuPickbox->activeSelf());
    EXPECT_TRUE(statusIcon->activeSelf());
    EXPECT_NE(statusImage->sprite.find("Icon_Noti(Limited)"), std::string::npos);
    EXPECT_NE(button->sprite.find("Frame_Button(Purple)_xs"), std::string::npos);
    EXPECT_TRUE(rare->activeSelf());
    EXPECT_FALSE(holy->activeSelf());
    EXPECT_FLOAT_EQ(rare->transform.localPosition.x, 47.0f);  // beside the shown status icon
    EXPECT_FLOAT_EQ(rare->transform.localPosition.y, 20.0f);
    Tweens(0.3f);  // card 3 waits 0.6 s: still small and low
    EXPECT_LT(v->card_building[3]->transform.anchoredPosition.y, -480.0f);
    Tweens(2.0f);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(v->card_building[i]->transform.anchoredPosition.x, 260.0f * static_cast<float>(i) - 390.0f);
        EXPECT_FLOAT_EQ(v->card_building[i]->transform.anchoredPosition.y, -480.0f);
        EXPECT_FLOAT_EQ(v->card_building[i]->transform.localScale.x, 1.0f);
        ASSERT_TRUE(v->cardSeq[i]);
        EXPECT_TRUE(v->cardSeq[i]->IsActive());  // kept for the next call to kill
    }
    // Everything owned and the screen open: no badge.
    for (int s = 0; s < 4; ++s) Own(v->pickNum[s]);
    v->pickStatus = {0, 0, 0, 0};
    v->SavePickData();
    v->isPickBoxOpen = true;
    v->LoadPickData();
    EXPECT_FALSE(v->alarmIcon_menuPickbox->activeSelf());
}
