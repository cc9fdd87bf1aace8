#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A village's entrance on the world map. Below its island level it tells the level at which the
// village opens (the unlock-level modal) instead of entering; the entry modal with the village's
// figures is still to come, so an open village is entered at once.
class VilleEntrance : public engine::Component {
public:
    std::string villeCode;
    int unlockLevel = 1;  // island level (totalLevel) from which the village can be entered
    engine::Ref<engine::GameObject> modal_unlockInfo;

    // True when the island is below `unlockLevel`: the unlock-level modal then shows that level.
    bool CheckUnlockLevel();
};
