/*
 * Builds the on-screen guide of the village tutorial and hands its parts to a Tutorial_Ville that
 * already sits on the village's tutorial manager. The shop button comes first, then the overlay
 * that covers it, then the list of targets, which needs both the button and the overlay's hole;
 * last, the level-up popups are lifted over the overlay. From then on Tutorial_Ville holds the
 * objects. The one piece of behaviour kept here is the shop button's tap, which reads
 * GameManager's tutorial step and may move the village guide on.
 */
#include "scenes/VillageTutorial.h"

#include <sstream>
#include <string>

#include "buildings/UI_ArrowPosition.h"
#include "buildings/UI_TileGuide.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialogueBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/Unmask.h"
#include "scenes/InterfaceEffects.h"
#include "scenes/UiBuild.h"
#include "shop/Menu_Shop.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using palette::kInk;

namespace {

// Walks down one child per name between slashes: "Group_Cards/Card_1" looks for Group_Cards under
// `from`, then for Card_1 under that. The walk ends at the first missing name, so a bad path or a
// null `from` gives one warning and null, while an empty path gives `from` itself.
GameObject* Path(GameObject* from, const std::string& path) {
    GameObject* at = from;
    std::stringstream parts(path);
    std::string part;
    while (at && std::getline(parts, part, '/')) at = at->FindChild(part);
    if (!at) engine::Log::Warn("village tutorial: nothing at {} to point at", path);
    return at;
}

// Sprite names are given without their atlas: "Icon_Hand" becomes "atlas_global/Icon_Hand". An
// empty name stays empty instead of becoming a bare atlas prefix; item icon 0 below relies on
// that.
engine::Image* Picture(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                       const std::string& sprite, Color color = Color::White()) {
    auto* image = MakeImage(parent, name, anchor, pos, size, color, sprite.empty() ? "" : "atlas_global/" + sprite);
    // Pointers and frames lie over the controls they show; as tap targets they would catch the tap
    // meant for the control.
    image->raycastTarget = false;
    return image;
}

// The shop button of the village: opens the shop over the village. At step 14 the shop's own
// guide takes over (step 15), and closing the shop there leads on to the village guide's last line.
GameObject* BuildShopButton(GameObject* canvas) {
    auto* shop = MakeTermButton(canvas, "Btn_MenuShop", {0, 0}, {110, 450}, {170, 150}, Color(0.88f, 0.62f, 0.20f),
                                "UI/Btn_Shop", 34);
    Picture(&shop->gameObject(), "Icon_Shop", {0.5f, 1}, {0, 0}, {72, 64}, "Icon_Menu_Shop");
    auto* opener = shop->gameObject().AddComponent<Menu_Shop>();
    opener->currentMainCanvas = canvas;
    // The handler stays with the button and may run after the menu is gone, so it keeps a Ref and
    // checks it at each tap instead of holding the raw pointer.
    engine::Ref<Menu_Shop> ref(opener);
    shop->onClick.Bind("Menu_Shop::OpenShop", [ref] {
        auto* gm = GameManager::instance.get();
        auto* menu = ref.get();
        if (!gm || !menu) return;
        // Read before OpenShop, which may move the step on. A tap at step 14 that leaves the step
        // at 15 goes on to Flow_Action(14); a tap at step 20, or one at 14 that leaves it at 14,
        // only calls OpenShop.
        const bool guided = gm->stepTutorial == 14;
        menu->OpenShop();
        // The village guide lets go of the button once the shop's guide has begun.
        if (auto* tutorial = Tutorial_Ville::instance.get(); tutorial && guided && gm->stepTutorial == 15)
            tutorial->Flow_Action(14);
    });
    return &shop->gameObject();
}

// Makes the overlay under one root and stores the parts the tutorial works with in its fields.
// Later siblings lie over earlier ones, so the dark screen has to come first, with the pointers,
// banner, item guides and dialogue after it.
void BuildOverlay(GameObject* canvas, Tutorial_Ville& t) {
    GameObject* root = MakeRect(canvas, "Tutorial", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    t.obj_tutorial = root;

    GameObject* dark = MakeRect(root, "Screen_Black", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    dark->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    t.obj_screenBlack = dark;
    // The circle is a child of the hole and so goes wherever the hole is moved. The arrow is not:
    // it sits beside the dark screen and gets the hole through its UI_ArrowPosition.
    GameObject* hole = MakeRect(dark, "UnmaskArea", {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* holeImage = hole->AddComponent<engine::Image>();
    holeImage->sprite = "atlas_global/Frame_PickButton";
    hole->AddComponent<engine::Unmask>();
    t.obj_unmaskArea = hole;
    GameObject* circle = &Picture(hole, "CirclePointer", {0.5f, 0.5f}, {0, 0}, {500, 500}, "Image_BigCircle",
                                  Color(1, 1, 1, 0.25f))->gameObject();
    t.obj_circlePointer = circle;

    GameObject* arrow = &Picture(root, "ArrowPointer", {0.5f, 0.5f}, {0, 0}, {110, 110}, "Icon_ArrowDown")->gameObject();
    auto* follow = arrow->AddComponent<UI_ArrowPosition>();
    follow->unmaskPosition = hole;
    arrow->AddComponent<engine::DumpPosition>();
    t.obj_arrowPointer = arrow;
    // Stands at the shop button's height, 450, and 160 to its right (270 against 110). The numbers
    // are written out, not taken from the button, so moving the button means changing them too.
    GameObject* hori = &Picture(root, "ArrowPointer_Hori", {0, 0}, {270, 450}, {110, 110}, "Icon_ArrowDown")->gameObject();
    hori->transform.localEulerAngles = {0, 0, -90};  // pointing left, at the shop button
    hori->AddComponent<engine::DumpPosition>();
    t.obj_arrowPointer_hori = hori;
    t.FX_Particle = &Picture(hori, "FX_Particle", {0.5f, 0.5f}, {0, 0}, {160, 160}, "Image_BigCircle",
                             Color(1, 0.9f, 0.4f, 0.35f))->gameObject();

    GameObject* marker = &Picture(root, "TileEmptyUI", {0.5f, 0.5f}, {0, 0}, {400, 400}, "Image_BigCircle",
                                  Color(1, 1, 1, 0.5f))->gameObject();
    marker->AddComponent<UI_TileGuide>();
    marker->AddComponent<engine::DumpPosition>();
    t.obj_tileEmptyUI = marker;
    t.obj_hand = &Picture(root, "Hand", {0.5f, 0}, {360, 480}, {150, 150}, "Icon_Hand")->gameObject();
    t.obj_hand->SetActive(false);

    // The banner rests at 0 under its anchor; it slides in from above.
    GameObject* bannerAnchor = MakeRect(root, "MissionAnchor", {0.5f, 1}, {0, -360}, {920, 140});
    GameObject* banner = &Picture(bannerAnchor, "Modal_Mission", {0.5f, 0.5f}, {0, 0}, {920, 140}, "Frame_SubBox(Sky)")
                              ->gameObject();
    t.modal_mission = banner;
    AddFlashBanner(*banner);
    // The two looks of the banner's icon share one place at its left edge, so showing both would
    // lay one over the other. Entry 0 has an inner picture, kept in image_missionBldType so that
    // it can be changed; entry 1 is a single star.
    GameObject* styled = MakeRect(banner, "MissionType_Building", {0, 0.5f}, {80, 0}, {110, 110});
    t.image_missionBldType = Picture(styled, "Image_MissionBldType", {0.5f, 0.5f}, {0, 0}, {90, 90}, "Icon_BldType_2");
    t.image_missionType[0] = styled;
    t.image_missionType[1] = &Picture(banner, "MissionType_Plain", {0, 0.5f}, {80, 0}, {90, 90}, "Icon_Star")->gameObject();
    auto* mission = MakeTermLabel(banner, "Txt_Mission", {0.5f, 0.5f}, {50, 0}, {720, 110}, 38, kInk);
    mission->alignment = engine::Text::HAlign::Center;
    mission->verticalAlignment = engine::Text::VAlign::Middle;
    mission->raycastTarget = false;
    t.txt_missionText = mission;
    banner->SetActive(false);

    // Item guides: a frame that slides up to 0 in its layer, under the banner.
    GameObject* layer = MakeRect(root, "ItemGuide", {0.5f, 1}, {0, -540}, {1080, 120});
    // The layer hangs 180 below the banner's anchor (-540 against -360), enough for a banner 140
    // high and an item guide 120 high to be shown together.
    t.obj_itemGuide = layer;
    GameObject* frame = &Picture(layer, "Frame_ItemGuide", {0.5f, 0.5f}, {0, 0}, {400, 110}, "Frame_MainWindow")
                             ->gameObject();
    t.frame_itemGuide = frame;
    auto* label = MakeTermLabel(frame, "Txt_ItemGuide", {0.5f, 0.5f}, {50, 0}, {680, 80}, 38, kInk);
    label->alignment = engine::Text::HAlign::Center;
    label->verticalAlignment = engine::Text::VAlign::Middle;
    label->raycastTarget = false;
    t.txt_itemGuide = label;
    // The position here is the icon's index in icon_itemGuide, so the order must be kept. There
    // has to be a name for each of kItemIcons: a missing one would be a null pointer, from which
    // Picture cannot make a string.
    const char* icons[Tutorial_Ville::kItemIcons] = {"", "Icon_RatioView", "Icon_RatioFood_m", "Icon_Worker",
                                                     "icon_Gold", "icon_Mati", "Icon_Lava"};
    for (int i = 0; i < Tutorial_Ville::kItemIcons; ++i) {
        auto* icon = Picture(frame, "Icon_" + std::to_string(i), {0, 0.5f}, {60, 0}, {80, 80}, icons[i]);
        t.icon_itemGuide.push_back(&icon->gameObject());
    }
    // Icon 0 has no sprite of its own: it is a grey ground with a round gauge on top. As its
    // child, the gauge is shown and hidden with it.
    if (auto* ratio = t.icon_itemGuide[0].get()) {
        ratio->GetComponent<engine::Image>()->color = Color(0.85f, 0.85f, 0.85f);
        auto* fill = Picture(ratio, "Graph_CircleRatio", {0.5f, 0.5f}, {0, 0}, {80, 80}, "Image_BigCircle");
        fill->fillMethod = engine::Image::FillMethod::Radial360;
        t.graph_circleRatio = fill;
    }

    auto* box = engine::DialogueBox::Build(root, "DialogBox");
    // The portrait is filed under the value character_guide has now, so that field must be set
    // before the overlay is built.
    box->portraitSprites[t.character_guide] = "atlas_global/Portrait_Vera";
    if (auto* text = box->textArea.get()) text->SetFontTerm("System/GlobalFont");
    t.DialogManager = box;
    t.obj_dialogAsset = box->window;
}

void WireTargets(GameObject* canvas, Tutorial_Ville& t, System_VilleU1& ville, GameObject* shop) {
    GameObject* pick = ville.modal_PickBox.get();
    GameObject* firstCell = nullptr;
    // A list that recycles its cells has no lasting object for "the first cell", so an empty
    // rectangle marks its place. With cells 200 high it is centred 100 below the top and 190 high,
    // leaving 5 free above and below.
    if (auto* view = ville.inven_scrollView.get()) {
        auto* list = view->GetComponent<engine::RecyclingList>();
        const float h = list ? list->itemSize : 200;
        firstCell = MakeRect(view, "Tutorial_FirstCell", {0.5f, 1}, {0, -h / 2}, {1000, h - 10});
    }
    // A target is known by its position, so a missing panel leaves null in its slot and the later
    // ones do not move up: the shop is entry 8 and the gold reroll entry 12 whatever was found.
    // The build window is listed twice, at 4 and 7.
    t.target_object = {Path(canvas, "Btn_MenuPickbox"),
                       pick ? Path(pick, "Group_Cards/Card_1") : nullptr,
                       ville.modal_PickInfo.get(),
                       firstCell,
                       ville.modal_BldBuild.get(),
                       pick ? Path(pick, "Group_Cards/Card_2") : nullptr,
                       pick ? Path(pick, "Group_Cards/Card_3") : nullptr,
                       ville.modal_BldBuild.get(),
                       shop,
                       ville.modal_BldManage.get(),
                       ville.modal_ConfirmDestroy.get(),
                       ville.modal_LevelUpManage.get(),
                       pick ? Path(pick, "Group_Reroll/Btn_RepickGold") : nullptr};
    t.obj_invenScrollView = ville.inven_scrollView;
    // MakeVillageCamera puts the camera and its gestures on one object, so both fields take the
    // same one. If no object has that name, they keep what they had.
    if (auto* camera = GameObject::Find("Main Camera")) {
        t.obj_cameraController = camera;
        t.obj_mainCamera = camera;
    }
    // Until a guidance fits it elsewhere, the hole sits over the pick-box button.
    if (auto* hole = t.obj_unmaskArea.get())
        if (auto* unmask = hole->GetComponent<engine::Unmask>(); unmask && t.target_object[0])
            unmask->SetTarget(t.target_object[0].get());
}

}  // namespace

void BuildVillageTutorial(GameObject* canvas, System_VilleU1& ville) {
    auto* holder = ville.obj_tutorialManager.get();
    auto* tutorial = holder ? holder->GetComponent<Tutorial_Ville>() : nullptr;
    // Without a canvas or a Tutorial_Ville nothing is made, and the village has no shop button
    // from here either.
    if (!canvas || !tutorial) return;
    GameObject* shop = BuildShopButton(canvas);
    // The arrow at the missions button; it stays after the tutorial, so it is not the overlay's.
    if (auto* missions = canvas->FindChild("Btn_ToDoList")) {
        auto* arrow = &Picture(holder, "ArrowPointer_ToDo", missions->transform.anchorMin,
                               missions->transform.anchoredPosition + Vec2{0, -120}, {90, 90}, "Icon_ArrowDown")
                           ->gameObject();
        // Half a turn makes the down arrow point up, at the button 120 above it.
        arrow->transform.localEulerAngles = {0, 0, 180};
        arrow->SetActive(false);
        tutorial->obj_arrowPointer_ToDo = arrow;
    }
    BuildOverlay(canvas, *tutorial);
    WireTargets(canvas, *tutorial, ville, shop);
    // The level-up presentation and the prompts after it stay over the overlay: the tutorial
    // waits for its popup to be closed.
    for (const char* name : {"Screen_LvUP", "Modal_LevelUp", "Modal_NewContent", "ReviewManager", "AllowPushManager"})
        if (auto* obj = canvas->FindChild(name)) obj->SetAsLastSibling();
}

}  // namespace scenes
