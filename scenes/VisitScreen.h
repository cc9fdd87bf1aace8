#pragma once

namespace engine {
class GameObject;
}
class System_VilleU1;

namespace scenes {

// The visit of another player's village: its manager and the visit screen (the owner, the
// village's name, level and score, and the way back to the map), shown in place of `mainCanvas`
// while a visit runs.
void BuildVisitScreen(engine::GameObject* mainCanvas, System_VilleU1& ville);

}  // namespace scenes
