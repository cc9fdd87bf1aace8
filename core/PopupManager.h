#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/AlertBanner.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}

// The popup layer of one scene (the world map and each village carry one): the numbered alert
// banner (5 s), the head-up display's tooltip bubbles and the three information bubbles (15 s
// each), and the close-all. Every opener and closer first cancels all delayed calls pending on
// this component, so only the latest popup keeps an auto-hide. Positions are screen pixels.
class PopupManager : public engine::Component {
public:
    static constexpr float kAlertSeconds = 5;
    static constexpr float kBubbleSeconds = 15;

    PopupManager();

    // The message term of alert number n, or null for a number outside the table.
    static const char* AlertTerm(int alertType);
    // Shown once, by the first popup layer that starts after the local service's damaged store
    // was replaced by a fresh one.
    static constexpr const char* kTermLocalOnlineDataReset = "Alert/LocalOnlineDataReset";

    engine::Ref<engine::GameObject> modal_alertMessage;
    engine::Ref<engine::Text> txt_alertMessage;
    engine::Ref<engine::GameObject> modal_gray;
    engine::Ref<engine::Text> txt_modalGray;
    engine::Ref<engine::GameObject> rect_textModalGray;
    engine::Ref<engine::GameObject> modal_guideType1;
    engine::Ref<engine::GameObject> modal_guideVisitor;
    std::vector<engine::Ref<engine::GameObject>> rect_menuObject;
    std::vector<engine::Vec2> pos_targetObject;
    engine::Ref<engine::GameObject> modal_grayWorldmap;
    engine::Ref<engine::Text> txt_modalGrayWorldmap;
    engine::Ref<engine::GameObject> rect_textModalWorldmap;
    std::vector<engine::Ref<engine::GameObject>> rect_menuWorldmap;
    engine::Ref<engine::GameObject> modal_aroundBonus;
    engine::Ref<engine::Text> txt_aroundBonus;
    engine::Ref<engine::GameObject> rect_textaroundBonus;
    std::vector<engine::Ref<engine::GameObject>> rect_arroundBonusTip;
    engine::Ref<engine::GameObject> modal_starBonus;
    engine::Ref<engine::Text> txt_starBonus;
    engine::Ref<engine::GameObject> rect_textStarBonus;
    engine::Ref<engine::GameObject> rect_btnStarBonus;
    engine::Ref<engine::GameObject> modal_airportInfo;
    engine::Ref<engine::Text> txt_airportHelp;
    engine::Ref<engine::GameObject> rect_textAirportHelp;
    engine::Ref<engine::GameObject> rect_btnAirportHelp;
    engine::Ref<engine::GameObject> modal_rewardBuilding;
    engine::Ref<engine::Text> txt_rewardBuilding;
    // The bought building's picture and its rank ribbons (rare, holy) on the same popup.
    engine::Ref<engine::Image> img_rewardBuilding;
    engine::Ref<engine::GameObject> rewardBuilding_RibbonRare;
    engine::Ref<engine::GameObject> rewardBuilding_RibbonHoly;
    engine::Ref<engine::GameObject> modal_resultVIP;
    engine::Ref<engine::Text> txt_vipLvModal;
    engine::Ref<engine::GameObject> modal_homestayBonus;
    engine::Ref<engine::GameObject> modal_weather;

    // What the layer needs of the village hub, wired by the village scene: closing the inventory
    // panel (System_VilleU1::DeactiveInvenPanel) and whether its pick-info modal is shown. A set
    // `villagePickInfoShown` is what marks this layer as a village's.
    std::function<void()> villageCloseInventory;
    std::function<bool()> villagePickInfoShown;

    void Start() override;
    // Shows a save notice (SaveNotices) that waits, once the banner is free.
    void Update() override;

    void ActiveModalAlert(int alertType);
    void DeactiveModalAlert();
    void ActiveModalGray(int index);
    void DeactiveModalGray();
    void ActiveModalGrayWorldmap(int index);
    void DeactiveModalGrayWorldmap();
    void ActiveModalAroundBonus(int index);
    void DeactiveModalAroundBonus();
    void ActiveModalStarBonus();
    void DeactiveModalStarBonus();
    void ActiveModalAirportInfo();
    void DeactiveModalAirportInfo();
    void DeactiveAllModal();
    void SetRecObjects();
    void SetTextSize_modalGray(int index);
    void SetTextSize_menuWorldmap(int index);
    void SetTextSize_modalAroundBonus(int index);
    void SetTextSize_modalStarBonus();
    void SetTextSize_AirportInfo();

private:
    void CancelBubbleTimers();
    AlertBanner Banner() const;
    void ShowStoreResetOnce();
    // Opens an information bubble centred on the screen, rising `offset` pixels from its anchor.
    void OpenInfoBubble(engine::GameObject* bubble, engine::GameObject* anchor, float offset,
                        const std::string& closer);
};
