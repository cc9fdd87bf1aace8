#pragma once
#include "engine/base/Math.h"

namespace engine {
class GameObject;
}
class ToDoListManager;

namespace scenes {

// The mission button with its badge under `buttonParent` at `buttonPosition` (top-left anchored),
// and on a canvas of its own the mission list modal, its add-mission modal with the watch-ad
// button, the reward popups and the row and tag templates, all wired into `todo`. `popups` is the
// scene's popup manager object (the locked reward's alert).
void BuildMissionListScreen(engine::GameObject* buttonParent, engine::Vec2 buttonPosition, ToDoListManager& todo,
                            engine::GameObject* popups);

}  // namespace scenes
