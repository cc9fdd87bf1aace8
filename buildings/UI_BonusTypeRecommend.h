#pragma once
#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The recommended building types over a tapped tile (one icon per type). It follows the tile
// while switchBonusRecommend is on. Fields in declared order.
class UI_BonusTypeRecommend : public engine::Component {
public:
    std::array<engine::Ref<engine::GameObject>, 5> icon_spotType{};  // by building type 1..5
    bool switchBonusRecommend = false;
    engine::Vec3 tilePos{};
    engine::Vec3 newPos{};

    void SetUIPosition() { newPos = tilePos; }
    void LateUpdate() override;
};
