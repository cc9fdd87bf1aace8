/*
 * Sorts each input event by kind and hands it to the interface, the world or the main camera,
 * returning a Result that tells the caller which of them took it. Taps try the interface before
 * the world, and keys matter only while an input field has focus. The state kept between events is
 * the pair of drag flags, set by the first Drag and good until DragEnd, so a caller has to deliver
 * DragEnd for the next drag to be judged afresh.
 */
#include "engine/sdl/FrontEndInput.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/CameraGestures.h"
#include "engine/core/CameraRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"

namespace engine {

InputField* FrontEndInput::FocusedField() {
    for (const UiTree::Node& n : UiTree::Flatten())
        for (InputField* f : n.object->GetComponents<InputField>())
            if (f->isFocused() && f->isActiveAndEnabled()) return f;
    return nullptr;
}

FrontEndInput::Result FrontEndInput::Handle(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Tap:
            return Tap(e);
        case InputEvent::Kind::Drag:
            return Drag(e);
        case InputEvent::Kind::DragEnd:
            dragging_ = false;
            return Result::Ignored;
        case InputEvent::Kind::Wheel: {
            Camera* camera = Camera::main();
            // Without notches the factor would be 1, so the event is ignored rather than reported
            // as Dollied.
            if (!camera || e.dy == 0 || !CameraGestures::Allowed<PinchZoomGesture>(camera->gameObject()))
                return Result::Ignored;
            // The factor compounds per notch: two notches up give 0.9 * 0.9 = 0.81, one notch down
            // gives 1 / 0.9, about 1.11, so equal turns up and down cancel out.
            CameraRig::For(camera->gameObject()).Dolly(std::pow(kDollyPerNotch, e.dy));
            return Result::Dollied;
        }
        case InputEvent::Kind::Key:
            return Key(e);
        default:
            return Result::Ignored;
    }
}

FrontEndInput::Result FrontEndInput::Tap(const InputEvent& e) {
    const Vec2 point{e.x, e.y};
    // A tap anywhere but on the field being typed into ends the edit first.
    if (InputField* focused = FocusedField(); focused && UiInput::HitTest(point).handler != focused)
        focused->DeactivateInputField();
    if (UiInput::Tap(point)) return Result::InterfaceTap;
    Engine* engine = Engine::Current();
    if (!engine) return Result::Missed;
    // Rays are cast from screen points with the origin at the bottom left.
    const Vec2 up{e.x, static_cast<float>(engine->screenHeight()) - e.y};
    return Physics::Tap(up) ? Result::WorldTap : Result::Missed;
}

FrontEndInput::Result FrontEndInput::Drag(const InputEvent& e) {
    // The press point decides once for the whole drag; a pointer that later crosses onto or off
    // the interface doesn't switch between scrolling and moving the camera.
    if (!dragging_) {
        dragging_ = true;
        dragOnInterface_ = UiInput::HitTest({e.startX, e.startY}).target != nullptr;
    }
    if (dragOnInterface_)
        return UiInput::Drag({e.startX, e.startY}, {e.dx, e.dy}) ? Result::Scrolled : Result::Ignored;
    Camera* camera = Camera::main();
    if (!camera) return Result::Ignored;
    GameObject& obj = camera->gameObject();
    if (e.button == InputEvent::Button::Right) {
        if (!CameraGestures::Allowed<DragGesture>(obj)) return Result::Ignored;
        CameraRig::For(obj).Pan(e.dx, e.dy);
        return Result::Panned;
    }
    if (!CameraGestures::Allowed<PitchYawGesture>(obj)) return Result::Ignored;
    CameraRig::For(obj).Orbit(e.dx, e.dy);
    return Result::Orbited;
}

FrontEndInput::Result FrontEndInput::Key(const InputEvent& e) {
    InputField* field = FocusedField();
    if (!field) return Result::Ignored;
    // Typed text comes with its own event; a key press has empty text and falls through to the key
    // names below.
    if (!e.text.empty()) {
        field->AppendText(e.text);
        return Result::Typed;
    }
    if (e.key == "Backspace") {
        field->Backspace();
        return Result::Typed;
    }
    if (e.key == "Return" || e.key == "Keypad Enter" || e.key == "Escape") {
        field->DeactivateInputField();
        return Result::Typed;
    }
    return Result::Ignored;
}

}  // namespace engine
