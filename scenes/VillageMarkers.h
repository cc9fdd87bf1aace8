#pragma once

namespace engine {
class GameObject;
}

class System_VilleU1;

namespace scenes {

// What a tap on an empty tile shows over it and what a collection sends flying: the marker that
// hovers over the tapped tile (in the world), the spot-bonus label and the recommended-types tag
// (over-tile overlays in `overlays`), and the collect icon that rises from a finished building to
// the level icon, in its own layer on `canvas` above the head-up display.
void BuildVillageMarkers(engine::GameObject* canvas, engine::GameObject* overlays, System_VilleU1& ville);

}  // namespace scenes
