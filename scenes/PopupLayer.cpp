/*
 * Builds one canvas of hidden popups and fills the PopupManager's fields with them, choosing some
 * of them by the kind of scene. MakeMessageFrame supplies the common shape, a coloured frame with
 * a message label, and the small helpers bind how a frame is closed or opened. Control then runs
 * from a button in the scene to an opener on the manager, and from a tap on a bubble to the
 * matching closer. Handlers hold a checked reference to their target, so a click after its
 * destruction does nothing. The order of creation is also the drawing order.
 */
#include "scenes/PopupLayer.h"

#include <string>

#include "core/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kBannerColor(0.12f, 0.12f, 0.16f, 0.92f);
const Color kBubbleColor(0.30f, 0.32f, 0.36f, 0.94f);
const Color kPanelColor(0.97f, 0.95f, 0.90f, 1.0f);
const Color kInk(0.15f, 0.15f, 0.18f, 1.0f);

// A hidden frame with a message label along its top; the label's rectangle is what gets fitted.
GameObject* MakeMessageFrame(GameObject* parent, const std::string& name, Vec2 pivot, Vec2 size, Color color,
                             float fontSize, Color ink, engine::Text** text) {
    GameObject* frame = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    // The pivot is the point of the frame that its position refers to and that stays put when it
    // is resized. With {0.5, 0} a bubble stands on its bottom middle and grows upwards.
    frame->transform.pivot = pivot;
    frame->AddComponent<engine::Image>()->color = color;
    // The label keeps 30 free on either side and starts one line high: a 640 wide frame at font
    // size 34 gets a label of 580 by 42.5.
    engine::Text* label = MakeLabel(frame, "Txt_Message", {0.5f, 1}, {0, -30}, {size.x - 60, fontSize * 1.25f},
                                    fontSize, ink);
    label->gameObject().transform.pivot = {0.5f, 1};
    label->SetFontTerm("System/GlobalFont");
    *text = label;
    // Hidden only after the label exists; callers may go on adding children to the hidden frame.
    frame->SetActive(false);
    return frame;
}

// A tap on the frame closes it through the given operation.
void CloseOnTap(GameObject* frame, const std::string& handler, std::function<void()> fn) {
    frame->AddComponent<engine::Button>()->onClick.Bind(handler, std::move(fn));
}

// A popup that only a button of its own closes (or the layer's close-all).
void AddCloseButton(GameObject* frame) {
    auto* close = MakeCloseSprite(frame);
    engine::Ref<GameObject> ref(frame);
    close->onClick.Bind("GameObject::SetActive", 0, [ref] {
        if (ref) ref->SetActive(false);
    });
}

// The building just obtained: its name, picture and rank ribbon. It stands above the middle of
// the screen, clear of the pick box's cards and the inventory's list, has no backdrop, so a tap
// beside it goes where it lands, and a tap on it closes it.
void BuildRewardBuilding(GameObject* canvas, PopupManager& pm) {
    engine::Text* name = nullptr;
    GameObject* reward =
        MakeMessageFrame(canvas, "Modal_RewardBuilding", {0.5f, 0.5f}, {700, 540}, kPanelColor, 44, kInk, &name);
    // Moves the frame up from the centre where MakeMessageFrame put it. Being 540 high around its
    // middle, it spans from 310 to 850 above the centre of the canvas.
    reward->transform.anchoredPosition = {0, 580};
    pm.modal_rewardBuilding = reward;
    pm.txt_rewardBuilding = name;
    FitOnOneLine(name);
    pm.img_rewardBuilding = MakeImage(reward, "Img_Building", {0.5f, 0.5f}, {0, -10}, {300, 300}, Color::White());
    // Lets building pictures of different proportions fit the 300 by 300 box without being
    // stretched.
    pm.img_rewardBuilding->preserveAspect = true;
    // Both ribbons are made at the same spot and start hidden, so whoever fills the popup should
    // show at most one. The returned object carries image and label together, and switching it
    // switches both.
    auto ribbon = [&](const char* objName, Color color, const char* term) {
        auto* image = MakeImage(reward, objName, {0.5f, 0}, {0, 70}, {300, 56}, color);
        MakeTermLabel(&image->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {300, 56}, 32, Color::White(), term);
        image->gameObject().SetActive(false);
        return &image->gameObject();
    };
    pm.rewardBuilding_RibbonRare = ribbon("Ribbon_Rare", palette::kRare, "Pick/Title_Rare");
    pm.rewardBuilding_RibbonHoly = ribbon("Ribbon_Holy", palette::kHoly, "Pick/Title_Holy");
    engine::Ref<GameObject> ref(reward);
    CloseOnTap(reward, "GameObject::SetActive", [ref] {
        if (ref) ref->SetActive(false);
    });
    AddCloseButton(reward);
}

// Anchors are optional: a null object, or one without a Button, is passed over silently and simply
// opens nothing.
void BindButton(GameObject* obj, const std::string& handler, int index, std::function<void()> fn) {
    if (!obj) return;
    if (auto* button = obj->GetComponent<engine::Button>()) button->onClick.Bind(handler, index, std::move(fn));
}

void BindButton(GameObject* obj, const std::string& handler, std::function<void()> fn) {
    if (!obj) return;
    if (auto* button = obj->GetComponent<engine::Button>()) button->onClick.Bind(handler, std::move(fn));
}

}  // namespace

// Creates the canvas and manager first, then the frames from back to front, and finally ties in
// the scene's anchors. The fields of the kind not asked for are left as the manager had them, so
// code serving both scenes must expect them to be unset.
PopupManager* BuildPopupLayer(PopupLayerKind kind, const PopupLayerAnchors& anchors, int sortingOrder) {
    const bool village = kind == PopupLayerKind::Village;
    GameObject* canvas = MakeCanvas("Canvas_Popup", sortingOrder);
    auto* pm = canvas->AddComponent<PopupManager>();
    engine::Ref<PopupManager> ref(pm);
    // One variable receives the label of each new frame. It has to be copied into its field before
    // the next MakeMessageFrame call overwrites it.
    engine::Text* text = nullptr;

    // Tooltip bubbles of the head-up display.
    if (village) {
        GameObject* gray = MakeMessageFrame(canvas, "Modal_Gray", {0, 0}, {640, 200}, kBubbleColor, 34,
                                            Color::White(), &text);
        pm->modal_gray = gray;
        pm->txt_modalGray = text;
        // The manager gets the label's own object too, since the rectangle to be fitted to the
        // message belongs to it and not to the frame.
        pm->rect_textModalGray = &text->gameObject();
        // The two guides share one place in the bubble, so they are alternatives; both start
        // hidden and the manager holds each separately.
        GameObject* guideWorker = MakeRect(gray, "Guide_Type1", {0.5f, 0}, {0, 100}, {560, 150});
        guideWorker->AddComponent<engine::Image>()->color = Color(0.55f, 0.72f, 0.50f);
        GameObject* guideVisitor = MakeRect(gray, "Guide_Visitor", {0.5f, 0}, {0, 100}, {560, 150});
        guideVisitor->AddComponent<engine::Image>()->color = Color(0.52f, 0.64f, 0.82f);
        guideWorker->SetActive(false);
        guideVisitor->SetActive(false);
        pm->modal_guideType1 = guideWorker;
        pm->modal_guideVisitor = guideVisitor;
        CloseOnTap(gray, "PopupManager::DeactiveModalGray", [ref] {
            if (ref) ref->DeactiveModalGray();
        });
    } else {
        GameObject* gray = MakeMessageFrame(canvas, "Modal_GrayWorldmap", {0.5f, 0.5f}, {640, 200}, kBubbleColor, 34,
                                            Color::White(), &text);
        pm->modal_grayWorldmap = gray;
        pm->txt_modalGrayWorldmap = text;
        pm->rect_textModalWorldmap = &text->gameObject();
        CloseOnTap(gray, "PopupManager::DeactiveModalGrayWorldmap", [ref] {
            if (ref) ref->DeactiveModalGrayWorldmap();
        });
    }

    // Information bubbles.
    GameObject* around = MakeMessageFrame(canvas, "Modal_AroundBonus", {0.5f, 0}, {720, 200}, kBubbleColor, 34,
                                          Color::White(), &text);
    pm->modal_aroundBonus = around;
    pm->txt_aroundBonus = text;
    pm->rect_textaroundBonus = &text->gameObject();
    CloseOnTap(around, "PopupManager::DeactiveModalAroundBonus", [ref] {
        if (ref) ref->DeactiveModalAroundBonus();
    });
    GameObject* star = MakeMessageFrame(canvas, "Modal_StarBonus", {0.5f, 0}, {720, 200}, kBubbleColor, 34,
                                        Color::White(), &text);
    pm->modal_starBonus = star;
    pm->txt_starBonus = text;
    pm->rect_textStarBonus = &text->gameObject();
    CloseOnTap(star, "PopupManager::DeactiveModalStarBonus", [ref] {
        if (ref) ref->DeactiveModalStarBonus();
    });
    if (!village) {
        GameObject* airport = MakeMessageFrame(canvas, "Modal_AirportInfo", {0.5f, 0}, {760, 200}, kBubbleColor, 34,
                                               Color::White(), &text);
        pm->modal_airportInfo = airport;
        pm->txt_airportHelp = text;
        pm->rect_textAirportHelp = &text->gameObject();
        CloseOnTap(airport, "PopupManager::DeactiveModalAirportInfo", [ref] {
            if (ref) ref->DeactiveModalAirportInfo();
        });
    }

    // Popups that other parts fill and open on this layer.
    BuildRewardBuilding(canvas, *pm);
    GameObject* vip = MakeMessageFrame(canvas, "Modal_ResultVIP", {0.5f, 0.5f}, {820, 700}, kPanelColor, 44, kInk,
                                       &text);
    pm->modal_resultVIP = vip;
    pm->txt_vipLvModal = text;
    AddCloseButton(vip);
    if (village) {
        GameObject* homestay = MakeMessageFrame(canvas, "Modal_HomestayBonus", {0.5f, 0.5f}, {820, 700}, kPanelColor,
                                                44, kInk, &text);
        pm->modal_homestayBonus = homestay;
        AddCloseButton(homestay);
    } else {
        GameObject* weather = MakeMessageFrame(canvas, "Modal_Weather", {0.5f, 0.5f}, {900, 1100}, kPanelColor, 44,
                                               kInk, &text);
        pm->modal_weather = weather;
        AddCloseButton(weather);
    }

    // The banner last, so it draws over everything of the layer.
    GameObject* banner = MakeMessageFrame(canvas, "Modal_AlertMessage", {0.5f, 0.5f}, {1000, 200}, kBannerColor, 42,
                                          Color::White(), &text);
    // No closing handler is bound to the banner here, unlike the bubbles and popups above.
    pm->modal_alertMessage = banner;
    pm->txt_alertMessage = text;

    // The scene's own buttons that open the bubbles.
    for (size_t i = 0; i < anchors.menuButtons.size(); ++i) {
        // The list is filled for null entries as well, which keeps its positions equal to the
        // indices given to the openers. If entry 1 is null, the button at 2 still calls
        // ActiveModalGray(2) and is still found at place 2.
        pm->rect_menuObject.push_back(anchors.menuButtons[i]);
        // Copied into a constant of its own so that each handler keeps its number after the loop
        // variable has moved on.
        const int index = static_cast<int>(i);
        BindButton(anchors.menuButtons[i], "PopupManager::ActiveModalGray", index, [ref, index] {
            if (ref) ref->ActiveModalGray(index);
        });
    }
    for (size_t i = 0; i < anchors.worldmapButtons.size(); ++i) {
        pm->rect_menuWorldmap.push_back(anchors.worldmapButtons[i]);
        const int index = static_cast<int>(i);
        BindButton(anchors.worldmapButtons[i], "PopupManager::ActiveModalGrayWorldmap", index, [ref, index] {
            if (ref) ref->ActiveModalGrayWorldmap(index);
        });
    }
    for (size_t i = 0; i < anchors.aroundBonusTips.size(); ++i) {
        pm->rect_arroundBonusTip.push_back(anchors.aroundBonusTips[i]);
        const int index = static_cast<int>(i);
        BindButton(anchors.aroundBonusTips[i], "PopupManager::ActiveModalAroundBonus", index, [ref, index] {
            if (ref) ref->ActiveModalAroundBonus(index);
        });
    }
    // A null anchor is stored as it is, and the binding below then does nothing.
    pm->rect_btnStarBonus = anchors.starBonusButton;
    BindButton(anchors.starBonusButton, "PopupManager::ActiveModalStarBonus", [ref] {
        if (ref) ref->ActiveModalStarBonus();
    });
    pm->rect_btnAirportHelp = anchors.airportHelpButton;
    BindButton(anchors.airportHelpButton, "PopupManager::ActiveModalAirportInfo", [ref] {
        if (ref) ref->ActiveModalAirportInfo();
    });
    return pm;
}

}  // namespace scenes
