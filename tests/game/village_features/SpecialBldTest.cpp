// The special buildings: their shipped cost tables, the prices, the upgrades paid in local
// currency and gold or in Mati, and the taps that open them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <string>
#include <vector>

#include "../RecordingAnalytics.h"
#include "../village/VillageClockFixture.h"
#include "core/CSV_Reader.h"
#include "core/TimeManager.h"
#include "engine/fx/PathTween.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Image.h"
#include "services/Firebase_Events.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "village_features/CableCar_Control.h"
#include "village_features/ModalTrophy.h"
#include "village_features/PickRerollGuide.h"
#include "village_features/SpecialBldTapPoints.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU3.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"

namespace {

// Checks the special buildings from their cost tables to the taps that open them. Most suites
// build just the widgets a manager writes to as plain objects, set levels and money in gm_, call
// the manager and compare the money, texts, alerts and the saved game. Local upgrades cost
// currency from a table row and gold from a rate per second; Mati upgrades cost three times the
// level. The later tests step the engine by fixed amounts to follow cabins, reward bubbles, trophy
// sounds and the opening of sections. Taps need time between them, so steps are run before a tap
// that has to count.
double gPerSec = 0;
// goldPerSec takes a plain function pointer, which cannot capture, so the rate comes from the
// global above.
double FixedPerSec() { return gPerSec; }

engine::GameObject* Obj(const std::string& name, bool active = true) {
    auto* o = engine::GameObject::Create(name);
    o->SetActive(active);
    return o;
}

// The widgets the shared upgrade writes, each a plain object.
void Dress(SpecialModal& ui, const std::string& name) {
    // The modal, the max mark and the effect start hidden, so finding one active later means that
    // the manager switched it on.
    ui.modal = Obj(name, false);
    auto text = [&](const std::string& n) { return Obj(name + n)->AddComponent<engine::Text>(); };
    ui.txt_level = text("Level");
    for (size_t k = 0; k < 6; ++k) ui.txt_buff[k] = text("Buff" + std::to_string(k));
    ui.txt_btnCurrency = text("Currency");
    ui.txt_btnGold = text("Gold");
    ui.btn_upgrade = Obj(name + "Btn")->AddComponent<engine::Image>();
    ui.group_btnCost = Obj(name + "Cost");
    ui.group_btnMax = Obj(name + "Max", false);
    ui.FX_upgrade = Obj(name + "Fx", false);
}

// The colour of the button is told by its sprite's name: blue when the upgrade can be paid,
// another one when it cannot.
bool Blue(const SpecialModal& ui) { return ui.btn_upgrade->sprite.find("Blue") != std::string::npos; }

}  // namespace

TEST(SpecialBldTablesTest, TheShippedTablesKeepTheRulesTheirScriptChecks) {
    struct Table {
        const char* file;
        const char* currency;
        const char* gold;
    };
    for (const Table& t : {Table{V1_SpecialBldManager::kTable, "Donkey_Carrot", "Donkey_Gold"},
                           Table{V2_SpecialBldManager::kTable, "Parasol_Cocktail", "Parasol_Gold"},
                           Table{V3_SpecialBldManager::kTable, "Castle_Sunset", "Castle_Gold"}}) {
        const std::string previous = CSV_Reader::ResourcesRoot();
        // The root is shared by the whole process, so it is turned to the shipped data for one
        // read and put back at once; tests that read tables afterwards would otherwise look in the
        // wrong place.
        CSV_Reader::SetResourcesRoot(std::string(VEL_SOURCE_DIR) + "/data");
        const auto rows = CSV_Reader::Read(t.file);
        CSV_Reader::SetResourcesRoot(previous);
        // Row 100 is read by the button at the cap.
        ASSERT_GE(rows.size(), 100u) << t.file;
        std::vector<int> costs;
        for (const auto& row : rows) {
            costs.push_back(row.Int(t.currency));  // throws on anything but a whole number
            ASSERT_TRUE(row.Has(t.gold)) << t.file;
            EXPECT_GT(row.Float(t.gold), 0.0f) << t.file;
        }
        // A price that fell from one level to the next would break the order, while equal
        // neighbours are allowed.
        EXPECT_TRUE(std::is_sorted(costs.begin(), costs.end())) << t.file;
        // One balloon per 480 s, three at most waiting: a first upgrade in one sitting, no level
        // beyond 12 hours of balloons, none free.
        EXPECT_GE(costs.front(), 1) << t.file;
        EXPECT_LE(costs.front(), 3) << t.file;
        // 12 hours are 43200 s, and at one balloon per 480 s that makes 90 balloons.
        EXPECT_LE(*std::max_element(costs.begin(), costs.end()), 90) << t.file;
    }
}

TEST(SpecialBldPriceTest, GoldAndCabinPricesRoundTheSinglePrecisionFactorHalvesToEven) {
    struct Case {
        double perSec;
        int level, factor;
        double gold;
    };
    // Level 2 costs 1.13 times level 1 here, 3390 against 3000. At 5 gold a second and factor 30
    // that would be 169.5, but 1.13 in single precision lies a hair below, so 169 is right and 170
    // would show a factor kept in double precision.
    for (const Case& c : {Case{100, 1, 30, 3000}, Case{100, 1, 40, 4000}, Case{100, 1, 50, 5000},
                          Case{100, 2, 30, 3390}, Case{5, 2, 30, 169}, Case{1, 10, 50, 109}})
        EXPECT_EQ(special_bld::UpgradeGold(c.perSec, c.level, c.factor), c.gold) << c.perSec << " " << c.level;
    struct Cabin {
        double perSec;
        int level;
        double gold;
    };
    // At level 1 a cabin pays 6.9 times the gold per second, 69 for 10, and at level 10 it pays 15
    // times, 1500 for 100.
    for (const Cabin& c : {Cabin{1, 5, 10}, Cabin{10, 1, 69}, Cabin{100, 10, 1500}})
        EXPECT_EQ(special_bld::CabinGold(c.perSec, c.level), c.gold) << c.perSec << " " << c.level;
    // Levels 4 and 5, and 29 and 30, are the two sides of a step: the new cabin comes exactly at 5
    // and at 30.
    EXPECT_EQ(V1_SpecialBldManager::CabinCount(4), 6);
    EXPECT_EQ(V1_SpecialBldManager::CabinCount(5), 7);
    EXPECT_EQ(V1_SpecialBldManager::CabinCount(29), 9);
    EXPECT_EQ(V1_SpecialBldManager::CabinCount(30), 10);
}

// Fixture for the managers on a fake clock, with a recorder in place of the analytics service and
// a small village instead of a full scene.
class SpecialBldTest : public VillageClockFixture {
protected:
    void SetUp() override {
        VillageClockFixture::SetUp();
        auto analytics = std::make_unique<RecordingAnalytics>();
        analytics_ = analytics.get();
        // The platform takes over the recorder, so analytics_ is a plain pointer that is good for
        // as long as the platform keeps it.
        platform_.analytics = std::move(analytics);
        StartClock();
        RunTweens();
        gm_->gameObject().AddComponent<Firebase_Events>();
        // The game manager's own object also carries the event sender, so the upgrades find it
        // where they look for it.
        gm_->obj_FirebaseEvent = &gm_->gameObject();
        engine::GameObject* canvas = nullptr;
        v = MakeManagedVillage(canvas);
        engine_->Step(1.0f / 30);
        gm_->stepTutorial = 100;
        // The rate is a global and would carry over from one test to the next, so it is cleared on
        // the way in and on the way out.
        gPerSec = 0;
    }
    void TearDown() override {
        gPerSec = 0;
        VillageClockFixture::TearDown();
    }
    template <class M>
    M* Manager() {
        // The manager gets its dark screen before its first frame. The other widgets are left to
        // the test, which dresses just the modals it opens.
        auto* m = engine::GameObject::Create("Special")->AddComponent<M>();
        m->screenBlack = Obj("screenBlack", false);
        return m;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics_->events) names.push_back(e.first);
        return names;
    }
    // Returns the whole-number "value" of the first event of that name that has one, and -1 if
    // there is none. Because the first one wins, the events have to be cleared before the same
    // name is checked again.
    int EventValue(const std::string& name) const {
        for (const auto& e : analytics_->events)
            if (e.first == name)
                for (const auto& p : e.second)
                    if (p.name == "value")
                        if (const auto* v = std::get_if<int64_t>(&p.value)) return static_cast<int>(*v);
        return -1;
    }
    System_VilleU1* v = nullptr;
    RecordingAnalytics* analytics_ = nullptr;
};

TEST_F(SpecialBldTest, ALocalUpgradeRefusesShortfallsAndTheCapAndPaysExactAmounts) {
    auto* m = Manager<V1_SpecialBldManager>();
    // One row per level: the cost of going up from level L is at index L - 1, so the cap of 100
    // has a row too.
    ASSERT_EQ(m->table_donkeyCarrot.size(), 100u);
    Dress(m->donkey, "Donkey");
    m->donkeyUpgrade.goldPerSec = &FixedPerSec;
    gPerSec = 100;
    struct Case {
        const char* what;
        int level, carrots;
        double gold;
        const char* alert;
        int levelAfter, carrotsAfter;
        double goldAfter;
    };
    // Level 1 reads index 0 and level 99 reads index 98. At 100 gold a second and factor 30 the
    // first upgrade costs 3000 gold, so 2999 is one short and 3000 leaves nothing.
    const int row1 = m->table_donkeyCarrot[0], row99 = m->table_donkeyCarrot[98];
    const double g99 = special_bld::UpgradeGold(100, 99, 30);
    for (const Case& c : {
             Case{"exact amounts", 1, row1, 3000, "", 2, 0, 0},
             Case{"a carrot short", 1, row1 - 1, 1e9, "Alert/LackOfUpgrade", 1, row1 - 1, 1e9},
             Case{"a gold short", 1, 1000, 2999, "Alert/LackOfUpgrade", 1, 1000, 2999},
             Case{"99 to 100", 99, row99, g99, "", 100, 0, 0},
             Case{"at the cap", 100, 1000, 1e9, "Alert/MaxLeveUpgradeLimit", 100, 1000, 1e9},
         }) {
        gm_->level_donkeyRoad_VilleU1 = c.level;
        gm_->localCurrency_VilleU1 = c.carrots;
        gm_->totalGold = c.gold;
        // Saving first makes the disk match the case, so a refusal can be proven by the file
        // staying the same.
        gm_->SaveData();
        const std::string before = Disk();
        // An alert left open by the case before would be read as the alert of this one. The popup
        // may not exist yet in the first case.
        if (auto* alert = popups_->modal_alertMessage.get()) alert->SetActive(false);
        m->ActiveDonkeyModal();
        EXPECT_TRUE(gm_->_depth1) << c.what;
        m->UpgradeDonkey();
        EXPECT_EQ(AlertTerm(), c.alert) << c.what;
        EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, c.levelAfter) << c.what;
        EXPECT_EQ(gm_->localCurrency_VilleU1, c.carrotsAfter) << c.what;
        EXPECT_EQ(gm_->totalGold, c.goldAfter) << c.what;
        // A refusal saves nothing; a paid upgrade is saved at once, what was given up included.
        if (*c.alert) {
            // The whole file is compared, so a save of any field by a refused upgrade would be
            // noticed.
            EXPECT_EQ(Disk(), before) << c.what;
        } else {
            GameManager saved;
            LoadSavedGame(saved);
            EXPECT_EQ(saved.level_donkeyRoad_VilleU1, c.levelAfter) << c.what;
            EXPECT_EQ(saved.localCurrency_VilleU1, c.carrotsAfter) << c.what;
        }
        // The modal stays open for the next level.
        EXPECT_TRUE(m->donkey.modal->activeSelf()) << c.what;
        // Closing clears _depth1, without which the next case could not open the modal.
        m->DeactiveDonkeyModal();
        EXPECT_FALSE(gm_->_depth1) << c.what;
    }
    // After 99 -> 100 every bonus reads +100% and the button sits gray with the max mark.
    gm_->level_donkeyRoad_VilleU1 = 100;
    gm_->localCurrency_VilleU1 = 0;
    // Opened anew, because the level was written directly and the widgets are painted by the
    // manager.
    m->ActiveDonkeyModal();
    for (auto& t : m->donkey.txt_buff) EXPECT_EQ(t->text(), "+100%");
    EXPECT_FALSE(Blue(m->donkey));
    EXPECT_TRUE(m->donkey.group_btnMax->activeSelf());
    EXPECT_FALSE(m->donkey.group_btnCost->activeSelf());
}

TEST_F(SpecialBldTest, TheModalShowsTheCostsAndTheButtonFollowsWhatThePlayerHolds) {
    auto* m = Manager<V1_SpecialBldManager>();
    Dress(m->donkey, "Donkey");
    m->donkeyUpgrade.goldPerSec = &FixedPerSec;
    gPerSec = 5;
    gm_->level_donkeyRoad_VilleU1 = 2;
    // Holds exactly the price of level 2, the row at index 1. The gold is exact as well: 5 a
    // second at level 2 costs 169.
    gm_->localCurrency_VilleU1 = m->table_donkeyCarrot[1];
    gm_->totalGold = 169;
    m->ActiveDonkeyModal();
    // The texts come in pairs, the bonus now and the bonus after the upgrade: +2% at level 2 and
    // +3% at level 3.
    EXPECT_EQ(m->donkey.txt_buff[0]->text(), "+2%");
    EXPECT_EQ(m->donkey.txt_buff[1]->text(), "+3%");
    EXPECT_EQ(m->donkey.txt_btnGold->text(), "169");
    EXPECT_EQ(m->donkey.txt_btnCurrency->text(),
              std::to_string(m->table_donkeyCarrot[1]) + " / " + std::to_string(m->table_donkeyCarrot[1]));
    EXPECT_TRUE(Blue(*&m->donkey));
    gm_->totalGold = 168;
    // The gold was changed behind the modal, so the button has to be asked to look again; one gold
    // less than the price turns it off.
    m->CheckDonkeyUpgradeGold();
    EXPECT_FALSE(Blue(m->donkey));
}

TEST_F(SpecialBldTest, AParasolAndACastleStillAtLevelZeroPaintByRowOne) {
    auto* parasol = Manager<V2_SpecialBldManager>();
    auto* castle = Manager<V3_SpecialBldManager>();
    Dress(parasol->parasol, "Parasol");
    Dress(castle->castle, "Castle");
    gm_->level_parasol_VilleU2 = 0;
    gm_->level_oldCastle_VilleU3 = 0;
    // Level 0 has no row of its own, as level - 1 would be -1, so both read the first row. The
    // parasol holds that price exactly and its button is blue; the castle holds one less and its
    // button is not.
    gm_->localCurrency_VilleU2 = parasol->table_parasolCocktail[0];
    gm_->localCurrency_VilleU3 = castle->table_castleSunset[0] - 1;
    parasol->CheckParasolUpgradeGold();
    castle->CheckCastleUpgradeGold();
    EXPECT_TRUE(Blue(parasol->parasol));
    EXPECT_FALSE(Blue(castle->castle));
}

TEST_F(SpecialBldTest, MatiUpgradesPayThreeTimesTheLevelShowCabinsAndSendTheirEvents) {
    auto* m = Manager<V1_SpecialBldManager>();
    Dress(m->cable, "Cable");
    Dress(m->cathedral, "Cathedral");
    // The cable car's modal has more widgets than the shared set: the level of the next cabin, the
    // two parts of the count and the mark for the full count.
    m->txt_cableBuff3_NextLv = Obj("Next")->AddComponent<engine::Text>();
    m->obj_cableCountR = Obj("CountR");
    m->obj_cableCountNextLvR = Obj("CountNext");
    m->obj_cableCountMax = Obj("CountMax", false);
    for (size_t k = 0; k < 4; ++k) {
        // A cabin is hidden through its renderer and not by switching off its object, so each
        // needs a Renderer for the manager to reach.
        auto* cabin = Obj("Cabin" + std::to_string(k));
        cabin->AddComponent<engine::Renderer>();
        m->locked_CableCar[k] = cabin;
    }
    auto shown = [&](size_t k) { return m->locked_CableCar[k]->GetComponent<engine::Renderer>()->enabled(); };
    gm_->level_cableCar_VilleU1 = 4;
    engine_->Step(1.0f / 30);  // the manager's start hides the four extra cabins
    EXPECT_FALSE(shown(0));

    // Level 4 with 12 Mati: 0 left, level 5, the first extra cabin out, x7 > x8 next at 10.
    gm_->totalMati = 12;
    m->ActiveCableModal();
    EXPECT_TRUE(Blue(m->cable));
    // The price is three times the level before the upgrade: level 4 costs 12.
    m->UpgradeCable();
    EXPECT_EQ(gm_->totalMati, 0);
    EXPECT_EQ(gm_->level_cableCar_VilleU1, 5);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(m->cable.txt_buff[4]->text(), "x7");
    EXPECT_EQ(m->cable.txt_buff[5]->text(), "x8");
    EXPECT_EQ(m->txt_cableBuff3_NextLv->text(), gm_->Text_LevelFull(10));
    EXPECT_EQ(EventValue("Mati_use_specialCable"), 12);

    // 3L - 1 Mati: gray, alert 3, nothing taken.
    gm_->totalMati = 14;
    // Level 5 costs 15, so 14 is one short.
    m->CheckCableUgrade();
    EXPECT_FALSE(Blue(m->cable));
    m->UpgradeCable();
    EXPECT_EQ(AlertTerm(), "Alert/OutOfMati");
    EXPECT_EQ(gm_->totalMati, 14);
    EXPECT_EQ(gm_->level_cableCar_VilleU1, 5);
    popups_->modal_alertMessage->SetActive(false);

    // 29 -> 30: 87 paid, the fourth cabin out, the cap's texts, the event with 87.
    analytics_->events.clear();
    gm_->level_cableCar_VilleU1 = 29;
    gm_->totalMati = 87;
    m->UpgradeCable();
    EXPECT_EQ(gm_->level_cableCar_VilleU1, 30);
    EXPECT_EQ(gm_->totalMati, 0);
    EXPECT_TRUE(shown(3));
    EXPECT_EQ(m->cable.txt_buff[0]->text(), "+150%");
    EXPECT_EQ(m->cable.txt_buff[1]->text(), "+150%");
    EXPECT_EQ(m->cable.txt_buff[4]->text(), "x10");
    // At the full count the preview of the next cabin gives way to the mark for the maximum.
    EXPECT_TRUE(m->obj_cableCountMax->activeSelf());
    EXPECT_FALSE(m->obj_cableCountNextLvR->activeSelf());
    EXPECT_EQ(EventValue("Mati_use_specialCable"), 87);
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.level_cableCar_VilleU1, 30);
    EXPECT_EQ(saved.totalMati, 0);

    // The cathedral at 30: +90% everywhere, alert 23, nothing taken; no to-do, no cable event.
    gm_->level_mainSquare_VilleU1 = 30;
    // Far more than a further level would cost, so the refusal comes from the cap and not from a
    // lack of Mati.
    gm_->totalMati = 500;
    m->ActiveCathedralModal();
    for (auto& t : m->cathedral.txt_buff) EXPECT_EQ(t->text(), "+90%");
    m->UpgradeCathedral();
    EXPECT_EQ(AlertTerm(), "Alert/MaxLeveUpgradeLimit");
    EXPECT_EQ(gm_->totalMati, 500);
    popups_->modal_alertMessage->SetActive(false);
    m->DeactiveCathedralModal();
    gm_->level_mainSquare_VilleU1 = 9;
    m->ActiveCathedralModal();
    m->UpgradeCathedral();
    EXPECT_EQ(gm_->level_mainSquare_VilleU1, 10);
    // Level 9 costs 27, and 500 - 27 leaves 473.
    EXPECT_EQ(gm_->totalMati, 473);
    EXPECT_EQ(EventValue("Mati_use_specialCathedral"), 27);
}

TEST_F(SpecialBldTest, TapPointsKeepTheirGuardOrder) {
    // One manager serves both stations, and the stations and the sign share one notice, so each
    // refusal can be checked on the same three modals.
    auto* m = Manager<V1_SpecialBldManager>();
    Dress(m->donkey, "Donkey");
    Dress(m->cable, "Cable");
    auto* infoObj = Obj("Modal_UnlockInfo");
    auto* info = infoObj->AddComponent<Modal_UnlockInfo>();
    info->modal_unlockInfo = Obj("modal_unlockInfo", false);
    info->screenBlack = Obj("screen", false);
    info->txt_unlockLevel = Obj("txt")->AddComponent<engine::Text>();
    // Links a tap point to the manager and the notice as a scene would, and sets the level from
    // which it opens its modal.
    auto station = [&](SpecialStation* s, int level) {
        s->unlockLevel = level;
        s->specialBldManger = &m->gameObject();
        s->modal_unlockInfo = infoObj;
        return s;
    };
    auto* donkey = station(Obj("Donkey")->AddComponent<DonkeyStation>(), 5);
    auto* cable = station(Obj("Cable")->AddComponent<CableCar_Station>(), 16);
    auto* sign = Obj("Sign")->AddComponent<SignBoard>();
    sign->unlockLevel = 7;
    sign->modal_unlockInfo = infoObj;
    // Half a second in steps of 0.05 s, enough for the 0.15 s between taps and for the bounce
    // after which some modals open.
    auto settle = [&] {
        for (int i = 0; i < 10; ++i) engine_->Step(0.05f);
    };
    // Puts back a state in which a tap would succeed: no mode on, the tutorial done, all modals
    // closed, level 16. The one thing a case then changes is the reason for its refusal.
    auto reset = [&] {
        gm_->visitMode = false;
        v->isPhotoModeOn = false;
        gm_->stepTutorial = 100;
        m->DeactiveDonkeyModal();
        m->DeactiveCableModal();
        info->DeactiveUnlockInfoModal();
        gm_->reachedLevel_VilleU1 = 16;
        settle();
    };
    struct Refusal {
        const char* what;
        engine::Tappable* tap;
        // A plain function pointer is enough, because the lambdas get the game manager and the
        // village as arguments and capture nothing.
        void (*prepare)(GameManager&, System_VilleU1&);
    };
    for (const Refusal& r : {
             Refusal{"donkey road in visit mode", donkey, [](GameManager& g, System_VilleU1&) { g.visitMode = true; }},
             Refusal{"cable car in visit mode", cable, [](GameManager& g, System_VilleU1&) { g.visitMode = true; }},
             Refusal{"cable car in photo mode", cable, [](GameManager&, System_VilleU1& v) { v.isPhotoModeOn = true; }},
             Refusal{"sign board in visit mode", sign, [](GameManager& g, System_VilleU1&) { g.visitMode = true; }},
             Refusal{"sign board in the tutorial", sign, [](GameManager& g, System_VilleU1&) { g.stepTutorial = 99; }},
             Refusal{"another first-level modal", donkey, [](GameManager& g, System_VilleU1&) { g._depth1 = true; }},
         }) {
        reset();
        // Comes after reset, which would undo it.
        r.prepare(*gm_, *v);
        r.tap->OnTapped();
        settle();
        EXPECT_FALSE(m->donkey.modal->activeSelf()) << r.what;
        EXPECT_FALSE(m->cable.modal->activeSelf()) << r.what;
        EXPECT_FALSE(info->modal_unlockInfo->activeSelf()) << r.what;
    }

    // Two taps within 0.15 s: the second is ignored.
    reset();
    // Below its level of 5 the road opens the notice with the number 5 instead of its modal.
    gm_->reachedLevel_VilleU1 = 4;
    donkey->OnTapped();
    EXPECT_TRUE(info->modal_unlockInfo->activeSelf());
    EXPECT_EQ(info->txt_unlockLevel->text(), "5");
    info->DeactiveUnlockInfoModal();
    gm_->reachedLevel_VilleU1 = 5;
    // No step has run since the last tap, so the guard is still on although the level would now be
    // enough. After settle the same tap opens the modal.
    donkey->OnTapped();
    EXPECT_FALSE(m->donkey.modal->activeSelf());
    settle();
    donkey->OnTapped();
    EXPECT_TRUE(m->donkey.modal->activeSelf());

    // The inventory panel open: closed by the tap, which goes on. The cable car at 15 and 16.
    for (int level : {15, 16}) {
        reset();
        gm_->reachedLevel_VilleU1 = level;
        v->isInvenActive = true;
        gm_->_depth1 = true;
        cable->OnTapped();
        EXPECT_FALSE(v->isInvenActive) << level;
        EXPECT_FALSE(info->modal_unlockInfo->activeSelf()) << level;  // after the bounce only
        settle();
        // At 15 the notice tells level 16, and at 16 the car's own modal opens; the two exclude
        // each other.
        EXPECT_EQ(info->modal_unlockInfo->activeSelf(), level == 15) << level;
        EXPECT_EQ(m->cable.modal->activeSelf(), level == 16) << level;
        if (level == 15) {
            EXPECT_EQ(info->txt_unlockLevel->text(), "16");
        }
    }

    // A sign board after the tutorial tells its own level.
    reset();
    sign->OnTapped();
    settle();
    EXPECT_TRUE(info->modal_unlockInfo->activeSelf());
    EXPECT_EQ(info->txt_unlockLevel->text(), "7");
}

TEST_F(SpecialBldTest, TheDonkeyRoadsFirstLevelStartsTheCarrotBalloonsOncePerSave) {
    // The timer belongs to TimeManager, so it is created and given a frame to start before a
    // section is unlocked.
    auto* clockObj = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    (void)clockObj;
    engine_->Step(1.0f / 30);
    auto* unlock = engine::GameObject::Create("Unlock")->AddComponent<UnlockManager_VilleU1>();
    for (auto& s : unlock->sectionGroup) s = Obj("Section");
    unlock->Group_Donkey = Obj("Group_Donkey", false);
    unlock->Group_CableCar = Obj("Group_CableCar", false);
    gm_->reachedLevel_VilleU1 = 4;
    // Level 4 is one below the road's: it stays at level 0 and hidden.
    unlock->UnlockSection();
    EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, 0);
    EXPECT_FALSE(unlock->Group_Donkey->activeSelf());

    gm_->reachedLevel_VilleU1 = 5;
    unlock->UnlockSection();
    // The first unlock raises the road to level 1 and stamps the timer, and both are on disk at
    // once, so a restart finds the road open.
    EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, 1);
    EXPECT_TRUE(unlock->Group_Donkey->activeSelf());
    ASSERT_TRUE(gm_->localCurrencyTime_VilleU1.has_value());
    const std::string stamp = *gm_->localCurrencyTime_VilleU1;
    EXPECT_FALSE(stamp.empty());
    GameManager saved;
    LoadSavedGame(saved);
    EXPECT_EQ(saved.level_donkeyRoad_VilleU1, 1);
    EXPECT_EQ(saved.localCurrencyTime_VilleU1, gm_->localCurrencyTime_VilleU1);

    // Again later: the road keeps its level and its stamp.
    fake_.Advance(std::chrono::seconds(600));
    gm_->level_donkeyRoad_VilleU1 = 3;
    unlock->UnlockSection();
    EXPECT_EQ(gm_->level_donkeyRoad_VilleU1, 3);
    EXPECT_EQ(*gm_->localCurrencyTime_VilleU1, stamp);

    // Start-up hiding: the road up to level 4, the cable car up to 3 only.
    struct Case {
        int level;
        bool donkey, cable;
    };
    for (const Case& c : {Case{3, false, false}, Case{4, false, true}, Case{15, true, true}}) {
        // Both groups are shown first, since the start-up methods are checked for what they hide.
        unlock->Group_Donkey->SetActive(true);
        unlock->Group_CableCar->SetActive(true);
        unlock->userLevel = c.level;
        unlock->UnlockDonkey();
        unlock->UnlockCableCar();
        EXPECT_EQ(unlock->Group_Donkey->activeSelf(), c.donkey) << c.level;
        EXPECT_EQ(unlock->Group_CableCar->activeSelf(), c.cable) << c.level;
    }
}

// The groups are put at fixed places and not moved by a distance: the top one starts at (5, 12),
// opens to (0, 70) and closes to 0, not back to 12.
TEST_F(SpecialBldTest, TheRerollGuideSetsItsGroupsApartAndBackWhereverTheyWere) {
    auto* guide = Obj("Guide")->AddComponent<PickRerollGuide>();
    guide->obj_rerollGuide = Obj("obj_rerollGuide", false);
    guide->group_Top = Obj("Top");
    guide->group_Bottom = Obj("Bottom");
    guide->group_Top->transform.anchoredPosition = {5, 12};
    gm_->stepTutorial = 99;
    guide->OpenRerollGuide();
    EXPECT_FALSE(guide->IsOpen());
    // In the tutorial the guide refuses to open and must not have moved the groups before it did
    // so.
    EXPECT_EQ(guide->group_Top->transform.anchoredPosition.y, 12.0f);
    gm_->stepTutorial = 100;
    // Opened twice: if the distance were added each time, the top group would end at 140 and not
    // at 70.
    for (int open = 0; open < 2; ++open) guide->OpenRerollGuide();
    EXPECT_TRUE(guide->IsOpen());
    EXPECT_EQ(guide->group_Top->transform.anchoredPosition.x, 0.0f);
    EXPECT_EQ(guide->group_Top->transform.anchoredPosition.y, 70.0f);
    EXPECT_EQ(guide->group_Bottom->transform.anchoredPosition.y, -70.0f);
    gm_->stepTutorial = 0;  // closing has no tutorial test
    guide->CloseRerollGuide();
    EXPECT_FALSE(guide->IsOpen());
    EXPECT_EQ(guide->group_Top->transform.anchoredPosition.y, 0.0f);
    EXPECT_EQ(guide->group_Bottom->transform.anchoredPosition.y, 0.0f);
}

// Adds real clips and the sound manager to the fixture, so the trophy modal can be checked by the
// log of what was played and when.
class TrophyModalTest : public SpecialBldTest {
protected:
    void SetUp() override {
        SpecialBldTest::SetUp();
        LoadShippedClips();
        RunAudio();
        // The setting is written before the sound manager is created, and the frame after that
        // lets it start.
        prefs_->SetInt("Config_Sound", 1);
        SoundManager::Create();
        engine_->Step(0.02f);
        trophy = Obj("ModalTrophy")->AddComponent<ModalTrophy>();
        trophy->modal_trophyInfo = Obj("modal_trophyInfo", false);
        trophy->screenBlack = Obj("screenBlack", false);
        trophy->trophyImage = Obj("image")->AddComponent<engine::Image>();
        trophy->txt_bldDesc = Obj("bldDesc")->AddComponent<engine::Text>();
        trophy->txt_missionTitle = Obj("title")->AddComponent<engine::Text>();
        trophy->txt_missionDesc = Obj("missionDesc")->AddComponent<engine::Text>();
        // Whatever the start-up played is dropped from the log.
        engine::AudioSystem::Instance().log().Clear();
    }
    void TearDown() override {
        // The audio system is shared by the process, so it is reset before the base fixture takes
        // the engine down.
        engine::AudioSystem::Instance().Reset();
        SpecialBldTest::TearDown();
    }
    // Keeps the clips of the one-shots on the effects source, in the order in which they were
    // played; music and loops are left out.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot) out.push_back(e.clip);
        return out;
    }
    ModalTrophy* trophy = nullptr;
};

TEST_F(TrophyModalTest, ACupsTapOpensItsGradeWithTheConfettiLoopingUntilTheClose) {
    struct Case {
        const char* grade;
        const char* desc;
        const char* title;
        const char* mission;
    };
    for (const Case& c : {Case{"C", "Village/Desc_SpecialBuildingLv1", "Village mission", "Village/Desc_SpecialBldMissionLv1"},
                          Case{"B", "Village/Desc_SpecialBuildingLv2", "Village mission", "Village/Desc_SpecialBldMissionLv2"},
                          Case{"A", "Village/Desc_SpecialBuildingLv3", "Mission complete!",
                               "Village/Desc_SpecialBldMissionLv3"},
                          // No grade: shown, the texts of the last one kept.
                          Case{"a", "Village/Desc_SpecialBuildingLv3", "Mission complete!",
                               "Village/Desc_SpecialBldMissionLv3"}}) {
        // A new cup per grade, all opening the same modal, which therefore still holds the texts
        // of the case before. That is what the last case, the small "a", builds on.
        auto* cup = Obj(std::string("Cup_") + c.grade)->AddComponent<TrophyBuilding>();
        cup->trophyGrade = c.grade;
        cup->modal_trophyInfo = &trophy->gameObject();
        for (int i = 0; i < 5; ++i) engine_->Step(0.05f);  // past the tap guard
        // Cleared right before the tap, so the list below begins with the opening sound.
        engine::AudioSystem::Instance().log().Clear();
        cup->OnTapped();
        EXPECT_FALSE(trophy->modal_trophyInfo->activeSelf()) << c.grade;  // after the bounce
        for (int i = 0; i < 5; ++i) engine_->Step(0.04f);                  // 0.2 s: bounce done
        EXPECT_TRUE(trophy->modal_trophyInfo->activeSelf()) << c.grade;
        EXPECT_TRUE(gm_->_depth1) << c.grade;
        EXPECT_EQ(trophy->txt_bldDesc->term(), c.desc) << c.grade;
        EXPECT_EQ(trophy->txt_missionTitle->text(), c.title) << c.grade;
        EXPECT_EQ(trophy->txt_missionDesc->term(), c.mission) << c.grade;
        // Another 0.4 s takes the modal past the start of the confetti at 0.2 s.
        for (int i = 0; i < 8; ++i) engine_->Step(0.05f);
        EXPECT_EQ(Effects(), (std::vector<std::string>{"sfx_17", "sfx_15", "sfx_13"})) << c.grade;
        // One repetition of the confetti falls due in these 3 s, the fourth sound.
        engine_->Step(3.0f);
        EXPECT_EQ(Effects().size(), 4u) << c.grade;
        // The second close must do nothing, neither fail nor touch the flag again.
        for (int close = 0; close < 2; ++close) trophy->DeactiveTrophyModal();
        EXPECT_FALSE(gm_->_depth1) << c.grade;
        // Longer than the 3 s between two confetti sounds, so a loop still running would add a
        // fifth entry.
        engine_->Step(3.5f);
        EXPECT_EQ(Effects().size(), 4u) << c.grade;  // the loop stopped with the close
    }
}

// On the engine's clock: 17 at the opening, 15 and 13 at 0.2 s, 13 every 3 s, nothing after the
// close, whenever it comes (also before the confetti has started).
TEST_F(TrophyModalTest, TheConfettiSoundsFollowTheClockAndStopWithTheClose) {
    struct Case {
        // Closing at 7 s lets the confetti sound at 0.2, 3.2 and 6.2 s, while the one due at 9.2 s
        // must not come. Closing at 0.1 s comes before the first, so the opening sound stays
        // alone.
        double closeAt;
        std::vector<std::pair<double, std::string>> sounds;
    };
    const Case cases[] = {
        {7.0, {{0, "sfx_17"}, {0.2, "sfx_15"}, {0.2, "sfx_13"}, {3.2, "sfx_13"}, {6.2, "sfx_13"}}},
        {0.1, {{0, "sfx_17"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeAt);
        // Half a second between the cases, so the opening is not taken for a second tap.
        for (int i = 0; i < 10; ++i) engine_->Step(0.05f);
        engine::AudioSystem::Instance().log().Clear();
        trophy->trophyGrade = "B";
        // The log runs on the engine's clock from the start of the test, so the times are taken
        // relative to this opening.
        const double start = engine::AudioSystem::Instance().log().Now();
        trophy->ActiveTrophyModal();
        // The added half rounds to the nearest frame; a product such as 9.999 would otherwise be
        // cut to 9.
        const int frames = static_cast<int>(c.closeAt * 100 + 0.5);
        for (int f = 0; f < frames; ++f) engine_->Step(0.01f);
        trophy->DeactiveTrophyModal();
        // Eight seconds more, over twice the 3 s interval, to catch a sound that outlives the
        // close.
        for (int f = 0; f < 800; ++f) engine_->Step(0.01f);
        std::vector<std::pair<double, std::string>> heard;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            if (e.source == "Audio_FX" && e.kind == engine::AudioLog::Kind::OneShot)
                heard.push_back({std::round((e.time - start) * 10) / 10, e.clip});
        EXPECT_EQ(heard, c.sounds);
    }
}

TEST_F(SpecialBldTest, ACabinsBubbleShowsFromItsSecondRunPaysAtTheTapAndIsLostAfter24Seconds) {
    // Created inactive, so that the reward object and the delay are set before the cabin starts.
    auto* cabin = Obj("Cabin", false);
    auto* control = cabin->AddComponent<CableCar_Control>();
    auto* holder = Obj("UI_CablecarReward");
    auto* bubble = holder->AddComponent<UI_CablecarReward>();
    bubble->UI_RewardGold = Obj("Gold", false);
    bubble->UI_RewardGoldAmount = Obj("Amount", false);
    bubble->txt_rewardGold = bubble->UI_RewardGoldAmount->AddComponent<engine::Text>();
    control->UI_Reward = holder;
    control->_delay = 1000;  // its own runs stay out of the way: the test calls each run's point
    auto step = [&](float seconds) {
        // The small margin keeps rounding errors in t from adding a step: 2.9 s are 29 steps of
        // 0.1 s.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine_->Step(0.1f);
    };
    cabin->SetActive(true);
    engine_->Step(0.02f);

    control->Set_Reward();  // the first run of the cabin's life
    // Longer than the 3 s after which a bubble shows, so its absence means that the first run
    // gives none.
    step(4);
    EXPECT_FALSE(bubble->UI_RewardGold->activeSelf());
    control->Set_Reward();
    // The bubble comes 3 s into the run: not there after 2.9 s, there after 3.1 s.
    step(2.9f);
    EXPECT_FALSE(bubble->UI_RewardGold->activeSelf());
    step(0.2f);
    EXPECT_TRUE(bubble->UI_RewardGold->activeSelf());
    // Not tapped: gone 24 s after it showed, nothing paid.
    const double gold = gm_->totalGold;
    step(24.1f);
    EXPECT_FALSE(bubble->UI_RewardGold->activeSelf());
    // Collecting a lost bubble must not pay, even when the call still arrives.
    bubble->GetReward();
    EXPECT_EQ(gm_->totalGold, gold);

    // The next one pays by the level of the moment of the tap, once.
    control->Set_Reward();
    step(3.1f);
    // The level changes after the bubble has shown but before the tap, so a reward worked out at
    // the showing would be the wrong one.
    gm_->level_cableCar_VilleU1 = 10;
    bubble->GetReward();
    EXPECT_EQ(bubble->reward_Gold, special_bld::CabinGold(special_bld::VillageGoldPerSec(), 10));
    EXPECT_TRUE(bubble->isRecieved);
    EXPECT_FALSE(bubble->UI_RewardGold->activeSelf());
    // The amount takes the bubble's place and is gone again after 1.3 s.
    EXPECT_TRUE(bubble->UI_RewardGoldAmount->activeSelf());
    step(1.3f);
    EXPECT_FALSE(bubble->UI_RewardGoldAmount->activeSelf());

    // A hidden extra cabin keeps its bubble off: nothing shows.
    holder->SetActive(false);
    // The holder is off, as for a cabin that is not yet bought, and 3.5 s are enough for a bubble
    // to show if the run asked for one.
    control->Set_Reward();
    step(3.5f);
    EXPECT_FALSE(bubble->UI_RewardGold->activeSelf());
}

TEST_F(SpecialBldTest, TheWheelsChangeDirectionEvery40Cycles) {
    auto* wheels = Obj("Wheels")->AddComponent<CableCar_Wheels>();
    struct Case {
        int calls, reversals;
        bool forwardNext;
    };
    // The calls add up over the cases: 39, then one more, then 40 more. The turn falls on call 40
    // itself, and the flag swings back on call 80.
    int done = 0;
    for (const Case& c : {Case{39, 0, false}, Case{40, 1, true}, Case{80, 2, false}}) {
        for (; done < c.calls; ++done) wheels->WheelControl();
        EXPECT_EQ(wheels->reversals, c.reversals) << c.calls;
        EXPECT_EQ(wheels->isFoward, c.forwardNext) << c.calls;
    }
}

TEST_F(SpecialBldTest, ACabinRunsAfterItsDelayPausesAtTheEndAndReplays40SecondsAfterTurningBack) {
    auto* cabin = Obj("Cabin", false);
    auto* path = cabin->AddComponent<engine::PathTween>();
    // A short path of 5 s makes the phases easy to tell apart: the delay until 2 s, the way out
    // until 7 s, then the pause.
    path->waypoints = {{0, 0, 0}, {10, 0, 0}};
    path->duration = 5;
    auto* control = cabin->AddComponent<CableCar_Control>();
    control->_delay = 2;
    auto step = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine_->Step(0.1f);
    };
    cabin->SetActive(true);
    // Just before the 2 s delay ends, so a start without a delay would be seen.
    step(1.9f);
    EXPECT_FALSE(path->isPlaying());
    step(0.3f);  // 2.2 s
    EXPECT_TRUE(path->isPlaying());
    EXPECT_FALSE(path->isBackwards());
    step(5);  // 7.2 s: at the end, waiting
    EXPECT_FALSE(path->isPlaying());
    step(10);  // 17.2 s: on its way back
    EXPECT_TRUE(path->isPlaying());
    EXPECT_TRUE(path->isBackwards());
    // The 40 s are counted from the turn and not from the arrival, so at 57.2 s the cabin is on
    // its way out again.
    step(40);  // 57.2 s: forward again from the start
    EXPECT_TRUE(path->isPlaying());
    EXPECT_FALSE(path->isBackwards());
}

TEST_F(SpecialBldTest, SectionsOpenUpToTheirLevelAndTheTrophyFollowsItsConditions) {
    // Village 1 at 28: all ten sections open (open forms 0, 2, 3, 5 .. 17 shown, locked ones hidden).
    auto* u1 = engine::GameObject::Create("Unlock1")->AddComponent<UnlockManager_VilleU1>();
    for (auto& s : u1->sectionGroup) s = Obj("Section");
    for (auto& t : u1->rewardGroup) t = Obj("Trophy");
    u1->InitUnlockSection();
    gm_->reachedLevel_VilleU1 = 28;
    u1->UnlockSection();
    for (size_t i = 0; i < u1->sectionGroup.size(); ++i) {
        // In village 1 the open forms are index 0 and 2 and then the odd ones, each with its
        // locked form next to it. At level 28 no locked form may be left showing.
        const bool open = i == 0 || i == 2 || (i >= 3 && i % 2 == 1);
        EXPECT_EQ(u1->sectionGroup[i]->activeSelf(), open) << i;
    }
    // Village 3: its last section needs 36.
    auto* u3 = engine::GameObject::Create("Unlock3")->AddComponent<UnlockManager_VilleU3>();
    for (auto& s : u3->sectionGroup) s = Obj("Section");
    for (int level : {35, 36}) {
        // Each level starts from the initial state, so what is shown comes from this unlock alone.
        u3->InitUnlockSection();
        gm_->reachedLevel_VilleU3 = level;
        u3->UnlockSection();
        // In village 3 the last pair is the other way round: 16 is the open form and 17 the locked
        // one. Index 14 is open on both sides of the step.
        EXPECT_EQ(u3->sectionGroup[16]->activeSelf(), level == 36) << level;
        EXPECT_EQ(u3->sectionGroup[17]->activeSelf(), level == 35) << level;
        EXPECT_TRUE(u3->sectionGroup[14]->activeSelf()) << level;
    }

    // The trophy of village 1, and what a visit shows.
    struct Grade {
        int buildings, level;
        float view;
        int trophy;
    };
    // 100 buildings give grade 1, level 30 on top of them gives 2, and a full view of 1.0 gives 3.
    // With 99 buildings the level and the view do not help.
    for (const Grade& g : {Grade{100, 29, 1.0f, 1}, Grade{100, 30, 0.99f, 2}, Grade{100, 30, 1.0f, 3},
                           Grade{99, 30, 1.0f, 0}}) {
        gm_->totalBuildings_VilleU1 = g.buildings;
        gm_->currentLevel_VilleU1 = g.level;
        gm_->ratioView_VilleU1 = g.view;
        u1->UnlockTrophy();
        EXPECT_EQ(gm_->_trophyLvVille001, g.trophy) << g.buildings << " " << g.level << " " << g.view;
        EXPECT_EQ(u1->rewardGroup[0]->activeSelf(), g.trophy > 0);
        // Entry 0 is shared by all grades and shows with any trophy; of 1 to 3 just the reached
        // grade shows, so a better trophy takes the place of the lower one.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(u1->rewardGroup[static_cast<size_t>(k)]->activeSelf(), k == g.trophy);
    }
    gm_->visitMode = true;
    gm_->_trophyLvVille001 = 3;
    // In a visit the host's grade counts, not the player's own 3. 0 is no trophy and 4 is out of
    // range, so both show nothing, and 2 shows entries 0 and 2.
    for (int visited : {0, 4, 2}) {
        gm_->otherPlayer_VilleTrophyLv = visited;
        u1->UnlockTrophy();
        EXPECT_EQ(u1->rewardGroup[0]->activeSelf(), visited == 2) << visited;
        EXPECT_EQ(u1->rewardGroup[2]->activeSelf(), visited == 2) << visited;
        EXPECT_EQ(gm_->_trophyLvVille001, 3) << visited;  // a visit writes nothing
    }
    gm_->visitMode = false;
}
