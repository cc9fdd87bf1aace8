#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

// The tutorials' tile guide: a marker kept over a tile's world point, raised 50 + addYpos
// interface units above its projection. It moves only while switchTileGuide is on.
class UI_TileGuide : public engine::Component {
public:
    static constexpr float kRaise = 50;

    bool switchTileGuide = false;
    engine::Vec3 tilePos{};  // the world point its owner gives
    engine::Vec3 newPos{};   // the point tracked
    float addYpos = 0;       // extra height, interface units

    // newPos := tilePos (the owner fills the marker, sets tilePos and the switch, then calls this).
    void SetUIPosition() { newPos = tilePos; }
    void LateUpdate() override;
};
