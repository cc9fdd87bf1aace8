#pragma once

namespace engine {
class GameObject;
}
class System_World;
class TimeManager_World;

namespace scenes {

// The map's recharging spots: each spot drawn on the island, its floating button over it (in
// btn_spotUI order) and its modal on the map's modal canvas, wired to the hub and the clock.
// `unlockInfo` carries the unlock-level modal the locked buttons open.
void BuildWorldSpots(engine::GameObject* canvas, engine::GameObject* modals, System_World& world,
                     TimeManager_World* clock, engine::GameObject* unlockInfo);

}  // namespace scenes
