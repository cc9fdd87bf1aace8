#include "scenes/WorldMapIsland.h"
#include "scenes/WorldBuild.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "buildings/List_BuildingPrefabs.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// A drawn shape of the map: its material, centre (in its parent's space), extent and colour.
struct Part {
    const char* name;
    const char* material;
    Vec3 at;
    Vec3 size;
    Color color;
};

// A catalogue building of a cluster and where it stands (cluster space, on the grass).
struct Building {
    int number;
    Vec3 at;
    float turn;  // degrees about y
};

// Catalogue models are made for 2-unit tiles; the map shows them a little larger so they read.
constexpr float kModelScale = 2.2f;

constexpr Color kStone{0.72f, 0.68f, 0.62f, 1};
constexpr Color kWood{0.55f, 0.38f, 0.24f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.93f, 1};
constexpr Color kTreeDark{0.20f, 0.46f, 0.25f, 1};
constexpr Color kTreeLight{0.27f, 0.54f, 0.29f, 1};

// Each cluster's root stands on its landmark; the hills are domes whose base lies on the grass.
constexpr Vec3 kClusterRoot[WorldMapIsland::kVillageCount] = {{-3.5f, 0, -23.5f}, {16, 0, 1}, {-6, 0, 15}};
struct Hill {
    Vec3 centre;  // of the base
    Vec3 size;
};
constexpr Hill kHills[] = {{{-6, 0, 15}, {13, 5, 11}}, {{8, 0, 15}, {9, 3.5f, 8}}};

// Village 1, the harbour on the front shore: a quay with its lighthouse, a pier with two boats,
// houses on the grass beside it and, further off, behind it: never right behind the lighthouse,
// where its button stands.
const Part kHarbour[] = {
    {"Quay", "box", {0, -0.2f, -0.5f}, {8, 0.5f, 2.4f}, kStone},
    {"Pier", "box", {0, -0.35f, -4.5f}, {1.4f, 0.3f, 6}, kWood},
    {"Boat_1", "box", {-2.5f, -0.7f, -5}, {1.3f, 0.6f, 2.6f}, Color(0.80f, 0.30f, 0.25f)},
    {"Mast_1", "cylinder", {-2.5f, 0.9f, -5}, {0.12f, 2.6f, 0.12f}, kWood},
    {"Sail_1", "box", {-2.45f, 1.1f, -5.2f}, {0.05f, 1.6f, 1.4f}, kWhite},
    {"Boat_2", "box", {2.5f, -0.7f, -4}, {1.2f, 0.6f, 2.4f}, Color(0.25f, 0.45f, 0.75f)},
    {"Lighthouse", "cylinder", {0, 2.3f, 0}, {1.3f, 4.5f, 1.3f}, Color(0.86f, 0.26f, 0.22f)},
    {"Lamp", "cylinder", {0, 4.85f, 0}, {0.9f, 0.6f, 0.9f}, Color(0.98f, 0.92f, 0.60f)},
    {"Cap", "cone", {0, 5.6f, 0}, {1.1f, 0.9f, 1.1f}, Color(0.30f, 0.30f, 0.34f)},
};
const Building kHarbourBuildings[] = {
    {6, {-4.5f, 0, 2}, 10}, {106, {5, 0, 2}, -10}, {9, {-6.5f, 0, 6.5f}, 15}, {11, {8, 0, 6}, -15}};

// Village 2, the beach on the east shore: two parasols and towels on the sand, a palm, and the
// village's houses on the grass behind the beach.
const Part kBeach[] = {
    {"Towel_1", "box", {-1.6f, -0.22f, -1.2f}, {1.0f, 0.05f, 1.8f}, Color(0.98f, 0.80f, 0.30f)},
    {"Towel_2", "box", {0.4f, -0.22f, -5.8f}, {1.0f, 0.05f, 1.8f}, Color(0.90f, 0.50f, 0.65f)},
    {"Parasol_2/Pole", "cylinder", {1.2f, 1.0f, -4.5f}, {0.2f, 2.5f, 0.2f}, kWhite},
    {"Parasol_2/Canopy", "cone", {1.2f, 2.55f, -4.5f}, {2.6f, 0.8f, 2.6f}, Color(0.35f, 0.60f, 0.90f)},
    {"Parasol/Pole", "cylinder", {0, 1.15f, 0}, {0.22f, 2.8f, 0.22f}, kWhite},
    {"Parasol/Canopy", "cone", {0, 2.95f, 0}, {3.2f, 0.9f, 3.2f}, Color(0.96f, 0.48f, 0.20f)},
    {"Palm/Trunk", "cylinder", {-1.5f, 1.25f, -9}, {0.35f, 3, 0.35f}, Color(0.60f, 0.45f, 0.30f)},
    {"Palm/Leaves", "dome", {-1.5f, 3.0f, -9}, {2.6f, 1.0f, 2.6f}, Color(0.30f, 0.62f, 0.30f)},
};
const Building kBeachBuildings[] = {
    {22, {-5, 0, -3.5f}, 0}, {124, {-7.5f, 0, 0.5f}, 0}, {25, {-4.5f, 0, -7.5f}, -10}};

// Village 3, the castle on its hill at the back: a keep with four towers on the top, the
// village's houses at the hill's foot in front.
const Part kCastle[] = {
    {"Castle/Tower_3", "cylinder", {-1.9f, 5.5f, 1.7f}, {1, 3, 1}, Color(0.66f, 0.62f, 0.58f)},
    {"Castle/Tower_4", "cylinder", {1.9f, 5.5f, 1.7f}, {1, 3, 1}, Color(0.66f, 0.62f, 0.58f)},
    {"Castle/TowerRoof_3", "cone", {-1.9f, 7.5f, 1.7f}, {1.3f, 1.0f, 1.3f}, Color(0.45f, 0.30f, 0.28f)},
    {"Castle/TowerRoof_4", "cone", {1.9f, 7.5f, 1.7f}, {1.3f, 1.0f, 1.3f}, Color(0.45f, 0.30f, 0.28f)},
    {"Castle/Keep", "box", {0, 5.9f, 0}, {2.4f, 2.8f, 2.4f}, Color(0.78f, 0.74f, 0.66f)},
    {"Castle/Roof", "pyramid", {0, 7.9f, 0}, {2.8f, 1.2f, 2.8f}, Color(0.36f, 0.42f, 0.62f)},
    {"Castle/Tower_1", "cylinder", {-1.9f, 5.5f, -1.7f}, {1, 3, 1}, Color(0.66f, 0.62f, 0.58f)},
    {"Castle/Tower_2", "cylinder", {1.9f, 5.5f, -1.7f}, {1, 3, 1}, Color(0.66f, 0.62f, 0.58f)},
    {"Castle/TowerRoof_1", "cone", {-1.9f, 7.5f, -1.7f}, {1.3f, 1.0f, 1.3f}, Color(0.45f, 0.30f, 0.28f)},
    {"Castle/TowerRoof_2", "cone", {1.9f, 7.5f, -1.7f}, {1.3f, 1.0f, 1.3f}, Color(0.45f, 0.30f, 0.28f)},
};
const Building kCastleBuildings[] = {
    {30, {-3.5f, 0, -7.5f}, 0}, {133, {0, 0, -8.2f}, 0}, {33, {3.5f, 0, -7.3f}, 0}, {248, {-7.5f, 0, -5}, 20}};

struct ClusterPlan {
    const char* name;
    const Part* parts;
    size_t partCount;
    const Building* buildings;
    size_t buildingCount;
    const char* landmark;  // under the cluster
    float top;  // of the landmark, over the cluster's root
};
const ClusterPlan kPlans[WorldMapIsland::kVillageCount] = {
    {"Harbour", kHarbour, std::size(kHarbour), kHarbourBuildings, std::size(kHarbourBuildings), "Lighthouse", 6.05f},
    {"Beach", kBeach, std::size(kBeach), kBeachBuildings, std::size(kBeachBuildings), "Parasol/Canopy", 3.4f},
    {"CastleHill", kCastle, std::size(kCastle), kCastleBuildings, std::size(kCastleBuildings), "Castle/Keep", 8.5f},
};

// Trees on the grass between the villages, and two on the front of the green hill.
constexpr Vec2 kTrees[] = {{-12, -8}, {-8, -10.5f}, {-2.5f, -12}, {3, -8}, {-5, -2},  {1, 2},
                           {-13, 2},  {-10, -3},    {4, 8},       {-1, 8}, {6.5f, 12}, {9.5f, 12.3f}};

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Height of the ground at (x, z): the grass, or a hill's dome over it.
float GroundAt(float x, float z) {
    float y = 0;
    for (const Hill& h : kHills) {
        const float dx = (x - h.centre.x) / (h.size.x / 2), dz = (z - h.centre.z) / (h.size.z / 2);
        const float r2 = dx * dx + dz * dz;
        if (r2 < 1) y = std::max(y, h.size.y * std::sqrt(1 - r2));
    }
    return y;
}

// The object at `path` under `root` ("Parasol/Canopy"), made with every missing step.
GameObject* Under(GameObject* root, const std::string& path) {
    GameObject* at = root;
    size_t from = 0;
    while (from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string step = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        GameObject* next = at->FindChild(step);
        at = next ? next : GameObject::Create(step, at);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

GameObject* Shape(GameObject* obj, const char* material, Vec3 at, Vec3 size, Color color, int sortingOrder = 0) {
    return DressShape(*obj, material, at, size, color, sortingOrder);
}

void MakeCluster(GameObject* island, const ClusterPlan& plan, Vec3 root) {
    auto* cluster = GameObject::Create(plan.name, island);
    cluster->transform.localPosition = root;
    for (size_t i = 0; i < plan.partCount; ++i) {
        const Part& p = plan.parts[i];
        Shape(Under(cluster, p.name), p.material, p.at, p.size, p.color);
    }
    const auto* catalogue = List_BuildingPrefabs::instance.get();
    if (!catalogue) return;
    for (size_t i = 0; i < plan.buildingCount; ++i) {
        const Building& b = plan.buildings[i];
        const auto index = static_cast<size_t>(b.number - 1);
        if (index >= catalogue->building_Prefabs.size() || !catalogue->building_Prefabs[index]) continue;
        auto* model = GameObject::Instantiate(catalogue->building_Prefabs[index], cluster);
        model->transform.localPosition = b.at;
        model->transform.localEulerAngles = {0, b.turn, 0};
        model->transform.localScale = {kModelScale, kModelScale, kModelScale};
        // Only a picture here: taps on the map go to the village buttons, never to a model.
        if (auto* collider = model->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    }
}

}  // namespace

GameObject* WorldMapIsland::MakeIsland() {
    auto* island = GameObject::Create("Island");
    // Ground, far layer first: each is drawn under everything standing on it. Their centres
    // step up and towards the camera, so the painter's order keeps the grass over the sand.
    auto* ground = GameObject::Create("Ground", island);
    Shape(GameObject::Create("Shallows", ground), "cylinder", {0, -0.95f, 1}, {46, 0.3f, 62}, kShallowsColor, -1);
    Shape(GameObject::Create("Sand", ground), "cylinder", {0, -0.5f, 0.5f}, {38, 0.5f, 54}, kSandColor, -1);
    Shape(GameObject::Create("Grass", ground), "cylinder", {-2, -0.25f, 0}, {31, 0.5f, 48}, kGrassColor, -1);
    // The hills stand on the grass like everything else, so they are drawn by depth with it.
    for (size_t i = 0; i < std::size(kHills); ++i) {
        const Hill& h = kHills[i];
        Shape(GameObject::Create("Hill_" + std::to_string(i + 1), ground), "dome", h.centre + Vec3{0, h.size.y / 2, 0},
              h.size, kHillColor);
    }

    auto* trees = GameObject::Create("Trees", island);
    for (size_t i = 0; i < std::size(kTrees); ++i) {
        const Vec2 at = kTrees[i];
        const float tall = 2.3f + 0.3f * static_cast<float>(i % 3);
        Shape(GameObject::Create("Tree_" + std::to_string(i + 1), trees), "cone",
              {at.x, GroundAt(at.x, at.y) - 0.2f + tall / 2, at.y}, {1.8f, tall, 1.8f}, i % 2 ? kTreeLight : kTreeDark);
    }

    for (int v = 0; v < kVillageCount; ++v) MakeCluster(island, kPlans[v], kClusterRoot[v]);
    return island;
}

float WorldMapIsland::DistanceFor(float aspect) {
    if (!(aspect > 0) || aspect >= kReferenceAspect) return kCameraDistance;
    return kCameraDistance * kReferenceAspect / aspect;
}

namespace {

void PlaceCamera(engine::Camera& camera) {
    const float down = Radians(WorldMapIsland::kCameraPitch), distance = WorldMapIsland::DistanceFor(camera.aspect());
    camera.gameObject().transform.localPosition = {0, distance * std::sin(down),
                                                   WorldMapIsland::kCameraAimZ - distance * std::cos(down)};
}

}  // namespace

engine::Camera* WorldMapIsland::MakeCamera() {
    auto* obj = GameObject::Create("Main Camera");
    obj->SetTag("MainCamera");
    auto* camera = obj->AddComponent<engine::Camera>();
    camera->fieldOfView = kStartFieldOfView;
    camera->backgroundColor = kSeaColor;
    obj->transform.localEulerAngles = {kCameraPitch, 0, 0};
    PlaceCamera(*camera);
    return camera;
}

Vec3 WorldMapIsland::ClusterPoint(int village) {
    if (village < 1 || village > kVillageCount) return {};
    const auto v = static_cast<size_t>(village - 1);
    return kClusterRoot[v] + Vec3{0, kPlans[v].top, 0};
}

std::string WorldMapIsland::LandmarkPath(int village) {
    if (village < 1 || village > kVillageCount) return {};
    const ClusterPlan& plan = kPlans[static_cast<size_t>(village - 1)];
    return std::string("Island/") + plan.name + "/" + plan.landmark;
}

Vec2 WorldMapIsland::ButtonSpot(const engine::Camera& camera, Vec2 canvasSize, float pixelsPerUnit, int village) {
    const Vec3 screen = camera.WorldToScreenPoint(ClusterPoint(village));
    const float scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    Vec2 spot{screen.x / scale, screen.y / scale + kButtonGap};
    const float halfWidth = kButtonSize.x / 2;
    spot.x = std::clamp(spot.x, halfWidth + kMargin, std::max(halfWidth + kMargin, canvasSize.x - halfWidth - kMargin));
    // Under the header, and under the side buttons where it would reach their column.
    float top = canvasSize.y - std::max(kHeaderHeight, kTopBarBottom) - kMargin;
    if (spot.x + halfWidth > kSideColumnLeft) top = canvasSize.y - kSideColumnBottom - kMargin;
    const float bottom = kMenuTop + kMargin;
    spot.y = std::clamp(spot.y, bottom, std::max(bottom, top - kButtonSize.y));
    return spot;
}

void WorldMapIsland::PlaceButtons() {
    auto* cam = camera.get();
    if (!cam) return;
    PlaceCamera(*cam);
    for (int v = 0; v < kVillageCount; ++v) {
        GameObject* button = buttons[static_cast<size_t>(v)].get();
        if (!button) continue;
        engine::Canvas* canvas = engine::RootCanvasOf(*button);
        const Vec2 size = canvas ? canvas->Size() : engine::ScreenPixelSize();
        auto& t = button->transform;
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0.5f, 0};
        t.sizeDelta = kButtonSize;
        t.anchoredPosition = ButtonSpot(*cam, size, engine::CanvasScaleOf(*button), v + 1);
    }
    placedFor_ = engine::ScreenPixelSize();
    placedFov_ = cam->fieldOfView;
}

void WorldMapIsland::LateUpdate() {
    const auto* cam = camera.get();
    if (engine::ScreenPixelSize() != placedFor_ || (cam && cam->fieldOfView != placedFov_)) PlaceButtons();
}

}  // namespace scenes
