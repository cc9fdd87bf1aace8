/*
 * Turns a construction under way into a standing building. Awake takes the tile position from the
 * village manager and starts the construction effect there. ConfirmFinish, once past OpenConfirm,
 * advances the tutorial, removes the effect and the overlay, and gives the tile's record to
 * PlaceCompletedBuilding and then to CompleteConstruction.
 */
#include "buildings/UI_OverInfo.h"

#include <optional>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"

void UI_OverInfo::Awake() {
    HideIcons(icon_spotType);
    auto* village = System_VilleU1::instance.get();
    const engine::Vec3 tile = village ? village->tempTilePositon : engine::Vec3{};
    if (!village) engine::Log::Error("UI_OverInfo: no village manager; the overlay stands at the origin");
    if (village && village->FX_Construct) {
        FX_Construct = engine::GameObject::Instantiate(village->FX_Construct, village->BuildingObject_Container.get(),
                                                       tile, "FX_Construct");
    }
    dustPos = tile;
    ResetLook(tile);
}

void UI_OverInfo::ConfirmFinish() {
    if (!OpenConfirm()) return;
    auto* village = System_VilleU1::instance.get();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;

    // The tutorial steps that wait for this finish each start a flow: step 3 starts flow 7, step
    // 12 flow 13. On other steps flow stays 0 and the tutorial isn't called.
    int flow = 0;
    switch (gm->stepTutorial) {
        case 3: flow = 7; break;
        case 7: flow = 10; break;
        case 12: flow = 13; break;
        case 18: flow = 18; break;
        default: break;
    }
    if (flow) {
        auto* tutorial = Tutorial_Ville::instance.get();
        // The component on the village's tutorial object is preferred; the static instance serves
        // when that object or its component is absent.
        if (auto* obj = village->obj_tutorialManager.get())
            if (auto* own = obj->GetComponent<Tutorial_Ville>()) tutorial = own;
        if (tutorial) tutorial->Flow_Action(flow);
    }

    const auto entry = village->TileAt(tileNum);
    if (auto* effect = FX_Construct.get()) engine::GameObject::Destroy(effect);
    FX_Construct = nullptr;
    // tileNum, dustPos and the icons are still read below, so RemoveSelf has to leave this
    // component alive until the method returns.
    RemoveSelf();
    HideIcons(icon_spotType);
    // Statuses 1 and 2 both count as under construction; the missing record is tested first
    // because the status is read through it.
    if (!entry || (entry->status != 1 && entry->status != 2)) {
        // Nothing to place: counting a building here would count it twice or from nothing.
        engine::Log::Error("UI_OverInfo tile {}: {}; the overlay is removed and nothing is built", tileNum,
                           entry ? "the record is in status " + std::to_string(entry->status) + ", not a construction"
                                 : std::string("the tile has no record"));
        return;
    }
    village->PlaceCompletedBuilding(tileNum, entry->bldNum, entry->serial, dustPos);
    village->CompleteConstruction(tileNum, entry->bldNum, entry->serial);
}

engine::Prefab UI_OverInfo::Template() {
    return [](engine::GameObject& root) {
        root.SetName("UI_OverInfoGroup");
        auto* info = root.AddComponent<UI_OverInfo>();
        BuildLook(root, *info, "UI_OverInfo", &info->icon_spotType);
    };
}
