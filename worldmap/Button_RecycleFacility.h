#pragma once
#include "worldmap/SpotButton.h"

// The button of the recycling facility: able while garbage waits and a charge is there to take
// it, or else while the gold covers the current level's upgrade price (also at the top level).
class Button_RecycleFacility : public SpotButton {
public:
    void Start() override { SpotStatusCheck(); }

protected:
    bool Able() const override;
    void OpenModal() override;
};
