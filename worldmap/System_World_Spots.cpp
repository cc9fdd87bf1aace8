// The spot operations that missions and ads reach, in their least form.
#include <string>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "worldmap/System_Museum.h"
#include "worldmap/System_World.h"

namespace {

constexpr int kMissionCruise = 26;

int CruiseGrade(int totalLevel, int a) {
    if (totalLevel < 3) return a < 350 ? 3 : a < 700 ? 4 : 5;
    if (a < 100) return 1;
    if (a < 270) return 2;
    if (a < 620) return 3;
    if (a < 870) return 4;
    return 5;
}

}  // namespace

void System_World::SetCruise() {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    auto& random = engine::Random::Shared();
    const int grade = CruiseGrade(gm->totalLevel, random.Range(0, 1000));
    const float duration = 10.0f * static_cast<float>(gm->level_Type0[1]) +
                           60.0f * static_cast<float>(random.RangeInclusive(10, 14));
    int* slots[] = {&gm->spotLighthouse_slot1, &gm->spotLighthouse_slot2, &gm->spotLighthouse_slot3};
    float* times[] = {&gm->spotLighthouse_time_slot1, &gm->spotLighthouse_time_slot2, &gm->spotLighthouse_time_slot3};
    bool docked = false;
    for (int k = 0; k < 3 && !docked; ++k) {
        if (*slots[k] != 0) continue;
        *slots[k] = grade;
        *times[k] = duration;
        auto* prefs = engine::Preferences::Current();
        auto* clock = engine::ClockService::Current();
        if (prefs && clock) prefs->SetString(kLighthouseStampKey + std::to_string(k + 1), clock->NowStamp());
        docked = true;
    }
    if (!docked) engine::Log::Warn("cruise called with no free lighthouse slot; none docks");
    gm->SaveData();
    if (auto* sound = SoundManager::instance.get()) sound->PlaySound(23);
    if (auto* todo = ToDoListManager::instance.get()) todo->Update_ToDoProgress(kMissionCruise);
}

void System_World::ActiveModalRuin(int ruinIndex) {
    if (isSpotRuinActive || ruinIndex < 1 || ruinIndex > 3) return;
    openRuinIndex = ruinIndex;
    // Until the ruins are built there is no modal: a dimmed screen alone would hold the first
    // level with nothing to close.
    if (!modal_spotRuin) return;
    ToggleSpotModal(modal_spotRuin.get(), isSpotRuinActive, 5 + ruinIndex);
}

void System_World::RefreshMuseumIcon() {
    if (auto* museum = gameObject().GetComponent<System_Museum>()) museum->SetMuseumIconStatus();
}
