#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// The press look of an animated button: pressed shrinks it, the normal-state transition brings it
// back. ResetState() replays that transition from code, so a button left pressed (the app lost
// focus mid-tap) returns to normal.
class ButtonAnimation : public Component {
public:
    enum class State { Normal, Pressed };

    Vec3 normalScale{1, 1, 1};
    float pressedScale = 0.92f;       // of normalScale
    float transitionSeconds = 0.1f;   // 0 snaps

    State state() const { return state_; }
    int resetCount() const { return resetCount_; }

    void Press();
    void Release() { ResetState(); }
    void ResetState();

private:
    void TweenScale(Vec3 to);
    State state_ = State::Normal;
    int resetCount_ = 0;
};

}  // namespace engine
