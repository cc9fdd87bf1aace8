/*
 * Pins the icons to newPos, which changes only when SetUIPosition copies tilePos into it.
 */
#include "buildings/UI_BonusTypeRecommend.h"

#include "buildings/UI_OverTimer.h"

void UI_BonusTypeRecommend::LateUpdate() {
    if (switchBonusRecommend) UI_OverTimer::FollowWorldPoint(gameObject(), newPos);
}
