/*
 * Drives the graphics option from one table, kLevels, whose rows hold both the texts a level shows
 * and the settings it applies. Start paints the stored level through ShowLevel, while SetOption
 * saves, paints and applies a new one. Opening and confirming the modal just switch its objects
 * and GameManager's _depth1.
 */
#include "core/Btn_Graphic.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/QualitySettings.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Text.h"
#include "village/System_VilleU1.h"

namespace {

constexpr const char* kChosenSprite = "Frame_Button(Yellow)_m";

// One row per level, found at the level minus one: level 3 reads kLevels[2], with 30 frames,
// shadow distance 36, low shadows and no depth of field.
struct Level {
    const char* title;
    const char* desc;
    int frameRate;
    float shadowDistance;
    engine::ShadowResolution shadows;
    bool depthOfField;
};
constexpr Level kLevels[3] = {
    {"Config/Title_HighEnd", "Config/Desc_PerfomanceHigh", 60, 48, engine::ShadowResolution::Medium, true},
    {"Config/Title_Standard", "Config/Desc_PerfomanceStandard", 30, 42, engine::ShadowResolution::Medium, true},
    {"Config/Title_LowEnd", "Config/Desc_PerfomanceLow", 30, 36, engine::ShadowResolution::Low, false},
};

bool InRange(int num) { return num >= 1 && num <= 3; }

}  // namespace

void Btn_Graphic::Start() {
    auto* prefs = engine::Preferences::Current();
    if (!prefs) return;
    // A first start stores level 2, so the key exists from then on. A stored value outside 1..3 is
    // left as it is and paints nothing.
    if (!prefs->HasKey("Config_Grpahic")) prefs->SetInt("Config_Grpahic", kDefaultLevel);
    const int level = prefs->GetInt("Config_Grpahic", kDefaultLevel);
    if (InRange(level)) ShowLevel(level);
}

// Indexes kLevels without a check of its own, so callers must pass 1..3.
void Btn_Graphic::ShowLevel(int num) {
    const Level& l = kLevels[num - 1];
    if (txt_option) txt_option->SetTerm(l.title);
    if (txt_desc) txt_desc->SetTerm(l.desc);
    ConfigManager::PaintOptionButtons(image_button, num, kChosenSprite);
}

void Btn_Graphic::OpenModalGraphic() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = true;
    ConfigManager::Show(screen_black, true);
    ConfigManager::Show(modal_graphic, true);
    ConfigManager::Haptic();
}

// A number outside 1..3 changes nothing but still gives the haptic.
void Btn_Graphic::SetOption(int num) {
    if (InRange(num)) {
        if (auto* prefs = engine::Preferences::Current()) prefs->SetInt("Config_Grpahic", num);
        ShowLevel(num);
        const Level& l = kLevels[num - 1];
        engine::QualitySettings::targetFrameRate = l.frameRate;
        engine::QualitySettings::shadowDistance = l.shadowDistance;
        engine::QualitySettings::shadowResolution = l.shadows;
        // The depth of field belongs to the village's post-processing volume.
        if (System_VilleU1::instance) engine::PostProcess::Current().depthOfField = l.depthOfField;
    }
    ConfigManager::Haptic();
}

// The choice was saved and applied when it was tapped, so confirming only closes the modal.
void Btn_Graphic::ConfirmSetting() {
    if (!ConfigManager::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    ConfigManager::Show(modal_graphic, false);
    ConfigManager::Show(screen_black, false);
    ConfigManager::Haptic();
}
