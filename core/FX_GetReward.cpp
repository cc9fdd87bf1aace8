#include "core/FX_GetReward.h"

#include "engine/core/GameObject.h"

void FX_GetReward::Awake() {
    for (auto& icon : icon_reward)
        if (icon) icon->SetActive(false);
}

void FX_GetReward::SetRewardIcon() {
    if (rewardNum < 0 || rewardNum >= static_cast<int>(icon_reward.size())) return;
    if (auto* icon = icon_reward[static_cast<size_t>(rewardNum)].get()) icon->SetActive(true);
}

void FX_GetReward::DespawnObject() { gameObject().SetActive(false); }
