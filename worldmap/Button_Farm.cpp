/*
 * Ties the farm's button to the stored harvest count; without a game manager it is not able.
 */
#include "worldmap/Button_Farm.h"

#include "core/GameManager.h"
#include "worldmap/System_World.h"

bool Button_Farm::Able() const {
    auto* gm = GameManager::instance.get();
    return gm && gm->spotFarm_count > 0;
}

void Button_Farm::OpenModal() {
    if (auto* world = System_World::instance.get()) world->ActiveModalFarm();
}
