#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The placement panel ("Modal_BldBuild") over the shared backdrop "Screen_BldInfo": the copy as
// it would stand on the chosen tile, its price (time, lava, workers) and its build button
// (System_VilleU1::ProceedBuild) and close control (System_VilleU1::DeactiveBldBuildModal); and
// the same-building confirmation over the dark "ScreenBlack_Depth2" (ProceedBuild,
// DeactiveSameBuildModal). All hidden and wired into the village manager's fields.
void BuildPlacementPanel(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
