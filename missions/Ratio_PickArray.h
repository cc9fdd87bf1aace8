#pragma once
#include <vector>

#include "engine/core/Component.h"

// The mission draw's weights, on the mission list's obj_pickRatio object: entry k - 1 for mission
// kind k, in thousandths; the last entry takes any rest of the 0..999 draw.
class Ratio_PickArray : public engine::Component {
public:
    static constexpr int kKinds = 40;

    std::vector<int> pickRatio = std::vector<int>(kKinds);  // set by the scene

    // The values the game's scene sets: kinds 1..38, summing to 1000 (kinds 39 and 40 keep 0).
    static std::vector<int> ShippedRatio();
    // pickRatio with the shipped values in its first entries.
    void SetShipped();
};
