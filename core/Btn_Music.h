#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The music switch, kept in "Config_Music" (1 on, 0 off); on and off start and pause the music at once.
class Btn_Music : public engine::Component {
public:
    engine::Ref<engine::GameObject> btn_ON;
    engine::Ref<engine::GameObject> btn_OFF;

    void Start() override;
    void MusicON();
    void MusicOFF();
};
