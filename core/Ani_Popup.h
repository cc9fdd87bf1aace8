#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

// A popup that rises into place when shown and closes itself 3 s later.
class Ani_Popup : public engine::Component {
public:
    static constexpr float kCloseSeconds = 3;

    Ani_Popup();

    void OnEnable() override;
    void OnDisable() override;
    void Close();

private:
    bool hasRest_ = false;
    engine::Vec2 rest_{};
};
