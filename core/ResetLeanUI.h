#pragma once
#include "engine/core/Component.h"

// Brings an animated button back to its normal look when shown and on every focus change, so a
// button pressed as the app lost focus does not stay pressed.
class ResetLeanUI : public engine::Component {
public:
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Reset();
};
