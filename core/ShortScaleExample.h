#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

// Shows the large-number text of whatever number is typed in its field.
class ShortScaleExample : public engine::Component {
public:
    engine::Ref<engine::InputField> inputTarget;
    double inputValue = 0;
    engine::Ref<engine::Text> outputTarget;

    void Update() override;

    // The number in the text, read with a point as decimal separator whatever the language;
    // false when the whole text is not one number.
    static bool ParseInvariant(const std::string& text, double& value);
};
