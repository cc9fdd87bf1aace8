// The guidance set-ups, the pointer placements, the card and inventory pointers and the item
// guides of the village tutorial.
#include "buildings/UI_ArrowPosition.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Unmask.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"

namespace {

// Turns the guidance ids that end a step's dialogue into what the player sees: a banner, a hole in
// the dark screen, the tile marker and the pointers. Most set-ups run in two halves: ControlObject
// places things and asks Later for a ShowUI case 0.1 s on, and that case switches on the hole
// image, the circle and the arrow. V_011 and V_023 have no second half. OpenCardPointer and
// OpenInventory move the same hole and arrow, so whichever ran last decides where they are. The
// item guides are a separate panel that the steps open and CloseItemGuide hides.
void Set(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->SetActive(shown);
}

// The arrow over the pick-box button: 147 units in from the screen's edge and 440 up, on the
// bottom corner where this village has the button (the right one).
constexpr engine::Vec2 kPickArrowAnchors{1, 0};
constexpr engine::Vec2 kPickArrowAt{-147, 440};

// V_002, V_006 and V_010 close the reward popup this way before they point at a tile. Without a
// village or its popups nothing happens.
void HideRewardBuildingPopup() {
    auto* ville = System_VilleU1::instance.get();
    if (auto* popups = ville ? ville::Popups(*ville) : nullptr) Set(popups->modal_rewardBuilding, false);
}

}  // namespace

// With the anchor on the bottom right corner a negative x goes inward: on a parent 1080 units wide
// the arrow lands at x 933.
void Tutorial_Ville::PickBoxArrow() { Arrow(kPickArrowAnchors, kPickArrowAt); }

// Each id is handled by one branch, and an unknown id does nothing. Where the step changes
// differs: for most ids the calling step method has already changed it, while V_017 and V_021
// change it themselves.
void Tutorial_Ville::ControlObject(const std::string& id) {
    auto* gm = GameManager::instance.get();
    // The pick-box set-up, shared by three steps: hole over the pick-box button.
    auto pickButton = [this] {
        Set(obj_tileEmptyUI, false);
        HoleOver(0, "Frame_PickButton", false);
        Circle(300);
        PickBoxArrow();
    };
    // The build set-up: the marker over the guided tile, the hole its shape.
    auto buildOn = [this](int tile, bool sized) {
        // The hole image stays off while the marker and the hole are moved; ShowUI's `show` turns
        // it on again.
        HoleImage(false);
        Set(obj_circlePointer, false);
        Set(obj_arrowPointer, false);
        // Unsized callers (V_002, V_018) keep the marker's present height and size, so whatever
        // ran before them still shows.
        if (sized) {
            MarkerHeight(0);
            MarkerSize(400);
        }
        MarkTile(tile);
    };
    auto completeOn = [this](int tile) {
        Set(obj_arrowPointer, false);
        // Raised by 120, unlike the 0 of a sized build set-up, so a later sized build has to bring
        // the marker down again.
        MarkerHeight(120);
        MarkTile(tile);
    };
    if (id == "V_001") {
        CloseItemGuide();
        ShowBanner("Tutorial/Mission_BuyHotel");
        Set(obj_unmaskArea, true);
        HoleImage(false);
        Later("ShowUI_V001", 0.1f);
    } else if (id == "V_002") {
        CloseItemGuide();
        ShowBanner("Tutorial/Mission_BuildHotel");
        HideRewardBuildingPopup();
        buildOn(6, false);
        // The timed move lasts 2 s but ShowUI_V002 comes after 0.1 s, so the arrow appears while
        // the camera is still travelling.
        CameraTo(-11.4f, true);
        Later("ShowUI_V002", 0.1f);
    } else if (id == "V_003") {
        CloseItemGuide();
        ShowBanner("Tutorial/Mission_BuildComplete");
        completeOn(6);
        Later("ShowUI_V003", 0.1f);
    } else if (id == "V_005" || id == "V_009") {
        // Step 5 opens an item guide with its first line, step 9 opens none, so only V_005 has one
        // to close.
        if (id == "V_005") CloseItemGuide();
        ShowBanner("Tutorial/Mission_BuyRestaurant");
        BannerStyle0("Icon_BldType_3");
        pickButton();
        Later(id == "V_005" ? "ShowUI_V004" : "ShowUI_V007", 0.1f);
    } else if (id == "V_006") {
        CloseItemGuide();
        ShowBanner("Tutorial/Mission_BuildRestaurant");
        HideRewardBuildingPopup();
        buildOn(5, true);
        CameraTo(-13.9f, true);
        Later("ShowUI_V005", 0.1f);
    } else if (id == "V_007") {
        ShowBanner("Tutorial/Mission_BuildComplete");
        completeOn(5);
        Later("ShowUI_V006", 0.1f);
    } else if (id == "V_010") {
        ShowBanner("Tutorial/Mission_BuildRestaurant");
        HideRewardBuildingPopup();
        buildOn(1, true);
        CameraHigh(true);
        Later("ShowUI_V008", 0.1f);
    } else if (id == "V_011") {
        HoleOver(4, "Frame_MainWindow", false);
        Set(obj_circlePointer, false);
        Set(obj_arrowPointer, false);
        // Measured from the middle of the parent, and lower for a taller target: a half height of
        // 200 gives y 60, one of 300 gives -40. The arrow is shown at once here, with no ShowUI
        // case to wait for.
        Arrow({0.5f, 0.5f}, {0, 260 - TargetHalfHeight(4)});
        Set(obj_arrowPointer, true);
    } else if (id == "V_012") {
        ShowBanner("Tutorial/Mission_BuildComplete");
        completeOn(1);
        Later("ShowUI_V009", 0.1f);
    } else if (id == "V_013") {
        HoleOver(8, "Frame_Round40", false);
        Circle(500);
        // Both arrows go off because ShowUI case 10 brings back the horizontal one alone, along
        // with the particles.
        Set(obj_arrowPointer, false);
        Set(obj_arrowPointer_hori, false);
        Later("ShowUI_V010", 0.1f);
    } else if (id == "V_016") {
        ShowBanner("Tutorial/Mission_BuildBuilding");
        BannerStyle0("Icon_BldType_2");
        buildOn(7, true);
        Later("ShowUI_V011", 0.1f);
    } else if (id == "V_017") {
        // Resume enters this branch directly for a saved 18, so the branch has to set the step
        // itself.
        StepChange(18, true, true);
        ShowBanner("Tutorial/Mission_BuildComplete");
        completeOn(7);
        Later("ShowUI_V012", 0.1f);
    } else if (id == "V_018") {
        CloseItemGuide();
        ShowBanner("Tutorial/Mission_DestroyBuilding");
        buildOn(7, false);
        // The unsized build set-up left the marker's size alone; it is animated to 500 here
        // instead of being set.
        MarkerTween(500);
        CameraTo(-8.7f, true);
        Later("ShowUI_V013", 0.1f);
    } else if (id == "V_019" || id == "V_022") {
        ShowBanner("Tutorial/Mission_Upgrade");
        HoleImage(false);
        Set(obj_circlePointer, false);
        Set(obj_arrowPointer, false);
        MarkerSize(500);
        MarkTile(6);
        // V_022 leaves the camera where it is; on a restart Resume has already put it at -11.4 for
        // step 27.
        if (id == "V_019") CameraTo(-11.4f, true);
        Later(id == "V_019" ? "ShowUI_V017" : "ShowUI_V024", 0.1f);
    } else if (id == "V_020") {
        ShowBanner("Tutorial/Mission_BuyVillaIrias");
        pickButton();
        Later("ShowUI_V022", 0.1f);
    } else if (id == "V_021") {
        // The gift depends on the step still being 24, so this check must stay ahead of the change
        // to 25. The save made by that change then holds both the gold and the new step, and a
        // restart at 25 comes through here without paying again.
        if (gm && gm->stepTutorial == 24) {
            // The lesson's gift: enough gold for the reroll it points at.
            gm->totalGold += 200;
            if (auto* v = System_VilleU1::instance.get()) v->UI_refresh();
        }
        StepChange(25, true, true);
        Set(obj_tileEmptyUI, false);
        HoleOver(12, "Frame_Button(Green)_m", false);
        Circle(300);
        // The arrow gets its place now; ShowUI case 23 only has to make it visible.
        ArrowAboveHole(100);
        Later("ShowUI_V023", 0.1f);
    } else if (id == "V_023") {
        Complete();
    }
}

// Second half of a set-up. Cases that share a body differ only in the ControlObject branch that
// scheduled them, and an unlisted number does nothing.
void Tutorial_Ville::ShowUI(int n) {
    auto show = [this] {
        Set(obj_unmaskArea, true);
        HoleImage(true);
        Set(obj_circlePointer, true);
    };
    switch (n) {
    case 1:
        // V_001 has already switched obj_unmaskArea on, so its image and the circle are all that
        // is left to show.
        HoleImage(true);
        Set(obj_circlePointer, true);
        PickBoxArrow();
        Set(obj_arrowPointer, true);
        break;
    case 4:
    case 7:
    case 22:
        show();
        PickBoxArrow();
        Set(obj_arrowPointer, true);
        break;
    case 2:
    case 5:
    case 8:
    case 11:
        show();
        // Placed above the hole first, then set to follow. For cases 2, 5 and 8 a timed camera
        // move is still running at this point, so a single placing would not be enough.
        ArrowAboveHole(100);
        ArrowFollow(true);
        Set(obj_arrowPointer, true);
        break;
    case 3:
    case 6:
    case 9:
        show();
        // Following ends before the arrow gets its fixed place, 200 above the hole instead of the
        // 100 used for building.
        ArrowFollow(false);
        ArrowAboveHole(200);
        Set(obj_arrowPointer, true);
        break;
    case 12:
    case 16:
    case 21:
        show();
        ArrowFollow(false);
        ArrowAboveHole(200, true);
        Set(obj_arrowPointer, true);
        break;
    case 10:
        show();
        Set(obj_arrowPointer_hori, true);
        Set(FX_Particle, true);
        break;
    case 13:
        show();
        ArrowFollow(true, 120);
        Set(obj_arrowPointer, true);
        StepChange(20, false);  // not saved: a restart resumes from 19
        break;
    case 17:
    case 24:
        show();
        ArrowFollow(true, 120);
        Set(obj_arrowPointer, true);
        break;
    case 14:
    case 18:
        ArrowFollow(false, 0);
        // Case 14 points 387 units left of the middle and case 18 at the middle itself. A half
        // height of 150 for target 9 gives y 80 in both.
        Arrow({0.5f, 0.5f}, {n == 14 ? -387.0f : 0.0f, 230 - TargetHalfHeight(9)});
        Set(obj_arrowPointer, true);
        break;
    case 15:
    case 19:
    case 20:
        // Shows the arrow wherever it was last placed; the hole and the circle are not touched.
        Set(obj_arrowPointer, true);
        break;
    case 23:
        show();
        Set(obj_arrowPointer, true);
        break;
    default:
        break;
    }
}

// Moves the hole and the arrow onto the card the present step wants. Without a GameManager the
// step counts as 0 and takes the first branch. A step outside the three branches, such as 4, keeps
// the earlier positions but still shows the hole, arrow and circle.
void Tutorial_Ville::OpenCardPointer() {
    auto* gm = GameManager::instance.get();
    const int step = gm ? gm->stepTutorial : 0;
    if (auto* hole = obj_unmaskArea.get())
        if (auto* image = hole->GetComponent<engine::Image>()) image->sprite = ville::GlobalSprite("Frame_CardWindow");
    if (step <= 3) {
        HoleOver(1, "Frame_CardWindow", false);
        // The three branches put the arrow at x -390, -130 and 130, one card being 260 units from
        // the next.
        Arrow(obj_arrowPointer ? obj_arrowPointer->transform.anchorMin : engine::Vec2{0.5f, 0.5f}, {-390, 350});
    } else if (step == 5 || step == 26) {
        HoleOver(5, "Frame_CardWindow", false);
        Arrow(obj_arrowPointer ? obj_arrowPointer->transform.anchorMin : engine::Vec2{0.5f, 0.5f}, {-130, 350});
    } else if (step == 9) {
        HoleOver(6, "Frame_CardWindow", false);
        Arrow(obj_arrowPointer ? obj_arrowPointer->transform.anchorMin : engine::Vec2{0.5f, 0.5f}, {130, 350});
    }
    Set(obj_unmaskArea, true);
    Set(obj_arrowPointer, true);
    Set(obj_circlePointer, true);
}

void Tutorial_Ville::OpenInventory() {
    ArrowFollow(false);
    // The list must not scroll away under the hole; Complete switches scrolling on again at the
    // end.
    if (auto* view = obj_invenScrollView.get())
        if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->SetEnabled(false);
    Set(obj_unmaskArea, true);
    HoleOver(3, "Frame_CardWindow", true);
    Set(obj_circlePointer, true);
    // The marker goes over tile 6 whatever the guided tile; the hole stays on the cell.
    MarkTile(6, 0, false);
    Set(obj_arrowPointer, false);
    // 150 units in from the left edge, just above the cell the hole is over (this village's list
    // has its first cell higher than 580 units up).
    ArrowAboveHole(TargetHalfHeight(3) + 70);
    if (auto* arrow = obj_arrowPointer.get()) {
        // ArrowAboveHole has to run before this, since its y is what gets converted. With the
        // anchor moved to the bottom left corner, a y of -200 from the middle becomes 760 from the
        // bottom. The 960 is half the height of a 1920-unit layer.
        arrow->transform.anchorMin = arrow->transform.anchorMax = {0, 0};
        arrow->transform.anchoredPosition.y += 960;  // from the middle to the bottom edge
        arrow->transform.anchoredPosition.x = 150;
    }
    Set(obj_arrowPointer, true);
}

// ---- Item guides

void Tutorial_Ville::ItemGuide(const std::string& term, std::vector<int> icons, int graph) {
    auto* frame = frame_itemGuide.get();
    if (auto* label = txt_itemGuide.get()) {
        label->SetTerm(term);
        // The frame grows with the translated text: a label 340 units wide gives a frame of 540.
        if (frame) frame->transform.sizeDelta.x = label->PreferredWidth() + 200;
    }
    // Icons are only switched on here, and an index outside the list is skipped. Those of an
    // earlier guide stay until CloseItemGuide hides them.
    for (int i : icons)
        if (i >= 0 && i < static_cast<int>(icon_itemGuide.size())) Set(icon_itemGuide[static_cast<size_t>(i)], true);
    if (frame) {
        frame->SetActive(true);
        // A slide still running from an earlier guide would overwrite the start position set next.
        engine::TweenManager::Instance().KillTarget(frame);
        frame->transform.anchoredPosition.y = -150;  // its place is 0 in the item-guide layer
        if (auto t = engine::DOAnchorPosY(frame, 0, 0.3f)) t->SetEase(engine::Ease::OutQuad);
    }
    auto* fill = graph_circleRatio.get();
    // Graph 0 leaves the ring as it is, for guides that explain a currency and not a ratio.
    if (!fill || graph == 0) return;
    engine::TweenManager::Instance().KillTarget(fill);
    if (graph == 1) {  // green: full, then down to 0.85
        fill->color = engine::Color(56 / 255.0f, 181 / 255.0f, 73 / 255.0f, 1);
        fill->SetFillAmount(1);
        // The delay equals the frame's 0.3 s slide, so the ring starts to move once the frame is
        // in place and stops 1.3 s after opening.
        if (auto t = engine::DOFillAmount(fill, 0.85f, 1.0f)) t->SetEase(engine::Ease::OutCubic).SetDelay(0.3f);
    } else {  // blue: empty, then up to full
        fill->color = engine::Color(0, 133 / 255.0f, 1, 1);
        fill->SetFillAmount(0);
        if (auto t = engine::DOFillAmount(fill, 1.0f, 1.5f)) t->SetEase(engine::Ease::OutCubic).SetDelay(0.3f);
    }
}

void Tutorial_Ville::Step02_ItemGuide1() { ItemGuide("UI/Currency_Worker", {3}, 0); }
void Tutorial_Ville::Step05_ItemGuide1() { ItemGuide("UI/Title_RatioFoods", {0, 2}, 1); }
void Tutorial_Ville::Step13_ItemGuide1() { ItemGuide("UI/Currency_Lava", {6}, 0); }
void Tutorial_Ville::Step17_ItemGuide1() { ItemGuide("UI/Title_RatioBeauty", {0, 1}, 1); }
void Tutorial_Ville::Step18_ItemGuide1() { ItemGuide("UI/Title_RatioBeauty", {0, 1}, 2); }

// Can be called with no guide open, as several set-ups do. The slide is killed before the frame is
// hidden, and all icons go off so that the next guide starts with none.
void Tutorial_Ville::CloseItemGuide() {
    if (auto* frame = frame_itemGuide.get()) {
        engine::TweenManager::Instance().KillTarget(frame);
        frame->SetActive(false);
    }
    for (auto& icon : icon_itemGuide) Set(icon, false);
}
