/*
 * Projects a world position stored once in Start onto the screen, again in each LateUpdate.
 */
#include "worldmap/SpotPosition.h"

#include "engine/core/Camera.h"
#include "engine/ui/RectLayout.h"

void SpotPosition::Start() {
    if (auto* spot = spotObject.get()) thisPos = spot->WorldPosition();
    Follow();
}

void SpotPosition::LateUpdate() { Follow(); }

void SpotPosition::Follow() {
    auto* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(thisPos);
    auto& t = gameObject().transform;
    t.anchorMin = t.anchorMax = {0, 0};
    // Screen pixels become canvas units: x 960 at scale 2 gives 480, before xPos. A scale of 0
    // counts as 1.
    const float scale = engine::CanvasScaleOf(gameObject());
    const float k = scale > 0 ? scale : 1;
    t.anchoredPosition = {screen.x / k + xPos, screen.y / k + yPos};
}
