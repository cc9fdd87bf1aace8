#pragma once
#include "buildings/UI_OverTimer.h"

// The demolition overlay over a building: the time left and the finish buttons, which confirm
// the demolition on the building; finishing at once costs 1 Mati. Made from the village manager's
// UI_OverDestroyGroup template under its OverUI_Container, placed from tempBuildingPosition.
class UI_OverDestroy : public UI_OverTimer {
public:
    static constexpr int kFinishPrice = 1;

    UI_OverDestroy() : UI_OverTimer(Operation::Demolition) {}

    void Awake() override;
    // The finish buttons: the building's DestroyConfirm.
    void ConfirmFinish() override;

    static engine::Prefab Template();
};
