#pragma once
#include <string>

namespace engine {
class GameObject;
}
class List_TilesVilleU1;

namespace scenes {

// A village's tile set as a scene would hold it: `count` tiles in rows of `columns`, two units
// apart on the ground, numbered from 1 in front, each with its Tile_Control and a collider for taps.
List_TilesVilleU1* MakeTileSet(const std::string& name, int count, int columns, engine::GameObject* parent = nullptr);

}  // namespace scenes
