#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The village's inventory: the menu button that opens it from the menu, the panel with its six
// filter tabs, its recycling list of copies (cells from the model "Item_Inventory") and empty
// notice, and the sale confirmation, all hidden at first, wired into the village manager's
// fields and bound by handler name.
void BuildInventoryPanel(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
