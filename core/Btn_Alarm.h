#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The notification option: always (1), recommended (2) or off (3), kept in "Config_Alarm". Only
// off stops the scheduler, which reads the preference when the game is left.
class Btn_Alarm : public engine::Component {
public:
    engine::Ref<engine::GameObject> screen_black;
    engine::Ref<engine::GameObject> modal_alarm;
    engine::Ref<engine::Text> txt_option;
    engine::Ref<engine::Text> txt_desc;
    std::vector<engine::Ref<engine::Image>> image_button = std::vector<engine::Ref<engine::Image>>(3);

    // Shows the stored level; with none stored (or one out of range) it shows nothing.
    void Start() override;

    void OpenModalAlarm();
    void SetOption(int num);
    void ConfirmSetting();

private:
    void ShowLevel(int num);
};
