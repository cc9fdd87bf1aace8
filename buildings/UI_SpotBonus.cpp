/*
 * Projects newPos, not tilePos, so a changed tilePos counts only after SetUIPosition.
 */
#include "buildings/UI_SpotBonus.h"

#include "buildings/UI_OverTimer.h"

void UI_SpotBonus::LateUpdate() {
    if (switchSpotBonus) UI_OverTimer::FollowWorldPoint(gameObject(), newPos);
}
