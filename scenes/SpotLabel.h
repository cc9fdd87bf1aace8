#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "worldmap/SpotButton.h"
#include "worldmap/SpotPosition.h"

namespace scenes {

// The name box of a spot's button: wider than any name in any language.
inline constexpr float kSpotNameBox = 640;

// A spot's button: a frame standing over `spot` with the status icons (or the lock) on its left
// and the name after them.
template <class B>
B* SpotLabel(engine::GameObject* canvas, const std::string& name, const std::string& handler, const char* term, engine::GameObject* spot,
             int unlockLevel, engine::GameObject* unlockInfo) {
    auto* button = MakeButton(canvas, name, {0, 0}, {0, 0}, {SpotButton::kLockedFrameWidth, SpotButton::kFrameHeight},
                              engine::Color(0.08f, 0.18f, 0.28f, 0.85f));
    engine::GameObject& root = button->gameObject();
    root.transform.pivot = {0.5f, 0};
    if (auto* old = root.FindChild("Label")) engine::GameObject::Destroy(old);
    auto* b = root.AddComponent<B>();
    b->unlockLevel = unlockLevel;
    b->modal_unlockInfo = unlockInfo;
    b->image_frame = &root;
    auto icon = [&](const char* n, engine::Color c) {
        auto* i = MakeImage(&root, n, {0, 0.5f}, {42, 0}, {52, 52}, c, "atlas_global/Image_BigCircle");
        return &i->gameObject();
    };
    b->icon_spotStatus = icon("Icon_SpotStatus", engine::Color(0.80f, 0.80f, 0.80f));
    b->icon_spotStatusAble = icon("Icon_SpotStatusAble", engine::Color(0.25f, 0.75f, 0.35f));
    auto* lock = MakeImage(&root, "Icon_SpotLocker", {0.5f, 0.5f}, {0, 0}, {56, 56}, engine::Color(0.30f, 0.30f, 0.34f),
                           "atlas_global/Image_BigCircle");
    MakeLabel(&lock->gameObject(), "Keyhole", {0.5f, 0.5f}, {0, 0}, {56, 56}, 34, engine::Color::White())->SetText("?");
    b->icon_spotLocker = &lock->gameObject();
    // The name starts after the icons; its box is wider than any name, and the frame is sized to
    // the name itself (130 more than its width), so the box never decides the name's size.
    auto* holder = MakeRect(&root, "Obj_TextSpotName", {0, 0.5f}, {80, 0}, {kSpotNameBox, 60});
    holder->transform.pivot = {0, 0.5f};
    b->obj_textSpotName = holder;
    auto* label = MakeTermLabel(holder, "Txt_SpotName", {0, 0.5f}, {0, 0}, {kSpotNameBox, 60}, 34, engine::Color::White(), term);
    label->gameObject().transform.pivot = {0, 0.5f};
    label->alignment = engine::Text::HAlign::Left;
    b->txt_spotName = label;
    auto* follow = root.AddComponent<SpotPosition>();
    follow->spotObject = spot;
    follow->yPos = 24;
    engine::Ref<B> ref(b);
    button->onClick.Bind(handler, [ref] {
        if (auto* s = ref.get()) s->OpenSpot();
    });
    return b;
}

}  // namespace scenes
