#pragma once
#include "worldmap/SpotButton.h"

// The button of the lighthouse: able while a cruise slot is free (a locked slot is not).
class Button_LightHouse : public SpotButton {
public:
    void Start() override { SpotStatusCheck(); }

protected:
    bool Able() const override;
    void OpenModal() override;
};
