#pragma once
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Image;
class Text;

// Tween shortcuts on scene and interface objects, built on TweenManager::To. Each tween has the
// component or object it moves as its target (TweenManager::KillTarget finds it) and is linked
// to it: once the target is destroyed the tween dies silently, never touching freed memory.
// A null target gives a null tween.
//
// Moves: on an interface object (one under a Canvas) DOMove works in canvas units on its pivot
// and DOLocalMove on its position relative to its parent's pivot; on other objects they move the
// world and local positions.
TweenPtr DOMove(GameObject* obj, Vec3 end, float duration);
TweenPtr DOLocalMove(GameObject* obj, Vec3 end, float duration);
TweenPtr DOAnchorPos(GameObject* obj, Vec2 end, float duration);
TweenPtr DOAnchorPosX(GameObject* obj, float end, float duration);
TweenPtr DOAnchorPosY(GameObject* obj, float end, float duration);
TweenPtr DOScale(GameObject* obj, Vec3 end, float duration);
TweenPtr DOScale(GameObject* obj, float end, float duration);
TweenPtr DOSizeDelta(GameObject* obj, Vec2 end, float duration);

TweenPtr DOFade(Image* image, float endAlpha, float duration);
TweenPtr DOFade(Text* text, float endAlpha, float duration);
TweenPtr DOFade(CanvasGroup* group, float endAlpha, float duration);
TweenPtr DOColor(Image* image, Color end, float duration);
TweenPtr DOColor(Text* text, Color end, float duration);
TweenPtr DOFillAmount(Image* image, float end, float duration);

// Counts the label from `from` to `to` as whole numbers with the current language's group
// separator ("12,345", "12.345", "12 345"), after an optional delay.
TweenPtr DOCounter(Text* text, int from, int to, float duration, float delay = 0);

}  // namespace engine
