#pragma once
#include "engine/core/Component.h"

// The airport of the world map. Here only what the stores reach: it loads the departures list
// into the game state when its scene object is created. Its arrivals come with the airport.
class System_Airport : public engine::Component {
public:
    void Awake() override;
    // The first flight's check once the airport opens; nothing to check before the airport exists.
    void Check_NewArrival() {}
};
