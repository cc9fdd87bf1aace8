#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The reward icon over a world-map spot: one of five icons, chosen by the spot that collects.
class FX_GetReward : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, 5> icon_reward{};
    int rewardNum = 0;

    void Awake() override;
    void SetRewardIcon();
    void DespawnObject();
};
