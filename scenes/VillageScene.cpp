#include "scenes/VillageScene.h"

#include <algorithm>
#include <string>

#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/PopupManager.h"
#include "core/SceneMover.h"
#include "core/TimeManager.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "online/PlayVorelManager.h"
#include "online/System_Homestay.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/DestroyConfirm.h"
#include "scenes/InventoryPanel.h"
#include "scenes/LevelUpPanel.h"
#include "scenes/PlacementPanel.h"
#include "scenes/PickBoxScreen.h"
#include "scenes/PopupLayer.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageHud.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageTiles.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "village_features/UnlockManager_VilleU1.h"
#include "village_features/UnlockManager_VilleU2.h"
#include "village_features/UnlockManager_VilleU3.h"
#include "village_features/VisitorManager.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

struct Look {
    Color ground;
    Color tile;
    Color section;  // the tint of the tiles that open later
    const char* code;
};
const Look kLooks[3] = {
    {Color(0.40f, 0.68f, 0.38f), Color(0.60f, 0.84f, 0.52f), Color(0.30f, 0.52f, 0.30f), "V001"},
    {Color(0.90f, 0.82f, 0.58f), Color(0.99f, 0.95f, 0.78f), Color(0.76f, 0.64f, 0.42f), "V002"},
    {Color(0.62f, 0.46f, 0.32f), Color(0.82f, 0.66f, 0.46f), Color(0.46f, 0.32f, 0.22f), "V003"},
};

// Shares of the screen the village may take: its height between the head-up display and the
// buttons, and nearly its whole width.
constexpr float kMapShareOfHeight = 0.62f;
constexpr float kMapShareOfWidth = 0.94f;
constexpr float kCanvasWidth = 1080;

Color Mix(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A camera straight above the village, so the over-tile overlays it projects land on the plan
// below, which stands in for the world until the front end draws it.
engine::Camera* MakeCamera(const VillageMap& map, engine::Vec3& centre) {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (size_t i = 0; i < map.tiles.size(); ++i) {
        const auto& p = map.tiles[i].position;
        minX = i ? std::min(minX, p.x) : p.x;
        maxX = i ? std::max(maxX, p.x) : p.x;
        minZ = i ? std::min(minZ, p.z) : p.z;
        maxZ = i ? std::max(maxZ, p.z) : p.z;
    }
    centre = {(minX + maxX) / 2, 0, (minZ + maxZ) / 2};
    auto* cameraObj = GameObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->orthographic = true;
    const float halfWidth = (maxX - minX) / 2 + kTileSpacing;
    const float halfDepth = (maxZ - minZ) / 2 + kTileSpacing;
    camera->orthographicSize =
        std::max(halfDepth / kMapShareOfHeight, halfWidth / camera->aspect() / kMapShareOfWidth);
    cameraObj->transform.localPosition = {centre.x, 40, centre.z};
    cameraObj->transform.localEulerAngles = {90, 0, 0};
    return camera;
}

// The plan seen from above: one plot per tile where the camera sees it, lighter up the hill,
// tinted in the sections that open later.
void MakeTilePlan(GameObject* canvas, const VillageMap& map, const engine::Camera& camera, engine::Vec3 centre,
                  const Look& look) {
    const float canvasHeight = kCanvasWidth / camera.aspect();
    const float unitsPerWorld = canvasHeight / (2 * camera.orthographicSize);
    const float plot = kTileSpacing * unitsPerWorld * 0.9f;
    auto* plan = MakeRect(canvas, "TilePlan", {0.5f, 0.5f}, {0, 0}, {kCanvasWidth, canvasHeight});
    for (const MapTile& t : map.tiles) {
        const float x = (t.position.x - centre.x) * unitsPerWorld;
        const float y = (t.position.z - centre.z) * unitsPerWorld;
        auto* cell = MakeRect(plan, "Plot_" + std::to_string(t.number), {0.5f, 0.5f}, {x, y}, {plot, plot});
        const Color base = t.section < 0 ? look.tile : look.section;
        cell->AddComponent<engine::Image>()->color =
            Mix(base, Color::White(), std::clamp(t.hillHeight * 0.08f, 0.0f, 0.5f));
    }
}

// The managers of the village that the village manager hands over to, each on its own object.
void MakeVillageManagers(System_VilleU1& ville, int village) {
    auto* unlock = GameObject::Create("UnlockManager");
    if (village == 1) unlock->AddComponent<UnlockManager_VilleU1>();
    else if (village == 2) unlock->AddComponent<UnlockManager_VilleU2>();
    else unlock->AddComponent<UnlockManager_VilleU3>();
    ville.unlockManager = unlock;

    auto* visitors = GameObject::Create("VisitorManager");
    auto* crowd = visitors->AddComponent<VisitorManager>();
    // Every visitor waits hidden until the village's level lets it walk.
    for (int i = 0; i < VisitorManager::kPerContainer; ++i) {
        const auto at = static_cast<size_t>(i);
        auto* man = GameObject::Create("Visitor_Man_" + std::to_string(i + 1), visitors);
        man->SetActive(false);
        crowd->visitorManContainer[at] = man;
        auto* woman = GameObject::Create("Visitor_Woman_" + std::to_string(i + 1), visitors);
        woman->SetActive(false);
        crowd->visitorWomanContainer[at] = woman;
    }

    GameObject::Create("TimeManager")->AddComponent<TimeManager>();
}

}  // namespace

void BuildVillageScene(engine::Scene&, int village) {
    const Look& look = kLooks[(village - 1) % 3];
    const VillageMap* map = VillageMapOf(village);

    // The tiles first: the manager rebuilds the village onto them when it wakes, which is when
    // this builder returns, in creation order.
    List_TilesVilleU1* tiles = MakeVillageTiles(village);
    auto* ville = GameObject::Create("System_VilleU1")->AddComponent<System_VilleU1>();
    ville->villeCode = look.code;
    ville->runSceneStart = true;
    if (tiles) ville->SetTileCount(static_cast<int>(tiles->tile_VilleU1.size()));
    // The type icons' sprites are known now; the cards made below copy them.
    for (size_t i = 0; i < ville->icon_BldType.size(); ++i) {
        const std::string sprite = "Icon_BldType_" + std::to_string(i + 1);
        ville->icon_BldType[i] = engine::SpriteAtlas::Get(ville->atlas_global).GetSprite(sprite).value_or(
            ville->atlas_global + "/" + sprite);
    }
    ville->BuildingObject_Container = GameObject::Create("BuildingObject_Container");
    ville->UI_OverInfoGroup = UI_OverInfo::Template();
    ville->UI_OverLevelUpGroup = UI_OverLevelUp::Template();
    ville->UI_OverDestroyGroup = UI_OverDestroy::Template();
    // The village's friends (homestays) and its own backend manager, which sends the access
    // event when the game comes back to the village.
    GameObject::Create("System_Homestay")->AddComponent<System_Homestay>();
    GameObject::Create("PlayVorelManager")->AddComponent<PlayVorelManager>();
    MakeVillageManagers(*ville, village);

    engine::Vec3 centre{};
    engine::Camera* camera = nullptr;
    if (map) camera = MakeCamera(*map, centre);

    auto* canvas = MakeCanvas("Canvas");
    MakePanel(canvas, "Ground", look.ground);
    if (map && camera) MakeTilePlan(canvas, *map, *camera, centre, look);

    engine::Text* backLabel = nullptr;
    auto* back = MakeButton(canvas, "BackToMap", {0.5f, 0}, {0, 110}, {460, 130}, Color(0.20f, 0.40f, 0.62f),
                            &backLabel);
    backLabel->SetTerm("UI/Btn_WorldMap");
    backLabel->fontSize = 48;
    auto* mover = back->gameObject().AddComponent<SceneMover>();
    mover->_tempSceneNum = 2;
    engine::Ref<SceneMover> ref(mover);
    back->onClick.Bind("SceneMover::SceneMove", 2, [ref] {
        if (auto* m = ref.get()) m->SceneMove(2);
    });
    auto* alarm = MakeRect(&back->gameObject(), "AlarmIcon_MenuWorldmap", {1, 1}, {-12, -12}, {44, 44});
    alarm->AddComponent<engine::Image>()->color = Color(0.96f, 0.30f, 0.25f);
    ville->alarmIcon_menuWorldmap = alarm;

    BuildVillageHud(canvas, *ville);
    // The settings button belongs with the village's buttons, under every panel.
    BuildSettingsScreen(SettingsSceneKind::Village, canvas);
    BuildBuildingInfoPanel(canvas, *ville);
    BuildInventoryPanel(canvas, *ville);
    BuildPlacementPanel(canvas, *ville);
    BuildLevelUpPanel(canvas, *ville);
    BuildDestroyConfirm(canvas, *ville);
    // The sale question is a second-level modal too: above the second-level backdrop, which the
    // placement panel's builder made after it.
    if (auto* sale = ville->modal_ConfirmDelete.get()) sale->SetAsLastSibling();
    if (auto* popups = BuildPopupLayer(PopupLayerKind::Village)) ville->obj_popupManager = &popups->gameObject();

    // Last on the canvas, so the pick box draws over the village and its buttons.
    BuildPickBoxScreen(canvas, *ville);
}

}  // namespace scenes
