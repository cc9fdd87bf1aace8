#pragma once
#include <string_view>
#include <vector>

#include "engine/base/DrawList.h"
#include "engine/base/Math.h"

namespace engine {

class Camera;
class Engine;

// The 3D world as flat-shaded polygons for the draw list, seen through a camera's projection (the
// same one taps cast their rays with). What it draws:
// - every visible Renderer as its material's shape ("box", "prism" with the ridge along local x,
//   "pyramid", "cylinder", "cone", "dome" as a half sphere; any other name is a box), the unit
//   shape centred on the object and sized by its world transform, in the renderer's colour;
// - every active box collider with nothing drawn on or under its object (a tile) as a slab of
//   the collider's box, a little lighter the higher it stands;
// - under those slabs a ground block around them, so the tiles stand on an island; renderers
//   with a sorting order below 0 are a scene's own ground: drawn before everything else, in
//   place of that block.
// Faces turned away from the camera or crossing its near plane are left out; shapes are convex, so
// what is left of one never overlaps itself, and shapes are drawn far to near by their centres
// (painter's order), each face lit by a fixed sun in a few steps of shade.
class WorldDraw {
public:
    // Appends the world seen through `camera` (the main camera when null; nothing without one),
    // in the list's pixel space (origin top left, y down; the list's size is the camera's screen).
    static void Collect(DrawList& list, const Camera* camera = nullptr);

    // The world then the interface on top, over the main camera's background: what a frame shows.
    static DrawList Frame(Engine& engine);

    // Unit shape of a material, centred on the origin, each face a convex outline.
    using Face = std::vector<Vec3>;
    static const std::vector<Face>& ShapeFaces(std::string_view material);

    // Where the sunlight comes from (unit length), and the colour a face of `base` with this
    // outward normal shows under it: ambient light plus the sun, rounded to steps of 1/kShadeSteps.
    static Vec3 SunDirection();
    static constexpr int kShadeSteps = 8;
    static Color Shade(Color base, Vec3 normal);

    static constexpr Color kTileColor{0.52f, 0.74f, 0.42f, 1};
    static constexpr Color kGroundColor{0.86f, 0.78f, 0.56f, 1};
    // How far the ground reaches past the outermost tiles, in world units.
    static constexpr float kGroundMargin = 1.5f;
};

}  // namespace engine
