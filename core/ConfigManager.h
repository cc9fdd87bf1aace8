#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Config_PopupManager;
class GameManager;
class PlayVorelManager;

namespace engine {
class Image;
class Text;
}  // namespace engine

// The settings screen of a scene (the world map and every village carry one): its canvas, the
// shared objects of its options, the cloud modals, the coupon rewards and the three-slot
// cross-promotion. The screen is shown and hidden by switching its canvas on and off; the canvas
// object stays active, so the options' components start with the scene.
class ConfigManager : public engine::Component {
public:
    static constexpr int kVorelGameCount = 7;
    static constexpr int kVorelGameSlots = 3;
    static constexpr float kLinkDelay = 0.2f;
    static constexpr float kCloudModalMargin = 340;
    // The list entries the three slots show, always these.
    static constexpr std::array<int, kVorelGameSlots> kVorelGamePicks = {2, 5, 6};

    ConfigManager();

    static engine::Ref<ConfigManager> instance;

    engine::Ref<engine::GameObject> Canvas_Config;
    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<engine::GameObject> obj_popupManager;
    engine::Ref<engine::GameObject> obj_languageConfig;
    engine::Ref<engine::GameObject> obj_couponUI;

    engine::Ref<engine::GameObject> modal_saveConfirm;
    engine::Ref<engine::GameObject> modal_loadConfirm;
    engine::Ref<engine::GameObject> modal_dataConflict;
    engine::Ref<engine::Text> txt_saveConfirm;
    engine::Ref<engine::Text> txt_loadConfirm;
    engine::Ref<engine::Text> txt_overloadConfirm;

    engine::Ref<engine::GameObject> modal_rewardGold;
    engine::Ref<engine::GameObject> modal_rewardLava;
    engine::Ref<engine::GameObject> modal_rewardMati;
    engine::Ref<engine::GameObject> modal_rewardGift;
    engine::Ref<engine::Text> txt_rewardGold;
    engine::Ref<engine::Text> txt_rewardLava;
    engine::Ref<engine::Text> txt_rewardMati;
    engine::Ref<engine::Text> txt_rewardGift;

    std::array<engine::Ref<engine::Image>, kVorelGameSlots> icon_VorelGameSlot{};
    std::array<engine::Ref<engine::Text>, kVorelGameSlots> txt_VorelGame{};
    std::vector<std::string> icon_VorelGame = std::vector<std::string>(kVorelGameCount);
    std::vector<std::string> title_VorelGame = std::vector<std::string>(kVorelGameCount);
    std::vector<std::string> appstoreID_VorelGame = std::vector<std::string>(kVorelGameCount);
    std::vector<std::string> googlePlayID_VorelGame = std::vector<std::string>(kVorelGameCount);
    std::string atlas_etc = "atlas_etc";
    int _tempPick1 = 0;
    int _tempPick2 = 0;
    int _tempPick3 = 0;
    std::string _outlink;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CloseConfig();
    void DeactiveRewardModal();
    void SetCouponUI();
    void SetLocModalSize();
    void SetVorelGameRandom();
    void SetVorelGameLanguage();
    void OpenVorelGame(int num);
    void AppLink();

    // Shared by the screen's option handlers.
    // The tap guard: false while it is set (the tap is dropped), else sets it and returns true.
    static bool PassTapGuard();
    // True while a first-level modal is open (openers refuse).
    static bool FirstModalOpen();
    static void Haptic();
    // Paints every option button with the plain frame and `chosen` (1-based, 0 for none) with
    // `chosenSprite`, from the loaded scene hub's global atlas; with no hub loaded nothing changes.
    static void PaintOptionButtons(const std::vector<engine::Ref<engine::Image>>& buttons, int chosen,
                                   const char* chosenSprite);
    // Shows or hides an object that may be unset.
    static void Show(const engine::Ref<engine::GameObject>& obj, bool shown);
    // Switches the Canvas on an object.
    static void SetCanvasEnabled(engine::GameObject* obj, bool enabled);
    // The platform reports the carrier's network or a local one; no device counts as offline.
    static bool NetworkReachable();
    // Sound effect 14, the refusal sound.
    static void PlayFailSound();
    // The offline answer of the cloud buttons: banner 0 and the refusal sound.
    static void RaiseOffline(Config_PopupManager* popup);
    // The screen's banner, null before it is built.
    Config_PopupManager* Popup() const;
    // The loaded scene's backend manager (the world map's or the village's), null without one.
    static PlayVorelManager* SceneBackend();

    // The cross-promotion list, the same in every scene: invented titles of this game's maker.
    void FillVorelGameList();

private:
    // Hides the screen and gives the scene's canvas back; no tap guard (a restore's answer uses it).
    void CloseScreen();
    // Hands the cloud modals, banner and closer to the backend manager.
    void LinkCloudScreen();
};
