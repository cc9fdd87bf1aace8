#pragma once
#include "engine/base/Math.h"

namespace engine {
class GameObject;
}
class CollectionManager;
class System_VilleU1;
class System_World;

namespace scenes {

// The collection menu button at `position` (anchored at `anchor`) under `parent`, bound to the
// manager's opening; returns its hidden new-mark.
engine::GameObject* BuildCollectionButton(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                                          engine::Vec2 size, CollectionManager& manager);

// Makes an existing menu entry the collection button.
void BindCollectionButton(engine::GameObject& entry, CollectionManager& manager);

// The collection button (top-left anchored at `buttonPosition`, its new-mark into the village
// manager) and the collection modal under `parent` (its dimming screen, header texts, star-bonus
// button, close and the hidden grid with its cell template "Item_CollectionPrefab"), wired into a
// new CollectionManager. Its info view is CollectionInfo_Ville on the village's own information
// panel, so build this before that panel to keep the panel above it.
CollectionManager* BuildVillageCollection(engine::GameObject* parent, System_VilleU1& ville,
                                          engine::Vec2 buttonPosition);
// The same on a canvas of its own, with the map's building-info screen (CollectionInfo_World)
// over it.
CollectionManager* BuildWorldCollection(System_World& world);

}  // namespace scenes
