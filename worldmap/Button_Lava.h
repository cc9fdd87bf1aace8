#pragma once
#include "worldmap/SpotButton.h"

// The button of the lava quarry: able while a charge is stored.
class Button_Lava : public SpotButton {
public:
    void Start() override { SpotStatusCheck(); }

protected:
    bool Able() const override;
    void OpenModal() override;
};
