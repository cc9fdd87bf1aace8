#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The button of an inventory cell: the tap's sounds, the hand-over to the cell and the press
// animation.
class Button_InvenCard : public engine::Component {
public:
    engine::Ref<engine::GameObject> obj_invenItem;  // carries Item_Inven
    engine::Vec2 pos{};                             // anchored position when the button started
    engine::Ref<engine::AudioSource> audio_btnDown, audio_btnClick;

    void Start() override;
    void Button_Action();
    void PlayClickSound();
};
