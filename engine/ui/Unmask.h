#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Image;

// Cuts a hole in an overlay (the dark screen, an Image without a sprite): the hole has the shape of this object's Image
// sprite (an image without a sprite cuts a plain rectangle) and this object's rectangle, which is
// fitted to `fitTarget`'s rectangle every frame (LateUpdate) and whenever the target is set, so
// the hole follows a target that moves. The hole is cut only while this object is active and its
// Image is enabled; the Image itself is never drawn, it only gives the shape. A tap inside the
// hole passes through the overlay to what is under it; elsewhere the overlay takes it as usual.
class Unmask : public Component {
public:
    Unmask();
    ~Unmask() override;

    // The object whose Image is darkened around the hole; null: this object's parent.
    Ref<GameObject> overlay;

    // Sets the target and fits the hole to it at once (null: the hole stays where it is).
    void SetTarget(GameObject* target);
    GameObject* target() const { return fitTarget_.get(); }
    // Places this object's rectangle over the target's (keeping its anchors and pivot: its
    // anchoredPosition and sizeDelta change), when the target is active.
    void FitNow();

    // The overlay object (the wired one, else the parent), or null.
    GameObject* OverlayObject() const;
    // The hole is cut now: active, enabled, with an enabled Image.
    bool Cutting() const;
    // The hole's rectangle in canvas units.
    Rect HoleRect() const;

    // The cutting hole over an overlay object, if any (for drawing and taps).
    static Unmask* CuttingOver(const GameObject& overlay);

    void LateUpdate() override;

private:
    Ref<GameObject> fitTarget_;
};

}  // namespace engine
