/*
 * Decides when the airport's button shows as able and opens the airport's modal, both through the
 * System_Airport found on `obj_airportManager`.
 */
#include "worldmap/Button_Airport.h"

#include "core/GameManager.h"
#include "worldmap/System_Airport.h"

namespace {

System_Airport* Airport(const engine::Ref<engine::GameObject>& holder) {
    auto* object = holder.get();
    return object ? object->GetComponent<System_Airport>() : nullptr;
}

}  // namespace

bool Button_Airport::Able() const {
    auto* gm = GameManager::instance.get();
    if (!gm) return false;
    // One slot in state 1 settles it; the gold is compared only when there is none, and an exact
    // match is enough.
    for (int state : gm->spotAirport_arrivalSlot)
        if (state == 1) return true;
    auto* airport = Airport(obj_airportManager);
    return airport && gm->totalGold >= airport->UpgradePrice(gm->spotAirport_level);
}

void Button_Airport::OpenModal() {
    if (auto* airport = Airport(obj_airportManager)) airport->ActiveModalAirport();
}
