/*
 * Runs the village side of the guided start and, after it, the hints that mark free building
 * tiles. Flow_Action is the centre: it takes a code for what the player did, reads the step kept
 * in GameManager, and either starts the next step or points the hole, tile marker, circle and
 * arrow at the next target. Parts that must wait go through Later by a name registered in Awake.
 * Camera moves are all measured from the rig's first remembered position. The build hints at the
 * end use their own markers and need a step of at least 100.
 */
#include "tutorial/Tutorial_Ville.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "buildings/UI_ArrowPosition.h"
#include "buildings/UI_TileGuide.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/CameraGestures.h"
#include "engine/core/CameraRig.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Unmask.h"
#include "platform/Platform.h"
#include "services/Firebase_Events.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

// Set in Awake and cleared in OnDestroy; the shop guide uses it to hand back control, so readers
// have to expect it to be empty.
engine::Ref<Tutorial_Ville> Tutorial_Ville::instance;

namespace {

bool Shown(const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeSelf(); }

void Set(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

void Hide(const engine::Ref<engine::GameObject>& obj) { Set(obj, false); }

// Whether the inventory holds a copy not placed on a tile (status 0).
bool HasUnplacedCopy(const System_VilleU1& ville) {
    // Stops at the first match. A record that does not parse is passed over rather than counted as
    // unplaced.
    for (const auto& [bldNum, copies] : ville.DATAS_Inventory)
        for (const auto& text : copies)
            if (auto copy = CopyRecord::Parse(text); copy && copy->status == 0) return true;
    return false;
}

// Height above its resting place from which the banner enters, and the distance it rises when
// leaving.
constexpr float kBannerSlide = 400;

}  // namespace

void Tutorial_Ville::Awake() {
    instance = this;
    RegisterInvokable("ShowBuildAbleTileObejcs", [this] { ShowBuildAbleTileObejcs(); });
    RegisterInvokable("OpenInventory", [this] { OpenInventory(); });
    RegisterInvokable("OpenCardPointer", [this] { OpenCardPointer(); });
    for (int n = 1; n <= 24; ++n) {
        std::string name = std::to_string(n);
        // Pads the number to three digits: 7 becomes "ShowUI_V007" and 14 becomes "ShowUI_V014".
        // The names given to Later have to be spelled this way.
        name = "ShowUI_V" + std::string(3 - name.size(), '0') + name;
        // n is captured by value, because the callback runs long after the loop variable is gone.
        RegisterInvokable(name, [this, n] { ShowUI(n); });
    }
}

void Tutorial_Ville::OnDestroy() {
    // Clears the reference only if it still points here, so a newer guide that has already
    // registered itself is kept.
    if (instance.get() == this) instance = nullptr;
}

float Tutorial_Ville::TypingDelay(int language) {
    // Korean, Japanese and both Chinese scripts type slower: each character says more.
    return language == 2 || language == 7 || language == 9 || language == 10 ? 0.025f : 0.015f;
}

// ---- Step change, dialogue, banner

void Tutorial_Ville::StepChange(int step, bool save, bool saveFirst, const std::function<void()>& more) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // Comes first, so the save, the tracking call and the extra work all run with the new step in
    // place.
    gm->stepTutorial = step;
    // Saving first puts the step on disk before the tracking and the extra work; whatever more
    // changes is then not part of this save.
    if (save && saveFirst) gm->SaveData();
    // The offer wall's cohort keeps the step on one variable, in decimal.
    if (platform::Platform::HasCurrent())
        if (auto* wall = platform::Platform::Current().offerWall.get()) wall->SetUserVariable("1", std::to_string(step));
    if (auto* events = Firebase_Events::Find()) events->Event_TutorialTrackingStep();
    if (more) more();
    // Saving last includes the changes made by more. At most one of the two saves runs.
    if (save && !saveFirst) gm->SaveData();
}

void Tutorial_Ville::Say(std::vector<std::pair<std::string, std::function<void()>>> lines) {
    auto* box = DialogManager.get();
    if (!box) return;
    auto* loc = engine::Localization::Current();
    std::vector<engine::DialogueLine> shown;
    // Without a localization service the raw term is displayed. Each action is moved into its
    // dialogue line.
    for (auto& [term, action] : lines)
        shown.push_back({loc ? loc->Translate(term) : term, character_guide, std::move(action), true});
    box->Show(std::move(shown));
}

void Tutorial_Ville::SizeDialogWindow(float raiseAbove) {
    auto* box = DialogManager.get();
    if (!box) return;
    box->SetWindowSize({1000, 320});
    // Clears the height before measuring, then sets the measured one. With raiseAbove at 120, a
    // text 150 high gets the 420 window and one of exactly 120 keeps 320.
    box->SetTextAreaSize({900, 0});
    box->SetTextAreaSize({900, box->PreferredTextHeight()});
    if (box->PreferredTextHeight() > raiseAbove) box->SetWindowSize({1000, 420});
}

void Tutorial_Ville::ShowBanner(const std::string& term) {
    auto* banner = modal_mission.get();
    if (!banner) return;
    if (auto* text = txt_missionText.get()) text->SetTerm(term);
    // A slide out still in progress would otherwise carry the banner away again and hide it on
    // completion.
    engine::TweenManager::Instance().KillTarget(banner);
    banner->SetActive(true);
    banner->transform.anchoredPosition.y = kBannerSlide;
    if (auto t = engine::DOAnchorPosY(banner, 0, 1.0f)) t->SetEase(engine::Ease::OutCubic).SetSnapping(true);
}

void Tutorial_Ville::DismissBanner() {
    auto* banner = modal_mission.get();
    // Makes repeated calls harmless: several flow codes dismiss the banner without knowing whether
    // it is up.
    if (!banner || !banner->activeSelf()) return;
    engine::TweenManager::Instance().KillTarget(banner);
    // Relative to the present height, so a banner caught at 150 while entering leaves towards 550.
    // CloseMission hides it only after the half second has passed.
    if (auto t = engine::DOAnchorPosY(banner, banner->transform.anchoredPosition.y + kBannerSlide, 0.5f))
        t->SetEase(engine::Ease::InQuad).SetSnapping(true).OnComplete([this] { CloseMission(); });
}

void Tutorial_Ville::CloseMission() {
    auto* banner = modal_mission.get();
    if (!banner) return;
    banner->SetActive(false);
    // The slide out leaves the banner 400 too high, so it is returned to its resting height while
    // hidden.
    banner->transform.anchoredPosition.y = 0;
}

void Tutorial_Ville::BannerStyle0(const std::string& typeIcon) {
    Set(image_missionType[0], true);
    Set(image_missionType[1], false);
    if (auto* icon = image_missionBldType.get()) icon->sprite = ville::GlobalSprite(typeIcon);
}

void Tutorial_Ville::ControlHand(const std::string& what) {
    // Any word other than these two leaves the hand as it is.
    if (what == "Enable") Set(obj_hand, true);
    else if (what == "Disable") Set(obj_hand, false);
}

// ---- Hole, marker, pointers

void Tutorial_Ville::HoleOver(int target, const std::string& sprite, bool enableImage) {
    auto* hole = obj_unmaskArea.get();
    if (!hole) return;
    if (auto* image = hole->GetComponent<engine::Image>()) {
        image->sprite = ville::GlobalSprite(sprite);
        // False does not switch the image off; it leaves the state the earlier step set.
        if (enableImage) image->SetEnabled(true);
    }
    auto* unmask = hole->GetComponent<engine::Unmask>();
    // A number outside the list, or an empty entry, gives null. The hole then keeps its former
    // target although its sprite has already changed.
    engine::GameObject* to = target >= 0 && target < static_cast<int>(target_object.size())
                         ? target_object[static_cast<size_t>(target)].get()
                         : nullptr;
    if (unmask && to) unmask->SetTarget(to);
}

void Tutorial_Ville::HoleImage(bool enabled) {
    // Affects the image alone; the hole object stays active and keeps its target.
    if (auto* hole = obj_unmaskArea.get())
        if (auto* image = hole->GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

void Tutorial_Ville::MarkTile(int tile, float xOffset, bool fitHole) {
    auto* marker = obj_tileEmptyUI.get();
    if (!marker) return;
    marker->SetActive(true);
    auto* tiles = List_TilesVilleU1::instance.get();
    // Tiles are numbered from 1. Tile 0 wraps round to a huge index and fails the bounds test
    // below, so it is handled like a missing tile.
    const auto index = static_cast<size_t>(tile - 1);
    engine::GameObject* tileObj = tiles && index < tiles->tile_VilleU1.size() ? tiles->tile_VilleU1[index].get() : nullptr;
    if (auto* guide = marker->GetComponent<UI_TileGuide>()) {
        if (tileObj) {
            // The position has to be stored before SetUIPosition is called. For a missing tile the
            // guide keeps the position it had and a warning is logged.
            guide->tilePos = tileObj->WorldPosition();
            guide->tilePos.x += xOffset;
        } else {
            engine::Log::Warn("tutorial: no tile {} to mark", tile);
        }
        guide->SetUIPosition();
        guide->switchTileGuide = true;
        guide->LateUpdate();  // in place now, not a frame late
    }
    // The marker's own picture is switched off; the object stays active because the hole can take
    // it as its target.
    if (auto* image = marker->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (!fitHole) return;
    if (auto* hole = obj_unmaskArea.get()) {
        if (auto* image = hole->GetComponent<engine::Image>()) image->sprite = image_BigCircle;
        // The hole is fitted to the marker, not to the tile, so a later change of the marker's
        // size also matters to the hole.
        if (auto* unmask = hole->GetComponent<engine::Unmask>()) unmask->SetTarget(marker);
    }
}

void Tutorial_Ville::MarkerHeight(float addYpos) {
    // Flow codes 21 and 26 set this height and the size before MarkTile, so the marker is placed
    // with both already in force.
    if (auto* marker = obj_tileEmptyUI.get())
        if (auto* guide = marker->GetComponent<UI_TileGuide>()) guide->addYpos = addYpos;
}

void Tutorial_Ville::MarkerSize(float size) {
    if (auto* marker = obj_tileEmptyUI.get()) marker->transform.sizeDelta = {size, size};
}

void Tutorial_Ville::MarkerTween(float size) {
    auto* marker = obj_tileEmptyUI.get();
    if (!marker) return;
    if (auto t = engine::DOSizeDelta(marker, {size, size}, 0.8f)) t->SetEase(engine::Ease::InOutCubic);
}

// Clears the four pointing aids used together. The horizontal arrow, hand, banner and dialogue are
// left to the caller.
void Tutorial_Ville::GuidesOff() {
    Hide(obj_unmaskArea);
    Hide(obj_circlePointer);
    Hide(obj_arrowPointer);
    Hide(obj_tileEmptyUI);
}

void Tutorial_Ville::Arrow(engine::Vec2 anchors, engine::Vec2 pos) {
    auto* arrow = obj_arrowPointer.get();
    if (!arrow) return;
    // Both anchors go to one point, so the position set next is an offset from that point.
    arrow->transform.anchorMin = arrow->transform.anchorMax = anchors;
    arrow->transform.anchoredPosition = pos;
}

void Tutorial_Ville::ArrowAboveHole(float raise, bool keepAnchors) {
    auto* arrow = obj_arrowPointer.get();
    auto* hole = obj_unmaskArea.get();
    if (!arrow || !hole) return;
    // Fits the hole at once, since its position is read just below; otherwise the arrow would be
    // placed from where the hole was before.
    if (auto* unmask = hole->GetComponent<engine::Unmask>()) unmask->FitNow();
    // With keepAnchors the arrow's present anchors stay, and the copied position is measured from
    // them.
    if (!keepAnchors) arrow->transform.anchorMin = arrow->transform.anchorMax = {0.5f, 0.5f};
    const engine::Vec2 at = hole->transform.anchoredPosition;
    arrow->transform.anchoredPosition = {at.x, at.y + raise};
}

void Tutorial_Ville::ArrowFollow(bool on, float addYpos) {
    if (auto* arrow = obj_arrowPointer.get())
        if (auto* follow = arrow->GetComponent<UI_ArrowPosition>()) {
            follow->switchPositionUpdate = on;
            // A negative height means keep the one already set on the arrow.
            if (addYpos >= 0) follow->addYpos = addYpos;
        }
}

void Tutorial_Ville::Circle(float size) {
    if (auto* circle = obj_circlePointer.get()) circle->transform.sizeDelta = {size, size};
}

float Tutorial_Ville::TargetHalfHeight(int target) const {
    // Returns 0 for an unknown target, so arrow positions computed from it fall back to their
    // plain offset. For a window 1000 high, 230 - 500 puts the arrow at y -270, 230 above the
    // lower edge of a centred window.
    if (target < 0 || target >= static_cast<int>(target_object.size())) return 0;
    auto* obj = target_object[static_cast<size_t>(target)].get();
    return obj ? obj->transform.sizeDelta.y / 2 : 0;
}

void Tutorial_Ville::CameraBlock() {
    // Both objects are searched because the gestures may sit on either; one that is not assigned
    // is skipped.
    for (auto* obj : {obj_cameraController.get(), obj_mainCamera.get()}) {
        if (!obj) continue;
        for (auto* g : obj->GetComponents<engine::DragGesture>()) g->SetEnabled(false);
        for (auto* g : obj->GetComponents<engine::PitchYawGesture>()) g->SetEnabled(false);
        for (auto* g : obj->GetComponents<engine::PinchZoomGesture>()) g->SetEnabled(false);
    }
}

void Tutorial_Ville::CameraFree() {
    // Has to cover the same objects and gesture kinds as CameraBlock, or a gesture blocked there
    // would stay off.
    for (auto* obj : {obj_cameraController.get(), obj_mainCamera.get()}) {
        if (!obj) continue;
        for (auto* g : obj->GetComponents<engine::DragGesture>()) g->SetEnabled(true);
        for (auto* g : obj->GetComponents<engine::PitchYawGesture>()) g->SetEnabled(true);
        for (auto* g : obj->GetComponents<engine::PinchZoomGesture>()) g->SetEnabled(true);
    }
}

namespace {

// The rig's stops by the x the steps name, each framing the tile the step guides (its world x
// plus an offset): the village's own layout decides where the camera goes.
struct CameraStop {
    // Serves only as a lookup key for CameraTo; the rig's real destination is computed from the
    // tile.
    float x;
    int tile;
    float offset;
};
// The two entries with an offset look 1.25 to the side of a tile that also has a centred stop:
// -12.9 is tile 5 shifted by 1.25, and -9.5 is tile 7 shifted by -1.25.
constexpr CameraStop kCameraStops[] = {{-11.4f, 6, 0}, {-13.9f, 5, 0}, {-12.9f, 5, 1.25f}, {-8.7f, 7, 0}, {-9.5f, 7, -1.25f}};

float TileX(int tile) {
    auto* tiles = List_TilesVilleU1::instance.get();
    // Tiles count from 1, so tile 0 wraps to an index that fails the test below. A missing tile
    // yields 0, which callers cannot tell from a tile standing at x 0.
    const auto index = static_cast<size_t>(tile - 1);
    auto* obj = tiles && index < tiles->tile_VilleU1.size() ? tiles->tile_VilleU1[index].get() : nullptr;
    return obj ? obj->WorldPosition().x : 0;
}

}  // namespace

void Tutorial_Ville::RememberCamera() {
    auto* cam = obj_cameraController.get();
    // Only the first call records anything. A later one would take an already moved camera as the
    // start and shift every following stop.
    if (!cam || cameraKnown_) return;
    cameraStartX_ = cam->transform.localPosition.x;
    cameraLookX_ = engine::CameraRig::For(*cam).target.x;
    cameraKnown_ = true;
}

void Tutorial_Ville::CameraOver(int tile, float offset, bool timed) {
    auto* cam = obj_cameraController.get();
    if (!cam) return;
    // Has to come before the first move, as the sum below needs the starting values.
    RememberCamera();
    // Moves the rig by the distance from the original look point to the tile, keeping the gap
    // between rig and look point. With start 2, look point 1, tile at -6 and offset 1.25, x is 2 +
    // (-6 + 1.25 - 1) = -3.75.
    const float x = cameraStartX_ + (TileX(tile) + offset - cameraLookX_);
    engine::CameraRig::For(*cam).MoveTo({.x = x, .seconds = timed ? 2.0f : 0});
}

void Tutorial_Ville::CameraTo(float x, bool timed) {
    // Compares with a small tolerance because the values are floats; the closest two stops are 0.8
    // apart, so at most one matches. An unknown x logs a warning and leaves the camera alone.
    for (const auto& stop : kCameraStops)
        if (std::abs(stop.x - x) < 0.01f) return CameraOver(stop.tile, stop.offset, timed);
    engine::Log::Warn("tutorial: no camera stop at x {}", x);
}

// The view over tile 1, the third building's.
void Tutorial_Ville::CameraHigh(bool timed) { CameraOver(1, 0, timed); }

// The name has to be one registered in Awake.
void Tutorial_Ville::Later(const std::string& name, float seconds) { Invoke(name, seconds); }

// ---- Flow codes

void Tutorial_Ville::Flow_Action(int code) {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->stepTutorial > 98) return;
    // Read once on entry. Cases that call StepChange still compare against the step the player was
    // on when the code arrived.
    const int step = gm->stepTutorial;
    auto* ville = System_VilleU1::instance.get();
    switch (code) {
    // The alert goes through the village's popups if there are any, otherwise through the canvas
    // found by name. The sound plays either way.
    case 0:
        // A building action refused while the tutorial runs.
        if (auto* popups = ville ? ville::Popups(*ville) : nullptr) popups->ActiveModalAlert(46);
        else if (auto* canvas = engine::GameObject::Find("Canvas_Popup"))
            if (auto* p = canvas->GetComponent<PopupManager>()) p->ActiveModalAlert(46);
        if (auto* sound = SoundManager::instance.get()) sound->PlaySound(14);
        break;
    case 1:
        Hide(obj_unmaskArea);
        Hide(obj_circlePointer);
        Circle(500);
        Hide(obj_arrowPointer);
        // Recentres the anchors but keeps the arrow's position. The fallback vector merely avoids
        // reading an empty reference, since Arrow does nothing without an arrow.
        Arrow({0.5f, 0.5f}, obj_arrowPointer ? obj_arrowPointer->transform.anchoredPosition : engine::Vec2{});
        // The wait before the card is pointed out depends on the step: 0.25 seconds at steps below
        // 4, 0.45 at 5, 0.65 at 9, and none at the others up to 23. Step 24 starts its own step
        // instead.
        if (step <= 23) Later("OpenCardPointer", step < 4 ? 0.25f : step == 5 ? 0.45f : step == 9 ? 0.65f : 0.0f);
        if (step == 24) Tutorial_Step20();
        break;
    case 2:
        HoleOver(2, "Frame_MainWindow", false);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        // Measured from the middle of the screen down to the window, so the arrow keeps its
        // distance from the lower edge whatever the window's height.
        Arrow({0.5f, 0.5f}, {0, 230 - TargetHalfHeight(2)});
        Set(obj_arrowPointer, true);
        DismissBanner();
        break;
    case 3:
        Hide(obj_unmaskArea);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        ArrowFollow(false);
        Set(obj_screenBlack, true);
        Set(obj_dialogAsset, true);
        // The pick windows are closed before the next step is started below. At a step not listed
        // there, the code only clears the guides and brings up the dialogue.
        if (ville) {
            ville->DeactivePickInfoModal();
            ville->ClosePickModal();
        }
        if (step == 1) Tutorial_Step02();
        else if (step == 5) Tutorial_Step06();
        else if (step == 9) Tutorial_Step10();
        else if (step == 26) Tutorial_Step21();
        break;
    // Four codes share one answer: the guides go at once and the inventory is handled 0.2 seconds
    // later.
    case 4:
    case 8:
    case 11:
    case 16:
        GuidesOff();
        Later("OpenInventory", 0.2f);
        break;
    case 5:
    case 9:
    case 17:
        HoleOver(4, "Frame_MainWindow", false);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        Arrow({0.5f, 0.5f}, {0, 260 - TargetHalfHeight(4)});
        Set(obj_arrowPointer, true);
        DismissBanner();
        break;
    // The same code arrives at several steps. Steps 2, 6 and 11 move on to the next one, while
    // step 17 only changes what is pointed at.
    case 6:
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        Hide(obj_unmaskArea);
        Set(obj_dialogAsset, true);
        if (step == 2) Tutorial_Step03();
        else if (step == 6) Tutorial_Step07();
        else if (step == 11) Tutorial_Step12();
        else if (step == 17) ControlObject("V_017");
        break;
    case 7:
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        MarkerTween(550);
        DismissBanner();
        Tutorial_Step05();
        break;
    case 10:
        // Selects the stop beside tile 5 and glides there for two seconds while the next step
        // begins.
        CameraTo(-12.9f, true);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        MarkerTween(650);
        DismissBanner();
        Tutorial_Step09();
        break;
    case 12:
        HoleOver(7, "Frame_SubBox(Sky)", false);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        DismissBanner();
        Tutorial_Step11();
        break;
    case 13:
        // The step is saved before any guide is touched, and no further step is started from here.
        StepChange(13, true, true);
        Hide(obj_unmaskArea);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        MarkerTween(550);
        DismissBanner();
        break;
    case 14:
        Hide(obj_unmaskArea);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer_hori);
        Hide(FX_Particle);
        // Back to the whole village, for the shop's turn.
        if (auto* cam = obj_cameraController.get()) {
            // If no step has moved the camera yet, this records its present place, so the move
            // below leads nowhere instead of to an unset x.
            RememberCamera();
            engine::CameraRig::For(*cam).MoveTo({.x = cameraStartX_});
        }
        break;
    case 18:
        Set(obj_dialogAsset, true);
        CameraTo(-9.5f, true);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        MarkerTween(650);
        DismissBanner();
        Tutorial_Step17();
        break;
    // Both codes point at the same window and differ only in which delayed part follows.
    case 19:
    case 23:
        Set(obj_unmaskArea, true);
        HoleOver(9, "Frame_MainWindow", true);
        Hide(obj_tileEmptyUI);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        DismissBanner();
        Later(code == 19 ? "ShowUI_V014" : "ShowUI_V018", 0.1f);
        break;
    case 20:
        // The same action can happen at other steps, where the guide must not react.
        if (step != 20) break;
        HoleOver(10, "Frame_MainWindow", true);
        Hide(obj_arrowPointer);
        // Passes the arrow's present anchors back in, so only the position changes.
        Arrow(obj_arrowPointer ? obj_arrowPointer->transform.anchorMin : engine::Vec2{0.5f, 0.5f},
              {190, 230 - TargetHalfHeight(10)});
        Later("ShowUI_V015", 0.1f);
        break;
    case 21:
        StepChange(21, true, true);
        ShowBanner("Tutorial/Mission_DestroyBuilding");
        HoleImage(false);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        // Height and size come before MarkTile, which places the marker and fits the hole to it.
        MarkerHeight(120);
        MarkerSize(400);
        MarkTile(7);
        Later("ShowUI_V016", 0.1f);
        break;
    case 22:
        Set(obj_dialogAsset, true);
        GuidesOff();
        DismissBanner();
        Tutorial_Step18();
        break;
    case 24:
        // The upgrade guide runs twice, at steps 22 and 27, and codes 24 to 26 serve both rounds.
        if (step != 22 && step != 27) break;
        HoleOver(11, "Frame_MainWindow", true);
        Hide(obj_arrowPointer);
        ArrowFollow(false);
        Arrow(obj_arrowPointer ? obj_arrowPointer->transform.anchorMin : engine::Vec2{0.5f, 0.5f}, {-320, 50});
        Later("ShowUI_V019", 0.1f);
        break;
    case 25:
        if (step != 22 && step != 27) break;
        Hide(obj_arrowPointer);
        ArrowFollow(false);
        Arrow(obj_arrowPointer ? obj_arrowPointer->transform.anchorMin : engine::Vec2{0.5f, 0.5f},
              {220, 260 - TargetHalfHeight(11)});
        Later("ShowUI_V020", 0.1f);
        break;
    case 26:
        if (step != 22 && step != 27) break;
        // Moves 22 to 23 and 27 to 28, so the two rounds stay apart although the guides below are
        // the same.
        StepChange(step == 22 ? 23 : 28, true, true);
        ShowBanner("Tutorial/Mission_Upgrade");
        HoleImage(false);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        MarkerHeight(120);
        MarkerSize(400);
        MarkTile(6);
        Later("ShowUI_V021", 0.1f);
        break;
    case 27:
        Set(obj_dialogAsset, true);
        GuidesOff();
        DismissBanner();
        // Only the first round goes on from here; at step 28 the code just clears the guides and
        // brings up the dialogue.
        if (step == 23) Tutorial_Step19();
        break;
    case 28:
        StepChange(26, true, true);
        Hide(obj_unmaskArea);
        Hide(obj_circlePointer);
        Circle(500);
        Hide(obj_arrowPointer);
        Hide(obj_tileEmptyUI);
        // Waits 0.65 seconds before the card is pointed out, the same delay code 1 uses at step 9.
        Later("OpenCardPointer", 0.65f);
        break;
    case 29:
        Set(obj_dialogAsset, true);
        Hide(obj_circlePointer);
        Hide(obj_arrowPointer);
        Hide(obj_arrowPointer_hori);
        Hide(obj_tileEmptyUI);
        Hide(obj_unmaskArea);
        DismissBanner();
        // The shop guide calls the same step when the shop is closed.
        Tutorial_Step22();
        break;
    default:
        break;  // 15 and anything unknown
    }
}

// ---- Build guides

void Tutorial_Ville::OpenBuyBldGuide() {
    if (auto* label = txt_buyBuilding.get()) {
        label->SetTerm("Village/Title_BuyBuilding");
        // The bubble is fitted to the translated text plus 220 for its surroundings: a label 380
        // wide gives 600. The term has to be set before the width is read.
        if (auto* bubble = obj_buyBldGuide.get()) bubble->transform.sizeDelta.x = label->PreferredWidth() + 220;
    }
    // The world map hint takes precedence, so the buy hint is not shown on top of it.
    if (auto* bubble = obj_buyBldGuide.get(); bubble && !Shown(obj_goWorldmapGuide)) bubble->SetActive(true);
    // Buying and placing are alternative hints, so the tile markers are taken down when this one
    // opens.
    if (guideTileBuildOn) CloseAllBuildAbleTile();
}

void Tutorial_Ville::CloseBuyBldGuide() { Hide(obj_buyBldGuide); }
void Tutorial_Ville::ClosePickboxGuide() { Hide(obj_closePickboxGuide); }
void Tutorial_Ville::CloseTileBuildGuide() { Hide(obj_tileBuildGuide); }
void Tutorial_Ville::CloseGoWorldmapGuide() { Hide(obj_goWorldmapGuide); }

void Tutorial_Ville::CreateBuildAbleTile() {
    guideTileBuildOn = true;
    auto* tiles = List_TilesVilleU1::instance.get();
    for (int i = 0; i < kMarkedTiles; ++i) {
        // The marker at index i belongs to tile i + 1 and is created as a child of that tile.
        auto& marker = obj_TileSelectGroup[static_cast<size_t>(i)];
        if (marker) continue;  // made once per scene
        engine::GameObject* tile = nullptr;
        if (tiles && i < static_cast<int>(tiles->tile_VilleU1.size())) tile = tiles->tile_VilleU1[static_cast<size_t>(i)].get();
        if (!tile || !obj_TileSelect) {
            engine::Log::Warn("build guide: no tile {} or no marker template; no marker there", i + 1);
            continue;
        }
        auto* made = engine::GameObject::Instantiate(obj_TileSelect, tile);
        // Made hidden; whether it appears is decided a second later by ShowBuildAbleTileObejcs,
        // which checks the inventory and the tile.
        made->SetActive(false);
        marker = made;
    }
    ShowBuildAbleTile();
}

// The conditions are tested when the second has passed, not now, so a window opened in between
// still keeps the markers away.
void Tutorial_Ville::ShowBuildAbleTile() { Invoke("ShowBuildAbleTileObejcs", 1.0f); }

void Tutorial_Ville::ShowBuildAbleTileObejcs() {
    auto* gm = GameManager::instance.get();
    auto* ville = System_VilleU1::instance.get();
    if (!gm || !ville) return;
    // Another hint, an open inventory or pick box, or a village other than V001 keeps the tile
    // hints off.
    if (Shown(obj_buyBldGuide) || Shown(obj_goWorldmapGuide) || Shown(ville->panel_Inventory) ||
        ville->isPickBoxOpen || Shown(ville->modal_PickBox) || ville->villeCode != "V001")
        return;
    // Meant for the time after the guided start, up to and including level 4.
    if (gm->stepTutorial < 100 || gm->reachedLevel_VilleU1 > 4) return;
    // With nothing left to place, markers would have no use, so the player is pointed to buying
    // instead.
    if (!HasUnplacedCopy(*ville)) {
        OpenBuyBldGuide();
        return;
    }
    if (auto* hint = obj_tileBuildGuide.get()) hint->SetActive(true);
    for (int i = 0; i < kMarkedTiles; ++i) {
        auto* marker = obj_TileSelectGroup[static_cast<size_t>(i)].get();
        if (!marker) continue;
        // Index i stands for the same tile in the building container and the marker group. A tile
        // beyond the end of the container counts as free.
        const bool built = i < static_cast<int>(ville->Container_Building_VilleU1.size()) &&
                           ville->Container_Building_VilleU1[static_cast<size_t>(i)];
        // Also hides a marker left showing from an earlier call if its tile has been built on
        // since.
        marker->SetActive(!built);
    }
}

void Tutorial_Ville::CloseAllBuildAbleTile() {
    Hide(obj_tileBuildGuide);
    // The markers are hidden, not destroyed, so the next showing reuses them.
    for (auto& marker : obj_TileSelectGroup) Hide(marker);
}
