#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The sound-effects switch, kept in "Config_Sound" (1 on, 0 off); it sets the effects volume at once.
class Btn_Sound : public engine::Component {
public:
    engine::Ref<engine::GameObject> btn_ON;
    engine::Ref<engine::GameObject> btn_OFF;

    void Start() override;
    void SoundON();
    void SoundOFF();
};
