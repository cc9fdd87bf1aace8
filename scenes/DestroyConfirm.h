#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The demolition confirmation over its dark screen (the workers' change, confirm and cancel),
// wired into the village manager's fields and bound by name, with the demolition overlay
// template. Hidden at first. Build it after the manage panel on `canvas`.
void BuildDestroyConfirm(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
