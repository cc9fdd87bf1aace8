#pragma once
#include "engine/core/Component.h"

// The force-update notice's button: a tap, then the game's store page.
class Button_ForceUpdate : public engine::Component {
public:
    static constexpr const char* kStoreLinkSetting = "store_page_url";

    Button_ForceUpdate();
    void ForceUpdate();
    void OutLink();
};
