/*
 * Builds the world map's tutorial interface on two canvases and hands its pieces to
 * Tutorial_Worldmap. The dark screen, its hole and the mission banner go on the map's own canvas;
 * the pointers, dialogue and skip question go on a new canvas above the modals. The functions here
 * create objects and store them in the tutorial's fields, and the skip buttons' taps come back
 * through handlers that first check that the tutorial is still there. Siblings created later lie
 * over earlier ones, so the order of building is part of the layout.
 */
#include "scenes/WorldMapTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/Unmask.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/UiBuild.h"
#include "shop/ShopManager.h"
#include "tutorial/Tutorial_Shop.h"
#include "tutorial/Tutorial_Worldmap.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using palette::kInk;

namespace {

// Prefixes the sprite with the shared atlas folder and turns its raycast off, so decoration such
// as the arrow or the circle does not take a tap meant for what lies beneath.
engine::Image* Picture(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& sprite, Color color = Color::White()) {
    auto* image = MakeImage(parent, name, anchor, pos, size, color, "atlas_global/" + sprite);
    image->raycastTarget = false;
    return image;
}

// The skip button and its question, over the dialogue (so they can be tapped while she talks).
void BuildSkip(GameObject* root, Tutorial_Worldmap& t) {
    engine::Ref<Tutorial_Worldmap> ref(&t);
    auto* skip = MakeTermButton(root, "Btn_SkipTutorial", {1, 0}, {-150, 520}, {240, 90}, palette::kGrey,
                                "Tutorial/Btn_Skip", 36);
    skip->onClick.Bind("Tutorial_Worldmap::ActiveSkipModal", [ref] {
        if (auto* w = ref.get()) w->ActiveSkipModal();
    });
    t.btn_skipTutorial = &skip->gameObject();

    // The question swallows the taps around it, so the dialogue under it stays where it is.
    GameObject* group = MakeBackdrop(root, "Modal_SkipTutorial", Color(0, 0, 0, 0));
    GameObject* modal = MakeModalFrame(group, "Window", {0.5f, 0.5f}, {0, 0}, {900, 600}, Color(0.97f, 0.95f, 0.90f));
    // The window stays on inside its group and only the group is switched, so backdrop and window
    // appear and vanish together.
    modal->SetActive(true);
    MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -100}, {800, 80}, 52, kInk, "Tutorial/Skip_Title")->alignment =
        engine::Text::HAlign::Center;
    auto* body = MakeTermLabel(modal, "Txt_Body", {0.5f, 0.5f}, {0, 30}, {780, 200}, 38, kInk, "Tutorial/Skip_Text");
    body->alignment = engine::Text::HAlign::Center;
    body->verticalAlignment = engine::Text::VAlign::Middle;
    auto* confirm = MakeTermButton(modal, "Btn_Confirm", {0.5f, 0}, {-195, 110}, {370, 120}, Color(0.24f, 0.62f, 0.34f),
                                   "Tutorial/Btn_SkipConfirm", 36);
    confirm->onClick.Bind("Tutorial_Worldmap::SkipTutorial", [ref] {
        if (auto* w = ref.get()) w->SkipTutorial();
    });
    auto* cancel = MakeTermButton(modal, "Btn_Cancel", {0.5f, 0}, {195, 110}, {370, 120}, palette::kGrey,
                                  "Config/Btn_Cancel", 36);
    cancel->onClick.Bind("Tutorial_Worldmap::DeactiveSkipModal", [ref] {
        if (auto* w = ref.get()) w->DeactiveSkipModal();
    });
    t.modal_skipTutorial = group;
    group->SetActive(false);
}

}  // namespace

void BuildWorldMapTutorial(GameObject* canvas, GameObject* camera, Tutorial_Worldmap& t,
                           const std::vector<GameObject*>& targets) {
    // Without a canvas nothing is built and `t` keeps the fields it had, its target list included.
    if (!canvas) return;
    // Under the modals: the dark screen, its hole and the circle, and the banner.
    GameObject* under = MakeRect(canvas, "Tutorial", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    t.obj_tutorialUnder = under;
    GameObject* dark = MakeRect(under, "Screen_BlackTutorial", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    dark->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    dark->SetActive(false);
    t.obj_screenBlack = dark;
    // The hole is a child of the dark screen and the circle a child of the hole, so hiding the
    // screen hides all three. The circle is 450 across on a hole of 300, so it reaches 75 past
    // each side.
    GameObject* hole = MakeRect(dark, "UnmaskArea", {0.5f, 0.5f}, {0, 0}, {300, 300});
    hole->AddComponent<engine::Image>()->sprite = "atlas_global/Frame_PickButton";
    hole->AddComponent<engine::Unmask>();
    t.obj_unmaskArea = hole;
    t.obj_circlePointer = &Picture(hole, "CirclePointer", {0.5f, 0.5f}, {0, 0}, {450, 450}, "Image_BigCircle",
                                   Color(1, 1, 1, 0.25f))->gameObject();
    GameObject* bannerAnchor = MakeRect(under, "MissionAnchor", {0.5f, 1}, {0, -400}, {920, 140});
    GameObject* banner = &Picture(bannerAnchor, "Modal_Mission", {0.5f, 0.5f}, {0, 0}, {920, 140},
                                  "Frame_SubBox(Sky)")->gameObject();
    AddFlashBanner(*banner);
    Picture(banner, "MissionType_Plain", {0, 0.5f}, {80, 0}, {90, 90}, "Icon_Star");
    auto* mission = MakeTermLabel(banner, "Txt_Mission", {0.5f, 0.5f}, {50, 0}, {720, 110}, 38, kInk);
    mission->alignment = engine::Text::HAlign::Center;
    mission->verticalAlignment = engine::Text::VAlign::Middle;
    mission->raycastTarget = false;
    t.modal_mission = banner;
    t.txt_missionText = mission;
    banner->SetActive(false);

    // Above the modals: the arrow, the skip and its modal, the dialogue.
    GameObject* upper = MakeCanvas("Canvas_WorldTutorial", 31);
    GameObject* root = MakeRect(upper, "Tutorial", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    t.obj_tutorial = root;
    GameObject* arrow = &Picture(root, "ArrowPointer", {0.5f, 0.5f}, {0, 0}, {110, 110}, "Icon_ArrowDown")->gameObject();
    arrow->AddComponent<engine::DumpPosition>();
    arrow->SetActive(false);
    t.obj_arrowPointer = arrow;
    t.obj_hand = &Picture(root, "Hand", {0.5f, 0}, {360, 480}, {150, 150}, "Icon_Hand")->gameObject();
    t.obj_hand->SetActive(false);
    // Behind the dialogue, and the question's backdrop.
    t.screen_black = MakeBackdrop(root, "Screen_BlackDialog", Color(0, 0, 0, 0.5f));
    auto* box = engine::DialogueBox::Build(root, "DialogBox");
    // The portrait is filed under character_guide as it stands now, so that name must be set
    // before this function runs.
    box->portraitSprites[t.character_guide] = "atlas_global/Portrait_Vera";
    if (auto* text = box->textArea.get()) {
        text->SetFontTerm("System/GlobalFont");
        t.obj_printer = &text->gameObject();
    }
    t.DialogManager = box;
    t.obj_dialogAsset = box->window;
    // Comes after the dialogue box, or the box would lie over the skip button.
    BuildSkip(root, t);

    t.obj_mainCamera = camera;
    // Clearing first keeps a second build from appending. A null target keeps its place, so
    // indices still match the caller's order, and the resize makes the list exactly kTargets long:
    // missing entries are empty, surplus ones are cut.
    t.target_object.clear();
    for (auto* target : targets) t.target_object.push_back(target);
    t.target_object.resize(Tutorial_Worldmap::kTargets);
    if (!targets.empty() && targets[0])
        if (auto* unmask = hole->GetComponent<engine::Unmask>()) unmask->SetTarget(targets[0]);
    // The shop is looked up when this runs, not now, so it may be created later than the tutorial.
    // A missing shop, holder or Tutorial_Shop ends the chain with no reset.
    t.resetShopLabels = [] {
        auto* shop = ShopManager::instance.get();
        auto* holder = shop ? shop->obj_tutorialShop.get() : nullptr;
        if (auto* tutorial = holder ? holder->GetComponent<Tutorial_Shop>() : nullptr) tutorial->InitShopUI();
    };
}

}  // namespace scenes
