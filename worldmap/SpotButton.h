#pragma once
#include "engine/core/Component.h"

// What the map asks of a spot's button: to check whether its spot is open at the island level,
// and to repaint its status icon. Each spot's button derives from it; a button object without
// one is only a picture, and the calls find nothing.
class SpotButton : public engine::Component {
public:
    virtual void SpotStatusCheck() {}
    virtual void IconStatus() {}
};
