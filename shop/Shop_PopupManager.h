#pragma once
#include <vector>

#include "core/AlertBanner.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The shop's toasts and its near-by-bonus tip. A toast shows one numbered message near the top
// for 5 s; the tip explains the neighbour bonus beside the icon tapped, for 15 s. Both hides are
// delayed calls of this one component, so showing or hiding either cancels both timers.
class Shop_PopupManager : public engine::Component {
public:
    static constexpr float kToastSeconds = 5;
    static constexpr float kTipSeconds = 15;
    static constexpr float kTipRise = 45;
    static constexpr float kTipMargin = 60;

    Shop_PopupManager();

    // The term of toast n, or null for a number outside the table.
    static const char* ToastTerm(int number);

    // The toast panel and its message.
    AlertBanner toast;
    // The tip panel, its message and text area, and one anchor per bonus icon.
    engine::Ref<engine::GameObject> modal_aroundBonus;
    engine::Ref<engine::Text> txt_aroundBonus;
    engine::Ref<engine::GameObject> rect_textaroundBonus;
    std::vector<engine::Ref<engine::GameObject>> rect_arroundBonusTip;

    void Start() override;

    // Toast 1 also sends "alert_noLava", toast 2 "alert_noMati". An unknown number keeps the
    // message shown last.
    void ActiveModalAlert(int number);
    // Hides the toast and the tip.
    void DeactiveShopModalAlert();
    // Hides the toast only.
    void DeactiveAllModal();
    void ActiveModalAroundBonus(int index);
    void SetTextSize_modalAroundBonus(int index);
    void DeactiveModalAroundBonus();
};
