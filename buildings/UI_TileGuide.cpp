/*
 * Projects the tracked point, then lifts the marker by a fixed and an adjustable height.
 */
#include "buildings/UI_TileGuide.h"

#include "buildings/UI_OverTimer.h"
#include "engine/core/GameObject.h"

void UI_TileGuide::LateUpdate() {
    if (!switchTileGuide) return;
    // The raise is added only after a fresh placement; without a camera it would pile up frame by
    // frame.
    if (UI_OverTimer::FollowWorldPoint(gameObject(), newPos))
        gameObject().transform.anchoredPosition.y += kRaise + addYpos;
}
