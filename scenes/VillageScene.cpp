#include "scenes/VillageScene.h"

#include <string>

#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/PlayVorelManager.h"
#include "online/System_Homestay.h"
#include "scenes/PickBoxScreen.h"
#include "scenes/PopupLayer.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageTiles.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

constexpr int kTiles = 67;
constexpr int kColumns = 7;

struct Look {
    Color ground;
    Color tile;
    const char* code;
};
const Look kLooks[3] = {
    {Color(0.40f, 0.68f, 0.38f), Color(0.56f, 0.80f, 0.50f), "V001"},
    {Color(0.90f, 0.82f, 0.58f), Color(0.98f, 0.92f, 0.70f), "V002"},
    {Color(0.62f, 0.46f, 0.32f), Color(0.78f, 0.60f, 0.42f), "V003"},
};

// The pick box's part of the village start-up, in the order a scene start runs it; it moves into
// the village manager's own start once that exists.
void StartPickBox(System_VilleU1& ville) {
    ville.Set_PickRerollTime();
    ville.Unlock_NewBuildings();
    ville.LoadPickData();
    ville.ShowRepickGoldPrice();
    ville.RecordPickInfoLayout();
}

}  // namespace

void BuildVillageScene(engine::Scene&, int village) {
    const Look& look = kLooks[(village - 1) % 3];
    auto* gm = GameManager::instance.get();

    // The village manager reads its catalogue and links the village's stores when it wakes,
    // which is when this builder returns, so its code is set here first.
    GameObject::Create("System_VilleU1")->AddComponent<System_VilleU1>()->villeCode = look.code;
    // The village's friends (homestays) and its own backend manager, which sends the access
    // event when the game comes back to the village.
    GameObject::Create("System_Homestay")->AddComponent<System_Homestay>();
    GameObject::Create("PlayVorelManager")->AddComponent<PlayVorelManager>();

    auto* cameraObj = GameObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    cameraObj->AddComponent<engine::Camera>();
    cameraObj->transform.localPosition = {0, 16, -10};
    cameraObj->transform.localEulerAngles = {50, 0, 0};
    MakeTileSet("Tiles", kTiles, kColumns);

    auto* canvas = MakeCanvas("Canvas");
    MakePanel(canvas, "Ground", look.ground);

    // The tile plan seen from above, front row at the bottom.
    auto* plan = MakeRect(canvas, "TilePlan", {0.5f, 0.47f}, {0, 0}, {kColumns * 130.0f, 10 * 130.0f});
    for (int i = 0; i < kTiles; ++i) {
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * 130.0f;
        const float y = (static_cast<float>(i / kColumns) - 4.5f) * 130.0f;
        auto* cell = MakeRect(plan, "Plot_" + std::to_string(i + 1), {0.5f, 0.5f}, {x, y}, {118, 118});
        cell->AddComponent<engine::Image>()->color = look.tile;
    }

    auto* header = MakeRect(canvas, "Header", {0.5f, 1}, {0, -90}, {1080, 180});
    header->AddComponent<engine::Image>()->color = Color(0.10f, 0.24f, 0.36f, 0.85f);
    const NoneOrText* name = nullptr;
    int level = 1;
    if (gm) {
        name = village == 1 ? &gm->villeName_VilleU1 : village == 2 ? &gm->villeName_VilleU2 : &gm->villeName_VilleU3;
        level = village == 1 ? gm->currentLevel_VilleU1 : village == 2 ? gm->currentLevel_VilleU2
                                                                     : gm->currentLevel_VilleU3;
    }
    auto* title = MakeLabel(header, "VilleName", {0.5f, 0.5f}, {0, 18}, {900, 90}, 60, Color::White());
    title->SetFontTerm("System/GlobalFont");
    title->SetText(name && *name ? **name : std::string(look.code));
    auto* levelText = MakeLabel(header, "VilleLevel", {0.5f, 0.5f}, {0, -52}, {600, 50}, 36, Color(1, 1, 0.85f));
    levelText->SetFontTerm("System/GlobalFont");
    levelText->SetText(gm ? gm->Text_LevelFull(level) : "Level " + std::to_string(level));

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

    BuildPopupLayer(PopupLayerKind::Village);
    BuildSettingsScreen(SettingsSceneKind::Village, canvas);

    // Last on the canvas, so the pick box draws over the village and its buttons.
    if (auto* holder = GameObject::Find("System_VilleU1"))
        if (auto* ville = holder->GetComponent<System_VilleU1>()) {
            BuildPickBoxScreen(canvas, *ville);
            engine::Ref<System_VilleU1> ref(ville);
            ville->RegisterInvokable("StartPickBox", [ref] {
                if (auto* v = ref.get()) StartPickBox(*v);
            });
            ville->Invoke("StartPickBox", 0);
        }
}

}  // namespace scenes
