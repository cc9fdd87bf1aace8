#pragma once

namespace engine {
class GameObject;
}
class VisitorManager;
class System_VilleU1;

namespace scenes {

struct VillageMap;

// The village's walkable ground as a waypoint graph over its road cells, the visitor manager's
// ordered destinations among them (each in an area open from the first level whose open range
// reaches it, the rare last ones in the area open from the start), and the 40 visitors: each an
// agent on the graph with an animator, its bubble point as first child and its mesh as second,
// drawn through one combined mesh with the two anchors; the festival effect.
void BuildVisitorCrowd(engine::GameObject& managerObj, VisitorManager& crowd, const VillageMap& map);

// The road cells of the map whose nearest tiles open first at `level` or earlier; the destination
// lists are checked against it.
int RoadCellLevel(const VillageMap& map, int column, int row);

// The bubbles' container, the gift, offer and card popups with their dark screen, and, in test
// mode only, the debug buttons that add or remove a pair and set the tunes to one short of a
// festival.
void BuildVisitorPopups(engine::GameObject* canvas, VisitorManager& crowd, System_VilleU1& ville);

}  // namespace scenes
