#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The vibration switch, kept in "Config_Vibration" (1 on, 0 off); switching it on vibrates at once.
class Btn_Vibration : public engine::Component {
public:
    engine::Ref<engine::GameObject> btn_ON;
    engine::Ref<engine::GameObject> btn_OFF;

    void Start() override;
    void VibrationON();
    void VibrationOFF();
};
