/*
 * Recomputes the followed point from the target on each late update; without a target the circle
 * stays where it was last placed.
 */
#include "buildings/UI_CircleTimer.h"

#include "buildings/UI_OverTimer.h"

void UI_CircleTimer::LateUpdate() {
    auto* target = targetObject.get();
    if (!target) return;
    newPos = target->WorldPosition() + engine::Vec3{0, kRaise, 0};
    UI_OverTimer::FollowWorldPoint(gameObject(), newPos);
}
