/*
 * Assembles the title screen: the managers that outlive it, the island with its camera, the canvas
 * with logo, start button and language panel, and the login and platform objects. BuildTitleScene
 * makes the kept managers first, then the world, then the interface, and passes the pieces to
 * TitleScene_Manager through its public fields. The order counts, since the camera is placed from
 * the laid-out tiles, the sky band is computed from the camera, and canvas children made later lie
 * over earlier ones. Buttons reach the title manager through an engine::Ref that is tested at each
 * click.
 */
#include "scenes/TitleScene.h"

#include <string>

#include "buildings/List_BuildingPrefabs.h"
#include "core/AvoidDestroy.h"
#include "core/DataManager.h"
#include "core/FrameManager.h"
#include "core/GameManager.h"
#include "core/GlobalParameters.h"
#include "core/SoundManager.h"
#include "services/AdmobManager.h"
#include "services/AdmobInit.h"
#include "services/AdsManager.h"
#include "services/localPush.h"
#include "services/Firebase_Events.h"
#include "core/InitPlatform.h"
#include "core/LoginManager.h"
#include "core/TitleScene_Manager.h"
#include "core/UX_System.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/fx/IdleAnimation.h"
#include "engine/fx/PostProcess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/TitleVillageLayout.h"
#include "scenes/VillageMaps.h"
#include "scenes/UiBuild.h"
#include "scenes/VillageTiles.h"
#include "village/BuildingMap.h"
#include "village/List_TilesVilleU1.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;

// The title picture of each language (a stand-in for the drawn logo): the game's name and a
// line under it in that language, with the font that can draw it.
struct TitleArt {
    const char* subtitle;
    const char* font;
};
// Indexed by language number minus one, in the same order as kLanguageNames: entry 6, the Japanese
// one, is language 7. If kLanguageCount grows without a new row here, the added entry holds null
// pointers, which the compiler accepts.
constexpr TitleArt kTitleArt[TitleScene_Manager::kLanguageCount] = {
    {"Island Villages", ""},         {"섬마을 이야기", "NotoSansCJK"},  {"Aldeas de la isla", ""},
    {"Vilas da ilha", ""},           {"Villages de l'île", ""},          {"Деревни острова", ""},
    {"島の村ものがたり", "NotoSansCJK"}, {"Inseldörfer", ""},                {"海岛村庄", "NotoSansCJK"},
    {"海島村莊", "NotoSansCJK"},     {"Ada Köyleri", ""},
};
// Each name is written in its own language, and its position gives the number passed to
// SetLanguage, so reordering one table means reordering both.
constexpr const char* kLanguageNames[TitleScene_Manager::kLanguageCount] = {
    "English", "한국어", "Español", "Português", "Français", "Русский", "日本語", "Deutsch", "简体中文", "繁體中文", "Türkçe"};

GameObject* MakeKeptManagers() {
    // One object kept across scenes; the stores come first so the state can load through them.
    auto* managers = GameObject::Create("GameManager");
    managers->AddComponent<DataManager>();
    auto* gm = managers->AddComponent<GameManager>();
    // The events component is added to this same object below, so the field points back to the
    // managers' own object.
    gm->obj_FirebaseEvent = managers;
    gm->gameVersion = VEL_GAME_VERSION;  // from the project's version
    managers->AddComponent<UX_System>();
    managers->AddComponent<FrameManager>();
    managers->AddComponent<List_BuildingPrefabs>();
    managers->AddComponent<Firebase_Events>();
    managers->AddComponent<GlobalParameters>();  // fills "{[Name]}" in every shown term
    // The ads and push objects are children of this one and are kept along with it. The sound
    // manager's object stands apart, which is why it gets its own DontDestroyOnLoad.
    managers->AddComponent<AvoidDestroy>();
    // The two ad networks share one object, kept with the managers.
    auto* ads = GameObject::Create("AdsManager", managers);
    ads->AddComponent<AdsManager>();
    ads->AddComponent<AdmobManager>();
    ads->AddComponent<AdmobInit>();
    // Music and effects live for the whole run, like the game state.
    SoundManager::Create()->gameObject().DontDestroyOnLoad();
    // The notification scheduler too: it books the reminders whenever the game goes to the
    // background from the map or a village.
    auto* push = GameObject::Create("PushManager", managers);
    push->AddComponent<localPush>();
    managers->GetComponent<GameManager>()->obj_PushManager = push;
    return managers;
}

// Builds one picture per language, stacked on the same spot and left active here. Choosing the one
// to show is left to the holder of `image_LocTitle`.
void MakeTitleArt(GameObject* canvas, TitleScene_Manager* title) {
    auto* group = MakeRect(canvas, "TitleImages", {0.5f, 0.74f}, {0, 0}, {940, 420});
    for (int i = 0; i < TitleScene_Manager::kLanguageCount; ++i) {
        auto* image = MakeRect(group, "Title_" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 0}, {940, 420});
        image->AddComponent<engine::Image>()->color = Color(1, 0.97f, 0.88f, 0.92f);
        auto* name = MakeLabel(image, "Name", {0.5f, 0.62f}, {0, 0}, {900, 180}, 132, Color(0.18f, 0.36f, 0.55f));
        name->SetText("Velmorine");
        name->font = "DejaVuSans-Bold";
        auto* line = MakeLabel(image, "Subtitle", {0.5f, 0.22f}, {0, 0}, {900, 90}, 54, Color(0.85f, 0.45f, 0.18f));
        line->SetText(kTitleArt[i].subtitle);
        line->font = kTitleArt[i].font;
        // Appended in language order, so index i belongs to language i + 1.
        title->image_LocTitle.push_back(image);
    }
}

// A pale band where the sea meets the sky: the far edge of the sea reads as haze, not a line.
void MakeSky(GameObject* canvas, const engine::Camera& camera) {
    // The horizon is used as a fraction of the canvas height. At 0.6 the band would run from 0.555
    // to 0.62, reaching further over the sea than into the sky. The camera's field of view must be
    // final before this, as the band is not recomputed here.
    const float horizon = TitleVillageLayout::HorizonHeight(camera.fieldOfView);
    auto* sky = MakePanel(canvas, "Sky", Color(1, 1, 1, 0.35f));
    sky->transform.anchorMin = {0, horizon - 0.045f};
    sky->transform.anchorMax = {1, horizon + 0.02f};
}

// Lays the buttons out in rows of six, 168 apart and 160 wide, which leaves gaps of 8. For i = 7
// the column is 1, so the button is at x = -252 in the lower row. There are two rows only: a
// thirteenth language would land on top of the seventh.
void MakeLanguageTest(GameObject* canvas, TitleScene_Manager* title) {
    auto* panel = MakeRect(canvas, "LanguageTest", {0.5f, 0.93f}, {0, 0}, {1040, 200});
    panel->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.35f);
    engine::Ref<TitleScene_Manager> ref(title);
    for (int i = 0; i < TitleScene_Manager::kLanguageCount; ++i) {
        const int lang = i + 1;
        const float x = -420.0f + 168.0f * static_cast<float>(i % 6);
        const float y = i < 6 ? 45.0f : -45.0f;
        engine::Text* label = nullptr;
        auto* button = MakeButton(panel, "Lang_" + std::to_string(lang), {0.5f, 0.5f}, {x, y}, {160, 76},
                                  Color(0.25f, 0.45f, 0.65f), &label);
        label->SetFontTerm("System/GlobalFont");
        // Plain text instead of a term, so the button goes on naming its own language whichever
        // one is selected.
        label->SetText(kLanguageNames[i]);
        label->fontSize = 28;
        // `lang` is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        button->onClick.Bind("TitleScene_Manager::SetLanguage", lang, [ref, lang] {
            if (auto* t = ref.get()) t->SetLanguage(lang);
        });
    }
    title->obj_LanguageTest = panel;
}

}  // namespace

// Everything is created through GameObject::Create, so the scene argument is left unnamed.
void BuildTitleScene(engine::Scene&) {
    auto* managers = MakeKeptManagers();
    auto* gm = managers->GetComponent<GameManager>();

    auto* cameraObj = GameObject::Create("Main Camera");
    cameraObj->SetTag("MainCamera");
    auto* camera = cameraObj->AddComponent<engine::Camera>();
    camera->backgroundColor = TitleVillageLayout::kSkyColor;

    // The profile is registered before it is selected by name; the two strings must match.
    engine::PostProcess::AddProfile({"Title", true, 12, ""});
    engine::PostProcess::UseProfile("Title");
    auto* volume = GameObject::Create("PostProcessVolume");

    // The three villages' tile sets as the title village uses them (village 3's laid out wide).
    auto* villages = GameObject::Create("TitleVillage");
    // Villages 1 and 2 get one tile per entry of their own map, seven to a row. VillageMapOf is
    // dereferenced directly, so both maps have to exist.
    auto* tiles1 = MakeTileSet("Tiles_Ville001", static_cast<int>(VillageMapOf(1)->tiles.size()), 7, villages);
    auto* tiles2 = MakeTileSet("Tiles_Ville002", static_cast<int>(VillageMapOf(2)->tiles.size()), 7, villages);
    auto* tiles3 = MakeTileSet("Tiles_Ville003", TitleScene_Manager::kTitleVillageTiles, TitleVillageLayout::kColumns,
                               villages);
    // Here the tiles only mark where the title village's buildings stand; the island is the ground.
    for (auto* tiles : {tiles1, tiles2, tiles3}) tiles->gameObject().SetActive(false);
    TitleVillageLayout::MakeIsland(*tiles3, villages);
    // The camera is aimed at a centre worked out from village 3's tile set, so that set must be
    // laid out first. Being inactive does not stop it from serving as a source of positions.
    TitleVillageLayout::PlaceCamera(*cameraObj, TitleVillageLayout::IslandCentre(*tiles3));
    auto* buildings = GameObject::Create("Buildings", villages);
    auto* mapObj = GameObject::Create("BuildingMap");
    mapObj->AddComponent<BuildingMap>()->bldNum_Preset = TitleVillageLayout::Preset();

    auto* canvas = MakeCanvas("Canvas");
    // First child of the canvas, so the haze stays behind the logo and the buttons.
    MakeSky(canvas, *camera);

    auto* titleObj = GameObject::Create("TitleScene_Manager");
    auto* title = titleObj->AddComponent<TitleScene_Manager>();
    MakeTitleArt(canvas, title);
    // Listed in village order, so index 0 is village 1.
    title->obj_villeTileManager = {&tiles1->gameObject(), &tiles2->gameObject(), &tiles3->gameObject()};
    title->obj_postProcessVolume = volume;
    title->obj_buildingMap = mapObj;
    title->container_prefab = buildings;

    engine::Text* startLabel = nullptr;
    auto* start = MakeButton(canvas, "StartButton", {0.5f, 0.16f}, {0, 0}, {600, 160}, Color(0.95f, 0.56f, 0.20f),
                             &startLabel);
    startLabel->SetTerm("UI/Title_TapToStart");
    startLabel->fontSize = 64;
    auto* idle = start->gameObject().AddComponent<engine::IdleAnimation>();
    idle->amount = 0.04f;
    title->UI_startButton = start->GetComponent<engine::Image>();
    engine::Ref<TitleScene_Manager> ref(title);
    start->onClick.Bind("TitleScene_Manager::PlayStartButton", [ref] {
        if (auto* t = ref.get()) t->PlayStartButton();
    });

    MakeLanguageTest(canvas, title);

    // Made after the other canvas children so that it covers them. It starts inactive and fully
    // transparent; the manager receives both the object, to switch it on, and its Image, to change
    // its colour.
    auto* white = MakePanel(canvas, "ScreenWhite", Color(1, 1, 1, 0));
    white->SetActive(false);
    title->obj_screenWhite = white;
    title->screen_white = white->GetComponent<engine::Image>();

    auto* loginObj = GameObject::Create("LoginManager");
    auto* login = loginObj->AddComponent<LoginManager>();
    // The login manager gets the start button's object, so the button has to be built before this
    // point.
    login->btn_start = &start->gameObject();
    gm->obj_LoginManager = loginObj;

    GameObject::Create("InitPlatform")->AddComponent<InitPlatform>();
    // Added last, once the title manager's fields above are filled in, because it is handed that
    // manager to work with.
    GameObject::Create("TitleVillageLayout")->AddComponent<TitleVillageLayout>()->manager = title;
}

}  // namespace scenes
