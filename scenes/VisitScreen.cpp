/*
 * Builds the screen shown while visiting another village: a manager object with VisitModeManager,
 * and a separate canvas holding the village's card, the exit button and a building information
 * panel. The manager's fields receive the widgets, and the village system receives the manager's
 * object. Leaving goes through a Menu_WorldMap component on that same object. If the game is
 * already in visit mode, the special buildings' modals are moved over from the main canvas at the
 * end.
 */
#include "scenes/VisitScreen.h"

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ShowBldInfo.h"
#include "online/VisitModeManager.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/UiBuild.h"
#include "village/System_VilleU1.h"
#include "worldmap/Menu_WorldMap.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

void BuildVisitScreen(GameObject* mainCanvas, System_VilleU1& ville) {
    auto* holder = GameObject::Create("VisitModeManager");
    auto* visit = holder->AddComponent<VisitModeManager>();
    ville.obj_VisitModeManager = holder;
    visit->canvas_Main = mainCanvas;
    // Looked up by name once, at build time, so the camera has to be in the scene before this
    // runs.
    visit->camera_FrontView = GameObject::Find("Main Camera");

    auto* canvas = MakeCanvas("Canvas_Visitmode", 5);
    // Switched off before anything is added, so all that is built under it stays hidden until the
    // canvas is activated.
    canvas->SetActive(false);
    visit->canvas_Visitmode = canvas;

    // The visited village's card along the top: its name, whose it is, its level and score.
    auto* card = MakeRect(canvas, "VilleInfo", {0.5f, 1}, {0, -150}, {1000, 200});
    card->AddComponent<engine::Image>()->color = Color(0.08f, 0.18f, 0.28f, 0.85f);
    visit->txt_villeName = MakeLabel(card, "Txt_VilleName", {0.5f, 1}, {0, -45}, {960, 70}, 52, Color::White());
    visit->txt_userName =
        MakeLabel(card, "Txt_UserName", {0.5f, 1}, {0, -105}, {960, 44}, 32, Color(0.85f, 0.90f, 0.95f));
    // The text member points at a field of the manager, so the loop below fills txt_villeLV and
    // txt_villeScore directly.
    struct Chip {
        const char* name;
        const char* icon;
        float x;
        engine::Ref<engine::Text>* text;
    };
    // The chips' centres are 350 apart and each is 300 wide, leaving a gap of 50.
    for (const Chip& chip : {Chip{"VilleLv", "icon_Star", -200, &visit->txt_villeLV},
                             Chip{"VilleScore", "Icon_Score", 150, &visit->txt_villeScore}}) {
        auto* box = MakeRect(card, chip.name, {0.5f, 0}, {chip.x, 38}, {300, 56});
        box->AddComponent<engine::Image>()->color = Color(0.16f, 0.30f, 0.42f);
        MakeImage(box, "Icon", {0, 0.5f}, {28, 0}, {40, 40}, Color::White(), "atlas_global/" + std::string(chip.icon));
        *chip.text = MakeLabel(box, std::string("Txt_") + chip.name, {0.5f, 0.5f}, {22, 0}, {240, 48}, 30, Color::White());
    }
    // Has to follow the chip loop, which sets the last two of these fields; an empty one is
    // skipped.
    for (auto* text : {&visit->txt_villeName, &visit->txt_userName, &visit->txt_villeLV, &visit->txt_villeScore})
        if (auto* t = text->get()) t->SetFontTerm(kGlobalFont);

    // Back to the map: the visit ends there.
    auto* menu = holder->AddComponent<Menu_WorldMap>();
    engine::Ref<Menu_WorldMap> ref(menu);
    auto* leave = MakeTermButton(canvas, "Btn_ExitVisit", {0.5f, 0}, {0, 110}, {460, 130},
                                 Color(0.20f, 0.40f, 0.62f), "UI/Btn_WorldMap", 48);
    // The Ref is checked at the tap, so a destroyed menu component makes the button do nothing.
    leave->onClick.Bind("Menu_WorldMap::ExitVille", [ref] {
        if (auto* m = ref.get()) m->ExitVille();
    });

    // A tapped visited building's information: the catalogue's level 1, on a panel of its own.
    auto* infoHolder = MakeRect(canvas, "ShowBldInfo", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* info = infoHolder->AddComponent<ShowBldInfo>();
    info->screen_black = MakeBackdrop(infoHolder, "Screen_BlackInfo", palette::kBackdrop);
    BuildingPanelBody body = BuildBuildingPanelBody(infoHolder, "Modal_BldInfo", 40);
    WireInfoWidgets(*info, body);
    engine::Ref<ShowBldInfo> infoRef(info);
    MakeCloseSprite(body.modal)->onClick.Bind("ShowBldInfo::DeactiveBldInfoModal", [infoRef] {
        if (auto* i = infoRef.get()) i->DeactiveBldInfoModal();
    });
    // Shown until its start records the designed geometry, which hides it.
    body.modal->SetActive(true);
    // The manager gets the holder with the ShowBldInfo component, not the modal. The modal's own
    // active flag is on, yet nothing appears while the canvas above it is off.
    visit->obj_showBldInfo = infoHolder;

    // The trophy's cups still answer in a visit: their modal moves onto the visit screen.
    auto* gm = GameManager::instance.get();
    // visitMode is read only here, so switching it on later moves nothing. The "SpecialBldModals"
    // group must already be on the main canvas; if it is absent, the step is passed over silently.
    if (gm && gm->visitMode && mainCanvas)
        if (auto* modals = mainCanvas->FindChild("SpecialBldModals")) modals->SetParent(canvas);
}

}  // namespace scenes
