/*
 * Runs the guided part of the world map as a chain of dialogue, banner, dark screen with a hole,
 * and arrow, steered by the step number in GameManager. Tutorial_Step00 picks a dialogue by that
 * step, and the action on the dialogue's last line calls ControlObject, which either stages the
 * pointers or queues a scene change. Delayed work goes through Invoke by name, so Awake has to
 * register a name before it is invoked. Flow_Action moves the arrow as the entry modal opens and
 * closes. Update takes the overlay down once the step has passed 99.
 */
#include "tutorial/Tutorial_Worldmap.h"

#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "engine/base/Log.h"
#include "engine/core/CameraGestures.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Unmask.h"
#include "missions/ToDoListManager.h"
#include "services/AttributionTokens.h"
#include "services/Firebase_Events.h"
#include "tutorial/Tutorial_Ville.h"

namespace {

// Does nothing when the reference yields no object, so callers can list objects without testing
// each one.
void Set(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

// Switches only the Image component and leaves the object's active state alone. ControlObject
// needs this to have the dark screen active before it can be seen.
void ImageOn(const engine::Ref<engine::GameObject>& obj, bool enabled) {
    if (auto* o = obj.get())
        if (auto* image = o->GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

constexpr float kBannerRaise = 400;  // above the overlay's own height
constexpr float kArrowGap = 65;      // from a target's top edge to the arrow's centre

}  // namespace

void Tutorial_Worldmap::Awake() {
    // Each string here must match the one passed to Invoke in this class; a misspelt name still
    // compiles.
    RegisterInvokable("ShowUI_W001", [this] { ShowUI_W001(); });
    RegisterInvokable("ShowUI_W002", [this] { ShowUI_W002(); });
    RegisterInvokable("Tutorial_Step00", [this] { Tutorial_Step00(); });
    // Scene changes wait for the next frame: a tap's handler (the dialogue's, the skip button's)
    // must not see its own scene taken down under it.
    RegisterInvokable("LoadFirstVille", [] { SceneMover::MoveThroughLoading(3); });
    RegisterInvokable("ReloadMap", [] { SceneMover::MoveThroughLoading(2); });
}

void Tutorial_Worldmap::Start() {
    auto* gm = GameManager::instance.get();
    // Without a GameManager the step counts as 100, so the overlay is hidden as it is after a
    // finished tutorial.
    const int step = gm ? gm->stepTutorial : 100;
    if (step <= 98) {
        Set(obj_itemGuide, false);
        if (auto* camera = obj_mainCamera.get())
            for (auto* g : camera->GetComponents<engine::PinchZoomGesture>()) g->SetEnabled(false);
        Set(modal_mission, false);
        Set(UI_sideLeft, false);
        // Stops after index 6, so entry 7 keeps the state it has. A shorter list simply ends the
        // loop earlier.
        for (size_t i = 0; i < target_object.size() && i <= 6; ++i) Set(target_object[i], false);
        Set(btn_skipTutorial, true);
        auto* prefs = engine::Preferences::Current();
        if (auto* box = DialogManager.get())
            box->characterDelay = Tutorial_Ville::TypingDelay(prefs ? prefs->GetInt("Config_Language", 0) : 0);
    } else if (step >= 100) {
        Set(obj_tutorial, false);
        Set(obj_tutorialUnder, false);
    }
}

void Tutorial_Worldmap::Update() {
    auto* gm = GameManager::instance.get();
    // The active check makes the teardown run once: it hides obj_tutorial, so later frames return
    // here until something shows the overlay again.
    if (!gm || gm->stepTutorial <= 99 || !(obj_tutorial && obj_tutorial->activeSelf())) return;
    // A Tutorial_Step00 still waiting for its retry would switch the overlay back on after this
    // teardown, since it does so before it looks at the step.
    CancelInvoke();
    if (auto* box = DialogManager.get()) box->Close();
    Set(obj_tutorial, false);
    Set(obj_tutorialUnder, false);
    // ControlObject may have switched this target on, and hiding the two overlay objects does not
    // change its own active flag.
    if (!target_object.empty()) Set(target_object[0], false);
}

// With no dialogue box nothing is shown and the lines' actions are dropped with them, so the step
// does not go on to ControlObject.
void Tutorial_Worldmap::Say(std::vector<std::pair<std::string, std::function<void()>>> lines) {
    auto* box = DialogManager.get();
    if (!box) return;
    auto* loc = engine::Localization::Current();
    std::vector<engine::DialogueLine> shown;
    // Without a localization the term itself is shown as the text. The action is moved out, which
    // is possible because the lines were taken by value.
    for (auto& [term, action] : lines)
        shown.push_back({loc ? loc->Translate(term) : term, character_guide, std::move(action), true});
    box->Show(std::move(shown));
    // The order matters: the new lines are in the box, the width is fixed at 900, and only then is
    // the preferred height read back and applied. Reading it earlier could give the height for
    // another text or width.
    box->SetTextAreaSize({900, 0});
    box->SetTextAreaSize({900, box->PreferredTextHeight()});
}

void Tutorial_Worldmap::Tutorial_Step00() {
    auto* gm = GameManager::instance.get();
    // The player first chooses between the device's and the cloud's game; keeping the device's
    // calls this again.
    if (!gm || gm->_dataConflict) return;
    // A panel opened in the map's first second is closed first: her dialogue never covers it.
    if (gm->_depth1) {
        // Retries every half second for as long as _depth1 is set. These waiting rounds do not
        // raise startRequests.
        Invoke("Tutorial_Step00", 0.5f);
        return;
    }
    ++startRequests;
    Set(obj_tutorial, true);
    Set(obj_tutorialUnder, true);
    Set(obj_dialogAsset, true);
    Set(modal_skipTutorial, false);
    Set(screen_black, true);
    if (gm->stepTutorial == 1) Tutorial_Step01();
    else if (gm->stepTutorial >= 2 && gm->stepTutorial <= 98) Tutorial_Step02();
}

// Clears what an earlier pass may have left on screen, so that a repeated Tutorial_Step00 starts
// its dialogue without pointers. The hand is not part of this; ControlHand switches it.
void Tutorial_Worldmap::PointersOff() {
    Set(obj_screenBlack, false);
    Set(obj_unmaskArea, false);
    Set(obj_circlePointer, false);
    Set(obj_arrowPointer, false);
}

void Tutorial_Worldmap::Tutorial_Step01() {
    PointersOff();
    // The first line has an empty action. Only the second one leads on, and its id must be one
    // that ControlObject compares against, because an unknown id is ignored there.
    Say({{"Tutorial/W001_01", nullptr}, {"Tutorial/W001_07", [this] { ControlObject("W_001"); }}});
}

void Tutorial_Worldmap::Tutorial_Step02() {
    PointersOff();
    Say({{"Tutorial/W002_01", nullptr}, {"Tutorial/W002_02", [this] { ControlObject("W_002"); }}});
}

void Tutorial_Worldmap::ShowBanner(const std::string& term) {
    auto* banner = modal_mission.get();
    if (!banner) return;
    if (auto* text = txt_missionText.get()) text->SetTerm(term);
    // An older slide still running on the banner would keep writing its position and fight the new
    // one.
    engine::TweenManager::Instance().KillTarget(banner);
    banner->SetActive(true);
    const auto* root = obj_tutorial.get();
    // The start height is worked out from the overlay: with a sizeDelta.y of 1920 the banner
    // starts at 2320 and comes down to 0 within one second. The position is written before the
    // tween is made, because the tween takes its start from there.
    const float from = (root ? root->transform.sizeDelta.y : 0) + kBannerRaise;
    banner->transform.anchoredPosition.y = from;
    if (auto t = engine::DOAnchorPosY(banner, 0, 1.0f)) t->SetEase(engine::Ease::OutCubic).SetSnapping(true);
}

void Tutorial_Worldmap::CloseMission() {
    if (auto* banner = modal_mission.get()) {
        banner->SetActive(false);
        banner->transform.anchoredPosition.y = 0;
    }
}

void Tutorial_Worldmap::ControlObject(const std::string& id) {
    if (id == "W_001") {
        ShowBanner("Tutorial/Mission_GoVille");
        // The dialogue is over: its backdrop goes, so the village can be tapped through the hole.
        Set(screen_black, false);
        Set(obj_dialogAsset, false);
        // An empty target list gives an empty reference, which Set skips.
        Set(target_object.empty() ? engine::Ref<engine::GameObject>{} : target_object[0], true);
        Set(obj_screenBlack, true);
        // The dark screen and the hole become active with their images off, then the hole gets its
        // target, and ShowUI_W001 turns both images on 0.1 seconds later. The darkness therefore
        // does not show before the hole is aimed.
        ImageOn(obj_screenBlack, false);
        Set(obj_unmaskArea, true);
        ImageOn(obj_unmaskArea, false);
        if (auto* hole = obj_unmaskArea.get())
            if (auto* unmask = hole->GetComponent<engine::Unmask>(); unmask && !target_object.empty())
                unmask->SetTarget(target_object[0].get());
        Invoke("ShowUI_W001", 0.1f);
    } else if (id == "W_002") {
        Set(screen_black, false);
        Invoke("LoadFirstVille", 0);
    }
}

// Any other word leaves the hand as it is.
void Tutorial_Worldmap::ControlHand(const std::string& what) {
    if (what == "Enable") Set(obj_hand, true);
    else if (what == "Disable") Set(obj_hand, false);
}

// Only places the arrow; showing it is left to the caller. An index outside the list or an empty
// target leaves the arrow where it was.
void Tutorial_Worldmap::ArrowAt(int target, float dx, float dy) {
    auto* arrow = obj_arrowPointer.get();
    if (!arrow || target < 0 || target >= static_cast<int>(target_object.size())) return;
    auto* to = target_object[static_cast<size_t>(target)].get();
    if (!to) return;
    // The target may sit on another canvas (the entry modal's): place by canvas units, from the
    // overlay's centre.
    const engine::Rect r = engine::CanvasRect(*to);
    const engine::Rect root = obj_tutorial ? engine::CanvasRect(*obj_tutorial) : engine::Rect{};
    // Centred anchors make anchoredPosition an offset from the parent's centre, which fits the
    // subtraction below. A target at x 100 with width 200 has its centre at 200; on an overlay
    // starting at 0 and 1080 wide the arrow goes to 200 - 540 = -340, plus dx.
    arrow->transform.anchorMin = arrow->transform.anchorMax = {0.5f, 0.5f};
    arrow->transform.anchoredPosition = {r.x + r.width / 2 - (root.x + root.width / 2) + dx,
                                         r.y + r.height / 2 - (root.y + root.height / 2) + dy};
}

void Tutorial_Worldmap::ShowUI_W001() {
    ImageOn(obj_screenBlack, true);
    ImageOn(obj_unmaskArea, true);
    if (auto* circle = obj_circlePointer.get()) {
        circle->transform.sizeDelta = {450, 450};
        circle->SetActive(true);
    }
    Set(obj_arrowPointer, false);
    // The arrow is moved while hidden and shown again at its new place, 300 above the target's
    // centre.
    ArrowAt(0, 0, 300);
    Set(obj_arrowPointer, true);
}

void Tutorial_Worldmap::ShowUI_W002() {
    // Placed now: the entry modal has finished sliding in. The arrow points down, so it sits just
    // above the enter button.
    auto* enter = target_object.size() > 7 ? target_object[7].get() : nullptr;
    // ArrowAt measures from the target's centre, so half the height is added to reach the top
    // edge: a button 120 high puts the arrow 60 + 65 = 125 above its centre.
    ArrowAt(7, 0, (enter ? enter->transform.sizeDelta.y / 2 : 0) + kArrowGap);
    Set(obj_arrowPointer, true);
}

// Numbers other than 1 and 2 do nothing. Case 2 brings back the circle and arrow of ShowUI_W001;
// the circle's size and the two images need no repeat, since case 1 leaves them alone.
void Tutorial_Worldmap::Flow_Action(int num) {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial > 98) return;
    if (num == 1) {
        Set(obj_circlePointer, false);
        Set(obj_arrowPointer, false);
        Invoke("ShowUI_W002", 0.3f);
    } else if (num == 2) {
        Set(obj_circlePointer, true);
        Set(obj_arrowPointer, false);
        ArrowAt(0, 0, 300);
        Set(obj_arrowPointer, true);
    }
}

void Tutorial_Worldmap::ActiveSkipModal() {
    Set(obj_printer, false);
    Set(screen_black, true);
    Set(modal_skipTutorial, true);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

// SkipTutorial calls this too, so the haptic call also runs on a confirmed skip.
void Tutorial_Worldmap::DeactiveSkipModal() {
    Set(modal_skipTutorial, false);
    Set(screen_black, false);
    Set(obj_printer, true);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}

void Tutorial_Worldmap::SkipTutorial() {
    auto* gm = GameManager::instance.get();
    // A second call finds step 100 and returns here, so the gold, the save and the tracking events
    // are not repeated.
    if (!gm || gm->stepTutorial > 98) return;
    // Step and gold have to change before SaveData to be part of that save.
    gm->stepTutorial = 100;
    gm->totalGold = kSkipGold;  // the purse is set to this, whatever it held
    gm->SaveData();
    AttributionTokens::kTutorialSkip.Track();
    if (auto* events = Firebase_Events::Find()) events->Event_TutorialSkip();
    DeactiveSkipModal();
    // Calling an empty std::function throws, so the test covers a scene that set none.
    if (resetShopLabels) resetShopLabels();
    if (auto* todo = ToDoListManager::instance.get()) {
        todo->SetStartTodo();
        todo->CheckNewIconStatus();
    }
    // The map reloads once this handler is done; the calls above reach this map's objects.
    Invoke("ReloadMap", 0);
}
