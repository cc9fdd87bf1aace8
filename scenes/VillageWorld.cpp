#include "scenes/VillageWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/CameraGestures.h"
#include "engine/core/CameraRig.h"
#include "engine/core/GameObject.h"
#include "scenes/VillageMaps.h"
#include "scenes/WorldBuild.h"
#include "village/List_TilesVilleU1.h"
#include "engine/fx/PathTween.h"
#include "village_features/CableCar_Control.h"
#include "village_features/ModalTrophy.h"
#include "village_features/SpecialBldTapPoints.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/UnlockManager_VilleU3.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kPitch = 50;
constexpr float kFieldOfView = 60;
constexpr float kHalf = kTileSpacing / 2;

const VillageLook kLooks[3] = {
    // The harbour village: green hillside.
    {Color(0.44f, 0.66f, 0.36f), Color(0.93f, 0.85f, 0.62f), Color(0.18f, 0.46f, 0.68f), Color(0.58f, 0.50f, 0.36f),
     Color(0.20f, 0.42f, 0.24f)},
    // The beach village: mostly sand.
    {Color(0.78f, 0.80f, 0.50f), Color(0.97f, 0.90f, 0.68f), Color(0.16f, 0.56f, 0.72f), Color(0.80f, 0.70f, 0.48f),
     Color(0.26f, 0.52f, 0.30f)},
    // The castle village: drier, rocky terraces.
    {Color(0.56f, 0.62f, 0.38f), Color(0.86f, 0.78f, 0.58f), Color(0.14f, 0.50f, 0.56f), Color(0.55f, 0.48f, 0.42f),
     Color(0.22f, 0.38f, 0.22f)},
};

Color Darker(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// x of the plan's column 0 (the map keeps it only through its tiles).
float OriginX(const VillageMap& map) {
    if (map.tiles.empty()) return 0;
    const MapTile& t = map.tiles.front();
    return t.position.x - static_cast<float>(t.column) * kTileSpacing;
}

Vec3 CellCentre(const VillageMap& map, int column, int row) {
    return {OriginX(map) + static_cast<float>(column) * kTileSpacing, 0, static_cast<float>(row) * kTileSpacing};
}

struct Cluster {
    char kind;
    int minColumn, maxColumn, minRow, maxRow;
};

// The plan's groups of touching cells of the special buildings' grounds, each with its extent.
std::vector<Cluster> SpecialClusters(const VillageMap& map) {
    static const std::string kKinds = "DCKPO";
    std::vector<bool> seen(static_cast<size_t>(map.columns * map.rows), false);
    std::vector<Cluster> out;
    for (int row = 0; row < map.rows; ++row)
        for (int column = 0; column < map.columns; ++column) {
            const char kind = map.CellAt(column, row);
            if (kKinds.find(kind) == std::string::npos || seen[static_cast<size_t>(row * map.columns + column)]) continue;
            Cluster c{kind, column, column, row, row};
            std::vector<std::pair<int, int>> open{{column, row}};
            seen[static_cast<size_t>(row * map.columns + column)] = true;
            while (!open.empty()) {
                auto [x, y] = open.back();
                open.pop_back();
                c.minColumn = std::min(c.minColumn, x), c.maxColumn = std::max(c.maxColumn, x);
                c.minRow = std::min(c.minRow, y), c.maxRow = std::max(c.maxRow, y);
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= map.columns || ny >= map.rows || map.CellAt(nx, ny) != kind) continue;
                    const auto at = static_cast<size_t>(ny * map.columns + nx);
                    if (seen[at]) continue;
                    seen[at] = true;
                    open.push_back({nx, ny});
                }
            }
            out.push_back(c);
        }
    return out;
}

GameObject* MakeLandmark(GameObject* parent, const VillageMap& map, const Cluster& c, int index) {
    const Vec3 a = CellCentre(map, c.minColumn, c.minRow), b = CellCentre(map, c.maxColumn, c.maxRow);
    const float w = b.x - a.x + kTileSpacing, d = b.z - a.z + kTileSpacing;
    const std::string name = std::string(1, c.kind) + "_" + std::to_string(index);
    auto* group = GameObject::Create(name, parent);
    // The group stands in the ground's middle, so its tap bounce swells it in place.
    group->transform.localPosition = {(a.x + b.x) / 2, 0, (a.z + b.z) / 2};
    const Vec3 mid{};
    // What a tap on the building hits: its ground and a little above its tallest part.
    auto* collider = group->AddComponent<engine::BoxCollider>();
    const float tall = c.kind == 'C' ? 7.2f : c.kind == 'O' ? 4.2f : c.kind == 'P' || c.kind == 'K' ? 3.6f : 1.2f;
    collider->center = {0, tall / 2, 0};
    collider->size = {w, tall, d};
    const Color stone(0.86f, 0.84f, 0.78f), roof(0.36f, 0.42f, 0.62f), wood(0.55f, 0.38f, 0.24f);
    switch (c.kind) {
        case 'C':  // the cathedral: nave, roof, a tower with its spire
            MakeShape(group, "Nave", "box", mid + Vec3{0, 1.4f, 0}, {w * 0.8f, 2.8f, d * 0.7f}, stone);
            MakeShape(group, "Roof", "prism", mid + Vec3{0, 3.4f, 0}, {w * 0.84f, 1.2f, d * 0.74f}, roof);
            MakeShape(group, "Tower", "box", mid + Vec3{w * 0.28f, 2.6f, -d * 0.2f}, {1.3f, 5.2f, 1.3f}, stone);
            MakeShape(group, "Spire", "pyramid", mid + Vec3{w * 0.28f, 6.2f, -d * 0.2f}, {1.5f, 2.0f, 1.5f}, roof);
            break;
        case 'K':  // a cable-car station
            MakeShape(group, "Station", "box", mid + Vec3{0, 0.7f, 0}, {w * 0.7f, 1.4f, d * 0.7f}, Color(0.82f, 0.30f, 0.26f));
            MakeShape(group, "Pylon", "cylinder", mid + Vec3{0, 2.4f, 0}, {0.3f, 2.2f, 0.3f}, Color(0.40f, 0.40f, 0.44f));
            break;
        case 'D':  // the donkey road: a beaten path with a cart
            MakeShape(group, "Path", "box", mid + Vec3{0, 0.05f, 0}, {w * 0.7f, 0.1f, d * 0.98f}, Color(0.72f, 0.60f, 0.42f));
            MakeShape(group, "Cart", "box", mid + Vec3{0, 0.5f, 0}, {0.9f, 0.6f, 1.3f}, wood);
            break;
        case 'P':  // the parasol
            MakeShape(group, "Pole", "cylinder", mid + Vec3{0, 1.4f, 0}, {0.25f, 2.8f, 0.25f}, Color(0.95f, 0.95f, 0.92f));
            MakeShape(group, "Canopy", "cone", mid + Vec3{0, 3.1f, 0}, {w * 0.9f, 1.0f, d * 0.9f}, Color(0.95f, 0.45f, 0.42f));
            break;
        case 'O':  // the old castle: a keep and four towers
            MakeShape(group, "Keep", "box", mid + Vec3{0, 2.0f, 0}, {w * 0.6f, 4.0f, d * 0.6f}, Color(0.66f, 0.62f, 0.58f));
            for (int k = 0; k < 4; ++k) {
                const float sx = k % 2 ? 0.4f : -0.4f, sz = k / 2 ? 0.4f : -0.4f;
                const Vec3 at = mid + Vec3{w * sx, 0, d * sz};
                MakeShape(group, "Tower_" + std::to_string(k + 1), "cylinder", at + Vec3{0, 1.6f, 0}, {1.0f, 3.2f, 1.0f},
                      Color(0.60f, 0.56f, 0.52f));
                MakeShape(group, "TowerRoof_" + std::to_string(k + 1), "cone", at + Vec3{0, 3.7f, 0}, {1.2f, 1.0f, 1.2f},
                      Color(0.45f, 0.30f, 0.28f));
            }
            break;
        default:
            break;
    }
    return group;
}

}  // namespace

const VillageLook& VillageLookOf(int village) { return kLooks[static_cast<size_t>((std::max(village, 1) - 1) % 3)]; }

engine::Camera* MakeVillageCamera(const VillageMap& map) {
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f, height = 0;
    int open = 0;
    for (const MapTile& t : map.tiles) {
        if (t.section >= 0) continue;
        minX = std::min(minX, t.position.x), maxX = std::max(maxX, t.position.x);
        minZ = std::min(minZ, t.position.z), maxZ = std::max(maxZ, t.position.z);
        height += t.position.y;
        ++open;
    }
    auto* obj = GameObject::Create("Main Camera");
    obj->SetTag("MainCamera");
    auto* camera = obj->AddComponent<engine::Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->backgroundColor = VillageLookOf(map.village).sea;
    // The guided start locks these while it leads the player.
    engine::CameraGestures::AddTo(*obj);
    obj->transform.localEulerAngles = {kPitch, 0, 0};
    if (open == 0) return camera;
    // A little in front of the area's middle, so it sits in the middle of the band between the
    // head-up display and the bottom buttons.
    const Vec3 target{(minX + maxX) / 2, height / static_cast<float>(open), (minZ + maxZ) / 2 - kTileSpacing / 2};
    // The open area's width and a tile either side, across the portrait screen.
    const float halfWidth = (maxX - minX) / 2 + kTileSpacing * 1.5f;
    const float tanHalf = std::tan(kFieldOfView / 2 * std::numbers::pi_v<float> / 180) * camera->aspect();
    const float distance = std::max(18.0f, halfWidth / tanHalf * 1.1f);
    obj->transform.localPosition = target - obj->Forward() * distance;
    // Fitted now, while every tile is still shown, so panning reaches the whole village.
    engine::CameraRig::For(*obj);
    return camera;
}

namespace {

// The station's wheel at the line's start: a grip runs round its rim, one turn a cycle, and the
// wheel changes direction every 40 turns.
void MakeStationWheels(GameObject* group, Vec3 at) {
    auto* wheel = GameObject::Create("Wheels", group);
    wheel->transform.localPosition = at + Vec3{0, 0.3f, 0};
    MakeShape(wheel, "Rim", "cylinder", {0, 0, 0}, {1.1f, 0.12f, 1.1f}, Color(0.35f, 0.35f, 0.38f));
    auto* grip = GameObject::Create("Grip", wheel);
    MakeShape(grip, "Spoke", "box", {0, 0.1f, 0}, {0.16f, 0.16f, 0.16f}, Color(0.85f, 0.30f, 0.25f));
    auto* turn = grip->AddComponent<engine::PathTween>();
    constexpr int kSteps = 12;
    for (int k = 0; k <= kSteps; ++k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kSteps;
        turn->waypoints.push_back({0.5f * std::cos(a), 0, 0.5f * std::sin(a)});
    }
    turn->isLocal = true;
    turn->startAtFirstWaypoint = true;
    turn->duration = 2;
    turn->loops = -1;
    turn->autoPlay = true;
    auto* wheels = grip->AddComponent<CableCar_Wheels>();
    engine::Ref<CableCar_Wheels> ref(wheels);
    turn->onStepComplete = [ref] {
        if (auto* w = ref.get()) w->WheelControl();
    };
}

}  // namespace

VillageWorld MakeVillageWorld(const VillageMap& map) {
    VillageWorld world;
    const VillageLook& look = VillageLookOf(map.village);
    world.root = GameObject::Create("World");

    // The island: grass over the whole plan on a wider shore.
    const float width = static_cast<float>(map.columns) * kTileSpacing, depth = static_cast<float>(map.rows) * kTileSpacing;
    const Vec3 mid{OriginX(map) - kHalf + width / 2, 0, -kHalf + depth / 2};
    MakeShape(world.root, "Shore", "box", mid + Vec3{0, -0.3f, 0}, {width + 8, 0.3f, depth + 8}, look.sand, -1);
    MakeShape(world.root, "Grass", "box", mid + Vec3{0, -0.2f, 0}, {width + 2, 0.3f, depth + 2}, look.grass, -1);

    // Raised ground under the hill tiles, up to just below the tile.
    auto* terraces = GameObject::Create("Terraces", world.root);
    for (const MapTile& t : map.tiles) {
        if (t.hillHeight <= 0) continue;
        const float h = t.hillHeight - 0.05f;
        MakeShape(terraces, "Terrace_" + std::to_string(t.number), "box", {t.position.x, h / 2, t.position.z},
              {kTileSpacing, h, kTileSpacing}, look.terrace);
    }
    // Scenery in front of the tiles that have a fixed front: a low wall.
    for (int row = 0; row < map.rows; ++row)
        for (int column = 0; column < map.columns; ++column)
            if (map.CellAt(column, row) == kFixedFrontCell)
                MakeShape(world.root, "Wall_" + std::to_string(column) + "_" + std::to_string(row), "box",
                      CellCentre(map, column, row) + Vec3{0, 0.6f, 0}, {kTileSpacing, 1.2f, 0.8f}, Color(0.70f, 0.68f, 0.64f));

    // Each locked section is a forest: a tree on every one of its tiles. Village 1's second
    // section has no locked form.
    world.lockedForms.assign(map.sectionLevels.size(), nullptr);
    for (size_t k = 0; k < map.sectionLevels.size(); ++k) {
        if (map.village == 1 && k == 1) continue;
        auto* forest = GameObject::Create("Forest_" + std::to_string(k), world.root);
        for (const MapTile& t : map.tiles) {
            if (t.section != static_cast<int>(k)) continue;
            const float tall = 2.0f + 0.2f * static_cast<float>((t.number * 7) % 5);
            const Color shade = Darker(look.forest, 0.85f + 0.05f * static_cast<float>((t.number * 3) % 4));
            MakeShape(forest, "Tree_" + std::to_string(t.number), "cone", t.position + Vec3{0, tall / 2, 0},
                  {1.8f, tall, 1.8f}, shade);
        }
        world.lockedForms[k] = forest;
        // A sign board at the forest's front corner, telling the level that opens it.
        const MapTile* front = nullptr;
        for (const MapTile& t : map.tiles)
            if (t.section == static_cast<int>(k) &&
                (!front || t.position.z < front->position.z ||
                 (t.position.z == front->position.z && t.position.x < front->position.x)))
                front = &t;
        if (!front) continue;
        auto* sign = GameObject::Create("SignBoard_" + std::to_string(k), forest);
        sign->transform.localPosition = front->position + Vec3{0, 0, -kHalf * 0.6f};
        MakeShape(sign, "Post", "box", {0, 0.7f, 0}, {0.2f, 1.4f, 0.2f}, Color(0.50f, 0.36f, 0.22f));
        MakeShape(sign, "Board", "box", {0, 1.5f, 0}, {1.6f, 0.9f, 0.15f}, Color(0.86f, 0.72f, 0.48f));
        auto* collider = sign->AddComponent<engine::BoxCollider>();
        collider->center = {0, 1.0f, 0};
        collider->size = {1.8f, 2.0f, 0.6f};
        world.signBoards.push_back({sign, map.sectionLevels[k]});
    }

    // The trophy on the lane beside the open area, on the side away from the shore's edge: its
    // pedestal and the three cups, shown by the village's grade.
    int trophyColumn = -1, trophyRow = -1;
    for (int row = 0; row < map.rows && trophyRow < 0; ++row)
        for (int column = 0; column < map.columns; ++column)
            if (map.CellAt(column, row) == '.' && map.CellAt(column - 1, row) == kOpenAreaCell) {
                trophyColumn = column, trophyRow = row;
                break;
            }
    if (trophyRow >= 0) {
        auto* trophy = GameObject::Create("Trophy", world.root);
        trophy->transform.localPosition = CellCentre(map, trophyColumn, trophyRow);
        world.trophy[0] = MakeShape(trophy, "Pedestal", "box", {0, 0.3f, 0}, {1.0f, 0.6f, 1.0f}, Color(0.92f, 0.90f, 0.86f));
        const Color cups[3] = {Color(0.80f, 0.50f, 0.25f), Color(0.78f, 0.80f, 0.84f), Color(1.0f, 0.82f, 0.22f)};
        for (size_t k = 0; k < 3; ++k) {
            auto* cup = GameObject::Create("Cup_" + std::to_string(k + 1), trophy);
            // A cone turned tip down.
            MakeShape(cup, "Bowl", "cone", {0, 1.15f, 0}, {0.7f, 0.6f, 0.7f}, cups[k])->transform.localEulerAngles = {
                180, 0, 0};
            MakeShape(cup, "Stem", "cylinder", {0, 0.75f, 0}, {0.18f, 0.3f, 0.18f}, cups[k]);
            world.trophy[k + 1] = cup;
        }
    }

    // The special buildings' grounds.
    auto* landmarks = GameObject::Create("Landmarks", world.root);
    std::map<char, int> count;
    for (const Cluster& c : SpecialClusters(map)) {
        GameObject* parent = landmarks;
        if (c.kind == 'D') {
            if (!world.donkeyRoad) world.donkeyRoad = GameObject::Create("Group_Donkey", landmarks);
            parent = world.donkeyRoad;
        }
        // The cable car's stations stand from the start (a tap tells the level that opens the
        // line); the line between them comes with its level.
        world.landmarks.push_back({c.kind, MakeLandmark(parent, map, c, ++count[c.kind])});
    }
    std::vector<GameObject*> stations;
    for (const auto& [kind, landmark] : world.landmarks)
        if (kind == 'K') stations.push_back(landmark);
    if (stations.size() >= 2) {
        world.cableCar = GameObject::Create("Group_CableCar", landmarks);
        const Vec3 from = stations.back()->transform.localPosition + Vec3{0, 3.4f, 0};
        const Vec3 to = stations.front()->transform.localPosition + Vec3{0, 3.4f, 0};
        const Vec3 span = to - from;
        const float length = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
        auto* line = MakeShape(world.cableCar, "CableLine", "box", (from + to) * 0.5f, {0.08f, 0.08f, length},
                               Color(0.25f, 0.25f, 0.28f));
        line->transform.localEulerAngles = {0, std::atan2(span.x, span.z) * 180 / std::numbers::pi_v<float>, 0};
        world.cableFrom = from;
        world.cableTo = to;
        MakeStationWheels(world.cableCar, from);
        // Six cabins from the start and four more with the cable car's levels, each starting
        // its run a little after the one before.
        const Vec3 hang{0, -0.9f, 0};
        for (int k = 0; k < 10; ++k) {
            auto* cabin = GameObject::Create("Cabin_" + std::to_string(k + 1), world.cableCar);
            cabin->transform.localPosition = from + hang;
            MakeShape(cabin, "Body", "box", {0, 0, 0}, {0.9f, 0.8f, 0.9f}, Color(0.95f, 0.78f, 0.25f));
            MakeShape(cabin, "Hanger", "box", {0, 0.65f, 0}, {0.08f, 0.5f, 0.08f}, Color(0.25f, 0.25f, 0.28f));
            auto* path = cabin->AddComponent<engine::PathTween>();
            path->waypoints = {from + hang, to + hang};
            path->duration = 30;
            path->isLocal = true;
            auto* control = cabin->AddComponent<CableCar_Control>();
            control->_delay = 7.0f * static_cast<float>(k);
            world.cabins.push_back(cabin);
        }
    }
    return world;
}

void WireVillageSections(int village, GameObject& unlockManager, List_TilesVilleU1& tiles,
                         const VillageWorld& world) {
    GameObject& root = tiles.gameObject();
    auto openForm = [&](size_t k) { return root.FindChild("Tiles_Section_" + std::to_string(k)); };
    auto lockedForm = [&](size_t k) { return k < world.lockedForms.size() ? world.lockedForms[k] : nullptr; };
    auto set = [](std::vector<engine::Ref<GameObject>>& group, size_t at, GameObject* obj) {
        if (at < group.size()) group[at] = obj;
    };
    auto trophy = [&](std::array<engine::Ref<GameObject>, 4>& rewards) {
        for (size_t k = 0; k < rewards.size(); ++k) rewards[k] = world.trophy[k];
    };
    if (village == 1) {
        auto* unlock = unlockManager.GetComponent<UnlockManager_VilleU1>();
        if (!unlock) return;
        for (size_t k = 0; k < world.lockedForms.size(); ++k) {
            // Section 0 at (0, 1), section 1 open form only at 2, then pairs from (3, 4).
            const size_t open = k == 0 ? 0 : k == 1 ? 2 : 2 * k - 1;
            set(unlock->sectionGroup, open, openForm(k));
            if (k != 1) set(unlock->sectionGroup, k == 0 ? 1 : 2 * k, lockedForm(k));
        }
        // Hidden until the village's level brings them.
        for (GameObject* g : {world.donkeyRoad, world.cableCar})
            if (g) g->SetActive(false);
        unlock->Group_Donkey = world.donkeyRoad;
        unlock->Group_CableCar = world.cableCar;
        trophy(unlock->rewardGroup);
        return;
    }
    std::vector<engine::Ref<GameObject>>* group = nullptr;
    if (auto* u2 = unlockManager.GetComponent<UnlockManager_VilleU2>()) group = &u2->sectionGroup, trophy(u2->rewardGroup);
    if (auto* u3 = unlockManager.GetComponent<UnlockManager_VilleU3>()) group = &u3->sectionGroup, trophy(u3->rewardGroup);
    if (!group) return;
    for (size_t k = 0; k < world.lockedForms.size(); ++k) {
        set(*group, 2 * k, openForm(k));
        set(*group, 2 * k + 1, lockedForm(k));
    }
}

void WireSpecialTapPoints(int village, const VillageWorld& world, GameObject* specialBldManager,
                          GameObject* unlockInfo, GameObject* trophyModal) {
    // The cups answer with the trophy's mission modal at their grade.
    static const char* const kGrades[] = {"C", "B", "A"};
    for (size_t k = 1; k < world.trophy.size(); ++k) {
        GameObject* cup = world.trophy[k];
        if (!cup) continue;
        auto* collider = cup->AddComponent<engine::BoxCollider>();
        collider->center = {0, 0.8f, 0};
        collider->size = {1.0f, 1.6f, 1.0f};
        auto* tap = cup->AddComponent<TrophyBuilding>();
        tap->trophyGrade = kGrades[k - 1];
        tap->modal_trophyInfo = trophyModal;
    }
    // The stations' opening levels: the donkey road, the cathedral and the cable car open with
    // village 1's sections; the parasol and the old castle from the start.
    for (const auto& [kind, landmark] : world.landmarks) {
        SpecialStation* station = nullptr;
        switch (kind) {
            case 'D':
                station = landmark->AddComponent<DonkeyStation>();
                station->unlockLevel = 5;
                break;
            case 'C':
                if (village != 1) continue;
                station = landmark->AddComponent<Cathedral>();
                station->unlockLevel = 10;
                break;
            case 'K':
                station = landmark->AddComponent<CableCar_Station>();
                station->unlockLevel = 16;
                break;
            case 'P':
                station = landmark->AddComponent<ParasolManager>();
                station->unlockLevel = 1;
                break;
            case 'O':
                station = landmark->AddComponent<OldCastle>();
                station->unlockLevel = 1;
                break;
            default:
                continue;
        }
        station->specialBldManger = specialBldManager;
        station->modal_unlockInfo = unlockInfo;
    }
    for (const auto& [sign, level] : world.signBoards) {
        auto* board = sign->AddComponent<SignBoard>();
        board->unlockLevel = level;
        board->modal_unlockInfo = unlockInfo;
    }
}

}  // namespace scenes
