/*
 * Ties the lighthouse's button to its three cruise slots and the world's modal.
 */
#include "worldmap/Button_LightHouse.h"

#include "core/GameManager.h"
#include "worldmap/System_World.h"

bool Button_LightHouse::Able() const {
    auto* gm = GameManager::instance.get();
    // Only 0 means free; a slot with another value, locked or in use, doesn't count.
    return gm && (gm->spotLighthouse_slot1 == 0 || gm->spotLighthouse_slot2 == 0 || gm->spotLighthouse_slot3 == 0);
}

void Button_LightHouse::OpenModal() {
    if (auto* world = System_World::instance.get()) world->ActiveModalLighthouse();
}
