/*
 * Runs the level-up variant of the shared timer overlay. Awake hides the type icons and places the
 * overlay from tempBuildingPosition, and ConfirmFinish passes an accepted tap to the building's
 * LevelUpConfirm before the haptic and the collect effect. The icons go down last, or at once when
 * an open modal stops the tap.
 */
#include "buildings/UI_OverLevelUp.h"

#include "buildings/Building_Control.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "village/System_VilleU1.h"

void UI_OverLevelUp::Awake() {
    HideIcons(icon_spotType);
    auto* village = System_VilleU1::instance.get();
    if (!village) engine::Log::Error("UI_OverLevelUp: no village manager; the overlay stands at the origin");
    ResetLook(village ? village->tempBuildingPosition : engine::Vec3{});
}

void UI_OverLevelUp::ConfirmFinish() {
    auto* gm = GameManager::instance.get();
    // Sampled before OpenConfirm, so it tells the state the tap met. A tap refused by the guard
    // leaves the icons up.
    const bool guarded = !gm || gm->_tempMultiSwitch;
    if (!OpenConfirm()) {
        if (!guarded) HideIcons(icon_spotType);  // stopped by an open first-level modal
        return;
    }
    auto* building = Building();
    if (!building) {
        // The village's rebuild places the building again from its finished record.
        engine::Log::Error("UI_OverLevelUp tile {}: no building on the tile; the level-up waits", tileNum);
        return;
    }
    // Held as a Ref across LevelUpConfirm, so an object destroyed there would reach
    // SpawnCollectEffect as null and not as a dangling pointer.
    engine::Ref<engine::GameObject> placed(&building->gameObject());
    building->LevelUpConfirm();
    gm->Haptic(1);
    if (auto* village = System_VilleU1::instance.get()) village->SpawnCollectEffect(placed.get());
    HideIcons(icon_spotType);
}

engine::Prefab UI_OverLevelUp::Template() {
    return [](engine::GameObject& root) {
        root.SetName("UI_OverLevelUpGroup");
        auto* over = root.AddComponent<UI_OverLevelUp>();
        BuildLook(root, *over, "UI_OverLevelUp", &over->icon_spotType);
    };
}
