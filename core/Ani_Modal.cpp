/*
 * Remembers an object's resting position once, then starts each showing kRise units below it and
 * tweens back up; the caller owns the flag and the position.
 */
#include "core/Ani_Modal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

void Ani_Modal::OnEnable() { RiseIntoPlace(gameObject(), hasRest_, rest_); }

void Ani_Modal::RiseIntoPlace(engine::GameObject& obj, bool& hasRest, engine::Vec2& rest) {
    if (!hasRest) {
        rest = obj.transform.anchoredPosition;
        hasRest = true;
    }
    // A rise still running would pull on the same position as the new one, so it goes first.
    engine::TweenManager::Instance().KillTarget(&obj);
    obj.transform.anchoredPosition = {rest.x, rest.y - kRise};
    if (auto t = engine::DOAnchorPosY(&obj, rest.y, kSeconds)) t->SetSnapping(true);
}
