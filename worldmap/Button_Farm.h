#pragma once
#include "worldmap/SpotButton.h"

// The button of the farm: able while a harvest is stored.
class Button_Farm : public SpotButton {
public:
    void Start() override { SpotStatusCheck(); }

protected:
    bool Able() const override;
    void OpenModal() override;
};
