/*
 * Start stores one world point and LateUpdate projects it again each time, so the marker follows
 * camera movement but not its object's.
 */
#include "buildings/UI_SpecialSpot.h"

#include "buildings/UI_OverTimer.h"
#include "engine/base/Log.h"

void UI_SpecialSpot::Start() {
    if (auto* spot = spotObject.get()) thisPos = spot->WorldPosition();
    else engine::Log::Warn("UI_SpecialSpot {}: no spot object; it tracks the origin", gameObject().name());
}

void UI_SpecialSpot::LateUpdate() { UI_OverTimer::FollowWorldPoint(gameObject(), thisPos); }
