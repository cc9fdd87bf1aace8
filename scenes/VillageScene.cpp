#include "scenes/VillageScene.h"

#include <string>

#include "buildings/UI_OverDestroy.h"
#include "buildings/UI_OverInfo.h"
#include "buildings/UI_OverLevelUp.h"
#include "core/PopupManager.h"
#include "core/SceneMover.h"
#include "core/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "online/PlayVorelManager.h"
#include "online/System_Homestay.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/DestroyConfirm.h"
#include "scenes/InventoryPanel.h"
#include "scenes/LevelUpPanel.h"
#include "scenes/ManagePanel.h"
#include "scenes/MissionListScreen.h"
#include "scenes/PlacementPanel.h"
#include "scenes/PickBoxScreen.h"
#include "scenes/PopupLayer.h"
#include "scenes/SettingsScreen.h"
#include "scenes/SpecialBldModals.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageHud.h"
#include "scenes/VilleInfoPanel.h"
#include "scenes/VillageMarkers.h"
#include "scenes/VillageMaps.h"
#include "scenes/VillageBalloons.h"
#include "scenes/VillageEffects.h"
#include "scenes/VillageTiles.h"
#include "scenes/VillageTutorial.h"
#include "scenes/VillageVisitors.h"
#include "scenes/VillageWorld.h"
#include "scenes/VisitScreen.h"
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

constexpr const char* kVilleCodes[3] = {"V001", "V002", "V003"};

// The menu's buttons sit right over the head-up display, under every panel and its dimming, so
// an open panel takes their taps as a backdrop does.
void KeepMenuUnderPanels(GameObject* canvas) {
    GameObject* after = canvas->FindChild("Hud");
    if (!after) return;
    for (const char* name : {"BackToMap", "Btn_Config", "Btn_MenuInventory", "Btn_MenuPickbox", "Btn_MenuCollection",
                             "Btn_ToDoList", "Btn_MenuShop"}) {
        GameObject* button = canvas->FindChild(name);
        if (!button) continue;
        int at = after->GetSiblingIndex() + 1;
        if (button->GetSiblingIndex() < at) --at;  // the index counts without the button itself
        button->SetSiblingIndex(at);
        after = button;
    }
}

// The managers of the village that the village manager hands over to, each on its own object.
ToDoListManager* MakeVillageManagers(System_VilleU1& ville, int village, const VillageMap* map) {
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
    if (map) BuildVisitorCrowd(*visitors, *crowd, *map);

    GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    // The mission list; its screen comes with the list itself.
    return GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
}

}  // namespace

void BuildVillageScene(engine::Scene&, int village) {
    const VillageMap* map = VillageMapOf(village);

    // The tiles first: the manager rebuilds the village onto them when it wakes, which is when
    // this builder returns, in creation order.
    List_TilesVilleU1* tiles = MakeVillageTiles(village);
    auto* ville = GameObject::Create("System_VilleU1")->AddComponent<System_VilleU1>();
    ville->villeCode = kVilleCodes[(village - 1) % 3];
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
    MakeVillageEffects(*ville);
    // The village's friends (homestays) and its own backend manager, which sends the access
    // event when the game comes back to the village.
    auto* homestay = GameObject::Create("System_Homestay")->AddComponent<System_Homestay>();
    auto* backend = GameObject::Create("PlayVorelManager");
    backend->AddComponent<PlayVorelManager>();
    ville->obj_PlayVorelManager = backend;
    auto* todo = MakeVillageManagers(*ville, village, map);

    // The world: the camera in its default pose, the island and what stands on it.
    VillageWorld world;
    if (map && tiles) {
        MakeVillageCamera(*map);
        world = MakeVillageWorld(*map);
        if (auto* unlock = ville->unlockManager.get()) WireVillageSections(village, *unlock, *tiles, world);
    }

    auto* canvas = MakeCanvas("Canvas");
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
    alarm->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_NewMark";
    ville->alarmIcon_menuWorldmap = alarm;

    BuildVillageHud(canvas, *ville);
    // The settings button belongs with the village's buttons, under every panel.
    BuildSettingsScreen(SettingsSceneKind::Village, canvas);
    BuildVilleInfoPanel(canvas, *ville);
    BuildBuildingInfoPanel(canvas, *ville);
    BuildInventoryPanel(canvas, *ville);
    BuildPlacementPanel(canvas, *ville);
    BuildManagePanel(canvas, *ville, homestay);
    BuildLevelUpPanel(canvas, *ville);
    BuildLevelUpHeader(*ville);
    BuildDestroyConfirm(canvas, *ville);
    // The sale question is a second-level modal too: above the second-level backdrop, which the
    // placement panel's builder made after it.
    if (auto* sale = ville->modal_ConfirmDelete.get()) sale->SetAsLastSibling();
    if (auto* popups = BuildPopupLayer(PopupLayerKind::Village)) ville->obj_popupManager = &popups->gameObject();
    BuildMissionListScreen(canvas, {100, -330}, *todo, ville->obj_popupManager.get());

    BuildVillageMarkers(canvas, ville->OverUI_Container.get(), *ville);
    // (The managers wake when this builder returns: the visitors are found by their object.)
    if (auto* crowdObj = GameObject::Find("VisitorManager"))
        if (auto* crowd = crowdObj->GetComponent<VisitorManager>()) BuildVisitorPopups(canvas, *crowd, *ville);
    // Last on the canvas, so the pick box draws over the village and its buttons.
    BuildPickBoxScreen(canvas, *ville);
    BuildPickBoxMenuButton(canvas, *ville);
    KeepMenuUnderPanels(canvas);
    // The special buildings' modals over the buttons and the pick box (the alerts their refusals
    // raise have a canvas of their own, above).
    if (auto* modals = canvas->FindChild("SpecialBldModals")) {
        modals->SetAsLastSibling();
        WireSpecialTapPoints(village, world, ville->obj_specialBldManager.get(), modals->FindChild("Modal_UnlockInfo"),
                             modals->FindChild("ModalTrophy"));
        if (auto* special = ville->obj_specialBldManager.get())
            WireCableCabins(ville->OverStatusUI_Container.get(), world.cabins, *special);
    }
    // The balloons float over the village, under the head-up display like the bubbles.
    // (The managers wake when this builder returns: the clock is found by its object.)
    auto* clockObj = GameObject::Find("TimeManager");
    if (auto* clock = clockObj ? clockObj->GetComponent<TimeManager>() : nullptr; clock && tiles) {
        BuildLocalCurrencyBalloons(canvas, village, *tiles, *clock);
        if (auto* balloons = canvas->FindChild("LocalCurrency")) balloons->SetAsFirstSibling();
    }
    // The over-tile overlays belong to the world: under the head-up display and every button.
    if (auto* bubbles = ville->OverStatusUI_Container.get()) bubbles->SetAsFirstSibling();
    if (auto* overlays = ville->OverUI_Container.get()) overlays->SetAsFirstSibling();
    if (auto* emotions = canvas->FindChild("EmotionUI_Container")) emotions->SetAsFirstSibling();
    todo->obj_specialBldManger = ville->obj_specialBldManager;
    BuildVisitScreen(canvas, *ville);
    // The tutorial's overlay over everything it leads the player through.
    BuildVillageTutorial(canvas, *ville);
    // Its shop button joins the menu, under every panel.
    KeepMenuUnderPanels(canvas);
}

}  // namespace scenes
