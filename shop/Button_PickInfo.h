/*
 * Closes the pick box's bubble and cancels its pending timed close.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The pick box's explanation bubble.
class Button_PickInfo : public engine::Component {
public:
    engine::Ref<engine::GameObject> modal_pickInfo;

    void ClosePickInfo();
};
