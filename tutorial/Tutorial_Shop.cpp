/*
 * Leads the player through opening the free rare box in the shop and then closing the shop. A step
 * speaks through Say, and the action attached to its last line calls ControlObject, which places
 * the hole, circle and arrows. What the player then does arrives in Flow_Action, which moves the
 * guides on or changes the step. The step itself lives in GameManager, shared with the village
 * guide, and a value above 98 switches this guide off. Delayed parts run by name through Invoke,
 * so Awake has to register them first.
 */
#include "tutorial/Tutorial_Shop.h"

#include "buildings/UI_ArrowPosition.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/services/Localization.h"
#include "engine/save/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Unmask.h"
#include "platform/Platform.h"
#include "services/Firebase_Events.h"
#include "shop/ShopManager.h"
#include "shop/Shop_PopupManager.h"
#include "tutorial/Tutorial_Ville.h"

namespace {

// An empty reference is skipped, so an unassigned overlay part does not stop a step.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

// Distance the mission banner travels: it enters from y 400 down to 0 and leaves by rising 400
// again.
constexpr float kBannerSlide = 400;

}  // namespace

void Tutorial_Shop::Awake() {
    // These strings must match the names passed to Invoke in ControlObject and Flow_Action.
    RegisterInvokable("ShowUI_V001", [this] { ShowUI_V001(); });
    RegisterInvokable("ShowUI_V002", [this] { ShowUI_V002(); });
}

void Tutorial_Shop::Start() {
    for (auto* obj : {&obj_circlePointer, &obj_arrowPointer, &obj_arrowPointer_hori, &obj_unmaskArea, &obj_screenBlack,
                      &obj_dialogAsset, &FX_closeBtnFocus})
        Show(*obj, false);
    if (target_object.size() > 1) Show(target_object[1], false);
    if (auto* box = DialogManager.get()) box->Close();
    // Recorded before ControlObject("V_002") moves the close button among its siblings; flow code
    // 5 puts it back at this index.
    if (target_object.size() > 4 && target_object[4]) _indexCloseShopBtn = target_object[4]->GetSiblingIndex();
    auto* gm = GameManager::instance.get();
    // Past step 98 the box keeps its price labels and the dialogue box its own typing speed.
    if (!gm || gm->stepTutorial > 98) return;
    FreeLabels(true);
    auto* prefs = engine::Preferences::Current();
    if (auto* box = DialogManager.get())
        box->characterDelay = Tutorial_Ville::TypingDelay(prefs ? prefs->GetInt("Config_Language", 0) : 0);
}

// Swaps each price with its free counterpart, on the card and in the modal together, so the two
// places agree.
void Tutorial_Shop::FreeLabels(bool free) {
    Show(obj_rareBoxPrice, !free);
    Show(obj_rareBoxPriceFree, free);
    Show(obj_rareBoxModalPrice, !free);
    Show(obj_rareBoxModalPriceFree, free);
}

void Tutorial_Shop::InitShopUI() { FreeLabels(false); }

void Tutorial_Shop::StepChange(int step, bool save) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // Set before the tracking call, which is given no step of its own, and before the save, which
    // has to contain it. With save false the new step stays in memory until something else saves.
    gm->stepTutorial = step;
    if (platform::Platform::HasCurrent())
        if (auto* wall = platform::Platform::Current().offerWall.get()) wall->SetUserVariable("1", std::to_string(step));
    if (auto* events = Firebase_Events::Find()) events->Event_TutorialTrackingStep();
    if (save) gm->SaveData();
}

void Tutorial_Shop::Say(std::vector<std::pair<std::string, std::function<void()>>> lines) {
    auto* box = DialogManager.get();
    if (!box) return;
    auto* loc = engine::Localization::Current();
    std::vector<engine::DialogueLine> shown;
    // Without a localization service the term itself is shown. The action is moved out, which is
    // fine because lines was taken by value.
    for (auto& [term, action] : lines)
        shown.push_back({loc ? loc->Translate(term) : term, character_guide, std::move(action), true});
    box->Show(std::move(shown));
    // The window grows for a line of more than three rows, as the village guide's does.
    box->SetWindowSize({1000, 320});
    // The text has to be in the box before it is measured, and the height is cleared before the
    // measured one is set. A preferred height of 150 gives a 900 by 150 text area and the 420
    // window; exactly 120 keeps the 320 window.
    box->SetTextAreaSize({900, 0});
    box->SetTextAreaSize({900, box->PreferredTextHeight()});
    if (box->PreferredTextHeight() > 120) box->SetWindowSize({1000, 420});
}

void Tutorial_Shop::Tutorial_ShopStep01() {
    StepChange(kStep, false);
    Show(obj_tutorial, true);
    Show(obj_screenBlack, true);
    Show(obj_dialogAsset, true);
    ControlHand("Enable");
    Say({{"Tutorial/S001_04", [this] { ControlObject("V_001"); }}});
}

void Tutorial_Shop::Tutorial_ShopStep02() {
    ControlHand("Disable");
    Show(obj_dialogAsset, true);
    // Only the third line carries an action, so the close button is not pointed out by the first
    // two.
    Say({{"Tutorial/S002_01", nullptr},
         {"Tutorial/S002_02", nullptr},
         {"Tutorial/S002_03", [this] { ControlObject("V_002"); }}});
}

void Tutorial_Shop::FitHole(int target, const std::string& sprite) {
    auto* hole = obj_unmaskArea.get();
    // A target outside the list leaves both the hole's sprite and its old target untouched.
    if (!hole || target < 0 || target >= static_cast<int>(target_object.size())) return;
    // An empty sprite name means keep the present one, as V_001 does.
    if (auto* image = hole->GetComponent<engine::Image>(); image && !sprite.empty()) image->sprite = sprite;
    if (auto* unmask = hole->GetComponent<engine::Unmask>()) unmask->SetTarget(target_object[static_cast<size_t>(target)].get());
}

void Tutorial_Shop::ControlObject(const std::string& id) {
    if (id == "V_001") {
        if (auto* banner = modal_mission.get()) {
            if (auto* text = txt_missionText.get()) text->SetTerm("Tutorial/Mission_FreeGift");
            // A slide still running would go on moving the banner after its position is reset
            // below.
            engine::TweenManager::Instance().KillTarget(banner);
            banner->SetActive(true);
            banner->transform.anchoredPosition.y = kBannerSlide;
            if (auto t = engine::DOAnchorPosY(banner, 0, 1.0f)) t->SetEase(engine::Ease::OutCubic).SetSnapping(true);
        }
        Show(obj_unmaskArea, true);
        // The image stays off until ShowUI_V001 turns it on 0.1 seconds later, once the card's
        // tappable face has been shown.
        if (auto* hole = obj_unmaskArea.get())
            if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(false);
        FitHole(1, "");
        if (auto* circle = obj_circlePointer.get()) circle->transform.sizeDelta = {600, 600};
        Invoke("ShowUI_V001", 0.1f);
    } else if (id == "V_002") {
        if (target_object.size() > 4)
            if (auto* close = target_object[4].get()) close->SetSiblingIndex(_indexCloseShopBtn + 10);
        Show(obj_unmaskArea, true);
        if (auto* hole = obj_unmaskArea.get())
            if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(true);
        FitHole(4, "atlas_global/Btn_Close");
        if (auto* circle = obj_circlePointer.get()) circle->transform.sizeDelta = {300, 300};
        Show(obj_circlePointer, true);
        Show(obj_arrowPointer_hori, true);
        Show(FX_closeBtnFocus, true);
    }
}

void Tutorial_Shop::ShowUI_V001() {
    if (target_object.size() > 1) {
        // Shows the face the hole was fitted to and hides the ordinary one; flow code 1 swaps them
        // back.
        Show(target_object[1], true);
        Show(target_object[0], false);
    }
    if (auto* hole = obj_unmaskArea.get())
        if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(true);
    Show(obj_circlePointer, true);
    auto* arrow = obj_arrowPointer.get();
    if (!arrow) return;
    // Hidden while it is moved, so it does not appear at its former place.
    arrow->SetActive(false);
    // The arrow is placed by hand here, so its own position updates are switched off first.
    if (auto* follow = arrow->GetComponent<UI_ArrowPosition>()) follow->switchPositionUpdate = false;
    arrow->transform.anchorMin = arrow->transform.anchorMax = {0.5f, 0.5f};
    if (auto* hole = obj_unmaskArea.get()) {
        // Fits the hole to its target at once, because the arrow is placed from the hole's
        // position: a hole at (-100, 50) puts the arrow at (-100, 330).
        if (auto* unmask = hole->GetComponent<engine::Unmask>()) unmask->FitNow();
        const engine::Vec2 at = hole->transform.anchoredPosition;
        arrow->transform.anchoredPosition = {at.x, at.y + 280};
    }
    arrow->SetActive(true);
}

void Tutorial_Shop::ShowUI_V002() { Show(obj_arrowPointer, true); }

void Tutorial_Shop::ControlHand(const std::string& what) {
    if (what == "Enable") Show(obj_hand, true);
    else if (what == "Disable") Show(obj_hand, false);
}

void Tutorial_Shop::CloseMission() {
    if (auto* banner = modal_mission.get()) {
        banner->SetActive(false);
        // Back to the resting height while hidden, since the slide out ends 400 higher.
        banner->transform.anchoredPosition.y = 0;
    }
}

void Tutorial_Shop::Flow_Action(int num) {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial > 98) return;
    switch (num) {
    case 0: {
        auto* shop = ShopManager::instance.get();
        auto* holder = shop ? shop->obj_alertManager.get() : nullptr;
        if (auto* toasts = holder ? holder->GetComponent<Shop_PopupManager>() : nullptr) toasts->ActiveModalAlert(13);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
        break;
    }
    case 1: {
        if (target_object.size() > 1) {
            Show(target_object[1], false);
            Show(target_object[0], true);
        }
        FitHole(2, "atlas_global/Frame_MainWindow");
        Show(obj_circlePointer, false);
        Show(obj_arrowPointer, false);
        // Half the purchase window's height, or 0 if it is not assigned. For a window 800 high the
        // arrow goes to y 220 - 400 = -180, so it follows the lower edge of a centred window.
        const float half = target_object.size() > 2 && target_object[2] ? target_object[2]->transform.sizeDelta.y / 2 : 0;
        if (auto* arrow = obj_arrowPointer.get()) {
            arrow->transform.anchorMin = arrow->transform.anchorMax = {0.5f, 0.5f};
            arrow->transform.anchoredPosition = {0, 220 - half};
        }
        Invoke("ShowUI_V002", 0.3f);
        // Skipped once the banner has gone, so opening the modal again does not replay the slide.
        if (Shown(modal_mission)) {
            auto* banner = modal_mission.get();
            // Ends a slide in that is still running; the way out starts from wherever the banner
            // is, so one caught at 150 leaves towards 550.
            engine::TweenManager::Instance().KillTarget(banner);
            if (auto t = engine::DOAnchorPosY(banner, banner->transform.anchoredPosition.y + kBannerSlide, 0.5f))
                t->SetEase(engine::Ease::InQuad).SetSnapping(true).OnComplete([this] { CloseMission(); });
        }
        break;
    }
    case 2: Show(obj_arrowPointer, false); break;
    case 3:
        // Saved here, unlike the first shop step, so the opened box is recorded in the player's
        // progress.
        StepChange(kBoxOpenedStep, true);
        Show(obj_unmaskArea, false);
        Show(obj_arrowPointer, false);
        break;
    case 4: Tutorial_ShopStep02(); break;
    case 5: {
        // The village guide takes over before this overlay is cleared. Without one, the shop's
        // guides are still removed.
        if (auto* village = Tutorial_Ville::instance.get()) village->Tutorial_Step22();
        else engine::Log::Warn("shop tutorial: closed with no village tutorial to go on with");
        if (auto* box = DialogManager.get()) box->Close();
        for (auto* obj : {&obj_dialogAsset, &obj_unmaskArea, &obj_screenBlack, &obj_circlePointer, &obj_arrowPointer,
                          &obj_arrowPointer_hori, &FX_closeBtnFocus, &obj_hand})
            Show(*obj, false);
        Show(obj_tutorial, false);
        if (target_object.size() > 4)
            if (auto* close = target_object[4].get()) close->SetSiblingIndex(_indexCloseShopBtn);
        if (gm->stepTutorial <= 98) FreeLabels(false);
        break;
    }
    default: break;
    }
}

void Tutorial_Shop::ShopClosed() {
    auto* gm = GameManager::instance.get();
    // Only the shop's own guided steps hand back to the village guide: a close at another step
    // must not jump the village tutorial to its end.
    if (!gm || (gm->stepTutorial != kStep && gm->stepTutorial != kBoxOpenedStep)) return;
    // Closing at kStep, before the box was opened, ends the shop's part just as closing after it
    // does.
    Flow_Action(5);
}
