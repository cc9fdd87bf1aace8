/*
 * Places an object at the screen position of a world point and remembers everything that went into
 * it. While a later call finds the same inputs, it returns true without placing again.
 */
#include "engine/ui/ScreenFollow.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace engine {

bool ScreenFollow::Follow(GameObject& obj, const Camera* camera, Vec3 world) {
    if (!camera) return false;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const int width = camera->pixelWidth(), height = camera->pixelHeight();
    const GameObject* parent = obj.parent();
    const Vec2 parentPlace = parent ? parent->transform.anchoredPosition : Vec2{};
    const Vec2 parentScale = parent ? Vec2{parent->transform.localScale.x, parent->transform.localScale.y} : Vec2{};
    // The comparisons are exact, so even a tiny camera move places the object anew. The stored
    // object and parent pointers are only compared, not followed.
    if (kept_ && object_ == &obj && screen == screen_ && width == width_ && height == height_ &&
        obj.transform.anchoredPosition == placed_ && parent == parent_ && parentPlace == parentPlace_ &&
        parentScale == parentScale_)
        return true;
    SetScreenPosition(obj, {screen.x, screen.y});
    kept_ = true;
    object_ = &obj;
    parent_ = parent;
    screen_ = screen;
    width_ = width;
    height_ = height;
    // Read back after placing, so that a later difference means something else moved the object.
    placed_ = obj.transform.anchoredPosition;
    parentPlace_ = parentPlace;
    parentScale_ = parentScale;
    return true;
}

}  // namespace engine
