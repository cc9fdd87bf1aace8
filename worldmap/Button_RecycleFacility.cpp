/*
 * Ties the recycling button to two independent reasons to visit: work to do, or an affordable
 * upgrade.
 */
#include "worldmap/Button_RecycleFacility.h"

#include "core/GameManager.h"
#include "worldmap/System_World.h"

bool Button_RecycleFacility::Able() const {
    auto* gm = GameManager::instance.get();
    if (!gm) return false;
    // Garbage without a charge, or a charge without garbage, falls through to the price check.
    if (gm->totalGarbage > 0 && gm->spotRecycle_count > 0) return true;
    auto* world = System_World::instance.get();
    return world && gm->totalGold >= world->RecycleUpgradePrice(gm->spotRecycle_level);
}

void Button_RecycleFacility::OpenModal() {
    if (auto* world = System_World::instance.get()) world->ActiveModalRecycle();
}
