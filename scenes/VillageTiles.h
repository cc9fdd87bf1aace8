#pragma once
#include <string>

namespace engine {
class GameObject;
}
class List_TilesVilleU1;

namespace scenes {

// The tile set of village 1, 2 or 3 as its map lays it out (scenes/VillageMaps): one object per
// tile, "Tile_<n>", at the tile's world position with its Tile_Control and a collider for taps,
// grouped under "Tiles_Open" (the area open from the start) and "Tiles_Section_<k>" (the tiles of
// unlock section k), so opening a section is showing its group. Returns the root's tile list;
// null (and nothing made) for another village number.
List_TilesVilleU1* MakeVillageTiles(int village, engine::GameObject* parent = nullptr);

// A plain tile set: `count` tiles in rows of `columns`, two units apart on the ground, numbered
// from 1 in front, each with its Tile_Control and a collider for taps (the title scene's
// decorative villages).
List_TilesVilleU1* MakeTileSet(const std::string& name, int count, int columns, engine::GameObject* parent = nullptr);

}  // namespace scenes
