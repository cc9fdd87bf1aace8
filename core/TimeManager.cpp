#include "core/TimeManager.h"

engine::Ref<TimeManager> TimeManager::instance;

void TimeManager::Awake() { instance = this; }

void TimeManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void TimeManager::ResetPickTimer() {}
