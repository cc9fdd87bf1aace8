#pragma once
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class List_TilesVilleU1;
class TitleScene_Manager;

namespace scenes {

// The title screen's village: which building stands on which tile of village 3's tile set, the
// island those tiles lie on, and the view of it. As a component it is the scene's own step: once
// every object is made (the catalogue included), it raises the village from the layout.
class TitleVillageLayout : public engine::Component {
public:
    // Village 3's tile set on the title screen: rows of 14, row 0 nearest the camera.
    static constexpr int kColumns = 14;
    // The island: this block of the tile set; the layout puts buildings only inside it.
    static constexpr int kIslandFirstRow = 1;
    static constexpr int kIslandRows = 12;
    static constexpr int kIslandFirstColumn = 2;
    static constexpr int kIslandColumns = 10;

    // How far the grass reaches past the island's outer tiles' centres, and the beach past it.
    static constexpr float kGrassReach = 1.4f;
    static constexpr float kBeach = 1.2f;
    // Tops of the grass (where buildings stand), the sand and the sea.
    static constexpr float kGrassTop = 0;
    static constexpr float kSandTop = -0.1f;
    static constexpr float kSeaTop = -0.3f;

    static constexpr engine::Color kSkyColor{0.55f, 0.80f, 0.95f, 1};
    static constexpr engine::Color kSeaColor{0.16f, 0.45f, 0.68f, 1};
    static constexpr engine::Color kSandColor{0.93f, 0.85f, 0.60f, 1};
    static constexpr engine::Color kGrassColor{0.52f, 0.74f, 0.42f, 1};

    // The view: the camera looks down this many degrees, from this far off the island's centre,
    // aimed a little above it so the village sits between the title art and the start button.
    static constexpr float kCameraPitch = 26;
    static constexpr float kCameraAimBelow = 3.5f;
    static constexpr float kCameraDistance = 52;

    // The title village's preset: one catalogue index per tile of the set (196), 0 where no
    // building stands.
    static std::vector<int> Preset();

    // Grass, beach and sea around the island's tiles (their world positions): ground renderers
    // ("Sea", "Sand", "Grass") under a new "Island" object.
    static engine::GameObject* MakeIsland(const List_TilesVilleU1& tiles, engine::GameObject* parent = nullptr);

    // Places and turns the camera onto the island's centre (world position).
    static void PlaceCamera(engine::GameObject& camera, engine::Vec3 islandCentre);
    // The island's centre: the middle of its tiles.
    static engine::Vec3 IslandCentre(const List_TilesVilleU1& tiles);
    // Where the horizon crosses the screen, as a fraction of its height from the bottom, for a
    // camera of that vertical field of view placed by PlaceCamera.
    static float HorizonHeight(float fieldOfView);

    engine::Ref<TitleScene_Manager> manager;
    void Start() override;
};

}  // namespace scenes
