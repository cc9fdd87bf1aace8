/*
 * Runs the settings screen and holds the helpers its buttons share, such as the tap guard, modal
 * check and offline banner. Awake hides the screen's canvas, and Start fills the game list and
 * publishes a ConfigScreenLink through which PlayVorelManager reaches the modals, the banner and
 * the close action. The game manager's _depth flags record open modals across these classes, and
 * closing the screen clears them. Game links go from a slot through its stored pick to a delayed
 * AppLink.
 */
#include "core/ConfigManager.h"

#include <utility>

#include "core/Config_PopupManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "online/PlayVorelManager.h"
#include "engine/base/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

engine::Ref<ConfigManager> ConfigManager::instance;

namespace {

constexpr const char* kPlainButton = "Frame_Button(MidSky)_m";
constexpr int kFailSound = 14;
constexpr int kAlertNetworkFail = 0;

// The settings screen the backend manager's link belongs to; compared only, never followed.
const ConfigManager* linkedScreen = nullptr;

// Entries are addressed by index from the stored picks, so reordering the table changes which game
// a slot shows and opens.
struct VorelGame {
    const char* icon;
    const char* title;
    const char* appstore;
    const char* package;
};
// Placeholder store identifiers under a reserved domain: none of them names a shipped app.
constexpr VorelGame kVorelGames[ConfigManager::kVorelGameCount] = {
    {"icon_VorelGame1", "Config/Title_VorelGame1", "vorel-0001", "example.vorel.harbourlights"},
    {"icon_VorelGame2", "Config/Title_VorelGame2", "vorel-0002", "example.vorel.pocketorchard"},
    {"icon_VorelGame3", "Config/Title_VorelGame3", "vorel-0003", "example.vorel.lanternvalley"},
    {"icon_VorelGame4", "Config/Title_VorelGame4", "vorel-0004", "example.vorel.tidepooltales"},
    {"icon_VorelGame5", "Config/Title_VorelGame5", "vorel-0005", "example.vorel.cloudbakery"},
    {"icon_VorelGame6", "Config/Title_VorelGame6", "vorel-0006", "example.vorel.meadowrails"},
    {"icon_VorelGame7", "Config/Title_VorelGame7", "vorel-0007", "example.vorel.starferry"},
};

// Fits the modal to its text. The term is set first because the height is measured from the text:
// a height of 120 gives a text box of 120 and a modal of 120 plus kCloudModalMargin. If either
// object is absent, nothing changes.
void FitModal(const engine::Ref<engine::GameObject>& modal, const engine::Ref<engine::Text>& text, const char* term) {
    if (!modal || !text) return;
    text->SetTerm(term);
    const float h = text->PreferredHeight();
    engine::SetSizeWithCurrentAnchors(text->gameObject(), engine::RectAxis::Vertical, h);
    engine::SetSizeWithCurrentAnchors(*modal, engine::RectAxis::Vertical, h + ConfigManager::kCloudModalMargin);
}

}  // namespace

ConfigManager::ConfigManager() {
    // Invoke and CancelInvoke find the method by this name, so the strings must match.
    RegisterInvokable("AppLink", [this] { AppLink(); });
}

void ConfigManager::Awake() {
    // The first screen to wake keeps the instance; a later one does not replace it.
    if (!instance) instance = this;
    // The canvas object stays active so the options start with the scene; only its canvas shows it.
    if (auto* canvas = Canvas_Config.get()) {
        canvas->SetActive(true);
        SetCanvasEnabled(canvas, false);
    }
}

void ConfigManager::Start() {
    FillVorelGameList();
    // The scene builder sets the modals after the component is made, so the link waits for Start.
    LinkCloudScreen();
}

void ConfigManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
    // Only the screen that made the current link clears it. If a new screen has linked itself
    // before the old one is destroyed, the new link survives.
    if (linkedScreen == this) {
        PlayVorelManager::configScreen = ConfigScreenLink{};
        linkedScreen = nullptr;
    }
}

void ConfigManager::LinkCloudScreen() {
    // The callbacks hold this reference instead of a raw pointer and resolve it on each call, so
    // an empty one yields false or no action.
    engine::Ref<ConfigManager> self(this);
    ConfigScreenLink link;
    // The modal references are copied now; assigning others to this component later does not
    // change the link.
    link.modal_saveConfirm = modal_saveConfirm;
    link.modal_loadConfirm = modal_loadConfirm;
    link.modal_dataConflict = modal_dataConflict;
    link.screen_black = screen_black;
    link.canvasEnabled = [self] {
        auto* c = self.get();
        auto* obj = c ? c->Canvas_Config.get() : nullptr;
        auto* canvas = obj ? obj->GetComponent<engine::Canvas>() : nullptr;
        // An active object is not enough, because Awake leaves it active while the screen is
        // hidden; the canvas must be enabled too.
        return canvas && obj->activeInHierarchy() && canvas->enabled();
    };
    link.activeModalAlert = [self](int n) {
        auto* c = self.get();
        if (auto* popup = c ? c->Popup() : nullptr) popup->ActiveModalAlert(n);
    };
    link.closeConfig = [self] {
        if (auto* c = self.get()) c->CloseScreen();
    };
    PlayVorelManager::configScreen = std::move(link);
    // Must change together with the link, since OnDestroy relies on it to know whose link is in
    // place.
    linkedScreen = this;
}

void ConfigManager::FillVorelGameList() {
    const auto& atlas = engine::SpriteAtlas::Get(atlas_etc);
    for (int i = 0; i < kVorelGameCount; ++i) {
        const auto& g = kVorelGames[i];
        // A sprite absent from the atlas leaves an empty name instead of failing.
        icon_VorelGame[static_cast<size_t>(i)] = atlas.GetSprite(g.icon).value_or("");
        title_VorelGame[static_cast<size_t>(i)] = g.title;
        appstoreID_VorelGame[static_cast<size_t>(i)] = g.appstore;
        googlePlayID_VorelGame[static_cast<size_t>(i)] = g.package;
    }
}

// ---- Shared helpers

bool ConfigManager::PassTapGuard() {
    auto* gm = GameManager::instance.get();
    // Without a game manager there is no shared tap state, so every tap passes.
    if (!gm) return true;
    if (gm->_tempMultiSwitch) return false;
    // Passing has a side effect, so call this once per tap and not as a plain query. CloseConfig
    // therefore guards itself and then calls the unguarded CloseScreen.
    gm->SetMultiOpen();
    return true;
}

bool ConfigManager::FirstModalOpen() {
    auto* gm = GameManager::instance.get();
    return gm && gm->_depth1;
}

void ConfigManager::Haptic() {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

// Gives every button the plain frame, then the chosen one its own. The choice counts from 1: 2
// paints buttons[1], while 0 or a number past the end leaves all of them plain.
void ConfigManager::PaintOptionButtons(const std::vector<engine::Ref<engine::Image>>& buttons, int chosen,
                                       const char* chosenSprite) {
    // The frames live in the hub's global atlas: the world map's when it is loaded, else the village's.
    if (!System_World::instance && !System_VilleU1::instance) return;
    const auto& atlas = engine::SpriteAtlas::Get("atlas_global");
    // A name not found in the atlas falls back to a path such as "atlas_global/" plus the name.
    auto sprite = [&](const char* name) { return atlas.GetSprite(name).value_or(std::string("atlas_global/") + name); };
    for (const auto& b : buttons)
        if (b) b->sprite = sprite(kPlainButton);
    if (chosen >= 1 && chosen <= static_cast<int>(buttons.size()))
        if (auto* b = buttons[static_cast<size_t>(chosen - 1)].get()) b->sprite = sprite(chosenSprite);
}

// An unset reference is ignored, so callers need no check for optional objects.
void ConfigManager::Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// Toggles only the canvas component, so the object and its children stay active while hidden.
void ConfigManager::SetCanvasEnabled(engine::GameObject* obj, bool enabled) {
    if (!obj) return;
    if (auto* canvas = obj->GetComponent<engine::Canvas>()) canvas->SetEnabled(enabled);
}

bool ConfigManager::NetworkReachable() {
    // A missing platform or device counts as offline.
    if (!platform::Platform::HasCurrent()) return false;
    auto* device = platform::Platform::Current().device.get();
    return device && device->IsOnline();
}

void ConfigManager::PlayFailSound() {
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(kFailSound);
}

void ConfigManager::RaiseOffline(Config_PopupManager* popup) {
    if (popup) popup->ActiveModalAlert(kAlertNetworkFail);
    // The sound plays even when there is no popup to show the banner.
    PlayFailSound();
}

Config_PopupManager* ConfigManager::Popup() const {
    auto* holder = obj_popupManager.get();
    return holder ? holder->GetComponent<Config_PopupManager>() : nullptr;
}

PlayVorelManager* ConfigManager::SceneBackend() {
    // One backend manager lives in each hub scene, on its own object.
    auto* go = engine::GameObject::Find("PlayVorelManager");
    return go ? go->GetComponent<PlayVorelManager>() : nullptr;
}

// ---- Screen

void ConfigManager::CloseConfig() {
    if (!PassTapGuard()) return;
    CloseScreen();
    Haptic();
}

// Has no tap guard because the backend link's closeConfig calls it too, and a guard could drop
// that close.
void ConfigManager::CloseScreen() {
    DeactiveRewardModal();
    // The cloud modals close with the screen, so none is left up behind a later opening.
    Show(modal_saveConfirm, false);
    Show(modal_loadConfirm, false);
    Show(modal_dataConflict, false);
    Show(screen_black, false);
    auto* gm = GameManager::instance.get();
    // CloseScreen brings back the canvas recorded in the game manager, so that reference must name
    // the screen to return to.
    if (gm) SetCanvasEnabled(gm->_currentMainCanvas.get(), true);
    SetCanvasEnabled(Canvas_Config.get(), false);
    // Left set, _depth1 would make FirstModalOpen block the buttons after the screen is gone.
    if (gm) gm->_depth1 = gm->_depth2 = gm->_depth3 = false;
}

void ConfigManager::DeactiveRewardModal() {
    Show(modal_rewardGold, false);
    Show(modal_rewardLava, false);
    Show(modal_rewardMati, false);
    Show(modal_rewardGift, false);
}

void ConfigManager::SetCouponUI() {
    auto* gm = GameManager::instance.get();
    // A build under store review hides the coupon entry.
    Show(obj_couponUI, !(gm && gm->isReviewVersion));
}

// Sizes are measured at the time of the call, so text that changes afterwards needs another call.
void ConfigManager::SetLocModalSize() {
    FitModal(modal_saveConfirm, txt_saveConfirm, "Config/Desc_SaveDataConfirm");
    FitModal(modal_loadConfirm, txt_loadConfirm, "Config/Desc_LoadDataConfirm");
    FitModal(modal_dataConflict, txt_overloadConfirm, "Config/Desc_DataOverwriteConflict");
}

// Fills the slots from kVorelGamePicks; no draw takes place here. FillVorelGameList must have run,
// or the icon names are still unset.
void ConfigManager::SetVorelGameRandom() {
    for (int k = 0; k < kVorelGameSlots; ++k)
        if (auto* icon = icon_VorelGameSlot[static_cast<size_t>(k)].get())
            icon->sprite = icon_VorelGame[static_cast<size_t>(kVorelGamePicks[static_cast<size_t>(k)])];
    // Stored before the titles are set, because SetVorelGameLanguage and OpenVorelGame read the
    // picks from these members.
    _tempPick1 = kVorelGamePicks[0];
    _tempPick2 = kVorelGamePicks[1];
    _tempPick3 = kVorelGamePicks[2];
    SetVorelGameLanguage();
}

void ConfigManager::SetVorelGameLanguage() {
    const int picks[kVorelGameSlots] = {_tempPick1, _tempPick2, _tempPick3};
    for (int k = 0; k < kVorelGameSlots; ++k) {
        const int pick = picks[k];
        // A pick outside the table leaves that slot's title as it was.
        if (pick < 0 || pick >= kVorelGameCount) continue;
        if (auto* text = txt_VorelGame[static_cast<size_t>(k)].get()) text->SetTerm(title_VorelGame[static_cast<size_t>(pick)]);
    }
}

void ConfigManager::OpenVorelGame(int num) {
    if (!PassTapGuard()) return;
    Haptic();
    if (FirstModalOpen()) return;
    const int picks[kVorelGameSlots] = {_tempPick1, _tempPick2, _tempPick3};
    // Cleared first, so an invalid slot or pick leaves the address empty and AppLink opens
    // nothing.
    _outlink.clear();
    if (num >= 1 && num <= kVorelGameSlots) {
        // Slots count from 1: num 2 reads picks[1], and a pick of 4 there selects the fifth game's
        // package.
        const int pick = picks[num - 1];
        if (pick >= 0 && pick < kVorelGameCount)
            _outlink = engine::Settings::Current().GetString("store_details_url") +
                       googlePlayID_VorelGame[static_cast<size_t>(pick)];
    }
    // A second slot tapped before the first opened replaces it rather than opening both.
    CancelInvoke("AppLink");
    Invoke("AppLink", kLinkDelay);
}

void ConfigManager::AppLink() {
    // Runs after the delay, so it reads the address from the member and checks the platform again.
    if (_outlink.empty() || !platform::Platform::HasCurrent()) return;
    if (auto* device = platform::Platform::Current().device.get()) device->OpenURL(_outlink);
}
