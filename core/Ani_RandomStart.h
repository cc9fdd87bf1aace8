#pragma once
#include <string>

#include "engine/core/Component.h"

// Starts its object's animation at a random point, so copies of one animation do not move in step.
class Ani_RandomStart : public engine::Component {
public:
    std::string name_animation;

    void Start() override;
};
