/*
 * Counts and logs each start request, giving step 0 without a game manager; a data conflict stops
 * both.
 */
#include "worldmap/Tutorial_Worldmap.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"

void Tutorial_Worldmap::Tutorial_Step00() {
    auto* gm = GameManager::instance.get();
    if (gm && gm->_dataConflict) return;
    ++startRequests;
    engine::Log::Info("world map tutorial asked to start at step {}", gm ? gm->stepTutorial : 0);
}
