/*
 * Drives the game manager through the fixture's fakes for preferences, device, vibration and time,
 * and checks the state it leaves behind. Most tests call StartGame() first, set fields or
 * preferences, then call a method and compare exact results. Time moves only when a test steps
 * frames, so guards and delayed clears can be probed on either side of their limit. The last test
 * covers whole-number currencies at the edges of int, while the gold test follows an amount into a
 * mission record and on into the saved copy.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GameFixture.h"
#include "missions/ToDoListManager.h"

namespace {

class GameManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Languages are numbered by column from 1, so en-US is 1, ko 2, fr-FR 5, ja 7 and zh-TW
        // 10; the numbers in the tests below depend on this order.
        localization_.LoadText(
            "Key,en-US,ko,es-ES,pt-BR,fr-FR,ru,ja,de-DE,zh-CN,zh-TW,tr\n"
            "UI/Level_Full,Level,레벨,,,Niveau,,レベル,,,,\n"
            "UI/Level_Short,Lv,Lv,,,Nv,,Lv,,,,\n");
    }
};

TEST_F(GameManagerTest, TapGuardClearsFifteenHundredthsOfASecondLater) {
    auto* gm = StartGame();
    gm->SetMultiOpen();
    EXPECT_TRUE(gm->_tempMultiSwitch);
    Frames(1, 0.1f);
    EXPECT_TRUE(gm->_tempMultiSwitch);
    gm->SetMultiOpen();  // a second tap schedules its own clear; the first one to fire clears
    // The clock now stands at 0.16 s: past the first tap's 0.15 s, but only 0.06 s after the
    // second. The flag is already clear, so a repeated tap does not prolong the guard.
    Frames(1, 0.06f);
    EXPECT_FALSE(gm->_tempMultiSwitch);
}

TEST_F(GameManagerTest, HapticByStrengthWithGuardAndSetting) {
    auto* gm = StartGame();
    using Pulse = platform::RecordingVibration::Pulse;
    gm->Haptic(2);  // "Config_Vibration" missing: nothing
    EXPECT_TRUE(vibration_->pulses().empty());
    prefs_->SetInt("Config_Vibration", 1);
    gm->Haptic(2);
    gm->Haptic(3);  // within 0.15 s of the last: nothing
    EXPECT_EQ(vibration_->pulses(), (std::vector<Pulse>{{200, 64}}));
    // Lets the 0.15 s guard run out; without these frames the next call would be dropped like the
    // one above.
    Frames(4);
    gm->Haptic(3);
    Frames(4);
    gm->Haptic(1);
    Frames(4);
    // A strength outside 1 to 3 adds no pulse, so the list below holds just the entries for 2, 3
    // and 1, in call order.
    gm->Haptic(7);
    EXPECT_EQ(vibration_->pulses(), (std::vector<Pulse>{{200, 64}, {500, 128}, {60, 32}}));
    prefs_->SetInt("Config_Vibration", 0);
    Frames(4);
    gm->Haptic(1);
    EXPECT_EQ(vibration_->pulses().size(), 3u);
}

TEST_F(GameManagerTest, LanguageFromTheSystemOrTheSetting) {
    struct Case {
        const char* system;
        int stored;  // 0: no preference
        int number;
        const char* code;
        const char* culture;
    } cases[] = {
        {"fr", 0, 5, "fr-FR", "fr-FR"},
        {"it", 0, 1, "en-US", "en-US"},
        {"zh-TW", 0, 10, "zh-TW", "zh-TW"},
        {"fr", 7, 7, "ja", "ja-JP"},
        {"fr", 12, 12, "ja", "ja-JP"},  // out of range: the number is kept, the code stays
    };
    // Sets a known language before the loop, since the localization object lives on across the
    // restarts inside it.
    localization_.SetLanguage(7);
    for (const auto& c : cases) {
        prefs_->DeleteAll();
        if (c.stored) prefs_->SetInt("Config_Language", c.stored);
        device_->language = c.system;
        // The language is chosen while the game starts, so each case shuts the engine down and
        // starts again with its own preference and device language.
        engine_->Shutdown();
        auto* gm = StartGame();
        EXPECT_EQ(gm->currentLangNum, c.number) << c.system << c.stored;
        EXPECT_EQ(localization_.LanguageCode(), c.code) << c.system << c.stored;
        // The number is also written back: with nothing stored and a system language of "fr", the
        // preference reads 5 afterwards.
        EXPECT_EQ(prefs_->GetInt("Config_Language"), c.number) << c.system << c.stored;
        ASSERT_NE(gm->cultureCode, nullptr);
        EXPECT_EQ(gm->cultureCode->name, c.culture) << c.system << c.stored;
    }
}

TEST_F(GameManagerTest, LevelTexts) {
    auto* gm = StartGame();
    struct Case {
        int language;
        const char* full;
        const char* shortText;
    } cases[] = {
        {1, "Level 7", "Lv.7"},
        {2, "7 레벨", "Lv 7"},
        {7, "レベル 7", "Lv 7"},
        {5, "Niveau 7", "Nv.7"},
    };
    // Word order and punctuation depend on the language as well as the word: Korean puts the
    // number first in the full form, and the short form has a dot in English and French but a
    // space in Korean and Japanese.
    for (const auto& c : cases) {
        localization_.SetLanguage(c.language);
        EXPECT_EQ(gm->Text_LevelFull(7), c.full);
        EXPECT_EQ(gm->Text_LevelShort(7), c.shortText);
    }
}

TEST_F(GameManagerTest, GoldReportsTheEarnMissionOnlyWhileItIsOpen) {
    auto* gm = StartGame();
    auto* missions = engine::GameObject::Create("ToDo")->AddComponent<ToDoListManager>();
    Frames(1);
    missions->dickList_ToDoData.insert_or_assign(3, "0,1,0");
    missions->dickList_ToDoData.insert_or_assign(14, "0,600,0");
    const double before = gm->totalGold;
    gm->AddGold(250);
    EXPECT_DOUBLE_EQ(gm->totalGold, before + 250);
    EXPECT_EQ(missions->dickList_ToDoData.at(14), "0,600,0");

    gm->_goldEarnToDo = true;
    gm->AddGold(250);
    // Counting starts when the flag is set: the 250 added before it is in totalGold but not in
    // this sum.
    EXPECT_DOUBLE_EQ(gm->_tempEarnGold, 250);
    EXPECT_EQ(missions->dickList_ToDoData.at(14), "0,600,250");
    gm->AddGold(100.5);
    EXPECT_EQ(missions->dickList_ToDoData.at(14), "0,600,350.5");
    // The sum would be 1350.5, but the third field stops at the goal of 600 held in the second.
    gm->AddGold(1000);
    EXPECT_EQ(missions->dickList_ToDoData.at(14), "0,600,600");
    EXPECT_EQ(missions->dickList_ToDoData.begin()->first, 3);  // the record keeps its place
    // Reads the record back from storage, so the test also proves that the progress was saved and
    // not just changed in memory.
    auto stored = engine::SaveLibrary::Load<ToDoDataMap>(DataManager::kToDoListKey,
                                                         DataManager::StoreSettings(DataManager::kToDoListFile));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at(14), "0,600,600");

    gm->AddLava(-5);
    gm->AddMati(7);
    EXPECT_EQ(gm->totalLava, 1048571);
    EXPECT_EQ(gm->totalMati, 1048583);
}

}  // namespace

namespace {

// Lava and Mati adds stop at the int limits instead of wrapping to the other sign.
TEST_F(GameManagerTest, IntegerCurrencyAddsSaturate) {
    StartGame();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int start;
        int add;
        int expected;
    };
    // The pairs sit on and just past each limit: kMax - 10 plus 10 lands exactly on kMax, plus 11
    // is one too many and stays there. Adding kMin to kMax needs no clamping and gives -1.
    const Case cases[] = {
        {100, 50, 150},         {kMax - 10, 10, kMax}, {kMax - 10, 11, kMax},  {kMax, kMax, kMax},
        {kMin + 5, -5, kMin},   {kMin + 5, -6, kMin},  {-3, kMin, kMin},       {kMax, kMin, -1},
    };
    for (const auto& c : cases) {
        gm_->totalLava = c.start;
        gm_->AddLava(c.add);
        EXPECT_EQ(gm_->totalLava, c.expected) << c.start << " + " << c.add;
        gm_->totalMati = c.start;
        gm_->AddMati(c.add);
        EXPECT_EQ(gm_->totalMati, c.expected) << c.start << " + " << c.add;
    }
}

}  // namespace
