#pragma once

namespace engine {
class GameObject;
}
class System_World;
class TimeManager_World;

namespace scenes {

// The airport: its spot on the island, its button (btn_spotUI 5), and its three-tab modal with
// the arrival slots, the departures list and the flight information, on the hub's object.
void BuildWorldAirport(engine::GameObject* canvas, engine::GameObject* modals, System_World& world,
                       TimeManager_World* clock, engine::GameObject* unlockInfo);

}  // namespace scenes
