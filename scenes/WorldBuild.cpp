/*
 * Turns an object into a drawn shape by writing its local position and scale and adding a coloured
 * Renderer. MakeShape creates the child first and hands it to DressShape, so both share one path.
 */
#include "scenes/WorldBuild.h"

#include "engine/core/GameObject.h"
#include "engine/fx/Renderer.h"

namespace scenes {

// Adds a Renderer on every call without looking for an existing one, so dress an object once.
engine::GameObject* DressShape(engine::GameObject& obj, const char* material, engine::Vec3 at, engine::Vec3 size,
                               engine::Color color, int sortingOrder) {
    obj.transform.localPosition = at;
    obj.transform.localScale = size;
    auto* r = obj.AddComponent<engine::Renderer>(material);
    r->color = color;
    r->sortingOrder = sortingOrder;
    return &obj;
}

engine::GameObject* MakeShape(engine::GameObject* parent, const std::string& name, const char* material,
                              engine::Vec3 at, engine::Vec3 size, engine::Color color, int sortingOrder) {
    return DressShape(*engine::GameObject::Create(name, parent), material, at, size, color, sortingOrder);
}

}  // namespace scenes
