#pragma once

class System_VilleU1;

namespace engine {
class GameObject;
}

namespace scenes {

// The village's pick box: the screen with its backdrop, the four slot cards, the reroll and close
// buttons, and the detail card of one slot, all wired into the village manager's fields and bound
// by name. Hidden at first. Call it inside the scene builder after everything else on `canvas`,
// so the screen draws over it.
void BuildPickBoxScreen(engine::GameObject* canvas, System_VilleU1& ville);
// The menu's button that opens the pick box, with its alarm badge; it belongs with the menu,
// under every panel.
void BuildPickBoxMenuButton(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
