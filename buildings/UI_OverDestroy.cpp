/*
 * Runs the demolition variant of the shared timer overlay. The template adds the component and
 * lets BuildLook wire it, and Awake reads tempBuildingPosition once, so that field has to be set
 * before the overlay is created. A finish tap goes through OpenConfirm and then to the building's
 * DestroyConfirm.
 */
#include "buildings/UI_OverDestroy.h"

#include "buildings/Building_Control.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"

void UI_OverDestroy::Awake() {
    auto* village = System_VilleU1::instance.get();
    if (!village) engine::Log::Error("UI_OverDestroy: no village manager; the overlay stands at the origin");
    ResetLook(village ? village->tempBuildingPosition : engine::Vec3{});
}

void UI_OverDestroy::ConfirmFinish() {
    if (!OpenConfirm()) return;
    auto* building = Building();
    if (!building) {
        // The village's rebuild places the building again from its finished record.
        engine::Log::Error("UI_OverDestroy tile {}: no building on the tile; the demolition waits", tileNum);
        return;
    }
    building->DestroyConfirm();
    if (auto* gm = GameManager::instance.get()) gm->Haptic(2);
}

engine::Prefab UI_OverDestroy::Template() {
    return [](engine::GameObject& root) {
        root.SetName("UI_OverDestroyGroup");
        auto* over = root.AddComponent<UI_OverDestroy>();
        // The null stands where the other overlays pass their type icons.
        BuildLook(root, *over, "UI_OverDestroy", nullptr);
    };
}
