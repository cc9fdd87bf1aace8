#pragma once
#include <vector>

#include "engine/core/Component.h"

// The title village's layout: building numbers by tile position (0 = no building).
class BuildingMap : public engine::Component {
public:
    std::vector<int> bldNum_Preset;
};
