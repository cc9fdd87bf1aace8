#include "core/FX_GetReward.h"

#include "engine/core/GameObject.h"

void FX_GetReward::Awake() {
    for (auto& icon : icon_reward)
        if (icon) icon->SetActive(false);
}

void FX_GetReward::SetRewardIcon() {
    if (rewardNum < 0 || rewardNum >= static_cast<int>(icon_reward.size())) return;
    // A pooled effect comes back with the icon of its last use still shown.
    for (size_t i = 0; i < icon_reward.size(); ++i)
        if (auto* icon = icon_reward[i].get()) icon->SetActive(static_cast<int>(i) == rewardNum);
}

void FX_GetReward::DespawnObject() { gameObject().SetActive(false); }
