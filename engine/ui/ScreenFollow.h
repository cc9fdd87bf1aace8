#pragma once
#include "engine/base/Math.h"

namespace engine {

class Camera;
class GameObject;

// Keeps an interface object over a world point as a camera sees it. Placing it walks the
// object's parents up to the canvas, so it is done again only when the point lands elsewhere on
// the screen (the camera or the point moved), the screen's size changed, or something else moved
// the object or its parent since.
class ScreenFollow {
public:
    // False (the object stays) without a camera.
    bool Follow(GameObject& obj, const Camera* camera, Vec3 world);
    // The next Follow places the object whatever it finds.
    void Forget() { kept_ = false; }

private:
    bool kept_ = false;
    const GameObject* object_ = nullptr;
    const GameObject* parent_ = nullptr;
    Vec3 screen_{};
    int width_ = 0, height_ = 0;
    Vec2 placed_{}, parentPlace_{}, parentScale_{};
};

}  // namespace engine
