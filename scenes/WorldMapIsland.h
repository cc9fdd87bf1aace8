#pragma once
#include <array>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace scenes {

// The world map's island, seen from a camera that only narrows its view on entry: the shore, the grass, two hills,
// trees, and each village as a small cluster (village 1 a harbour, 2 a beach with a parasol, 3 a
// castle on its hill) with a few buildings of that village's group from the catalogue. As a
// component it keeps each village's entrance button standing over its cluster, again whenever
// the screen changes size.
class WorldMapIsland : public engine::Component {
public:
    static constexpr int kVillageCount = 3;

    static constexpr engine::Color kSeaColor{0.16f, 0.47f, 0.70f, 1};
    static constexpr engine::Color kShallowsColor{0.30f, 0.64f, 0.80f, 1};
    static constexpr engine::Color kSandColor{0.94f, 0.86f, 0.62f, 1};
    static constexpr engine::Color kGrassColor{0.50f, 0.73f, 0.40f, 1};
    static constexpr engine::Color kHillColor{0.42f, 0.63f, 0.34f, 1};

    // The view: this many degrees down onto the island's middle. The map's entry narrows the
    // field of view from the scene's value to kFieldOfView; the island is framed for that end.
    static constexpr float kCameraPitch = 55;
    static constexpr float kFieldOfView = 25;
    static constexpr float kStartFieldOfView = 40;
    // From this far on the reference screen (1080 x 1920) and any wider one; a narrower screen
    // moves the camera back so the island's width still fits at the same field of view.
    static constexpr float kReferenceAspect = 1080.0f / 1920.0f;
    static constexpr float kCameraDistance = 166.7f;
    static float DistanceFor(float aspect);
    static constexpr float kCameraAimZ = 0.5f;

    // The entrance buttons, in canvas units: their size, the gap between a button's bottom edge
    // and the point of its cluster it stands over, and what they keep clear of: the header along
    // the top with the top bar under it, the column of side buttons on the right and the menu
    // along the bottom.
    static constexpr engine::Vec2 kButtonSize{260, 104};
    static constexpr float kButtonGap = 30;
    static constexpr float kMargin = 12;
    static constexpr float kHeaderHeight = 180;
    static constexpr float kSideColumnLeft = 905;
    static constexpr float kSideColumnBottom = 450;  // from the top
    static constexpr float kTopBarBottom = 254;      // from the top
    static constexpr float kMenuTop = 145;           // from the bottom

    // Ground, hills, trees and the three clusters ("Harbour", "Beach", "CastleHill") under a new
    // "Island".
    // Buildings come from the catalogue when there is one; without it the clusters keep their
    // landmarks only.
    static engine::GameObject* MakeIsland();
    // The map's main camera, placed over the island.
    static engine::Camera* MakeCamera();

    // Village 1..3: the world point its button stands over (the top of its landmark), and the
    // landmark's path from the scene root ("Island/Harbour/Lighthouse", "Island/Beach/Parasol/
    // Canopy", "Island/CastleHill/Castle/Keep").
    static engine::Vec3 ClusterPoint(int village);
    static std::string LandmarkPath(int village);

    // Where a village's button goes: its bottom centre in canvas units (origin bottom left), over
    // the camera's projection of its cluster point, kept on the screen and clear of the header
    // and the side buttons. `canvasSize` is the canvas's size in units.
    static engine::Vec2 ButtonSpot(const engine::Camera& camera, engine::Vec2 canvasSize, float pixelsPerUnit,
                                   int village);

    // The three entrance buttons (on a screen canvas) and the camera they follow.
    std::array<engine::Ref<engine::GameObject>, kVillageCount> buttons;
    engine::Ref<engine::Camera> camera;

    // Fits the camera's distance to the screen, then lays each button over its cluster.
    void PlaceButtons();
    // Again whenever the screen or the field of view changes (the entry animates it).
    void LateUpdate() override;

private:
    engine::Vec2 placedFor_{};  // the screen size the view and the buttons were fitted to
    float placedFov_ = 0;
};

}  // namespace scenes
