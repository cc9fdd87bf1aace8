// The shop as the game builds it (the run-long scene beside the map): opening and closing, the
// catalogue's labels, the gold and lava packs, the free packs after a video, the daily pack, the
// shop clock, the toasts and the limited-time building.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <tuple>
#include <chrono>
#include <string>

#include "../RecordingAnalytics.h"
#include "../village/VillageFixture.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/ClockService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "scenes/ShopScreen.h"
#include "services/Firebase_Events.h"
#include "shop/Menu_Shop.h"
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "shop/TimeManager_Shop.h"
#include "tutorial/Tutorial_Shop.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/TextMeasure.h"
#include "scenes/UiBuild.h"
#include "village/CopyRecord.h"
#include "village/System_VilleU1.h"

namespace {
using TimePoint = engine::ClockService::TimePoint;
constexpr long long kStart = 1798531200;  // 2026-12-30T00:00:00Z

std::string Txt(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
}  // namespace

class ShopTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        clock_ = std::make_unique<engine::ClockService>(nullptr, [this] { return now_; });
        engine::ClockService::SetCurrent(clock_.get());
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        platform_.analytics = std::move(analytics);
        auto* events = engine::GameObject::Create("Firebase");
        events->AddComponent<Firebase_Events>();
        gm_->obj_FirebaseEvent = events;
        gm_->stepTutorial = 100;
        engine_->AddFrameSystem("tweens", [](float dt, float udt) { engine::TweenManager::Instance().Update(dt, udt); });
        Frames(1);
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        engine::ClockService::SetCurrent(nullptr);
        VillageFixture::TearDown();
    }

    // The shop's scene, loaded and started.
    ShopManager* LoadShop() {
        engine_->RegisterScene("Scene_Multi", 6, [](engine::Scene& s) { scenes::BuildShopScene(s); });
        engine_->LoadScene("Scene_Multi", engine::LoadMode::Additive);
        Frames(2);
        shop = ShopManager::instance.get();
        toasts = shop->obj_alertManager->GetComponent<Shop_PopupManager>();
        return shop;
    }
    // A main screen with its shop button.
    Menu_Shop* MakeButton() {
        auto* canvas = engine::GameObject::Create("MainCanvas");
        canvas->AddComponent<engine::Canvas>();
        mainCanvas = canvas;
        auto* menu = engine::GameObject::Create("Btn_MenuShop", canvas)->AddComponent<Menu_Shop>();
        menu->currentMainCanvas = canvas;
        return menu;
    }
    // A tap: the guard of the previous one has run out.
    void Tap(const std::function<void()>& fn) {
        gm_->_tempMultiSwitch = false;
        fn();
    }
    void Open(Menu_Shop* menu) { Tap([&] { menu->OpenShop(); }); }
    void Advance(double seconds) { now_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds)); }
    int Events(const std::string& name) const {
        return static_cast<int>(std::count_if(analytics_->events.begin(), analytics_->events.end(),
                                              [&](const auto& e) { return e.first == name; }));
    }
    std::string ToastTerm() const { return toasts->toast.text->term(); }
    bool ToastShown() const { return toasts->toast.modal->activeSelf(); }
    // A village whose working buildings earn `perSecond` gold a second.
    System_VilleU1* VillageEarning(double perSecond) {
        auto* v = MakeVillage();
        for (size_t i = 0; i < v->bld_Type.size(); ++i) {
            if (v->bld_Type[i] < 2 || v->bld_Type[i] > 4 || !(v->bld_Earn_Gold_Cooltime[i] > 0)) continue;
            CopyRecord copy;
            copy.bldNum = static_cast<int>(i) + 1;
            copy.serial = 1;
            copy.status = 3;
            copy.earnGold = perSecond * v->bld_Earn_Gold_Cooltime[i];
            v->DATAS_Inventory[copy.bldNum] = {copy.ToText()};
            break;
        }
        return v;
    }

    std::unique_ptr<engine::ClockService> clock_;
    TimePoint now_{std::chrono::seconds(kStart)};
    RecordingAnalytics* analytics_ = nullptr;
    ShopManager* shop = nullptr;
    Shop_PopupManager* toasts = nullptr;
    engine::GameObject* mainCanvas = nullptr;
};

// Opening hides the main canvas and shows the shop's; closing swaps them back. Both clear the
// depth flags; a first-level modal keeps the shop shut.
TEST_F(ShopTest, OpeningAndClosingSwapTheCanvasesAndAFirstLevelModalKeepsItShut) {
    LoadShop();
    auto* menu = MakeButton();
    auto* shopCanvas = shop->Canvas_Shop->GetComponent<engine::Canvas>();
    EXPECT_FALSE(shopCanvas->enabled());
    gm_->_depth1 = true;
    Open(menu);
    EXPECT_FALSE(shop->isShopActive);
    EXPECT_FALSE(shopCanvas->enabled());

    gm_->_depth1 = false;
    gm_->_depth2 = true;
    Open(menu);
    EXPECT_TRUE(shop->isShopActive);
    EXPECT_TRUE(shopCanvas->enabled());
    EXPECT_FALSE(mainCanvas->GetComponent<engine::Canvas>()->enabled());
    EXPECT_FALSE(gm_->_depth2);
    // A second tap within the guard does nothing.
    shop->CloseShop();
    EXPECT_TRUE(shop->isShopActive);
    Tap([&] { shop->CloseShop(); });
    EXPECT_FALSE(shop->isShopActive);
    EXPECT_FALSE(shopCanvas->enabled());
    EXPECT_TRUE(mainCanvas->GetComponent<engine::Canvas>()->enabled());
}

// Gold per second 0 reads as 1; the labels follow the rate of the opening; lava labels are fixed.
TEST_F(ShopTest, TheLabelsFollowTheRateOfTheOpeningAndZeroReadsAsOne) {
    LoadShop();
    auto* menu = MakeButton();
    struct Case {
        double perSecond;
        const char *free, *a, *b, *daily;
    };
    const Case cases[] = {
        {0, "120", "1.3 A", "15 A", "30"},
        {1, "120", "1.3 A", "15 A", "30"},
        {4, "480", "5.2 A", "60 A", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perSecond);
        auto* v = VillageEarning(c.perSecond);
        ASSERT_DOUBLE_EQ(v->GoldPerSec(), c.perSecond);
        Open(menu);
        EXPECT_EQ(Txt(shop->txt_goldPack1), c.free);
        EXPECT_EQ(Txt(shop->txt_goldPack2), c.a);
        EXPECT_EQ(Txt(shop->txt_goldPack3), c.b);
        EXPECT_EQ(Txt(shop->txt_dailyPack_Gold), c.daily);
        EXPECT_EQ(Txt(shop->txt_lavaPack3), "1,000");
        EXPECT_EQ(Txt(shop->txt_dailyPack_Lava), "50");
        EXPECT_DOUBLE_EQ(shop->Gold_PaymentSwitch(2), std::max(c.perSecond, 1.0) * 1300);
        EXPECT_EQ(shop->Gold_PaymentSwitch(0), 0);
        EXPECT_EQ(shop->Gold_PaymentSwitch(4), 0);
        Tap([&] { shop->CloseShop(); });
        engine::GameObject::Destroy(&v->gameObject());
        Frames(1);
    }
}

// TextComma writes the language's group separator.
TEST_F(ShopTest, TextCommaUsesTheCultureOfTheLanguage) {
    const std::pair<int, const char*> cases[] = {{1, "1,000"}, {3, "1.000"}, {5, "1 000"}, {8, "1.000"}, {2, "1,000"}};
    for (const auto& [lang, text] : cases) {
        ASSERT_TRUE(localization_.SetLanguage(lang));
        EXPECT_EQ(ShopManager::TextComma(1000), text) << lang;
    }
}

// Mati packs: the price exactly is paid and leaves 0; one Mati less is refused with toast 2 and
// sound 14, nothing taken or granted, the modal still open.
TEST_F(ShopTest, MatiPacksArePaidFromTheirPriceAndRefusedBelowIt) {
    LoadShop();
    auto* menu = MakeButton();
    Open(menu);
    struct Case {
        bool gold;
        const char* pack;
        int price;
        double gold_, lava;
        const char* event;
    };
    const Case cases[] = {
        {true, "A", 90, 1300, 0, "Mati_use_GoldpackA"},
        {true, "B", 900, 15000, 0, "Mati_use_GoldpackB"},
        {false, "A", 30, 0, 170, "Mati_use_LavapackA"},
        {false, "B", 150, 0, 1000, "Mati_use_LavapackB"},
    };
    for (const Case& c : cases) {
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(std::string(c.event) + (enough ? " enough" : " short"));
            gm_->totalMati = enough ? c.price : c.price - 1;
            const double gold = gm_->totalGold;
            const int lava = gm_->totalLava;
            const int noMati = Events("alert_noMati");
            auto& modal = c.gold ? shop->modal_goldBox : shop->modal_lavaBox;
            Tap([&] { c.gold ? shop->ActiveGoldBoxModal(c.pack) : shop->ActiveLavaBoxModal(c.pack); });
            ASSERT_TRUE(Shown(modal));
            Tap([&] { c.gold ? shop->PurchaseGoldPack() : shop->PurchaseLavaPack(); });
            if (enough) {
                EXPECT_EQ(gm_->totalMati, 0);
                EXPECT_DOUBLE_EQ(gm_->totalGold, gold + c.gold_);
                EXPECT_EQ(gm_->totalLava, lava + static_cast<int>(c.lava));
                EXPECT_FALSE(Shown(modal));
                EXPECT_TRUE(Shown(c.gold ? shop->modal_resultGold : shop->modal_resultLava));
                EXPECT_EQ(Events(c.event), 1);
                EXPECT_FALSE(gm_->_depth1);
            } else {
                EXPECT_EQ(gm_->totalMati, c.price - 1);
                EXPECT_DOUBLE_EQ(gm_->totalGold, gold);
                EXPECT_EQ(gm_->totalLava, lava);
                EXPECT_TRUE(Shown(modal));
                EXPECT_EQ(ToastTerm(), "Alert/OutOfMati");
                EXPECT_EQ(Events("alert_noMati"), noMati + 1);
                EXPECT_EQ(Events(c.event), 0);
                Tap([&] { c.gold ? shop->DeactiveGoldBoxModal() : shop->DeactiveLavaBoxModal(); });
            }
        }
    }
}

// The amounts are those of the opening even when the rate changes while the shop stays open.
TEST_F(ShopTest, PacksKeepTheRateOfTheOpening) {
    LoadShop();
    auto* menu = MakeButton();
    auto* v = VillageEarning(2);
    Open(menu);
    EXPECT_DOUBLE_EQ(shop->_goldPerSec, 2);
    v->DATAS_Inventory.clear();  // the village now earns nothing
    gm_->totalMati = 90;
    const double gold = gm_->totalGold;
    Tap([&] { shop->ActiveGoldBoxModal("A"); });
    EXPECT_EQ(Txt(shop->txt_goldBoxTitle), "2.6 A");
    Tap([&] { shop->PurchaseGoldPack(); });
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 2600);
    EXPECT_EQ(Txt(shop->txt_resultGold), "+2.6 A");
}

// The free packs: the confirmation offers the video; the reward grants that free pack whatever is
// in hand, charges nothing, and the card then refuses with toast 9 until 420 s have passed.
TEST_F(ShopTest, TheFreePackCoolsDownFor420SecondsAfterItsGrant) {
    LoadShop();
    auto* menu = MakeButton();
    Open(menu);
    gm_->totalMati = 900;
    // Pack "A" in hand when the video's reward arrives.
    Tap([&] { shop->ActiveGoldBoxModal("A"); });
    const double gold = gm_->totalGold;
    shop->GrantFreeGoldPack();
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 120);
    EXPECT_EQ(gm_->totalMati, 900);
    EXPECT_EQ(shop->_goldPackNum, ShopManager::kPackA);
    EXPECT_TRUE(prefs_->HasKey(ShopManager::kFreeGoldKey));
    EXPECT_TRUE(Shown(shop->screen_freeGoldPack));
    EXPECT_EQ(Txt(TimeManager_Shop::instance->txt_FreeGoldTimer), "07:00");
    EXPECT_EQ(Events("Ads_freeGold_comp"), 1);
    Tap([&] { shop->DeactiveGoldBoxModal(); });

    Advance(1);
    Frames(21);  // one tick
    EXPECT_TRUE(shop->freeGoldPackSale);
    EXPECT_EQ(Txt(TimeManager_Shop::instance->txt_FreeGoldTimer), "06:59");
    Tap([&] { shop->ActiveFreeGoldModal(); });
    EXPECT_FALSE(Shown(shop->modal_freeGoldConfirm));
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_EQ(ToastTerm(), "Alert/CooltimeLimit");
    // The lava card is not cooling.
    Tap([&] { shop->ActiveFreeLavaModal(); });
    EXPECT_TRUE(Shown(shop->modal_freeLavaConfirm));
    Tap([&] { shop->DeactiveFreeLavaModal(); });

    Advance(419);
    Frames(21);
    EXPECT_FALSE(shop->freeGoldPackSale);
    EXPECT_FALSE(Shown(shop->screen_freeGoldPack));
    EXPECT_FALSE(prefs_->HasKey(ShopManager::kFreeGoldKey));
    Tap([&] { shop->ActiveFreeGoldModal(); });
    EXPECT_TRUE(Shown(shop->modal_freeGoldConfirm));
}

// The daily pack: taken, its countdown shows 8 hours at once and it refuses with toast 5; it is
// available (and saved so) 28,800 s after it was taken.
TEST_F(ShopTest, TheDailyPackComesBackEightHoursAfterItWasTaken) {
    LoadShop();
    auto* menu = MakeButton();
    Open(menu);
    EXPECT_EQ(prefs_->GetInt(ShopManager::kNewItemKey), 1);
    const double gold = gm_->totalGold;
    const int lava = gm_->totalLava;
    Tap([&] { shop->Purchase_DailyFreePack(); });
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 30);
    EXPECT_EQ(gm_->totalLava, lava + 50);
    EXPECT_EQ(gm_->purchaseDailyFreePack, 1);
    EXPECT_TRUE(Shown(shop->screen_dailyFreePack));
    EXPECT_EQ(Txt(TimeManager_Shop::instance->txt_DailyFreePackTimer), "8h 00m");
    Tap([&] { shop->Purchase_DailyFreePack(); });
    EXPECT_DOUBLE_EQ(gm_->totalGold, gold + 30);
    EXPECT_EQ(ToastTerm(), "Alert/RewardCooltimeLimit");
    // The next opening leaves the new mark at 0 while it is taken.
    Tap([&] { shop->CloseShop(); });
    Open(menu);
    EXPECT_EQ(prefs_->GetInt(ShopManager::kNewItemKey), 0);

    Advance(28799);
    Frames(21);
    EXPECT_EQ(gm_->purchaseDailyFreePack, 1);
    Advance(1);
    Frames(21);
    EXPECT_EQ(gm_->purchaseDailyFreePack, 0);
    EXPECT_FALSE(Shown(shop->screen_dailyFreePack));
    auto* again = Restart();
    EXPECT_EQ(again->purchaseDailyFreePack, 0);
}

// A taken daily pack whose stamp went missing counts from the next check, once.
TEST_F(ShopTest, ADailyPackWithoutItsStampComesBackEightHoursAfterTheNextCheck) {
    LoadShop();
    gm_->purchaseDailyFreePack = 1;
    prefs_->DeleteKey(ShopManager::kDailyKey);
    Frames(21);
    ASSERT_TRUE(prefs_->HasKey(ShopManager::kDailyKey));
    EXPECT_EQ(prefs_->GetString(ShopManager::kDailyKey), clock_->NowStamp());
    Advance(28799);
    Frames(21);
    EXPECT_EQ(gm_->purchaseDailyFreePack, 1);
    Advance(1);
    Frames(21);
    EXPECT_EQ(gm_->purchaseDailyFreePack, 0);
}

// Mission 34 on each opening, not at the shop's start; the tutorial only at step 14.
TEST_F(ShopTest, EachOpeningCountsAsAShopVisitAndTheStartDoesNot) {
    auto* todo = engine::GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    Frames(1);
    todo->dickList_ToDoData.clear();
    todo->dickList_ToDoData.insert_or_assign(34, "0,5,0");
    LoadShop();
    EXPECT_FALSE(shop->isFirstOpen);
    EXPECT_EQ(todo->dickList_ToDoData.at(34), "0,5,0");
    auto* menu = MakeButton();
    const std::pair<int, const char*> visits[] = {{13, "0,5,1"}, {14, "0,5,2"}, {100, "0,5,3"}};
    for (const auto& [step, progress] : visits) {
        gm_->stepTutorial = step;
        Open(menu);
        EXPECT_EQ(todo->dickList_ToDoData.at(34), progress) << step;
        EXPECT_EQ(gm_->stepTutorial, step == 14 ? 15 : step) << step;
        Tap([&] { shop->CloseShop(); });
    }
}

// A review build hides the offer wall's entry at every opening.
TEST_F(ShopTest, AReviewBuildHidesTheOfferWall) {
    LoadShop();
    auto* menu = MakeButton();
    for (const bool review : {true, false, true}) {
        gm_->isReviewVersion = review;
        Open(menu);
        EXPECT_EQ(Shown(shop->obj_TapjoyBox), !review);
        Tap([&] { shop->CloseShop(); });
    }
}

TEST(ShopTimerText, TimerCalcFullBesideTheVillagesTimerCalc) {
    engine::Localization loc;
    ASSERT_TRUE(loc.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv"));
    engine::Localization::SetCurrent(&loc);
    const std::pair<int, const char*> cases[] = {
        {59, "00:59"},        {420, "07:00"},         {3599, "59:59"},        {3600, "1h 00m"},
        {28800, "8h 00m"},    {36000, "10h 00m"},     {86399, "23h 59m"},     {86400, "1d 00h"},
        {864000, "10d 00h"},  {365 * 86400, "00d 00h"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(TimeManager_Shop::TimerCalc(t), text) << t;
        EXPECT_EQ(TimeManager_Shop::TimerCalc_Full(t), text) << t;
        EXPECT_EQ(TimeManager_Shop::TimerCalc(t), System_VilleU1::TimerCalc(t)) << t;
    }
    // Parts of a span are cut toward zero; a negative span reads as none left.
    EXPECT_EQ(TimeManager_Shop::TimerCalc_Full(59.9), "00:59");
    EXPECT_EQ(TimeManager_Shop::TimerCalc_Full(3599.99), "59:59");
    EXPECT_EQ(TimeManager_Shop::TimerCalc_Full(-3600), "00:00");
    engine::Localization::SetCurrent(nullptr);
}

// The countdown's rounding (ties to even) and the font switch at an hour.
TEST_F(ShopTest, CountdownsRoundHalvesToEvenAndSwitchFontAtAnHour) {
    LoadShop();
    auto* timer = TimeManager_Shop::instance.get();
    const std::pair<double, const char*> halves[] = {{0.5, "07:00"}, {1.5, "06:58"}};
    for (const auto& [elapsed, text] : halves) {
        prefs_->SetString(ShopManager::kFreeGoldKey, clock_->NowStamp());
        Advance(elapsed);
        timer->FreeGoldPack_TimeCheck();
        EXPECT_EQ(Txt(timer->txt_FreeGoldTimer), text) << elapsed;
        now_ = TimePoint(std::chrono::seconds(kStart));
    }
    gm_->purchaseDailyFreePack = 1;
    const std::tuple<double, const char*, float> fonts[] = {{25200, "System/GlobalFont", 30},
                                                            {25201, "System/SingleFont", 32}};
    for (const auto& [elapsed, font, size] : fonts) {
        prefs_->SetString(ShopManager::kDailyKey, clock_->NowStamp());
        Advance(elapsed);
        timer->DailyFreePack_SaleCheck();
        EXPECT_EQ(timer->txt_DailyFreePackTimer->fontTerm(), font) << elapsed;
        EXPECT_EQ(timer->txt_DailyFreePackTimer->fontSize, size) << elapsed;
        now_ = TimePoint(std::chrono::seconds(kStart));
    }
}

// A 2.5-s frame gives one tick; the next comes a second later.
TEST_F(ShopTest, ALongFrameGivesOneTick) {
    LoadShop();
    auto* timer = TimeManager_Shop::instance.get();
    prefs_->SetString(ShopManager::kFreeGoldKey, clock_->NowStamp());
    timer->secTicker = 1;
    Advance(10);
    engine_->Step(2.5f);
    EXPECT_EQ(Txt(timer->txt_FreeGoldTimer), "06:50");
    EXPECT_FLOAT_EQ(timer->secTicker, 1);
    Advance(1);
    engine_->Step(0.5f);
    EXPECT_EQ(Txt(timer->txt_FreeGoldTimer), "06:50");
    engine_->Step(0.5f);
    EXPECT_EQ(Txt(timer->txt_FreeGoldTimer), "06:49");
}

// The toast's size and place, its 5 s, a second toast's fresh 5 s, and the tip leaving it up.
TEST_F(ShopTest, ToastsFitTheirMessageSlideInAndHideAfterFiveSeconds) {
    LoadShop();
    ASSERT_EQ(AlertBanner::ScreenWidth(), 1080);
    ASSERT_EQ(AlertBanner::ScreenHeight(), 1920);
    // The panel: the message's height, at least 100, plus 100.
    auto* txt = toasts->toast.text.get();
    toasts->ActiveModalAlert(2);
    EXPECT_FLOAT_EQ(toasts->toast.modal->transform.sizeDelta.y, std::max(txt->PreferredHeight(), 100.0f) + 100);
    toasts->ActiveModalAlert(2);
    EXPECT_TRUE(ToastShown());
    EXPECT_FLOAT_EQ(engine::ScreenPosition(*toasts->toast.modal).y, 1640);
    Frames(10);
    EXPECT_FLOAT_EQ(engine::ScreenPosition(*toasts->toast.modal).x, 540);
    EXPECT_FLOAT_EQ(engine::ScreenPosition(*toasts->toast.modal).y, 1740);
    Frames(50);  // 3 s
    toasts->ActiveModalAlert(77);  // unknown: the message stays, the time starts again
    EXPECT_EQ(ToastTerm(), "Alert/OutOfMati");
    Frames(80);  // 4 s
    EXPECT_TRUE(ToastShown());
    Frames(21);
    EXPECT_FALSE(ToastShown());

    toasts->ActiveModalAlert(8);
    toasts->rect_arroundBonusTip = {shop->Canvas_Shop};
    toasts->ActiveModalAroundBonus(0);
    Frames(120);
    EXPECT_TRUE(ToastShown());
    EXPECT_TRUE(toasts->modal_aroundBonus->activeSelf());
    toasts->DeactiveShopModalAlert();
    EXPECT_FALSE(ToastShown());
    EXPECT_FALSE(toasts->modal_aroundBonus->activeSelf());
}

// ---- The limited-time building

class LimitedBuildingTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        shop = engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
        timer = engine::GameObject::Create("ShopClock")->AddComponent<TimeManager_Shop>();
        timer->txt_vPackTimer = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
        Frames(1);
    }
    // A served schedule of entries (building number, start and end in hours from now).
    struct Entry {
        int num;
        double startHours, endHours;
    };
    void Serve(std::initializer_list<Entry> entries) {
        gm_->isServerLimitiedBldData = true;
        gm_->limitedPick_Num.clear();
        gm_->limitedPick_Ratio.clear();
        gm_->limitedPick_StartDate.clear();
        gm_->limitedPick_EndDate.clear();
        for (const Entry& e : entries) {
            gm_->limitedPick_Num.push_back(e.num);
            gm_->limitedPick_Ratio.push_back(100);
            gm_->limitedPick_StartDate.push_back(At(e.startHours));
            gm_->limitedPick_EndDate.push_back(At(e.endHours));
        }
    }
    std::string At(double hours) const {
        return engine::ClockService::Stamp(now_ + std::chrono::duration_cast<TimePoint::duration>(
                                                      std::chrono::duration<double>(hours * 3600)));
    }
    // A shop started afresh: no choice yet.
    void Choose() {
        shop->vPack_saleIndex = 0;
        shop->SetLimtideBuilding();
    }
    double HoursLeft() const { return std::chrono::duration<double>(shop->vPack_endTime - now_).count() / 3600; }

    TimeManager_Shop* timer = nullptr;
};

// Which entry a new shop chooses, around now.
TEST_F(LimitedBuildingTest, ANewShopChoosesTheFirstCurrentEntryElseTheDefaultForSevenDays) {
    struct Case {
        const char* what;
        std::initializer_list<Entry> schedule;
        int index;
        double hoursLeft;
    };
    const Case cases[] = {
        {"2 days ago to 10 ahead", {{120, -48, 240}}, 119, 240},
        {"12 hours before its end", {{120, -240, 12}}, 33, 168},
        {"12 hours before its end, then the next", {{120, -240, 12}, {121, 12, 400}}, 120, 400},
        {"a start 12 hours ahead", {{150, 12, 240}}, 149, 240},
        {"building number 1", {{1, -48, 240}}, 33, 168},
        {"numbers 0 and 500 skipped", {{0, -48, 240}, {500, -48, 240}, {77, -48, 100}}, 76, 100},
        {"the first current one wins", {{60, -48, 300}, {61, -48, 240}}, 59, 300},
        {"an end an hour ago", {{60, -48, -1}}, 33, 168},
        {"none", {}, 33, 168},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.schedule);
        Choose();
        EXPECT_EQ(shop->vPack_saleIndex, c.index);
        EXPECT_NEAR(HoursLeft(), c.hoursLeft, 1e-6);
    }
    // The unreadable end: text the clock cannot read.
    gm_->limitedPick_EndDate = {"not a date"};
    gm_->limitedPick_Num = {60};
    Choose();
    EXPECT_EQ(shop->vPack_saleIndex, 33);
}

// A shop holding an entry keeps it to its end and counts down; once the end lies a full day in
// the past it chooses again and marks the shop new. An exhausted schedule starts the default's
// 7 days anew and marks it once.
TEST_F(LimitedBuildingTest, AHeldChoiceRunsToItsEndAndAnExhaustedScheduleRestartsTheDefaultOnce) {
    Serve({{120, -240, 36}});
    Choose();
    ASSERT_EQ(shop->vPack_saleIndex, 119);
    Advance(24 * 3600);  // 12 hours left: not current for a new shop, kept by this one
    shop->SetLimtideBuilding();
    EXPECT_EQ(shop->vPack_saleIndex, 119);
    timer->VelmorinePack_RefreshTimer();
    EXPECT_EQ(timer->txt_vPackTimer->text(), "12h 00m");
    EXPECT_EQ(timer->txt_vPackTimer->fontTerm(), "System/GlobalFont");

    // Past the end, less than a day: nothing left is shown as none.
    Advance(18 * 3600);
    prefs_->SetInt(ShopManager::kNewItemKey, 0);
    timer->VelmorinePack_RefreshTimer();
    EXPECT_EQ(shop->vPack_saleIndex, 119);
    EXPECT_EQ(timer->txt_vPackTimer->text(), "00:00");
    EXPECT_EQ(prefs_->GetInt(ShopManager::kNewItemKey), 0);

    // A full day past the end: the default for 7 days, the mark once.
    Advance(24 * 3600);
    timer->VelmorinePack_RefreshTimer();
    EXPECT_EQ(shop->vPack_saleIndex, 33);
    EXPECT_NEAR(HoursLeft(), 168, 1e-6);
    EXPECT_EQ(prefs_->GetInt(ShopManager::kNewItemKey), 1);
    prefs_->SetInt(ShopManager::kNewItemKey, 0);
    for (int i = 0; i < 5; ++i) {
        Advance(1);
        timer->VelmorinePack_RefreshTimer();
    }
    EXPECT_EQ(prefs_->GetInt(ShopManager::kNewItemKey), 0);
    // And again once those 7 days are a full day past.
    Advance(8 * 86400);
    timer->VelmorinePack_RefreshTimer();
    EXPECT_EQ(shop->vPack_saleIndex, 33);
    EXPECT_NEAR(HoursLeft(), 168, 1e-6);
    EXPECT_EQ(prefs_->GetInt(ShopManager::kNewItemKey), 1);
}

// The village's packed schedule first; a served one arriving later changes nothing until the
// next choosing, which a village created after its arrival makes. The pick box follows.
TEST_F(LimitedBuildingTest, AServedScheduleArrivingLaterWaitsForTheNextVillage) {
    auto* v = MakeVillage();
    v->limitedPick_Num = {120};
    v->limitedPick_Ratio = {100};
    v->limitedPick_StartDate = {At(-48)};
    v->limitedPick_EndDate = {At(240)};
    Choose();
    EXPECT_EQ(shop->vPack_saleIndex, 119);
    EXPECT_EQ(v->limitedBuildingIndex, 119);
    // The shop reads the village's lists themselves.
    v->limitedPick_Num[0] = 130;
    EXPECT_EQ((*shop->limitedPick_Num)[0], 130);

    Serve({{200, -48, 240}});
    timer->VelmorinePack_RefreshTimer();
    EXPECT_EQ(shop->vPack_saleIndex, 119);
    engine::GameObject::Destroy(&v->gameObject());
    Frames(1);
    auto* next = MakeVillage("V002");
    EXPECT_EQ(shop->vPack_saleIndex, 199);
    EXPECT_EQ(next->limitedBuildingIndex, 199);
}

// The lists of a hub that is gone are never read: the shop takes the next source.
TEST_F(LimitedBuildingTest, TheListsOfAVillageThatIsGoneAreNotRead) {
    auto* v = MakeVillage();
    v->limitedPick_Num = {120};
    v->limitedPick_Ratio = {100};
    v->limitedPick_StartDate = {At(-48)};
    v->limitedPick_EndDate = {At(24)};
    Choose();
    ASSERT_EQ(shop->vPack_saleIndex, 119);
    engine::GameObject::Destroy(&v->gameObject());
    Frames(1);
    Advance(3 * 86400);
    timer->VelmorinePack_RefreshTimer();
    EXPECT_EQ(shop->vPack_saleIndex, 33);
}

// The packed table: every number names a catalogue building and its windows leave no hour
// without a current entry from the first start to a day before the last end.
TEST_F(LimitedBuildingTest, ThePackedWindowsLeaveNoGapAndNameCatalogueBuildings) {
    auto* v = MakeVillage();
    ASSERT_FALSE(v->limitedPick_Num.empty());
    for (const int num : v->limitedPick_Num) EXPECT_TRUE(ShopManager::ValidScheduleNumber(num)) << num;
    std::set<long long> ends;
    for (const auto& e : v->limitedPick_EndDate)
        ends.insert(std::chrono::duration_cast<std::chrono::seconds>(clock_->Parse(e).time_since_epoch()).count());
    const TimePoint first = clock_->Parse(v->limitedPick_StartDate.front());
    const TimePoint last = clock_->Parse(v->limitedPick_EndDate.back());
    EXPECT_EQ(engine::ClockService::Stamp(first).substr(0, 10), "2026-01-05");
    EXPECT_EQ(engine::ClockService::Stamp(last).substr(0, 10), "2029-02-12");
    int gaps = 0;
    for (now_ = first; now_ < last - std::chrono::hours(24); now_ += std::chrono::hours(5)) {
        Choose();
        const long long end = std::chrono::duration_cast<std::chrono::seconds>(shop->vPack_endTime.time_since_epoch()).count();
        if (!ends.count(end)) ++gaps;
    }
    EXPECT_EQ(gaps, 0);
}

// Every label of the shop, its toasts and its guide fits its box in every language, with the
// totals and amounts at their widest.
TEST_F(ShopTest, EveryLabelFitsItsBoxInEveryLanguage) {
    LoadShop();
    engine_->Step(0);
    gm_->totalGold = 999.99e12;
    gm_->totalLava = 99999999;
    gm_->totalMati = 99999999;
    const char* toastsAndLines[] = {"Alert/RewardCooltimeLimit", "Alert/CooltimeLimit", "Alert/OutOfMati",
                                    "Alert/StepTutorialLimit", "Alert/NetworkFail", "Alert/SkipNoReward",
                                    "Alert/AdCooltimeLimit"};
    const int before = localization_.Language();
    for (int lang = 1; lang <= engine::Localization::kLanguageCount; ++lang) {
        ASSERT_TRUE(localization_.SetLanguage(lang));
        SCOPED_TRACE(engine::Localization::CodeForLanguage(lang));
        shop->SetShopData();
        for (engine::Text* t : shop->Canvas_Shop->GetComponentsInChildren<engine::Text>(true)) {
            if (t->text().empty() && t->term().empty()) continue;
            if (t->gameObject().name() == "Txt_AlertMessage" || t->gameObject().name() == "Txt_AroundBonus") continue;
            if (&t->gameObject() == &shop->obj_tutorialShop->GetComponent<Tutorial_Shop>()->DialogManager->textArea->gameObject())
                continue;
            const engine::Rect box = engine::LocalRect(t->gameObject());
            EXPECT_TRUE(engine::LayoutFits(t->Layout(), box.width, box.height))
                << t->gameObject().name() << " under " << t->gameObject().parent()->name() << ": " << t->text();
        }
        // The toasts grow with their message; they stay under the screen's top.
        for (const char* term : toastsAndLines) {
            toasts->toast.text->SetTerm(term);
            EXPECT_LE(toasts->toast.text->PreferredHeight(), 200.0f) << term;
            EXPECT_TRUE(engine::LayoutFits(toasts->toast.text->Layout(), 820, 400)) << term;
        }
        // The guide's line within its window.
        auto* box = shop->obj_tutorialShop->GetComponent<Tutorial_Shop>()->DialogManager.get();
        box->Show({{localization_.Translate("Tutorial/S001_04"), "Vera", nullptr, true}});
        box->SetTextAreaSize({900, 0});
        EXPECT_LE(box->PreferredTextHeight(), 300.0f);
        box->Close();
    }
    localization_.SetLanguage(before);
}
