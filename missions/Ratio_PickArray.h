#pragma once
#include <vector>

#include "engine/core/Component.h"

// The mission draw's weights, on the mission list's obj_pickRatio object: entry k - 1 for mission
// kind k (1..38), in thousandths; the last entry takes any rest of the 0..999 draw. One entry per
// kind the maker knows, so a draw never lands on a kind it can't make.
class Ratio_PickArray : public engine::Component {
public:
    static constexpr int kKinds = 38;

    std::vector<int> pickRatio = std::vector<int>(kKinds);  // set by the scene

    // The values the game's scene sets: kinds 1..38, summing to 1000, each above 0.
    static std::vector<int> ShippedRatio();
    // pickRatio with the shipped values.
    void SetShipped();
};
