/*
 * Drives the ruins' buttons: the shared class picks its ruin's state by `num_ruin` and keeps the
 * status check from changing the icons of an unlocked ruin.
 */
#include "worldmap/Button_Ruin.h"

#include "core/GameManager.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"

void Button_Ruin::SpotStatusCheck() {
    // The base check ends with the icon; a ruin's icon is left to its own refreshes.
    const bool locked = Locked();
    auto* plain = icon_spotStatus.get();
    auto* able = icon_spotStatusAble.get();
    // Read before the base check, because its closing IconStatus would overwrite both marks; while
    // locked, the hiding done there is kept.
    const bool plainOn = plain && plain->activeSelf(), ableOn = able && able->activeSelf();
    SpotButton::SpotStatusCheck();
    if (locked) return;
    if (plain) plain->SetActive(plainOn);
    if (able) able->SetActive(ableOn);
}

bool Button_Ruin::Able() const {
    auto* gm = GameManager::instance.get();
    if (!gm) return false;
    const int status = num_ruin == 1 ? gm->spotRuin1_status : num_ruin == 2 ? gm->spotRuin2_status : gm->spotRuin3_status;
    // Status 9 counts on any day, status 0 only on a day the ruin is open.
    return status == 9 || (status == 0 && System_World::RuinOpenOn(num_ruin, TimeManager_World::GetTodayIndex()));
}

void Button_Ruin::OpenModal() {
    if (auto* world = System_World::instance.get()) world->ActiveModalRuin(num_ruin);
}

void Button_Ruin1::IconStatus() {
    // The base version returns early while locked and would leave a mark showing.
    if (Locked()) {
        if (auto* o = icon_spotStatus.get()) o->SetActive(false);
        if (auto* o = icon_spotStatusAble.get()) o->SetActive(false);
        return;
    }
    Button_Ruin::IconStatus();
}
