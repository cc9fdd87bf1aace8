#include "scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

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

}  // namespace scenes
