/*
 * Routes each change of value, range or rounding through Apply, which constrains the value, stores
 * it, stretches the fill and notifies only if the stored value changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float v) const {
    // NaN would pass through the clamp and then count as a change each time.
    if (std::isnan(v)) v = min_;
    // std::clamp needs ordered bounds, and the range may run backwards.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) v = std::nearbyint(v);  // halves go to the even neighbour
    return v;
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    // A backward range works too: from 10 to 0, value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Apply(value_, true);
}

void Slider::SetValue(float v) { Apply(v, true); }

void Slider::SetValueWithoutNotify(float v) { Apply(v, false); }

void Slider::Apply(float v, bool notify) {
    float c = Constrain(v);
    bool changed = c != value_;
    value_ = c;
    // Done even for an unchanged value, since a new range moves its fraction.
    if (GameObject* fill = fillRect.get()) {
        fill->transform.anchorMin.x = 0;
        fill->transform.anchorMax.x = normalizedValue();
    }
    if (changed && notify) onValueChanged.Invoke(value_);
}

}  // namespace engine
