#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The level-up panel of a placed building over its dark screen: the before and after rows, the
// costs and time, the material box whose cells are made when the panel fills, the level-up,
// automatic-selection and cancel buttons, and the over-selection confirmation at depth 3; wired
// into the village manager's fields and bound by name, with the level-up overlay template.
// Hidden at first. Build it after the manage panel on `canvas`, so it draws over it.
void BuildLevelUpPanel(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
