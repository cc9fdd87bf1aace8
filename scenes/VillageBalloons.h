#pragma once

namespace engine {
class GameObject;
}
class List_TilesVilleU1;
class TimeManager;

namespace scenes {

// The three balloon spots of the village's local currency on `canvas`, each over a point above
// the open area, and their controller handed to the village clock.
void BuildLocalCurrencyBalloons(engine::GameObject* canvas, int village, const List_TilesVilleU1& tiles,
                                TimeManager& clock);

}  // namespace scenes
