#pragma once
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Text;
class Image;
class Button;
}  // namespace engine

namespace scenes {

// Small builders for what a scene file would hold: a screen canvas, stretched panels, labels and
// buttons placed by anchors in reference units (1080 x 1920).
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
engine::GameObject* MakePanel(engine::GameObject* parent, const std::string& name, engine::Color color);
engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color);
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, engine::Color color,
                           engine::Text** label = nullptr);

}  // namespace scenes
