#pragma once
#include <array>

#include "buildings/UI_OverTimer.h"

// The construction overlay over a tile: the time left, the Mati price of finishing at once, and
// the finish buttons, whose confirmation turns the construction into a working building. Made
// from the village manager's UI_OverInfoGroup template under its OverUI_Container; it follows its
// tile on screen. The shared fields (tileNum, finishCostMati, thisPos, the timer objects and
// texts) come from UI_OverTimer.
class UI_OverInfo : public UI_OverTimer {
public:
    float completeTime = 0;  // the whole timer after the VIP reduction, in seconds
    engine::Vec3 dustPos{};  // where the completion's dust plays
    engine::Ref<engine::GameObject> FX_Construct, FX_Dust, FX_Collect;
    std::array<engine::Ref<engine::GameObject>, 5> icon_spotType{};  // by building type 1..5

    UI_OverInfo() : UI_OverTimer(Operation::Construction) {}

    // The creation step: reads the village manager's tempTilePositon.
    void Awake() override;
    // The finish buttons: the building placed on the tile and counted into the village, the tile
    // working from now on. A tile whose record is gone (or no longer under construction) only
    // loses the overlay, logged.
    void ConfirmFinish() override;
    // Shows the type icon of a building type 1..5 (nothing for another type).
    void ShowTypeIcon(int type) { ShowIcon(icon_spotType, type); }

    // The overlay's default look: the objects above, wired, with the type icons of the global atlas.
    static engine::Prefab Template();

protected:
    float CompleteSeconds() const override { return completeTime; }
};
