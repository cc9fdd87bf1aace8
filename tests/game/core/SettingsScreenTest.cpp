/*
 * Builds the settings controls on bare game objects, calls the handlers that a tap would call, and
 * checks what they leave behind: stored preferences, audio calls, vibration pulses, shown terms
 * and opened addresses. The tests fill in the components' public fields by hand and then step time
 * with Frames, Seconds or Pause. Logs are cleared just before the action under test, so that
 * start-up activity is not counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/Btn_Graphic.h"
#include "core/Btn_Language.h"
#include "core/Btn_Music.h"
#include "core/Btn_OutLink.h"
#include "core/Btn_Sound.h"
#include "core/Btn_Vibration.h"
#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "engine/fx/QualitySettings.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"

namespace {

using engine::GameObject;

// A device that keeps the addresses it was asked to open.
class LinkDevice : public FakeDevice {
public:
    std::vector<std::string> opened;
    // Reports success for every address, so the list holds each request in call order, repeats
    // included.
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// The game with its sound, the shipped terms, and the settings' switches on their own objects.
class SettingsScreenTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // A failed load is fatal in SetUp, so gtest skips the test body instead of reporting
        // missing translations one by one.
        ASSERT_TRUE(localization_.Load(std::string(VEL_SOURCE_DIR) + "/data/Localization/Terms.csv"));
    }

    // T must have btn_ON and btn_OFF. They are assigned only after AddComponent returns, so each
    // caller runs Frames(1) before it taps the control or reads which half is active.
    template <class T>
    T* Toggle(const std::string& name) {
        auto* obj = GameObject::Create(name);
        auto* t = obj->AddComponent<T>();
        t->btn_ON = GameObject::Create("On", obj);
        t->btn_OFF = GameObject::Create("Off", obj);
        return t;
    }

    // Lets the tap guard clear between two taps.
    void Pause() { Seconds(0.2f); }
};

TEST_F(SettingsScreenTest, ChoicesSurviveARestartAndShowOnTheNewToggles) {
    StartSound();
    auto* music = Toggle<Btn_Music>("Music");
    auto* sound = Toggle<Btn_Sound>("Sound");
    auto* vibration = Toggle<Btn_Vibration>("Vibration");
    auto* graphic = GameObject::Create("Graphic")->AddComponent<Btn_Graphic>();
    Frames(1);
    music->MusicOFF();
    sound->SoundOFF();
    vibration->VibrationON();
    graphic->SetOption(1);
    // Option 1 reaches the engine's global quality values at once, with no frame in between.
    EXPECT_EQ(engine::QualitySettings::targetFrameRate, 60);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance, 48);

    Restart();
    // The fallback of -1 tells a missing key from a stored 0, which is the value that "off"
    // leaves.
    EXPECT_EQ(prefs_->GetInt("Config_Music", -1), 0);
    EXPECT_EQ(prefs_->GetInt("Config_Sound", -1), 0);
    EXPECT_EQ(prefs_->GetInt("Config_Vibration", -1), 1);
    // The key must keep this spelling: with any other, the lookup would miss the stored choice and
    // give -1.
    EXPECT_EQ(prefs_->GetInt("Config_Grpahic", -1), 1);
    // New toggles are built so that their On and Off halves reflect the stored values and not the
    // taps made before the restart.
    auto* music2 = Toggle<Btn_Music>("Music");
    auto* vibration2 = Toggle<Btn_Vibration>("Vibration");
    Frames(1);
    EXPECT_FALSE(music2->btn_ON->activeSelf());
    EXPECT_TRUE(music2->btn_OFF->activeSelf());
    EXPECT_TRUE(vibration2->btn_ON->activeSelf());
    EXPECT_FALSE(vibration2->btn_OFF->activeSelf());
}

TEST_F(SettingsScreenTest, GraphicsWritesStandardWhenNothingIsStored) {
    StartGame();
    // Deleted after the start, so that a value stored while starting cannot satisfy the check
    // below.
    prefs_->DeleteKey("Config_Grpahic");
    auto* graphic = GameObject::Create("Graphic")->AddComponent<Btn_Graphic>();
    graphic->txt_option = scenes::MakeLabel(nullptr, "Label", {0, 0}, {0, 0}, {100, 40}, 20, engine::Color::White());
    Frames(1);
    EXPECT_EQ(prefs_->GetInt("Config_Grpahic"), 2);
    EXPECT_EQ(graphic->txt_option->term(), "Config/Title_Standard");
}

TEST_F(SettingsScreenTest, MusicAndSoundOffMuteWhatTheAudioPlays) {
    auto* sm = StartSound();
    auto* music = Toggle<Btn_Music>("Music");
    auto* sound = Toggle<Btn_Sound>("Sound");
    Frames(1);
    ClearLog();
    music->MusicOFF();
    sound->SoundOFF();
    // The effect is requested while sound is off, and a full second passes so that a delayed start
    // would still show up in the log.
    sm->PlaySound(0);
    Seconds(1);
    EXPECT_FALSE(sm->audio_BGM->isPlaying());
    EXPECT_TRUE(EffectClips().empty());
    const auto bgm = Calls("Audio_BGM");
    ASSERT_FALSE(bgm.empty());
    // rfind with position 0 can match only at the start, so it works as a prefix test: 0 means
    // that the last call begins with "pause".
    EXPECT_EQ(bgm.back().rfind("pause", 0), 0u) << bgm.back();

    // Cleared again so that the single clip expected below can only come from what follows;
    // switching sound on must not add one of its own.
    ClearLog();
    music->MusicON();
    sound->SoundON();
    sm->PlaySound(0);
    Seconds(0.5f);
    EXPECT_TRUE(sm->audio_BGM->isPlaying());
    EXPECT_EQ(EffectClips().size(), 1u);
}

TEST_F(SettingsScreenTest, VibrationSwitchedOnVibratesAtOnceAndOffDoesNot) {
    StartGame();
    auto* vibration = Toggle<Btn_Vibration>("Vibration");
    Frames(1);
    vibration_->Clear();
    vibration->VibrationOFF();
    EXPECT_TRUE(vibration_->pulses().empty());
    Pause();
    vibration->VibrationON();
    EXPECT_EQ(vibration_->pulses().size(), 1u);
}

TEST_F(SettingsScreenTest, LanguageChangeRetranslatesShownTextsAndIsKept) {
    StartGame();
    auto* label = scenes::MakeLabel(nullptr, "Shown", {0, 0}, {0, 0}, {400, 40}, 20, engine::Color::White());
    label->SetTerm("Config/Title_Settings");
    auto* language = GameObject::Create("Language")->AddComponent<Btn_Language>();
    language->txt_option = scenes::MakeLabel(nullptr, "Row", {0, 0}, {0, 0}, {400, 40}, 20, engine::Color::White());
    int reloads = 0;
    // The hook is static and captures a local by reference, so it must be reset before the test
    // ends or it would outlive the counter.
    Btn_Language::setRetentionNotification = [&] { ++reloads; };
    language->SetConfigLanguage();
    EXPECT_EQ(language->txt_option->text(), "English");

    // The same language closes without a reload; another one asks first.
    language->SetOption(1);
    language->ConfirmSetting();
    Pause();
    language->SetOption(3);
    language->SetOption(99);  // no such language: ignored
    EXPECT_EQ(language->selectedLangNum, 3);
    // A choice stays pending until it is saved: cancelling leaves the stored 1 alone and moves
    // selectedLangNum from 3 back to 1.
    language->CancelSceneReload();
    EXPECT_EQ(prefs_->GetInt("Config_Language"), 1);
    EXPECT_EQ(language->selectedLangNum, 1);
    Pause();

    language->SetOption(3);
    language->SetLangauageSave();
    Btn_Language::setRetentionNotification = nullptr;
    EXPECT_EQ(prefs_->GetInt("Config_Language"), 3);
    EXPECT_EQ(localization_.Language(), 3);
    EXPECT_EQ(label->text(), "Ajustes");
    // The counter runs from the start of the test, so 1 also proves that confirming the same
    // language and cancelling a choice sent no notification.
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(gm_->_depth1);
    Pause();
    language->SetConfigLanguage();
    EXPECT_EQ(language->txt_option->text(), "Español");
}

TEST_F(SettingsScreenTest, BannerShowsEachNumbersTermAndHidesAfterFiveSeconds) {
    StartGame();
    auto* holder = GameObject::Create("Banner");
    auto* banner = holder->AddComponent<Config_PopupManager>();
    auto* canvas = scenes::MakeCanvas("Canvas_Config");
    banner->modal_alertMessage = scenes::MakeRect(canvas, "Modal", {0.5f, 0.5f}, {0, 0}, {1000, 200});
    banner->txt_alertMessage = scenes::MakeLabel(banner->modal_alertMessage.get(), "Text", {0.5f, 0.5f}, {0, 0},
                                                 {900, 100}, 40, engine::Color::White());
    Frames(1);
    EXPECT_FALSE(banner->modal_alertMessage->activeSelf());
    // The position in this list is the number passed to ActiveModalAlert, so the order matters: 1
    // must show "Alert/DataSave".
    const char* terms[] = {"Alert/NetworkFail", "Alert/DataSave", "Alert/DataSaveFail",
                           "Alert/DataLoadFail", "Alert/DataLoadLimit", "Alert/CouponFail"};
    for (int n = 0; n < 6; ++n) {
        banner->ActiveModalAlert(n);
        EXPECT_TRUE(banner->modal_alertMessage->activeSelf()) << n;
        EXPECT_EQ(banner->txt_alertMessage->term(), terms[n]) << n;
    }
    banner->ActiveModalAlert(6);  // outside the table: the last message stays
    EXPECT_EQ(banner->txt_alertMessage->term(), "Alert/CouponFail");
    // No time passes during the calls above, so the wait counts from the last of them. The banner
    // is still up at 4.9 s and gone at 5.1 s, which brackets the five seconds.
    Seconds(4.9f);
    EXPECT_TRUE(banner->modal_alertMessage->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(banner->modal_alertMessage->activeSelf());
}

TEST_F(SettingsScreenTest, ALaterLinkTapOpensOnlyItsOwnAddress) {
    auto device = std::make_unique<LinkDevice>();
    // The raw pointer is taken before ownership moves to the platform, and it is valid only while
    // the platform keeps this device.
    auto* links = device.get();
    platform_.device = std::move(device);
    StartGame();
    auto* out = GameObject::Create("Links")->AddComponent<Btn_OutLink>();
    out->OpenFacebook();
    // The first link must still be pending after 0.16 s and be dropped by the second tap;
    // otherwise the list would hold two addresses.
    Seconds(0.16f);
    out->OpenMusicLink();
    Seconds(0.5f);
    const std::string music = engine::Settings::Current().GetString("link_music_search");
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(links->opened, std::vector<std::string>{music});
}

TEST_F(SettingsScreenTest, CrossPromotionSlotsShowEntriesTwoFiveAndSix) {
    StartGame();
    auto* config = GameObject::Create("Config")->AddComponent<ConfigManager>();
    // Taken by reference so that the labels land in the component's own slots; a copy would leave
    // those unset.
    for (auto& t : config->txt_VorelGame)
        t = scenes::MakeLabel(nullptr, "Slot", {0, 0}, {0, 0}, {100, 40}, 20, engine::Color::White());
    Frames(1);
    config->SetVorelGameRandom();
    // Despite the method's name the picks are fixed: slots 0, 1 and 2 take entries 2, 5 and 6.
    // Comparing with the component's own table keeps the test independent of the wording.
    EXPECT_EQ(config->txt_VorelGame[0]->term(), config->title_VorelGame[2]);
    EXPECT_EQ(config->txt_VorelGame[1]->term(), config->title_VorelGame[5]);
    EXPECT_EQ(config->txt_VorelGame[2]->term(), config->title_VorelGame[6]);
}

}  // namespace
