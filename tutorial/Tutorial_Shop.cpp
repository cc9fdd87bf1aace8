#include "tutorial/Tutorial_Shop.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/services/Localization.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Unmask.h"
#include "platform/Platform.h"
#include "services/Firebase_Events.h"
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "tutorial/Tutorial_Ville.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}
}  // namespace

void Tutorial_Shop::Start() { HideOverlay(); }

void Tutorial_Shop::HideOverlay() {
    Show(obj_tutorial, false);
    if (auto* box = DialogManager.get()) box->Close();
}

void Tutorial_Shop::Tutorial_ShopStep01() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    gm->stepTutorial = kStep;
    if (platform::Platform::HasCurrent())
        if (auto* wall = platform::Platform::Current().offerWall.get()) wall->SetUserVariable("1", std::to_string(kStep));
    if (auto* events = Firebase_Events::Find()) events->Event_TutorialTrackingStep();
    gm->SaveData();
    Show(obj_tutorial, true);
    Show(obj_screenBlack, true);
    Show(obj_hand, false);
    if (auto* hole = obj_unmaskArea.get())
        if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(false);
    auto* box = DialogManager.get();
    if (!box) {
        PointAtClose();
        return;
    }
    auto* loc = engine::Localization::Current();
    const std::string line = loc ? loc->Translate("Tutorial/S001_04") : "Tutorial/S001_04";
    box->Show({{line, "Vera", [this] { PointAtClose(); }, true}});
    // The window grows for a line of more than three rows, as the village guide's does.
    box->SetTextAreaSize({900, box->PreferredTextHeight()});
    if (box->PreferredTextHeight() > 120) box->SetWindowSize({1000, 420});
}

void Tutorial_Shop::PointAtClose() {
    auto* hole = obj_unmaskArea.get();
    auto* target = target_close.get();
    if (hole && target) {
        if (auto* unmask = hole->GetComponent<engine::Unmask>()) unmask->SetTarget(target);
        if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(true);
    }
    Show(obj_hand, true);
}

void Tutorial_Shop::Flow_Action(int num) {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial > 98) return;
    if (num == 0) {
        auto* shop = ShopManager::instance.get();
        auto* holder = shop ? shop->obj_alertManager.get() : nullptr;
        if (auto* toasts = holder ? holder->GetComponent<Shop_PopupManager>() : nullptr) toasts->ActiveModalAlert(13);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
    } else if (num == 4) {
        engine::Log::Info("shop tutorial: no random boxes yet, nothing after step {}", gm->stepTutorial);
    }
}

void Tutorial_Shop::ShopClosed() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial != kStep) return;
    HideOverlay();
    if (auto* village = Tutorial_Ville::instance.get()) village->Tutorial_Step22();
    else engine::Log::Warn("shop tutorial: closed with no village tutorial to go on with");
}

void Tutorial_Shop::InitShopUI() {
    Show(obj_rareBoxPrice, true);
    Show(obj_rareBoxPriceFree, false);
    Show(obj_rareBoxModalPrice, true);
    Show(obj_rareBoxModalPriceFree, false);
}
