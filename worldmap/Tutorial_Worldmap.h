#pragma once
#include "engine/core/Component.h"

// The world map's tutorial. Here only its first step's gate: nothing while the player still has
// to choose between the device's and the cloud's game; otherwise it notes that the map's
// tutorial was asked to start (its dialogue comes with the tutorial itself).
class Tutorial_Worldmap : public engine::Component {
public:
    int startRequests = 0;
    void Tutorial_Step00();
};
