#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The village clock: one tick a second for the pick box's reroll timer and the village's timers.
class TimeManager : public engine::Component {
public:
    static engine::Ref<TimeManager> instance;

    void Awake() override;
    void OnDestroy() override;

    void ResetPickTimer();
};
