#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

// A periodic shine on a button: the button pulses while a highlight sweeps across and fades in
// and out. The three loops each last time_interval + 3 s, so they stay in step; the first shine
// comes time_interval seconds after the scene starts.
class Ani_ShiningUI : public engine::Component {
public:
    static constexpr float kShineX = 280;

    Ani_ShiningUI();

    engine::Ref<engine::Image> img_shining;
    engine::Ref<engine::Image> img_targetObject;
    float time_delay = 0;
    float time_interval = 15;

    void Start() override;
    void ShiningAnimation();

private:
    std::shared_ptr<engine::Sequence> Loop(const char* id);
};
