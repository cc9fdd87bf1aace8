#include "scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr const char* kGlobalFont = "System/GlobalFont";
}  // namespace

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

GameObject* MakePanel(GameObject* parent, const std::string& name, engine::Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform.anchorMin = {0, 0};
    go->transform.anchorMax = {1, 1};
    go->transform.sizeDelta = {0, 0};
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform.anchorMin = anchor;
    go->transform.anchorMax = anchor;
    go->transform.anchoredPosition = position;
    go->transform.sizeDelta = size;
    return go;
}

engine::Text* MakeLabel(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        float fontSize, engine::Color color) {
    GameObject* go = MakeRect(parent, name, anchor, position, size);
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = engine::Text::HAlign::Center;
    text->verticalAlignment = engine::Text::VAlign::Middle;
    return text;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           engine::Color color, engine::Text** label) {
    GameObject* go = MakeRect(parent, name, anchor, position, size);
    go->AddComponent<engine::Image>()->color = color;
    auto* button = go->AddComponent<engine::Button>();
    engine::Text* text = MakeLabel(go, "Label", {0.5f, 0.5f}, {0, 0}, size, size.y * 0.45f, engine::Color::White());
    if (label) *label = text;
    return button;
}

GameObject* MakeBackdrop(GameObject* parent, const std::string& name, engine::Color color) {
    GameObject* screen = MakePanel(parent, name, color);
    screen->SetActive(false);
    return screen;
}

GameObject* MakeModalFrame(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           engine::Color color) {
    GameObject* modal = MakeRect(parent, name, anchor, position, size);
    modal->AddComponent<engine::Image>()->color = color;
    modal->SetActive(false);
    return modal;
}

engine::Image* MakeImage(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         engine::Color color, const std::string& sprite) {
    auto* image = MakeRect(parent, name, anchor, position, size)->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    return image;
}

engine::Text* MakeTermLabel(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            float fontSize, engine::Color color, const char* term) {
    auto* text = MakeLabel(parent, name, anchor, position, size, fontSize, color);
    text->SetFontTerm(kGlobalFont);
    if (term) text->SetTerm(term);
    return text;
}

engine::Button* MakeTermButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                               engine::Color color, const char* term, float fontSize, engine::Text** label) {
    engine::Text* text = nullptr;
    auto* button = MakeButton(parent, name, anchor, position, size, color, &text);
    text->SetFontTerm(kGlobalFont);
    if (term) text->SetTerm(term);
    text->fontSize = fontSize;
    if (label) *label = text;
    return button;
}

engine::Button* MakeCloseX(GameObject* panel) {
    engine::Text* label = nullptr;
    auto* close = MakeButton(panel, "Btn_Close", {1, 1}, {-64, -64}, {96, 96}, palette::kClose, &label);
    label->SetText("X");
    label->fontSize = 48;
    return close;
}

engine::Button* MakeCloseSprite(GameObject* modal) {
    auto* close = MakeButton(modal, "Btn_Close", {1, 1}, {-60, -60}, {90, 90}, engine::Color::White());
    close->GetComponent<engine::Image>()->sprite = "atlas_global/Btn_Close";
    return close;
}

void BindVille(engine::Button* button, const std::string& handler, System_VilleU1& ville, VilleHandler fn) {
    engine::Ref<System_VilleU1> ref(&ville);
    button->onClick.Bind(handler, [ref, fn] {
        if (auto* v = ref.get()) (v->*fn)();
    });
}

}  // namespace scenes
