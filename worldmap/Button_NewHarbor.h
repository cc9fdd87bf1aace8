#pragma once
#include "worldmap/SpotButton.h"

// The button of the new harbour: able while the gold covers the next level.
class Button_NewHarbor : public SpotButton {
public:
    void Start() override { SpotStatusCheck(); }

protected:
    bool Able() const override;
    void OpenModal() override;
};
