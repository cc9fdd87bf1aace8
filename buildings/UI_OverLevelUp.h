#pragma once
#include <array>

#include "buildings/UI_OverTimer.h"

// The level-up overlay over a building: the time left, the Mati price of finishing at once, and
// the finish buttons, which confirm the level-up on the building. Made from the village manager's
// UI_OverLevelUpGroup template under its OverUI_Container, placed from tempBuildingPosition.
class UI_OverLevelUp : public UI_OverTimer {
public:
    float completeTime = 0;  // the whole timer after the VIP reduction, in seconds
    engine::Ref<engine::GameObject> FX_Collect;
    std::array<engine::Ref<engine::GameObject>, 5> icon_spotType{};  // by building type 1..5

    UI_OverLevelUp() : UI_OverTimer(Operation::LevelUp) {}

    // The creation step: reads the village manager's tempBuildingPosition.
    void Awake() override;
    // The finish buttons: the building's LevelUpConfirm, then the collect icon.
    void ConfirmFinish() override;
    void ShowTypeIcon(int type) { ShowIcon(icon_spotType, type); }

    static engine::Prefab Template();

protected:
    float CompleteSeconds() const override { return completeTime; }
};
