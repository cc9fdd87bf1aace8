#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TitleScene_Manager;

namespace scenes {

// The title scene's own step: once every object is made (the catalogue included), it raises the
// decorative village from the scene's layout.
class TitleVillageLayout : public engine::Component {
public:
    engine::Ref<TitleScene_Manager> manager;
    void Start() override;
};

}  // namespace scenes
