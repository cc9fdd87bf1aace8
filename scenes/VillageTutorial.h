#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The village tutorial's overlay (dark screen and its hole, pointers, banner, tile marker, the
// guide's dialogue and item guides) and the shop button it points at; wires the controls it
// points at into the tutorial. Called once every panel of the village is built: the overlay goes
// over them, and the level-up presentation over the overlay, as the tutorial waits for it.
void BuildVillageTutorial(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
