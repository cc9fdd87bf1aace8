/*
 * Ties the new harbour's button to the gold and the upgrade price, which System_World supplies;
 * without it the button is not able.
 */
#include "worldmap/Button_NewHarbor.h"

#include "core/GameManager.h"
#include "worldmap/System_World.h"

bool Button_NewHarbor::Able() const {
    auto* gm = GameManager::instance.get();
    auto* world = System_World::instance.get();
    return gm && world && gm->totalGold >= world->HarborUpgradePrice(gm->spotNewHarbor_level);
}

void Button_NewHarbor::OpenModal() {
    if (auto* world = System_World::instance.get()) world->ActiveModalNewHarbor();
}
