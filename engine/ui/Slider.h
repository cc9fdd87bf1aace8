#pragma once
#include "engine/core/Object.h"
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between min and max; `fillRect`, when set, is stretched left to right to show it.
class Slider : public Component {
public:
    UiEvent<float> onValueChanged;
    Ref<GameObject> fillRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }
    float normalizedValue() const;

    // Each of these keeps the value inside the range (and whole when asked), notifying a change.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

private:
    float Constrain(float v) const;
    void Apply(float v, bool notify);
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace engine
