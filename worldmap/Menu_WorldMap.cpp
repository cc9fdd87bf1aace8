/*
 * Leaves a village for the world map, first clearing the state that belongs to the stay: the visit
 * flag, or a festival with its sound.
 */
#include "worldmap/Menu_WorldMap.h"

#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "core/SoundManager.h"
#include "services/Firebase_Events.h"
#include "village/System_VilleU1.h"
#include "village_features/VisitorManager.h"

void Menu_WorldMap::ExitVille() {
    auto* gm = GameManager::instance.get();
    if (gm) gm->Haptic(1);
    // A visit ends with its flag alone; the festival clean-up and the exit event belong to the
    // other branch, which also runs without a game manager.
    if (gm && gm->visitMode) {
        gm->visitMode = false;
    } else {
        // The festival's sound is stopped and the background music turned on before the flag is
        // dropped.
        if (auto* visitors = VisitorManager::instance.get(); visitors && visitors->statusFestival) {
            if (auto* sound = SoundManager::instance.get()) {
                sound->StopFestivalSound();
                sound->VolumeControlBGM("ON");
            }
            visitors->statusFestival = false;
        }
        if (auto* village = System_VilleU1::instance.get())
            if (auto* events = Firebase_Events::Find()) events->Event_ExitToWorldMap(village->villeCode);
    }
    SceneMover::MoveThroughLoading(2);
}
