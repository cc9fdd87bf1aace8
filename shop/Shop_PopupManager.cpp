/*
 * Shows the shop's short messages and its bonus tip, each hidden again by a delayed call made by
 * name. A toast number is turned into a localization term and handed to the banner, while the tip
 * is sized to its text and slid in beside an anchor. Showing starts by cancelling pending hides,
 * so an older timer can't cut a new message short.
 */
#include "shop/Shop_PopupManager.h"

#include "engine/base/Log.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "services/Firebase_Events.h"

Shop_PopupManager::Shop_PopupManager() {
    // Invoke finds its target by this string, so the names here must match those passed to Invoke
    // below.
    RegisterInvokable("DeactiveShopModalAlert", [this] { DeactiveShopModalAlert(); });
    RegisterInvokable("DeactiveModalAroundBonus", [this] { DeactiveModalAroundBonus(); });
}

const char* Shop_PopupManager::ToastTerm(int number) {
    switch (number) {
        case 0: return "Alert/OutOfGold";
        case 1: return "Alert/OutOfLava";
        case 2: return "Alert/OutOfMati";
        case 3: return "Alert/SkipNoReward";
        case 4: return "Alert/AdCooltimeLimit";
        case 5: return "Alert/RewardCooltimeLimit";
        case 8: return "Alert/NetworkFail";
        case 9: return "Alert/CooltimeLimit";
        case 10: return "Alert/VipRewardLimit";
        case 11: return "Alert/VipRewardAlready";
        case 12: return "Alert/VipRewardToInventory";
        case 13: return "Alert/StepTutorialLimit";
        // Covers 6 and 7 too, which have no entry in the table.
        default: return nullptr;
    }
}

void Shop_PopupManager::Start() { toast.Hide(); }

void Shop_PopupManager::ActiveModalAlert(int number) {
    CancelInvoke();
    const char* term = ToastTerm(number);
    if (!term) engine::Log::Warn("shop toast {} is not in the table; the message stays", number);
    // Sent ahead of the banner check, so a shortage is reported even when no toast can be shown.
    if (auto* events = Firebase_Events::Find()) {
        if (number == 1) events->Event_LackOfLava();
        else if (number == 2) events->Event_LackOfMati();
    }
    if (!toast.Wired()) {
        engine::Log::Warn("shop toast {} with no banner in the shop", number);
        return;
    }
    toast.Show(term);
    Invoke("DeactiveShopModalAlert", kToastSeconds);
}

void Shop_PopupManager::DeactiveShopModalAlert() {
    CancelInvoke();
    toast.Hide();
    // Showing a toast cancels the tip's own timer, so a tip still open is closed here together
    // with the toast.
    if (auto* tip = modal_aroundBonus.get()) tip->SetActive(false);
}

void Shop_PopupManager::DeactiveAllModal() {
    CancelInvoke();
    toast.Hide();
}

void Shop_PopupManager::ActiveModalAroundBonus(int index) {
    CancelInvoke();
    auto* tip = modal_aroundBonus.get();
    if (!tip || index < 0 || index >= static_cast<int>(rect_arroundBonusTip.size()) || !rect_arroundBonusTip[index]) {
        engine::Log::Warn("near-by-bonus tip {}: no such anchor", index);
        return;
    }
    // Sized while still hidden, so the tip appears at its final height.
    SetTextSize_modalAroundBonus(index);
    const float anchorY = engine::ScreenPosition(*rect_arroundBonusTip[index]).y;
    const float x = static_cast<float>(AlertBanner::ScreenWidth() / 2);
    tip->SetActive(true);
    // The tip rises 45 units to its resting place: an anchor at y 800 gives a slide from 800 to
    // 845, centred across the screen.
    AlertBanner::SlideIn(*tip, x, anchorY, anchorY + kTipRise);
    Invoke("DeactiveModalAroundBonus", kTipSeconds);
}

void Shop_PopupManager::SetTextSize_modalAroundBonus(int) {
    auto* text = txt_aroundBonus.get();
    auto* tip = modal_aroundBonus.get();
    if (!text || !tip) return;
    // The term must be set before measuring, as the height depends on the text. A preferred height
    // of 120 gives a text area of 120 and a panel of 180.
    text->SetTerm("Alert/NearByBonus");
    const float h = text->PreferredHeight();
    if (auto* area = rect_textaroundBonus.get()) engine::SetSizeWithCurrentAnchors(*area, engine::RectAxis::Vertical, h);
    engine::SetSizeWithCurrentAnchors(*tip, engine::RectAxis::Vertical, h + kTipMargin);
}

void Shop_PopupManager::DeactiveModalAroundBonus() {
    CancelInvoke();
    if (auto* tip = modal_aroundBonus.get()) tip->SetActive(false);
}
