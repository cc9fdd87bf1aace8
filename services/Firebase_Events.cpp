#include "services/Firebase_Events.h"

#include <cstdint>

#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "platform/Platform.h"

namespace {

platform::Analytics* Analytics() {
    if (!platform::Platform::HasCurrent()) return nullptr;
    return platform::Platform::Current().analytics.get();
}

int64_t IslandLevel() {
    auto* gm = GameManager::instance.get();
    return gm ? gm->totalLevel : 0;
}

}  // namespace

Firebase_Events* Firebase_Events::Find() {
    auto* gm = GameManager::instance.get();
    if (!gm) return nullptr;
    auto* obj = gm->obj_FirebaseEvent.get();
    return obj ? obj->GetComponent<Firebase_Events>() : nullptr;
}

void Firebase_Events::Event_TutorialStart() {
    auto* analytics = Analytics();
    auto* gm = GameManager::instance.get();
    if (!analytics || !gm) return;
    analytics->LogEvent(platform::Analytics::kEventTutorialBegin,
                        {{"tutorial_tryPlay", static_cast<int64_t>(gm->playCount)}});
}

void Firebase_Events::LogIslandLevel(const char* event) {
    if (auto* analytics = Analytics()) analytics->LogEvent(event, {{"Velmorine_Lv", IslandLevel()}});
}

void Firebase_Events::Event_LackOfLava() { LogIslandLevel("alert_noLava"); }
void Firebase_Events::Event_LackOfMati() { LogIslandLevel("alert_noMati"); }
void Firebase_Events::Event_LackOfWorker() { LogIslandLevel("alert_noWorker"); }

void Firebase_Events::Event_VilleLevelUp(const std::string& villeCode) {
    auto* analytics = Analytics();
    if (!analytics) return;
    auto* gm = GameManager::instance.get();
    int64_t level = 0;
    if (gm) {
        if (villeCode == "V001") level = gm->reachedLevel_VilleU1;
        else if (villeCode == "V002") level = gm->reachedLevel_VilleU2;
        else if (villeCode == "V003") level = gm->reachedLevel_VilleU3;
    }
    analytics->LogEvent("Village_Levelup",
                        {{"Velmorine_Lv", IslandLevel()}, {"Village_id", villeCode}, {"Village_Lv", level}});
}
