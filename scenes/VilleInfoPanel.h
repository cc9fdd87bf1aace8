#pragma once

namespace engine {
class GameObject;
}
class System_VilleU1;

namespace scenes {

// The village info panel (UI_VilleInfo, reached through System_VilleU1::object_VilleInfo) with
// its three unlock cards, the name editor over it (VilleName_Keypad), and the head-up display's
// button that opens the panel ("Btn_VilleInfo", over the village's name). All hidden, on
// `canvas`; built before the building information panel so that a card's catalogue view draws
// over the info panel.
void BuildVilleInfoPanel(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
