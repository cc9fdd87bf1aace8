#pragma once
#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The spot-bonus label over a tapped tile: the icon of the tile's bonus type and its rate. It
// follows the tile while switchSpotBonus is on. Fields in declared order.
class UI_SpotBonus : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, 5> icon_spotType{};  // by spot-bonus type 1..5
    engine::Ref<engine::Text> txt_bonusRate;
    bool switchSpotBonus = false;
    engine::Vec3 tilePos{};
    engine::Vec3 newPos{};

    void SetUIPosition() { newPos = tilePos; }
    void LateUpdate() override;
};
