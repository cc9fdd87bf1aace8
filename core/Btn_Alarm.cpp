/*
 * Runs the notification option's row and modal. Start paints the stored level, SetOption saves and
 * paints a choice at once, and OpenModalAlarm and ConfirmSetting only open and close the modal.
 * GameManager's _depth1 is raised with the modal and lowered on confirm. Levels count from 1, so a
 * table lookup subtracts one and needs a range check first.
 */
#include "core/Btn_Alarm.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kChosenSprite = "Frame_Button(Yellow)_m";

// Level 1 shows the level-2 description and 3 the level-0 one: the terms count what is sent.
constexpr const char* kTitles[3] = {"Config/Title_AlarmAlwaysOn", "Config/Title_AlarmRecommended",
                                    "Config/Title_AlarmOff"};
constexpr const char* kDescs[3] = {"Config/Desc_AlarmLevel2", "Config/Desc_AlarmLevel1", "Config/Desc_AlarmLevel0"};

bool InRange(int num) { return num >= 1 && num <= 3; }

}  // namespace

void Btn_Alarm::Start() {
    auto* prefs = engine::Preferences::Current();
    if (!prefs || !prefs->HasKey("Config_Alarm")) return;
    const int level = prefs->GetInt("Config_Alarm");
    if (InRange(level)) ShowLevel(level);
}

// Needs num in 1..3, which both callers check. Level 2 reads index 1: Title_AlarmRecommended with
// Desc_AlarmLevel1.
void Btn_Alarm::ShowLevel(int num) {
    if (txt_option) txt_option->SetTerm(kTitles[num - 1]);
    if (txt_desc) txt_desc->SetTerm(kDescs[num - 1]);
    ConfigManager::PaintOptionButtons(image_button, num, kChosenSprite);
}

void Btn_Alarm::OpenModalAlarm() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
    ConfigManager::Show(screen_black, true);
    ConfigManager::Show(modal_alarm, true);
    ConfigManager::Haptic();
}

void Btn_Alarm::SetOption(int num) {
    if (InRange(num)) {
        if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Alarm", num);
        ShowLevel(num);
    }
    ConfigManager::Haptic();
}

// Stores nothing, since SetOption has already written the choice; only the modal and _depth1 are
// left to reset.
void Btn_Alarm::ConfirmSetting() {
    if (!ConfigManager::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ConfigManager::Show(modal_alarm, false);
    ConfigManager::Show(screen_black, false);
    ConfigManager::Haptic();
}
