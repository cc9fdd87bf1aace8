#include "core/TimeManager.h"

engine::Ref<TimeManager> TimeManager::instance;

void TimeManager::Awake() { instance = engine::Ref<TimeManager>(this); }

void TimeManager::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void TimeManager::ResetPickTimer() {}
