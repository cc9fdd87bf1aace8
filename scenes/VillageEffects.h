#pragma once

class System_VilleU1;

namespace scenes {

// The village's effect models, as the manager plays them at a tile: the construction site while a
// building goes up, dust where one is finished, sparks over a level-up, the cloud of a
// demolition, the ring under a tapped building and the shine of a cleaned one. Small coloured
// shapes that bob or pulse while they last.
void MakeVillageEffects(System_VilleU1& ville);

}  // namespace scenes
