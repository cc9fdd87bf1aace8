/*
 * Lets the player pick a language in a modal and applies it only after a second confirmation.
 * languageNum holds the saved choice and selectedLangNum the highlighted one; SetOption moves only
 * the latter, and ConfirmSetting compares the two to choose between closing and asking for the
 * reload. From there CancelSceneReload returns to the saved choice, while SetLangauageSave stores
 * the new one, applies it and leaves for the world map. GameManager's _depth1 stays raised from
 * the opening until one of these exits lowers it.
 */
#include "core/Btn_Language.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kChosenSprite = "Frame_Button(Purple)_m";
constexpr int kWorldMapScene = 2;

struct LanguageRow {
    const char* label;
    const char* fontTerm;
};
// The Russian label starts with a Latin capital P, as it always has.
constexpr LanguageRow kLanguages[Btn_Language::kLanguageCount] = {
    {"English", "System/SingleFont"},  {"한국어", "System/GlobalFont"},   {"Español", "System/SingleFont"},
    {"Português", "System/SingleFont"}, {"Français", "System/SingleFont"}, {"Pусский", "System/SingleFont"},
    {"日本語", "System/GlobalFont"},   {"Deutsche", "System/SingleFont"}, {"简体中文", "System/GlobalFont"},
    {"繁體中文", "System/GlobalFont"}, {"Türkçe", "System/SingleFont"},
};

bool InRange(int num) { return num >= 1 && num <= Btn_Language::kLanguageCount; }

}  // namespace

// Numbers start at 1: LanguageLabel(1) returns "English" from row 0, while 0 and 12 give null.
const char* Btn_Language::LanguageLabel(int num) { return InRange(num) ? kLanguages[num - 1].label : nullptr; }
const char* Btn_Language::LanguageFontTerm(int num) { return InRange(num) ? kLanguages[num - 1].fontTerm : nullptr; }

void Btn_Language::OpenModalLanguage() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
    // Refreshes both numbers before the modal shows, so the highlight starts from the saved
    // language and not from a leftover selection.
    SetConfigLanguage();
    ConfigManager::Show(screen_black, true);
    ConfigManager::Show(modal_language, true);
    ConfigManager::Haptic();
}

void Btn_Language::SetConfigLanguage() {
    auto* prefs = engine::Preferences::Current();
    // Without preferences or a stored number this is 1, the English row.
    languageNum = prefs ? prefs->GetInt("Config_Language", 1) : 1;
    selectedLangNum = languageNum;
    SetLanguage(languageNum);
    ConfigManager::PaintOptionButtons(image_button, languageNum, kChosenSprite);
}

void Btn_Language::SetLanguage(int num) {
    auto* label = txt_option.get();
    if (!label) return;
    if (InRange(num)) {
        // Its own name in every language, so the text is plain and only the font follows.
        label->SetText(kLanguages[num - 1].label);
        label->SetFontTerm(kLanguages[num - 1].fontTerm);
    } else {
        // A stored number outside 1..11 has no label, so the text stays as it was and only the
        // font is set.
        label->SetFontTerm("System/GlobalFont");
    }
}

void Btn_Language::SetOption(int num) {
    // A number no language has would be written to the preference on confirm; it is ignored.
    if (InRange(num)) {
        selectedLangNum = num;
        ConfigManager::PaintOptionButtons(image_button, num, kChosenSprite);
    }
    ConfigManager::Haptic();
}

void Btn_Language::ConfirmSetting() {
    if (!ConfigManager::PassTapGuard()) return;
    if (selectedLangNum == languageNum) {
        if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
        ConfigManager::Show(modal_language, false);
        ConfigManager::Show(screen_black, false);
    } else {
        // _depth1 and screen_black stay as they are here, because the reload question takes the
        // modal's place.
        ConfigManager::Show(modal_language, false);
        ConfigManager::Show(modal_sceneReload, true);
    }
    ConfigManager::Haptic();
}

void Btn_Language::CancelSceneReload() {
    if (!ConfigManager::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    // Drops the pick, so that the next confirm finds both numbers equal and just closes.
    selectedLangNum = languageNum;
    SetLanguage(languageNum);
    ConfigManager::PaintOptionButtons(image_button, languageNum, kChosenSprite);
    ConfigManager::Show(modal_sceneReload, false);
    ConfigManager::Show(screen_black, false);
    ConfigManager::Haptic();
}

void Btn_Language::SetLangauageSave() {
    if (!ConfigManager::PassTapGuard()) return;
    auto* gm = GameManager::instance.get();
    if (gm) gm->_depth1 = false;
    // Stored before SetLangauage runs, since that call is not handed the new number.
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Language", selectedLangNum);
    // Applying the language re-translates every text shown now; the move below rebuilds the rest.
    if (gm) gm->SetLangauage();
    // Comes after the language is applied, because the hook reloads its texts in the current one;
    // it may be unset, hence the check.
    if (setRetentionNotification) setRetentionNotification();
    ConfigManager::Show(modal_sceneReload, false);
    ConfigManager::Show(screen_black, false);
    SceneMover::MoveThroughLoading(kWorldMapScene);
    if (gm) gm->_tempMultiSwitch = false;
    if (auto* config = ConfigManager::instance.get()) config->CloseConfig();
    ConfigManager::Haptic();
}
