#include "worldmap/System_Airport.h"

#include "core/GameManager.h"

void System_Airport::Awake() {
    if (auto* gm = GameManager::instance.get()) gm->LoadFlights();
}
