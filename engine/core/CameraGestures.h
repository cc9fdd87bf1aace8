#pragma once
#include "engine/core/Component.h"

namespace engine {

// The camera's touch gestures as switches: each is a component on the camera object (or one of
// its parents, a camera controller) and switching it off (SetEnabled(false)) stops that gesture
// in the desktop front end and the headless runner alike. A camera without the component has the
// gesture on, so scenes that never lock their camera need none of them.
//   DragGesture       sliding the view along the ground (right-button drag)
//   PitchYawGesture   turning and tilting the view (left-button drag)
//   PinchZoomGesture  coming closer or going further (wheel, pinch)
class DragGesture : public Component {};
class PitchYawGesture : public Component {};
class PinchZoomGesture : public Component {};

struct CameraGestures {
    DragGesture* drag = nullptr;
    PitchYawGesture* pitchYaw = nullptr;
    PinchZoomGesture* pinchZoom = nullptr;

    // Adds the three switches (all on) to a camera object, or finds the ones it has.
    static CameraGestures AddTo(GameObject& camera);
    // Whether gesture T may move this camera: no T on the object or its parents, or every T
    // found there enabled.
    template <class T>
    static bool Allowed(const GameObject& camera);
};

template <class T>
bool CameraGestures::Allowed(const GameObject& camera) {
    for (const GameObject* o = &camera; o; o = o->parent())
        for (T* g : o->GetComponents<T>())
            if (!g->enabled()) return false;
    return true;
}

}  // namespace engine
