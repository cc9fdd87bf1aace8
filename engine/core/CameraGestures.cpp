/*
 * Puts the three gesture switches on a camera object, reusing one already there so that a repeated
 * call keeps its enabled state.
 */
#include "engine/core/CameraGestures.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

template <class T>
T* Own(GameObject& obj) {
    if (T* t = obj.GetComponent<T>()) return t;
    return obj.AddComponent<T>();
}

}  // namespace

CameraGestures CameraGestures::AddTo(GameObject& camera) {
    return {Own<DragGesture>(camera), Own<PitchYawGesture>(camera), Own<PinchZoomGesture>(camera)};
}

}  // namespace engine
