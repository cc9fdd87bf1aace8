// The pick box's prices, purchase and rerolls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "../RecordingAnalytics.h"
#include "VillageFixture.h"
#include "buildings/List_BuildingPrefabs.h"
#include "core/GameDataRows.h"
#include "core/PopupManager.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/services/ClockService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/CopyRecord.h"
#include "village/PickState.h"
#include "village_features/PickRerollGuide.h"

namespace {

using Tuning = System_VilleU1::PickPriceTuning;

// The stores that a purchase may touch. StoreBytes takes its snapshot from this list, so a store
// left out of it would escape the check that a refused purchase saves nothing.
const std::vector<std::string> kStoreFiles{DataManager::kGamedataFile, DataManager::kInventoryFile,
                                           DataManager::kBuildingCountFile};

// Reads in binary mode so that no line ending is translated and two snapshots compare byte for
// byte. A file that cannot be opened yields an empty string, so a missing file and an empty one
// look the same here.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the stores on disk say right now, read as a new run would read them.
struct DiskState {
    // The tests never set a balance of -1, so a store that could not be read stands out even where
    // the expected balance is 0.
    double gold = -1;
    int mati = -1;
    std::string pickState;
    InventoryMap inventory;
    BuildingCountMap counts;
};

// Parses the game data rows into a local GameManager and copies out what the tests compare, so
// that the result comes from the files and not from gm_. The three stores are read independently:
// one that gives no value leaves its fields at their defaults and the others still load.
DiskState ReadDisk() {
    DiskState d;
    if (auto rows = DataManager::ReadStoreValue<std::vector<std::string>>(DataManager::kGamedataKey,
                                                                          DataManager::kGamedataFile)) {
        GameManager scratch;
        GameDataRows::Parse(scratch, *rows);
        d.gold = scratch.totalGold;
        d.mati = scratch.totalMati;
        d.pickState = TextOrEmpty(scratch.pick_VilleU1);
    }
    if (auto inv = DataManager::ReadStoreValue<InventoryMap>(DataManager::kInventoryKey, DataManager::kInventoryFile))
        d.inventory = *inv;
    if (auto counts = DataManager::ReadStoreValue<BuildingCountMap>(DataManager::kBuildingCountKey,
                                                                    DataManager::kBuildingCountFile))
        d.counts = *counts;
    return d;
}

// Reads the stores from disk the moment its object is shown: the collection icon appears at the
// end of AddPickToInven, after its saves and before anything else of the purchase.
class DiskProbe : public engine::Component {
public:
    // Empty until OnEnable has run, so a test can tell "the icon was never shown" from "shown,
    // with nothing on disk".
    std::optional<DiskState> seen;
    // Runs inside the call that activates the object, so it catches the disk in the middle of a
    // purchase. A second activation would overwrite the first reading.
    void OnEnable() override { seen = ReadDisk(); }
};

}  // namespace

// Checks the static price functions on their own, with the default tuning and no village. The
// later tests build their expected prices from these functions, so the literal amounts here are
// what anchors them.
TEST(PickPriceFormulaTest, GoldPricesCopyWeightsMatiAndRerollPrices) {
    const Tuning t;
    // One input of PickGoldPrice and its exact result. Against the base of 30, rank 1 gives 105 (x
    // 3.5) and rank 2 gives 210 (x 7). Held copies multiply: 83 / 30 and 229 / 83 are both about
    // 2.76. The village 2 price keeps its fraction, 30 times the single-precision 1.3, so the
    // village factor comes after the rounding to a whole amount.
    struct Gold {
        int level, copies;
        float rate;
        int rank, ville;
        double price;
    };
    for (const Gold& c : {Gold{1, 0, 1.0f, 0, 1, 30}, Gold{1, 1, 1.0f, 0, 1, 83}, Gold{1, 2, 1.0f, 0, 1, 229},
                          Gold{1, 0, 1.0f, 1, 1, 105}, Gold{1, 0, 1.0f, 2, 1, 210},
                          Gold{1, 0, 1.0f, 0, 2, 38.999998569488525}, Gold{1, 0, 1.0f, 0, 3, 45},
                          // 2^1.6 = 3.0314331, x 30 x 1.24 = 112.76931
                          Gold{2, 0, 1.0f, 0, 1, 113}, Gold{1, 0, 0.5f, 0, 1, 15}}) {
        SCOPED_TRACE(::testing::Message() << c.level << "/" << c.copies << "/" << c.rank << "/V" << c.ville);
        EXPECT_EQ(System_VilleU1::PickGoldPrice(c.level, c.copies, c.rate, c.rank, c.ville, t), c.price);
    }
    // Past L = 43 the copy base stops falling at 1.3.
    EXPECT_FLOAT_EQ(System_VilleU1::PickPriceQ(60, 1, 1, t) / System_VilleU1::PickPriceQ(60, 0, 1, t), 1.3f);
    // Below that floor the base depends on the level: one copy multiplies the price by 2.45 at
    // level 10, but by about 2.76 at level 1.
    EXPECT_FLOAT_EQ(System_VilleU1::PickPriceQ(10, 1, 1, t) / System_VilleU1::PickPriceQ(10, 0, 1, t), 2.45f);

    // Groups 0 and 1 leave the unlock level as it is. From group 2 on, each step adds ten levels:
    // 1 becomes 11 for group 2 and 21 for group 3.
    EXPECT_EQ(System_VilleU1::PriceLevel(1, 0), 1);
    EXPECT_EQ(System_VilleU1::PriceLevel(1, 1), 1);
    EXPECT_EQ(System_VilleU1::PriceLevel(1, 2), 11);
    EXPECT_EQ(System_VilleU1::PriceLevel(1, 3), 21);

    // How many level-1 copies a held copy counts as: 1, 2, 3, 5 and 8 for levels 1 to 5. Status 4
    // or 5 counts as the next level, so level 2 with status 4 weighs 3. A level outside 1 to 5
    // weighs 0, and so does level 5 with status 4, which would count as level 6.
    struct Weight {
        int level, status, weight;
    };
    for (const Weight& c : {Weight{1, 0, 1}, Weight{2, 3, 2}, Weight{3, 9, 3}, Weight{4, 1, 5}, Weight{5, 3, 8},
                            Weight{1, 4, 2}, Weight{2, 4, 3}, Weight{3, 5, 5}, Weight{4, 5, 8}, Weight{5, 4, 0},
                            Weight{0, 0, 0}, Weight{6, 0, 0}})
        EXPECT_EQ(System_VilleU1::CopyWeight(c.level, c.status), c.weight) << c.level << " status " << c.status;

    // A sale rate, a catalogue price and the amount charged. Halves go to the even neighbour: 30
    // at 75% off is 7.5 and gives 8, while 25 at half price is 12.5 and gives 12. Plain rounding
    // up would break the 12.5 and 8.5 cases.
    struct Mati {
        float sale;
        int catalogue, price;
    };
    for (const Mati& c : {Mati{0.75f, 30, 8}, Mati{0.5f, 25, 12}, Mati{0.15f, 10, 8}, Mati{0.15f, 150, 128},
                          Mati{0.0f, 30, 30}, Mati{0.3f, 100, 70}})
        EXPECT_EQ(System_VilleU1::PickMatiPrice(c.sale, c.catalogue), c.price) << c.sale << " of " << c.catalogue;

    // Prices by village, indexed by the number of gold rerolls already made. Village 1 is free for
    // counts 0 to 2; at 3 it asks 10 x 1.15^3 + 2 x 3^1.5 = 15.21 + 10.39, which rounds to 26.
    // Villages 2 and 3 charge from the first reroll, and village number 0 has no price.
    const std::map<int, std::vector<int>> rerolls{
        {1, {0, 0, 0, 26, 33, 42, 53, 64, 76, 89, 104, 119}},
        {2, {10000, 11500, 13225, 15209, 17490, 20114}},
        {3, {1000000, 1150000, 1322500, 1520875, 1749006, 2011357}},
        {0, {0, 0}},
    };
    for (const auto& [ville, prices] : rerolls)
        for (size_t n = 0; n < prices.size(); ++n)
            EXPECT_EQ(System_VilleU1::RepickGoldPrice(ville, static_cast<float>(n)), prices[n])
                << "village " << ville << " n " << n;
}

TEST(PickPriceTable, GoldRerollPricesStayPositiveAndGrowUpTo300Rerolls) {
    // The count is saved and never reset, so the price must stay a gold amount far past the range
    // of an int (village 3 passes it at 55 rerolls, village 2 at 88, village 1 at 138).
    struct Village {
        int number;
        double base;     // R(n) ~ base x 1.15^n (+ 2 n^1.5 in village 1)
        int firstPaid;   // the first count with a price
    };
    for (const Village& c : {Village{1, 10, 3}, Village{2, 10000, 0}, Village{3, 1000000, 0}}) {
        // Starting from 0 makes the growth check below also prove that the first paid price is
        // positive.
        double before = 0;
        for (int n = 0; n <= 300; ++n) {
            const double price = System_VilleU1::RepickGoldPrice(c.number, static_cast<float>(n));
            // Free counts must be exactly 0 and skip the growth check, which would fail on equal
            // prices. They leave the previous price at 0 for the first paid count.
            if (n < c.firstPaid) {
                EXPECT_EQ(price, 0) << "village " << c.number << " n " << n;
                continue;
            }
            // The game's 1.15 is the single-precision one; over 300 powers the difference shows.
            double exact = c.base * std::pow(static_cast<double>(1.15f), n);
            // Only village 1 has the extra term. It is as large as the power part around the
            // fourth reroll (16 against 17.49) and fades beside it later.
            if (c.number == 1) exact += 2 * std::pow(n, 1.5);
            // Rounded to a whole amount, in single precision: a unit or two in the seventh digit.
            EXPECT_NEAR(price, exact, 0.5 + exact * 1e-6) << "village " << c.number << " n " << n;
            EXPECT_GT(price, before) << "village " << c.number << " n " << n;
            EXPECT_EQ(price, std::nearbyint(price)) << "a whole amount, village " << c.number << " n " << n;
            before = price;
        }
    }
    // The first counts whose price exceeds the largest 32-bit int. In village 3, for example, 54
    // rerolls still cost about 1.9 billion. A price passed through an int anywhere would fail from
    // these counts on.
    for (const auto& [village, n] : std::map<int, int>{{1, 138}, {2, 88}, {3, 55}})
        EXPECT_GT(System_VilleU1::RepickGoldPrice(village, static_cast<float>(n)), 2147483647.0) << village;
}

// A village 1 with plenty of gold and Mati, four wired pick cards, a popup manager, a reroll timer
// and a clock the test controls. A typical test calls PlainOffer, puts the slot in tempPickNum,
// calls BuyPickbox and then compares memory, cards, events and disk.
class PickPurchaseTest : public VillageFixture {
protected:
    void SetUp() override {
        // Comes first because the lines below use gm_ and platform_, which the base fixture
        // provides.
        VillageFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move. From then on platform_ owns the recorder, and
        // analytics_ is just a view for reading the events.
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        // The clock calls the lambda for the time, so a test moves time by changing now_ and never
        // has to wait.
        clock_ = std::make_unique<engine::ClockService>(nullptr, [this] { return now_; });
        engine::ClockService::SetCurrent(clock_.get());

        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        gm_->stepTutorial = 100;
        gm_->totalLevel = 1;
        gm_->reachedLevel_VilleU1 = 1;
        // Above the levels at which the reroll guide takes part; the test of that guide lowers it
        // to 4.
        gm_->currentLevel_VilleU1 = 6;
        // These three match the default tuning used by the formula test (30 x 2^1.6 x 1.24 for
        // level 2). They have to stay equal to it, because the slot tests compare the village's
        // prices with results computed from a default Tuning.
        gm_->var_priceGoldInt1 = 30;
        gm_->var_priceGoldFloat1 = 1.6f;
        gm_->var_priceGoldFloat2 = 1.24f;
        gm_->totalGold = 1e9;
        gm_->totalMati = 1000;

        v = MakeVillage();
        v->Unlock_NewBuildings();
        auto* layer = engine::GameObject::Create("Canvas_Popup");
        popups = layer->AddComponent<PopupManager>();
        popups->modal_alertMessage = engine::GameObject::Create("alert");
        alertText = engine::GameObject::Create("alertText")->AddComponent<engine::Text>();
        popups->txt_alertMessage = alertText;
        popups->modal_rewardBuilding = engine::GameObject::Create("reward");
        // Hidden at the start, so finding it active later means that a purchase opened it.
        popups->modal_rewardBuilding->SetActive(false);
        popups->txt_rewardBuilding = engine::GameObject::Create("rewardText")->AddComponent<engine::Text>();
        v->obj_popupManager = layer;
        for (size_t s = 0; s < 4; ++s) {
            v->txt_pickslot[s] = engine::GameObject::Create("price")->AddComponent<engine::Text>();
            v->pick_buyBtn[s] = engine::GameObject::Create("buy")->AddComponent<engine::Image>();
            v->pick_statusIcon[s] = engine::GameObject::Create("status");
            // A recognisable x of 100. After a sale the rare mark must sit at this x, in the place
            // of the hidden status icon.
            v->pick_statusIcon[s]->transform.localPosition = {100, 20, 0};
            v->pick_iconRare[s] = engine::GameObject::Create("rare");
        }
        v->modal_PickInfo = engine::GameObject::Create("pickInfo");
        v->screen_PickInfo = engine::GameObject::Create("pickInfoScreen");
        v->alarmIcon_menuPickbox = engine::GameObject::Create("badge");
        clockObject_ = engine::GameObject::Create("clock");
        timer = clockObject_->AddComponent<TimeManager>();
        // The full countdown. Tests set remainTime to something small and expect a reroll to bring
        // it back to 300.
        timer->rerollTime = 300;
    }
    // The tweens are stopped and the current clock is cleared before the base fixture tears down.
    // SetCurrent was given a raw pointer to clock_, which would dangle once the fixture is
    // destroyed.
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    // A plain offer on catalogue rows the test shapes: slot s holds index 10 + s (unlock 1, group 0,
    // price rate 1, rank 0 unless changed), Mati price 30 on slot 3; none of them held.
    void PlainOffer() {
        for (size_t s = 0; s < 4; ++s) {
            const size_t i = 10 + s;
            // pickNum holds a zero-based catalogue index, while the inventory is keyed by that
            // index plus one. Slot 0 therefore offers index 10 and its copies are found under key
            // 11; slot 3 offers index 13, under key 14.
            v->pickNum[s] = static_cast<int>(i);
            v->bld_Unlock_Lv[i] = 1;
            v->bld_VilleGroup[i] = 0;
            v->bld_Price_Rate[i] = 1.0f;
            v->bld_Rank[i] = 0;
            v->bld_Price_Mati[i] = 30;
            v->DATAS_Inventory.erase(static_cast<int>(i) + 1);
            v->isSlotSold[s] = false;
            v->pickStatus[s] = 1;
            // Comes after the row is shaped and held copies are erased, since the price is worked
            // out from both.
            v->CalcPickPrice(static_cast<int>(s), false);
        }
        v->saleRate = 0;
        v->SavePickData();
    }
    // The contents of the stores by file name, for an equality check before and after an action.
    // It compares contents, so saving identical bytes again would not show.
    std::map<std::string, std::string> StoreBytes() const {
        std::map<std::string, std::string> out;
        for (const auto& f : kStoreFiles) out[f] = Bytes(Path(f));
        return out;
    }
    // Rerolls and closing the detail card do nothing while _tempMultiSwitch is set, and an
    // accepted close sets it itself. Tests call this between taps so that the next one is not
    // swallowed.
    void ClearGuard() {
        gm_->_tempMultiSwitch = false;
        gm_->_tempHapticSwitch = false;
    }
    // Gives the parameters of the first event with this name, or null if there was none, so
    // callers assert before they dereference. The pointer refers to the recorder's own list, and a
    // later event of the same name is not reachable this way.
    const std::vector<platform::Analytics::Param>* Event(const std::string& name) const {
        for (const auto& [n, params] : analytics_->events)
            if (n == name) return &params;
        return nullptr;
    }
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& e : analytics_->events) count += e.first == name;
        return count;
    }

    System_VilleU1* v = nullptr;
    PopupManager* popups = nullptr;
    engine::Text* alertText = nullptr;
    TimeManager* timer = nullptr;
    engine::GameObject* clockObject_ = nullptr;
    RecordingAnalytics* analytics_ = nullptr;
    std::unique_ptr<engine::ClockService> clock_;
    // A fixed starting moment keeps the stamps independent of the machine's time. The clock's
    // lambda reads this member on each call.
    engine::ClockService::TimePoint now_ = engine::ClockService::TimePoint(std::chrono::seconds(1800000000));
};

// Follows one slot's price through a Mati sale, held copies of different weight, the sold state, a
// higher group and a second village.
TEST_F(PickPurchaseTest, SlotPricesFollowHeldCopiesAndShowOnTheCards) {
    PlainOffer();
    EXPECT_EQ(v->temp_PickGoldPrice[0], 30);
    EXPECT_EQ(v->txt_pickslot[0]->text(), System_VilleU1::TextBigCommaMini(30));
    EXPECT_EQ(v->txt_pickslot[3]->text(), "30");  // the Mati price, no sale
    v->saleRate = 0.75f;
    v->CalcPickPrice(3, false);
    EXPECT_EQ(v->txt_pickslot[3]->text(), "8");
    EXPECT_EQ(v->temp_PickGoldPrice[3], 30);  // its gold price, the copy's return gold

    // One level-3 copy weighs as three level-1 copies; a level-2 copy levelling up as a level 3.
    struct Held {
        int level, status;
    };
    const Tuning t;
    for (const Held& h : {Held{3, 0}, Held{2, 4}, Held{1, 3}}) {
        CopyRecord copy;
        // Key 11 belongs to catalogue index 10, the building in slot 0. With any other number the
        // held copy would not affect this slot's price.
        copy.bldNum = 11;
        copy.serial = 1;
        copy.level = h.level;
        copy.status = h.status;
        // Replaces the whole list, so the weight is that of a single copy: 3, 3 and 1 for the
        // three cases.
        v->DATAS_Inventory[11] = {copy.ToText()};
        v->CalcPickPrice(0, false);
        const int weight = System_VilleU1::CopyWeight(h.level, h.status);
        EXPECT_EQ(v->temp_PickGoldPrice[0], System_VilleU1::PickGoldPrice(1, weight, 1, 0, 1, t)) << h.level;
        // Sold: the price of one copy fewer, greyed.
        v->CalcPickPrice(0, true);
        // A bought copy is already in the inventory, and without the minus one the card would jump
        // to the next copy's price. With the level-1 copy, the open slot costs 83 and the sold one
        // shows 30.
        EXPECT_EQ(v->temp_PickGoldPrice[0], System_VilleU1::PickGoldPrice(1, weight - 1, 1, 0, 1, t));
    }
    EXPECT_FLOAT_EQ(v->txt_pickslot[0]->color.r, 1.0f / 3.0f);
    EXPECT_NE(v->pick_buyBtn[0]->sprite.find("Frame_Button(Gray)_xs"), std::string::npos);

    // Group 2 prices as ten levels higher; village 2 takes its factor.
    v->bld_VilleGroup[10] = 2;
    // With the copy gone the weight is 0, and the expected price depends on the group alone:
    // unlock level 1 in group 2 is priced as level 11.
    v->DATAS_Inventory.erase(11);
    v->CalcPickPrice(0, false);
    EXPECT_EQ(v->temp_PickGoldPrice[0], System_VilleU1::PickGoldPrice(11, 0, 1, 0, 1, t));
    auto* v2 = MakeVillage("V002");
    v2->pickNum[0] = 10;
    v2->bld_Unlock_Lv[10] = 1;
    v2->bld_VilleGroup[10] = 0;
    v2->bld_Price_Rate[10] = 1.0f;
    v2->bld_Rank[10] = 0;
    v2->CalcPickPrice(0, false);
    EXPECT_EQ(v2->temp_PickGoldPrice[0], 38.999998569488525);
}

// The seed makes the draw repeatable. The test then saves and reloads the offer and expects the
// same prices without another draw.
TEST_F(PickPurchaseTest, TheDrawAndTheLoadPriceEverySlot) {
    engine::Random::Shared().Seed(5);
    v->RefreshPickbox();
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_GT(v->temp_PickGoldPrice[s], 0) << s;
        EXPECT_FALSE(v->txt_pickslot[s]->text().empty()) << s;
    }
    const auto drawn = v->temp_PickGoldPrice;
    // Wiped so that the matching prices below must have been set again by LoadPickData and are not
    // left over from the draw.
    v->temp_PickGoldPrice.fill(0);
    v->isSlotSold[1] = true;
    v->SavePickData();
    v->LoadPickData();
    EXPECT_EQ(v->temp_PickGoldPrice[0], drawn[0]);
    EXPECT_EQ(v->temp_PickGoldPrice[3], drawn[3]);
    EXPECT_FLOAT_EQ(v->txt_pickslot[1]->color.r, 1.0f / 3.0f);  // the sold slot reloads greyed
}

TEST_F(PickPurchaseTest, ThePurchasePopupShowsTheBuildingsNamePictureAndRank) {
    auto* models = engine::GameObject::Create("models")->AddComponent<List_BuildingPrefabs>();
    models->building_Images.clear();
    // The sprite name carries the catalogue index, so a picture taken from a neighbouring row
    // would be noticed.
    for (size_t i = 0; i < v->bld_Name.size(); ++i) models->building_Images.push_back("render_" + std::to_string(i));
    popups->img_rewardBuilding = engine::GameObject::Create("rewardImage")->AddComponent<engine::Image>();
    popups->rewardBuilding_RibbonRare = engine::GameObject::Create("rewardRare");
    popups->rewardBuilding_RibbonHoly = engine::GameObject::Create("rewardHoly");
    PlainOffer();
    struct Case {
        int slot, rank;
    };
    // The order matters: rank 2 shows the holy ribbon, rank 0 must then hide it again, and rank 1
    // shows just the rare one. A ribbon left on by the previous purchase fails the next case.
    for (const Case& c : {Case{0, 2}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.rank);
        const auto i = static_cast<size_t>(v->pickNum[static_cast<size_t>(c.slot)]);
        v->bld_Rank[i] = c.rank;
        // Rank is part of the price, so the slot is priced again after the change; rank 2 raises
        // it from 30 to 210.
        v->CalcPickPrice(c.slot, false);
        // Closed before each purchase, otherwise the popup of the previous round would satisfy the
        // check.
        popups->modal_rewardBuilding->SetActive(false);
        v->tempPickNum = c.slot;
        v->BuyPickbox();
        EXPECT_TRUE(popups->modal_rewardBuilding->activeSelf());
        EXPECT_EQ(popups->txt_rewardBuilding->text(), v->bld_Name[i]);
        EXPECT_EQ(popups->img_rewardBuilding->sprite, "render_" + std::to_string(i));
        EXPECT_EQ(popups->rewardBuilding_RibbonRare->activeSelf(), c.rank == 1);
        EXPECT_EQ(popups->rewardBuilding_RibbonHoly->activeSelf(), c.rank == 2);
    }
    engine::GameObject::Destroy(&models->gameObject());
}

TEST_F(PickPurchaseTest, BuyingWithExactlyThePriceSucceedsForGoldAndMati) {
    PlainOffer();
    // The balances equal the prices exactly: 30 gold for slot 0, and 8 Mati for slot 3, which is
    // 30 at 75% off. A purchase that demanded more than the price would be refused here.
    gm_->totalGold = 30;
    gm_->totalMati = 8;
    // Set after PlainOffer, which resets the rate to 0. The cards are not priced again, so the 8
    // Mati charged below shows that the purchase applies the current rate.
    v->saleRate = 0.75f;
    v->pickStatus[3] = 3;  // a limited mark stays after the purchase
    v->tempPickNum = 0;
    v->isPickInfoActive = true;
    v->BuyPickbox();
    EXPECT_EQ(gm_->totalGold, 0);
    EXPECT_TRUE(v->isSlotSold[0]);
    EXPECT_EQ(v->pickStatus[0], 0);
    EXPECT_FALSE(v->pick_statusIcon[0]->activeSelf());
    EXPECT_FLOAT_EQ(v->pick_iconRare[0]->transform.localPosition.x, 100.0f);
    EXPECT_EQ(v->temp_PickGoldPrice[0], 30);  // the price paid, not the next copy's 83
    EXPECT_EQ(v->txt_pickslot[0]->text(), System_VilleU1::TextBigCommaMini(30));
    ASSERT_EQ(v->DATAS_Inventory[11].size(), 1u);
    // The copy remembers the gold price of its slot at the time of purchase, so this must be the
    // 30 just paid.
    EXPECT_EQ(CopyRecord::Parse(v->DATAS_Inventory[11][0])->returnGold, 30);
    EXPECT_TRUE(popups->modal_rewardBuilding->activeSelf());
    EXPECT_EQ(popups->txt_rewardBuilding->text(), v->bld_Name[10]);
    EXPECT_FALSE(v->isPickInfoActive);
    EXPECT_FALSE(v->modal_PickInfo->activeSelf());
    const auto* bought = Event("buyBldg");
    ASSERT_TRUE(bought);
    // Parameters are checked by position, so reordering them in the event breaks these lines even
    // if the names and values stay the same.
    EXPECT_EQ((*bought)[3], (platform::Analytics::Param{"costGold", 30.0}));
    EXPECT_EQ((*bought)[5], (platform::Analytics::Param{"Bldg_num", int64_t{11}}));

    ClearGuard();
    v->tempPickNum = 3;
    v->BuyPickbox();
    EXPECT_EQ(gm_->totalMati, 0);
    EXPECT_TRUE(v->isSlotSold[3]);
    EXPECT_EQ(v->pickStatus[3], 3);
    ASSERT_EQ(v->DATAS_Inventory[14].size(), 1u);
    EXPECT_EQ(CopyRecord::Parse(v->DATAS_Inventory[14][0])->returnGold, 30);  // slot 3's gold price
    const auto* mati = Event("Mati_use_buyBldg");
    ASSERT_TRUE(mati);
    EXPECT_EQ((*mati)[0], (platform::Analytics::Param{platform::Analytics::kParamValue, int64_t{8}}));

    // What is on disk is what the player sees.
    const DiskState disk = ReadDisk();
    EXPECT_EQ(disk.gold, 0);
    EXPECT_EQ(disk.mati, 0);
    EXPECT_EQ(disk.pickState, TextOrEmpty(gm_->pick_VilleU1));
    // Two buildings, keys 11 and 14, one from each purchase.
    EXPECT_EQ(disk.inventory.size(), 2u);
    // Limited slot 3 keeps the badge up.
    EXPECT_TRUE(v->alarmIcon_menuPickbox->activeSelf());
    // With no marked slot left, the next badge check has nothing to keep the badge up for.
    v->pickStatus = {0, 0, 0, 0};
    ClearGuard();
    v->BuyPickbox();  // refused (sold), and still ends with the badge check
    EXPECT_FALSE(v->alarmIcon_menuPickbox->activeSelf());
}

TEST_F(PickPurchaseTest, RefusedPurchasesChangeNothingNotEvenTheSavedStores) {
    struct Case {
        int slot;
        bool sold;
        double gold;
        int mati;
        const char* term;
    };
    // The short balances are one unit below the price of 30, while the other currency is
    // plentiful, so the alert must name the right one. The sold cases have enough of both, which
    // leaves the sold flag as the sole reason. No case repeats the term before it, so a stale
    // alert cannot pass.
    for (const Case& c : {Case{1, true, 1e9, 1000, "Alert/SoldOutBuilding"}, Case{1, false, 29, 1000, "Alert/OutOfGold"},
                          Case{3, false, 1e9, 29, "Alert/OutOfMati"}, Case{3, true, 1e9, 1000, "Alert/SoldOutBuilding"}}) {
        SCOPED_TRACE(c.term);
        PlainOffer();
        v->isSlotSold[static_cast<size_t>(c.slot)] = c.sold;
        gm_->totalGold = c.gold;
        gm_->totalMati = c.mati;
        // The case's state is saved before the snapshot. The comparison then starts from a disk
        // that agrees with memory, and a difference can come only from BuyPickbox.
        v->SavePickData();
        const auto before = StoreBytes();
        const auto inventory = v->DATAS_Inventory;
        const auto pick = TextOrEmpty(gm_->pick_VilleU1);
        alertText->SetText("");
        ClearGuard();
        v->tempPickNum = c.slot;
        v->BuyPickbox();
        EXPECT_EQ(alertText->term(), c.term);
        EXPECT_EQ(gm_->totalGold, c.gold);
        EXPECT_EQ(gm_->totalMati, c.mati);
        EXPECT_EQ(v->isSlotSold[static_cast<size_t>(c.slot)], c.sold);
        EXPECT_EQ(v->DATAS_Inventory, inventory);
        EXPECT_EQ(TextOrEmpty(gm_->pick_VilleU1), pick);
        EXPECT_EQ(StoreBytes(), before);
        EXPECT_FALSE(popups->modal_rewardBuilding->activeSelf());
    }
}

// If the game stops between the two saves, the player keeps a copy that was not charged for,
// rather than having paid and received nothing. The test observes that moment from inside the
// purchase, once for gold and once for Mati.
TEST_F(PickPurchaseTest, TheCopyIsSavedBeforeThePriceIsCharged) {
    for (int slot : {0, 3}) {
        SCOPED_TRACE(slot);
        PlainOffer();
        gm_->totalGold = 1000;
        gm_->totalMati = 100;
        // Puts the starting balances on disk. Without this the probe would read the amounts of an
        // earlier save and the check for 1000 and 100 would say nothing.
        gm_->SaveData();
        auto* icon = engine::GameObject::Create("collection");
        // Deactivated before the probe is added, so that OnEnable waits until the purchase shows
        // the icon.
        icon->SetActive(false);
        auto* probe = icon->AddComponent<DiskProbe>();
        v->alarmIcon_menuCollection = icon;
        ClearGuard();
        v->tempPickNum = slot;
        v->BuyPickbox();
        // Killed right after the copy's saves: the copy is there and nothing was charged yet.
        ASSERT_TRUE(probe->seen);
        const int bldNum = v->pickNum[static_cast<size_t>(slot)] + 1;
        EXPECT_EQ(probe->seen->inventory.contains(bldNum), true);
        EXPECT_EQ(probe->seen->counts.contains(bldNum), true);
        EXPECT_EQ(probe->seen->gold, 1000);
        EXPECT_EQ(probe->seen->mati, 100);
        // Not killed: both are saved.
        const DiskState after = ReadDisk();
        // Slot 0 takes 30 gold and leaves the Mati alone; slot 3 takes 30 Mati and leaves the gold
        // alone.
        EXPECT_EQ(after.gold, slot == 0 ? 970 : 1000);
        EXPECT_EQ(after.mati, slot == 0 ? 100 : 70);
        EXPECT_EQ(after.inventory.contains(bldNum), true);
        engine::GameObject::Destroy(icon);
    }
}

// Uses village level 4. The first two gold purchases show the close hint; the third leaves no gold
// slot to buy and swaps the hint for the guide, although the Mati slot is still unsold.
TEST_F(PickPurchaseTest, SellingOutTheGoldSlotsEarlyOpensTheRerollGuide) {
    auto* tutorialObject = engine::GameObject::Create("tutorial");
    auto* tutorial = tutorialObject->AddComponent<Tutorial_Ville>();
    tutorial->obj_closePickboxGuide = engine::GameObject::Create("closeHint");
    tutorial->obj_closePickboxGuide->SetActive(false);
    tutorial->obj_rerollGuide = engine::GameObject::Create("rerollGuide");
    auto* guide = tutorial->obj_rerollGuide->AddComponent<PickRerollGuide>();
    guide->obj_rerollGuide = engine::GameObject::Create("guide");
    guide->obj_rerollGuide->SetActive(false);
    guide->group_Top = engine::GameObject::Create("top");
    gm_->currentLevel_VilleU1 = 4;
    PlainOffer();
    for (int slot : {0, 1}) {
        ClearGuard();
        v->tempPickNum = slot;
        v->BuyPickbox();
        EXPECT_TRUE(tutorial->obj_closePickboxGuide->activeSelf());
        EXPECT_FALSE(guide->IsOpen());
    }
    ClearGuard();
    v->tempPickNum = 2;
    v->BuyPickbox();
    EXPECT_TRUE(guide->IsOpen());
    EXPECT_FLOAT_EQ(guide->group_Top->transform.anchoredPosition.y, 70.0f);
    EXPECT_FALSE(tutorial->obj_closePickboxGuide->activeSelf());
    // Opening again moves nothing further; a new offer closes the guide and the hint and puts
    // the groups back.
    guide->OpenRerollGuide();
    // The shift is applied once per opening. If it were added again, the group would stand at 140
    // and closing could not bring it back to 0 with a single step.
    EXPECT_FLOAT_EQ(guide->group_Top->transform.anchoredPosition.y, 70.0f);
    // Opening the guide hid the hint, so it is switched on again by hand to give the new offer
    // something to close.
    tutorial->obj_closePickboxGuide->SetActive(true);
    v->RefreshPickbox();
    EXPECT_FALSE(guide->IsOpen());
    EXPECT_FALSE(tutorial->obj_closePickboxGuide->activeSelf());
    EXPECT_FLOAT_EQ(guide->group_Top->transform.anchoredPosition.y, 0.0f);
    // Past level 4 a new offer leaves an open guide alone.
    guide->OpenRerollGuide();
    gm_->currentLevel_VilleU1 = 5;
    v->RefreshPickbox();
    EXPECT_TRUE(guide->IsOpen());
}

// Walks the count from 0 to 4. The balance of 26 is exactly the first paid price, so it must
// survive three free rerolls, drop to 0 on the fourth and fail on the fifth, which asks 33.
TEST_F(PickPurchaseTest, GoldRerollsAreFreeThriceInVillageOneThenCostAndCount) {
    auto* tutorial = engine::GameObject::Create("tutorial")->AddComponent<Tutorial_Ville>();
    tutorial->obj_rerollPriceText = engine::GameObject::Create("priceLabel");
    tutorial->obj_rerollPriceText_Free = engine::GameObject::Create("freeLabel");
    v->txt_repickGoldPrice = engine::GameObject::Create("reroll")->AddComponent<engine::Text>();
    gm_->_depth1 = true;
    gm_->totalGold = 26;
    engine::Random::Shared().Seed(2);
    v->ShowRepickGoldPrice();
    EXPECT_TRUE(tutorial->obj_rerollPriceText_Free->activeSelf());
    EXPECT_FALSE(tutorial->obj_rerollPriceText->activeSelf());
    for (int n = 1; n <= 3; ++n) {
        ClearGuard();
        // Time moves on before each reroll, so a stamp left from the previous one would not equal
        // NowStamp.
        now_ += std::chrono::seconds(60);
        timer->remainTime = 5;
        v->RepickViaGold();
        EXPECT_EQ(v->pickGoldCount, n);
        // The village and the game manager both hold the count, and a reroll must advance them
        // together.
        EXPECT_EQ(gm_->_pickGoldCountV1, n);
        EXPECT_EQ(gm_->totalGold, 26);  // free
        EXPECT_EQ(timer->remainTime, 300);
        EXPECT_EQ(prefs_->GetString("TimerCheck_V1"), clock_->NowStamp());
    }
    // The fourth costs 26, shown since the third.
    EXPECT_TRUE(tutorial->obj_rerollPriceText->activeSelf());
    EXPECT_EQ(v->txt_repickGoldPrice->text(), System_VilleU1::TextBigComma(26));
    // A copy of the offered indices. The seed fixed above makes the draw repeatable, so the check
    // that the offer changed gives the same answer on each run.
    const auto offer = v->pickNum;
    ClearGuard();
    v->RepickViaGold();
    EXPECT_EQ(gm_->totalGold, 0);
    EXPECT_EQ(v->pickGoldCount, 4);
    EXPECT_NE(v->pickNum, offer);
    EXPECT_EQ(v->txt_repickGoldPrice->text(), System_VilleU1::TextBigComma(33));
    // The count is also part of the saved pick state, so the price continues from there after a
    // load.
    EXPECT_EQ(PickState::Parse(TextOrEmpty(gm_->pick_VilleU1))->goldRerolls, 4);

    // Short of gold: alert 1, nothing moves.
    ClearGuard();
    v->RepickViaGold();
    EXPECT_EQ(alertText->term(), "Alert/OutOfGold");
    EXPECT_EQ(v->pickGoldCount, 4);
}

TEST_F(PickPurchaseTest, GoldRerollPastTheIntRangeChargesItsWholePrice) {
    // 55 rerolls in village 3: about 2.19 billion gold.
    v->villeCode = "V003";
    v->txt_repickGoldPrice = engine::GameObject::Create("reroll")->AddComponent<engine::Text>();
    gm_->_depth1 = true;
    engine::Random::Shared().Seed(5);
    v->pickGoldCount = 55;
    gm_->_pickGoldCountV3 = 55;
    const double price = System_VilleU1::RepickGoldPrice(3, 55);
    ASSERT_GT(price, 2147483647.0);
    v->ShowRepickGoldPrice();
    EXPECT_EQ(v->txt_repickGoldPrice->text(), System_VilleU1::TextBigComma(price));
    // A price squeezed into an int would wrap to a negative number, and the minus sign would show
    // on the button.
    EXPECT_EQ(v->txt_repickGoldPrice->text().find('-'), std::string::npos) << v->txt_repickGoldPrice->text();

    // Short of it by one gold: refused, nothing moves.
    gm_->totalGold = price - 1;
    ClearGuard();
    v->RepickViaGold();
    EXPECT_EQ(alertText->term(), "Alert/OutOfGold");
    EXPECT_EQ(gm_->totalGold, price - 1);
    EXPECT_EQ(v->pickGoldCount, 55);

    // Enough: the whole price is charged and the next one shown.
    gm_->totalGold = price + 1000;
    ClearGuard();
    v->RepickViaGold();
    // The exact remainder shows that the full price was taken, with nothing lost to rounding or
    // capping.
    EXPECT_EQ(gm_->totalGold, 1000);
    EXPECT_EQ(v->pickGoldCount, 56);
    EXPECT_EQ(gm_->_pickGoldCountV3, 56);
    EXPECT_EQ(v->txt_repickGoldPrice->text(), System_VilleU1::TextBigComma(System_VilleU1::RepickGoldPrice(3, 56)));
}

TEST_F(PickPurchaseTest, RerollsNeedTheOpenPickScreenAndRespectTheTapGuard) {
    v->txt_repickGoldPrice = engine::GameObject::Create("reroll")->AddComponent<engine::Text>();
    struct Case {
        bool depth1, depth2, guard;
    };
    engine::Random::Shared().Seed(4);
    v->RefreshPickbox();
    // In turn: the pick screen is not open, a second modal lies over it, and the tap guard is up.
    // Each condition alone must block both the gold and the Mati reroll.
    for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.depth1 << c.depth2 << c.guard);
        // Plain function pointers: GCC's undefined-behaviour checks misread `this` in a call
        // through a member-function pointer (v->*f) and stop the sanitizer run.
        for (auto reroll : {+[](System_VilleU1& s) { s.RepickViaGold(); },
                            +[](System_VilleU1& s) { s.RepickViaMati(); }}) {
            ClearGuard();
            // Set after ClearGuard, which would otherwise undo the guard of the third case.
            gm_->_tempMultiSwitch = c.guard;
            gm_->_depth1 = c.depth1;
            gm_->_depth2 = c.depth2;
            const auto offer = v->pickNum;
            const int mati = gm_->totalMati;
            // The plus sign before each lambda turns it into an ordinary function pointer. Both
            // entries then share one type, which a loop over a braced list needs.
            reroll(*v);
            EXPECT_EQ(v->pickNum, offer);
            EXPECT_EQ(gm_->totalMati, mati);
            EXPECT_EQ(v->pickGoldCount, 0);
        }
    }
    // The ad's reroll asks for no modal depth, only a clear guard.
    gm_->_depth1 = gm_->_depth2 = false;
    gm_->_tempMultiSwitch = true;
    auto offer = v->pickNum;
    v->RepickViaAds();
    EXPECT_EQ(v->pickNum, offer);
    ClearGuard();
    timer->remainTime = 1;
    const double gold = gm_->totalGold;
    v->RepickViaAds();
    EXPECT_NE(v->pickNum, offer);
    EXPECT_EQ(gm_->totalGold, gold);
    EXPECT_EQ(timer->remainTime, 300);
    // One event after two calls: the guarded attempt neither drew a new offer nor reported a
    // finished one.
    EXPECT_EQ(EventCount("Ads_pickRefresh_comp"), 1);
}

TEST_F(PickPurchaseTest, MatiRerollChargesTheCostOrRefusesBelowIt) {
    gm_->_depth1 = true;
    engine::Random::Shared().Seed(8);
    v->RefreshPickbox();
    // One below the cost of 3. The refusal must leave the offer, the balance and the running
    // countdown as they were.
    gm_->totalMati = 2;
    timer->remainTime = 10;
    const auto offer = v->pickNum;
    v->RepickViaMati();
    EXPECT_EQ(alertText->term(), "Alert/OutOfMati");
    EXPECT_EQ(v->pickNum, offer);
    EXPECT_EQ(timer->remainTime, 10);
    EXPECT_EQ(gm_->totalMati, 2);

    gm_->totalMati = 3;
    ClearGuard();
    v->RepickViaMati();
    EXPECT_EQ(gm_->totalMati, 0);
    EXPECT_NE(v->pickNum, offer);
    EXPECT_EQ(timer->remainTime, 300);
    // The charge has to reach the disk as well, or a restart would hand the 3 Mati back.
    EXPECT_EQ(ReadDisk().mati, 0);
    const auto* spent = Event("Mati_use_pickRefresh");
    ASSERT_TRUE(spent);
    EXPECT_EQ((*spent)[0], (platform::Analytics::Param{platform::Analytics::kParamValue, int64_t{3}}));
    EXPECT_EQ(v->pickGoldCount, 0);  // only gold rerolls count
}

// The pick screen is the first modal level and the detail card the second. Closing the card must
// clear _depth2 alone, because rerolls need _depth1 set with _depth2 clear.
TEST_F(PickPurchaseTest, ClosingTheDetailCardClearsTheSecondLevel) {
    gm_->_depth1 = gm_->_depth2 = true;
    v->isPickInfoActive = true;
    gm_->_tempMultiSwitch = true;
    v->DeactivePickInfoModal();
    EXPECT_TRUE(v->isPickInfoActive);  // guarded
    ClearGuard();
    v->DeactivePickInfoModal();
    EXPECT_FALSE(v->isPickInfoActive);
    EXPECT_FALSE(gm_->_depth2);
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_FALSE(v->modal_PickInfo->activeSelf());
    EXPECT_FALSE(v->screen_PickInfo->activeSelf());
    // The accepted close raises the guard itself, so a second tap straight after it is ignored.
    EXPECT_TRUE(gm_->_tempMultiSwitch);
}
