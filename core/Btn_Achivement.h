#pragma once
#include "engine/core/Component.h"

// Opens the games service's achievements overlay; before sign-in it starts the sign-in instead.
class Btn_Achivement : public engine::Component {
public:
    void ShowAchivement();
};
