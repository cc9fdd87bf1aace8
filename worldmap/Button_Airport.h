#pragma once
#include "engine/core/GameObject.h"
#include "worldmap/SpotButton.h"

// The airport's button: able while a flight waits in a slot, else while the gold covers the
// next level.
class Button_Airport : public SpotButton {
public:
    engine::Ref<engine::GameObject> obj_airportManager;  // carries System_Airport
    void Start() override { SpotStatusCheck(); }

protected:
    bool Able() const override;
    void OpenModal() override;
};
