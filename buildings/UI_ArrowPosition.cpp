/*
 * Reads the followed element's anchored position in LateUpdate and adds kRaise + addYpos to its y,
 * so an element at y 50 with addYpos 20 puts the arrow at 170.
 */
#include "buildings/UI_ArrowPosition.h"

void UI_ArrowPosition::LateUpdate() {
    if (!switchPositionUpdate) return;
    auto* element = unmaskPosition.get();
    if (!element) return;
    const engine::Vec2 at = element->transform.anchoredPosition;
    gameObject().transform.anchoredPosition = {at.x, at.y + kRaise + addYpos};
}
