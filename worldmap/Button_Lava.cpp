/*
 * Ties the lava quarry's button to the stored charge count; without a game manager it is not able.
 */
#include "worldmap/Button_Lava.h"

#include "core/GameManager.h"
#include "worldmap/System_World.h"

bool Button_Lava::Able() const {
    auto* gm = GameManager::instance.get();
    return gm && gm->spotLava_count > 0;
}

void Button_Lava::OpenModal() {
    if (auto* world = System_World::instance.get()) world->ActiveModalLava();
}
