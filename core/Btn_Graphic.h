#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The graphics option: high (1), standard (2) or low (3), kept in "Config_Grpahic" (spelt so),
// applied at once to the frame rate, the shadows and, in a village, the depth of field.
class Btn_Graphic : public engine::Component {
public:
    static constexpr int kDefaultLevel = 2;

    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<engine::GameObject> modal_graphic;
    engine::Ref<engine::Text> txt_option;
    engine::Ref<engine::Text> txt_desc;
    std::vector<engine::Ref<engine::Image>> image_button = std::vector<engine::Ref<engine::Image>>(3);

    // Shows the stored level (writing the default when none is stored); applies nothing.
    void Start() override;

    void OpenModalGraphic();
    void SetOption(int num);
    void ConfirmSetting();

private:
    void ShowLevel(int num);
};
