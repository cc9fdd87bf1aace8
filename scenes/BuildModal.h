#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The village's build modal (over its backdrop "Screen_BldInfo") with its build and close buttons,
// and the same-building confirmation over the dark "ScreenBlack_Depth2", all hidden and wired into
// the village manager's fields; the buttons are bound by name to ProceedBuild,
// DeactiveBldBuildModal and DeactiveSameBuildModal. Only what those handlers use: the building's
// details in the modal come with the placement panel.
void BuildBuildModal(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
