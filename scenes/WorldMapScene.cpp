#include "scenes/WorldMapScene.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "buildings/BldAddManager.h"
#include "core/Button_DataConflict.h"
#include "core/Button_ForceUpdate.h"
#include "core/FX_GetReward.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/FX_Wind.h"
#include "core/SceneMover.h"
#include "scenes/SpecialBldModals.h"
#include "village_features/VilleEntrance.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/fx/PathTween.h"
#include "engine/fx/PostProcess.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/CollectionManager.h"
#include "missions/ToDoListManager.h"
#include "online/PlayVorelManager.h"
#include "online/System_Friend.h"
#include "platform/PlayVORELNotification.h"
#include "scenes/CollectionScreen.h"
#include "scenes/MissionListScreen.h"
#include "scenes/OnlineOpeners.h"
#include "scenes/PopupLayer.h"
#include "scenes/SettingsScreen.h"
#include "scenes/UiBuild.h"
#include "scenes/WorldBuild.h"
#include "scenes/WorldMapIsland.h"
#include "scenes/WorldMapTutorial.h"
#include "scenes/WorldSpots.h"
#include "scenes/WorldAirport.h"
#include "shop/Menu_Shop.h"
#include "shop/ShopManager.h"
#include "worldmap/System_Museum.h"
#include "worldmap/System_World.h"
#include "worldmap/TimeManager_World.h"
#include "tutorial/Tutorial_Worldmap.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

namespace {

// The picture of each menu entry, over its name.
const char* MenuIcon(const std::string& entry) {
    static const std::pair<const char*, const char*> kIcons[] = {
        {"Menu_Mailbox", "Icon_Mail"},          {"Menu_Notice", "Icon_News"},
        {"Menu_Collection", "Icon_Card_m"},     {"Menu_FriendList", "Icon_Menu_Friend"},
        {"Menu_Shop", "Icon_Menu_Shop"},        {"Menu_PV", "Icon_Visitor"}};
    for (const auto& [name, icon] : kIcons)
        if (entry == name) return icon;
    return "Icon_Star";
}

// A menu entry of the header with its hidden new-mark badge; returns the badge.
GameObject* MakeMenuBadge(GameObject* header, const std::string& name, const char* term, engine::Vec2 position) {
    auto* entry = MakeRect(header, name, {0.5f, 0.5f}, position, {150, 120});
    auto* frame = entry->AddComponent<engine::Image>();
    frame->sprite = ButtonFrameFor(Color(0.20f, 0.40f, 0.62f));
    frame->type = engine::Image::Type::Sliced;
    MakeImage(entry, "Icon", {0.5f, 0.5f}, {0, 28}, {52, 52}, Color::White(), std::string("atlas_global/") + MenuIcon(name))
        ->raycastTarget = false;
    auto* label = MakeLabel(entry, "Label", {0.5f, 0.5f}, {0, -28}, {150, 60}, 32, Color::White());
    label->SetTerm(term);
    FitOnOneLine(label);
    auto* badge = MakeRect(entry, "AlarmIcon", {1, 1}, {-10, -10}, {36, 36});
    badge->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_NewMark";
    badge->SetActive(false);
    return badge;
}

// The lighthouse's wind: three gusts that sweep round the tower, each leaving its trail, pausing
// at the end of its path and setting off again (hidden until the lighthouse opens).
GameObject* BuildWindGroup() {
    auto* group = GameObject::Create("FX_WindGroup");
    group->transform.localPosition = WorldMapIsland::ClusterPoint(1) + engine::Vec3{0, 4.5f, 0};
    for (int k = 0; k < 3; ++k) {
        auto* gust = GameObject::Create("FX_Wind_" + std::to_string(k + 1), group);
        MakeShape(gust, "Streak", "box", {0, 0, 0}, {0.9f, 0.08f, 0.08f}, Color(1, 1, 1, 0.85f));
        auto* path = gust->AddComponent<engine::PathTween>();
        const float radius = 2.2f + 0.6f * static_cast<float>(k), rise = 0.8f * static_cast<float>(k);
        constexpr int kSteps = 10;
        for (int s = 0; s <= kSteps; ++s) {
            const float a = std::numbers::pi_v<float> * (0.2f + 1.3f * static_cast<float>(s) / kSteps + 0.6f * k);
            path->waypoints.push_back({radius * std::cos(a), rise + 0.15f * static_cast<float>(s), radius * std::sin(a)});
        }
        path->isLocal = true;
        path->startAtFirstWaypoint = true;
        path->duration = 2.5f + 0.5f * static_cast<float>(k);
        path->ease = engine::Ease::InOutQuad;
        path->autoPlay = true;
        auto* trail = gust->AddComponent<engine::TrailRenderer>();
        trail->time = 0.6f;
        trail->minVertexDistance = 0.1f;
        auto* wind = gust->AddComponent<FX_Wind>();
        wind->thisWind = gust;
        engine::Ref<FX_Wind> ref(wind);
        path->onComplete = [ref] {
            if (auto* w = ref.get()) w->FinishWind();
        };
    }
    return group;
}

// A centred modal frame with its title and description; the description's height follows its text.
GameObject* MakeModal(GameObject* canvas, const std::string& name, const char* titleTerm, engine::Text** desc) {
    auto* modal = MakeRect(canvas, name, {0.5f, 0.5f}, {0, 0}, {900, 700});
    modal->AddComponent<engine::Image>()->color = Color(0.97f, 0.95f, 0.90f);
    auto* title = MakeLabel(modal, "Title", {0.5f, 1}, {0, -70}, {820, 90}, 52, Color(0.16f, 0.22f, 0.30f));
    title->SetTerm(titleTerm);
    *desc = MakeLabel(modal, "Desc", {0.5f, 0.5f}, {0, 20}, {800, 200}, 40, Color(0.33f, 0.33f, 0.33f));
    modal->SetActive(false);
    return modal;
}

// The backend manager and the screens it shows over the map: the update screen with the version
// text, the data-conflict question with its two answers, and the badges.
void BuildBackendScreens(GameObject* header) {
    auto* canvas = MakeCanvas("Canvas_Backend", 40);
    auto* screenBlue = MakePanel(canvas, "Screen_Blue", Color(0.05f, 0.12f, 0.24f, 0.8f));
    screenBlue->SetActive(false);

    engine::Text* updateDesc = nullptr;
    auto* forceUpdate = MakeModal(canvas, "Modal_ForceUpdate", "UI/Title_UpdateRequired", &updateDesc);
    auto* version = MakeLabel(forceUpdate, "Txt_Version", {0.5f, 0}, {0, 200}, {800, 50}, 30,
                              Color(0.45f, 0.45f, 0.45f));
    version->SetFontTerm("System/GlobalFont");
    engine::Text* updateLabel = nullptr;
    auto* update = MakeButton(forceUpdate, "Btn_Update", {0.5f, 0}, {0, 100}, {460, 120}, Color(0.24f, 0.62f, 0.34f),
                              &updateLabel);
    updateLabel->SetTerm("UI/Btn_Update");
    updateLabel->fontSize = 44;
    auto* updater = update->gameObject().AddComponent<Button_ForceUpdate>();
    engine::Ref<Button_ForceUpdate> updaterRef(updater);
    update->onClick.Bind("Button_ForceUpdate::ForceUpdate", [updaterRef] {
        if (auto* u = updaterRef.get()) u->ForceUpdate();
    });

    engine::Text* conflictDesc = nullptr;
    auto* conflict = MakeModal(canvas, "Modal_DataConflict", "UI/Title_DataConfliction", &conflictDesc);

    auto* hub = GameObject::Create("PlayVorelManager");
    auto* manager = hub->AddComponent<PlayVorelManager>();
    manager->screen_blue = screenBlue;
    manager->modal_ForceUpdate = forceUpdate;
    manager->txt_descForceUpdate = updateDesc;
    manager->currentAppVersion = version;
    manager->modal_DataConflict = conflict;
    manager->txt_descDataConflict = conflictDesc;

    // The question's two answers: restore the cloud copy, or keep the device's game.
    auto* answer = conflict->AddComponent<Button_DataConflict>();
    answer->modal_DataConflict = conflict;
    answer->screen_blue = screenBlue;
    answer->backend = manager;
    engine::Ref<Button_DataConflict> answerRef(answer);
    auto bindAnswer = [&](const std::string& name, float x, Color color, const char* term, const std::string& handler,
                          void (Button_DataConflict::*op)()) {
        engine::Text* label = nullptr;
        auto* b = MakeButton(conflict, name, {0.5f, 0}, {x, 100}, {380, 120}, color, &label);
        label->SetTerm(term);
        label->fontSize = 40;
        b->onClick.Bind(handler, [answerRef, op] {
            if (auto* a = answerRef.get()) (a->*op)();
        });
    };
    bindAnswer("Btn_Restore", -210, Color(0.24f, 0.62f, 0.34f), "UI/Btn_DataConflictLoad",
               "Button_DataConflict::OverLoadData", &Button_DataConflict::OverLoadData);
    bindAnswer("Btn_Keep", 210, Color(0.55f, 0.55f, 0.58f), "UI/Btn_DataConflictKeep",
               "Button_DataConflict::DeactiveModalDataConflict", &Button_DataConflict::DeactiveModalDataConflict);
    manager->alarmIcon_menuMailbox = MakeMenuBadge(header, "Menu_Mailbox", "UI/Menu_Mailbox", {-420, 0});
    manager->alarmIcon_menuNotice = MakeMenuBadge(header, "Menu_Notice", "UI/Menu_Notice", {420, 0});
}

// The island level-up modal (the level and the visitors counting up) and the new-content notice
// (heading, name, description box, the four kinds of picture block and an icon), each with its
// close button.
void BuildIslandLevelModals(GameObject* modals, System_World& world) {
    const Color ink(0.16f, 0.22f, 0.30f), soft(0.33f, 0.33f, 0.33f), paper(0.97f, 0.95f, 0.90f);
    engine::Ref<System_World> ref(&world);
    auto* lvScreen = MakeBackdrop(modals, "Screen_IsleLvUP", Color(0, 0, 0, 0.6f));
    world.screen_IsleLvUP = lvScreen;
    auto* levelUp = MakeModalFrame(modals, "Modal_IsleLevelUp", {0.5f, 0.5f}, {0, 0}, {900, 800}, paper);
    world.modal_IsleLevelUp = levelUp;
    MakeTermLabel(levelUp, "Title", {0.5f, 1}, {0, -80}, {820, 90}, 52, ink, "UI/Title_IsleLevelUp");
    world.txt_IsleLvUpLevel = MakeTermLabel(levelUp, "Txt_Level", {0.5f, 1}, {0, -220}, {400, 140}, 110, ink);
    MakeTermLabel(levelUp, "Desc_Visitors", {0.5f, 1}, {0, -340}, {820, 60}, 36, soft, "UI/Desc_IsleVisitors");
    world.txt_visitorIncreased = MakeTermLabel(levelUp, "Txt_Visitors", {0.5f, 1}, {0, -410}, {600, 70}, 52, ink);
    world.icon_NewVille2 = MakeRect(levelUp, "Icon_NewVille2", {0.5f, 0}, {-150, 250}, {120, 120});
    world.icon_NewVille3 = MakeRect(levelUp, "Icon_NewVille3", {0.5f, 0}, {150, 250}, {120, 120});
    world.icon_NewVille2->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_NewVille2";
    world.icon_NewVille3->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_NewVille3";
    world.icon_NewVille2->SetActive(false);
    world.icon_NewVille3->SetActive(false);
    auto* closeLevel = MakeTermButton(levelUp, "Btn_Close", {0.5f, 0}, {0, 100}, {400, 120},
                                      Color(0.24f, 0.62f, 0.34f), "Config/Btn_Close", 44);
    closeLevel->onClick.Bind("System_World::DeactiveIsleLevelUpModal", [ref] {
        if (auto* w = ref.get()) w->DeactiveIsleLevelUpModal();
    });

    auto* notice = MakeModalFrame(modals, "Modal_NewContent", {0.5f, 0.5f}, {0, 0}, {900, 800}, paper);
    world.modal_newContent = notice;
    world.txt_titleNewAdd = MakeTermLabel(notice, "Heading", {0.5f, 1}, {0, -80}, {820, 90}, 52, ink);
    world.txt_titleNewAdd->bestFit = true;
    world.txt_titleNewAdd->wrap = false;
    auto* name = MakeRect(notice, "Obj_TextTitle", {0.5f, 1}, {0, -375}, {820, 80});
    world.obj_textTitle = name;
    world.txt_titleNewContent = MakeTermLabel(name, "Title_Content", {0.5f, 0.5f}, {0, 0}, {820, 80}, 46, ink);
    auto* box = MakeRect(notice, "Frame_DescBox", {0.5f, 0}, {0, 230}, {820, 160});
    world.frame_descNewContentBox = box;
    world.txt_descNewContent = MakeTermLabel(box, "Desc", {0.5f, 0.5f}, {0, 0}, {780, 140}, 34, soft);
    const char* blocks[4] = {"Content_Standard", "Content_Ville", "Content_RuinMuseum", "Content_NewMusic"};
    engine::Ref<GameObject>* fields[4] = {&world.content_standard, &world.content_ville, &world.content_ruinMuseum,
                                          &world.content_newMusic};
    for (size_t k = 0; k < 4; ++k) {
        auto* block = MakeRect(notice, blocks[k], {0.5f, 1}, {0, -230}, {260, 160});
        block->AddComponent<engine::Image>()->color = Color(0.78f, 0.87f, 0.95f);
        block->SetActive(false);
        *fields[k] = block;
    }
    world.icon_content = MakeImage(world.content_standard.get(), "Icon_Content", {0.5f, 0.5f}, {0, 0}, {110, 110},
                                   Color::White(), "atlas_global/Icon_Star");
    auto* closeNotice = MakeTermButton(notice, "Btn_Close", {0.5f, 0}, {0, 100}, {400, 120},
                                       Color(0.24f, 0.62f, 0.34f), "Config/Btn_Close", 44);
    closeNotice->onClick.Bind("System_World::DeactiveModalNewContent", [ref] {
        if (auto* w = ref.get()) w->DeactiveModalNewContent();
    });
}

// The hub's own widgets: the top bar, the menu with its "new" marks, the spot camera and points,
// the dimming screens, the reward-effect pool, the island level-up modal and the new-package notice.
void BuildWorldHub(GameObject* canvas, System_World& world) {
    // Where the spots stand on the island, in point_spot order, and the museum's place.
    world.point_spot = {{-14, 2, 6}, {12, 3, 10}, {-6, 1, -10}, {16, 1, -4}, {20, 3, 14},
                        {-18, 1, -2}, {-2, 4, 16}, {4, 4, 18}, {8, 4, 16}};
    world.point_museum = {0, 3, 12};
    auto* spotCamera = GameObject::Create("SpotCamera");
    spotCamera->SetActive(false);
    world.spotCamera = spotCamera;
    engine::PostProcess::AddProfile({"WorldMap", false, 10, ""});
    engine::PostProcess::UseProfile("WorldMap");
    world.Obj_PPV2 = GameObject::Create("PPV2");
    auto* tutorial = GameObject::Create("Tutorial_Worldmap");
    tutorial->AddComponent<Tutorial_Worldmap>();
    world.obj_TutorialManager = tutorial;

    // The top bar, one row under the header left of the side buttons (low enough that the top
    // village's entrance fits above its cluster on squat screens): island level, score, visitors,
    // gold, lava and Mati.
    auto* bar = MakeRect(canvas, "TopBar", {0, 1}, {452, -217}, {905, 74});
    bar->AddComponent<engine::Image>()->color = Color(0.08f, 0.18f, 0.28f, 0.85f);
    struct Entry {
        const char* name;
        const char* icon;
        engine::Ref<engine::Text>* text;
    };
    const Entry entries[6] = {{"Txt_TotalLevel", "icon_Star", &world.txt_totalLevel},
                              {"Txt_TotalScore", "Icon_Score", &world.txt_totalScore},
                              {"Txt_TotalVisitor", "Icon_Visitor", &world.txt_totalVisitor},
                              {"Txt_TotalGold", "Gold_s", &world.txt_totalGold},
                              {"Txt_TotalLava", "Icon_Lava", &world.txt_totalLava},
                              {"Txt_TotalMati", "Mati_s", &world.txt_totalMati}};
    // Widths by what each shows at most: a short level, nine characters of score, lava and Mati
    // ("9,999,999"), seven of visitors, eight of gold ("999.99 B").
    const float widths[6] = {84, 170, 130, 150, 185, 185};
    float left = 0;
    for (size_t i = 0; i < std::size(entries); ++i) {
        const float width = widths[i];
        auto* chip = MakeRect(bar, std::string(entries[i].name).substr(4), {0, 0.5f}, {left + width / 2, 0},
                              {width - 6, 64});
        left += width;
        chip->AddComponent<engine::Image>()->color = Color(0.16f, 0.30f, 0.42f);
        MakeImage(chip, "Icon", {0, 0.5f}, {20, 0}, {34, 34}, Color::White(), "atlas_global/" + std::string(entries[i].icon));
        auto* value = MakeLabel(chip, entries[i].name, {0.5f, 0.5f}, {18, 0}, {width - 44, 50}, 22, Color::White());
        value->SetFontTerm("System/GlobalFont");
        *entries[i].text = value;
    }

    // The menu along the bottom, each button with its hidden "new" mark.
    auto* menu = MakeRect(canvas, "Menu", {0.5f, 0}, {0, 80}, {1080, 130});
    const std::pair<const char*, const char*> items[4] = {{"Menu_Collection", "UI/Menu_Collection"},
                                                          {"Menu_FriendList", "UI/Menu_FriendList"},
                                                          {"Menu_Shop", "UI/Menu_Shop"},
                                                          {"Menu_PV", "UI/Menu_PV"}};
    engine::Ref<engine::GameObject>* marks[4] = {&world.alarmIcon_menuCollection, &world.alarmIcon_menuFriendList,
                                                 &world.alarmIcon_menuShop, &world.alarmIcon_menuPV};
    for (size_t i = 0; i < 4; ++i)
        *marks[i] = MakeMenuBadge(menu, items[i].first, items[i].second, {-390.0f + 260.0f * static_cast<float>(i), 0});
    // The shop button opens the shop over the map and hides the map's main canvas meanwhile.
    if (auto* entry = menu->FindChild("Menu_Shop")) {
        auto* opener = entry->AddComponent<Menu_Shop>();
        opener->currentMainCanvas = canvas;
        engine::Ref<Menu_Shop> ref(opener);
        entry->AddComponent<engine::Button>()->onClick.Bind("Menu_Shop::OpenShop", [ref] {
            if (auto* m = ref.get()) m->OpenShop();
        });
    }
    // The mail and news marks are the backend manager's, on the header.
    if (auto* backend = GameObject::Find("PlayVorelManager")) {
        world.obj_PlayVorelManager = backend;
        if (auto* manager = backend->GetComponent<PlayVorelManager>()) {
            world.alarmIcon_menuMailbox = manager->alarmIcon_menuMailbox;
            world.alarmIcon_menuNotice = manager->alarmIcon_menuNotice;
        }
    }

    auto* modals = MakeCanvas("Canvas_WorldModals", 30);
    auto* depth1 = MakeBackdrop(modals, "Screen_Depth1", Color(0, 0, 0, 0.5f));
    auto* depth2 = MakeBackdrop(modals, "Screen_Depth2", Color(0, 0, 0, 0.5f));
    world.screen_depth1 = depth1;
    world.screen_depth2 = depth2;

    // The reward effect the spots spawn, pooled on its own object.
    auto* fx = GameObject::Create("FX_Reward");
    fx->AddComponent<engine::ObjectPool>()->RegisterPrefab("FX_Reward", [](GameObject& root) {
        root.SetName("FX_Reward");
        root.transform.sizeDelta = {120, 120};
        // Its five icons: gold, lava, then the earth, fire and wind runes.
        auto* reward = root.AddComponent<FX_GetReward>();
        const char* icons[5] = {"Gold_s", "Icon_Lava", "Icon_RuneNature", "Icon_RuneFire", "Icon_RuneWind"};
        for (size_t k = 0; k < 5; ++k)
            reward->icon_reward[k] = &MakeImage(&root, std::string("Icon_") + std::to_string(k), {0.5f, 0.5f},
                                                {0, 110}, {90, 90}, Color::White(), std::string("atlas_global/") + icons[k])
                                          ->gameObject();
    });
    world.obj_FXreward = fx;
    world.FX_WindGroup = BuildWindGroup();

    BuildIslandLevelModals(modals, world);

    // The new-package notice: the shop's six themed packs and one close button.
    auto* blue = MakeBackdrop(modals, "Screen_NewPackgeBlue", Color(0.05f, 0.12f, 0.24f, 0.8f));
    world.screen_newPackgeblue = blue;
    auto* notice = MakeModalFrame(modals, "Modal_NewPackage", {0.5f, 0.5f}, {0, 0}, {960, 1180},
                                  Color(0.97f, 0.95f, 0.90f));
    world.modal_newPackage = notice;
    MakeTermLabel(notice, "Title", {0.5f, 1}, {0, -80}, {880, 90}, 52, Color(0.16f, 0.22f, 0.30f),
                  "UI/Title_NewPackage");
    MakeTermLabel(notice, "Desc", {0.5f, 1}, {0, -170}, {880, 70}, 34, Color(0.33f, 0.33f, 0.33f),
                  "UI/Desc_NewPackage");
    for (int k = 0; k < 6; ++k) {
        const float x = -290.0f + 290.0f * static_cast<float>(k % 3), y = 120.0f - 300.0f * static_cast<float>(k / 3);
        auto* pack = MakeRect(notice, "Pack_" + std::to_string(k + 1), {0.5f, 0.5f}, {x, y}, {260, 270});
        auto* tile = pack->AddComponent<engine::Image>();
        tile->sprite = "atlas_global/Frame_Round40";
        tile->type = engine::Image::Type::Sliced;
        tile->color = Color(0.20f, 0.40f, 0.62f);
        MakeImage(pack, "Picture", {0.5f, 1}, {0, -95}, {160, 160}, Color::White(),
                  "atlas_global/Image_Pack" + std::to_string(k + 1))
            ->raycastTarget = false;
        MakeTermLabel(pack, "Name", {0.5f, 0}, {0, 40}, {250, 60}, 28, Color::White(),
                      ("Shop/Title_BuildingPack" + std::to_string(k + 1)).c_str());
    }
    engine::Text* closeLabel = nullptr;
    auto* close = MakeButton(notice, "Btn_Close", {0.5f, 0}, {0, 100}, {400, 120}, Color(0.24f, 0.62f, 0.34f),
                             &closeLabel);
    closeLabel->SetTerm("Config/Btn_Close");
    closeLabel->fontSize = 44;
    engine::Ref<System_World> ref(&world);
    close->onClick.Bind("System_World::DeactiveModalNewPackage", [ref] {
        if (auto* w = ref.get()) w->DeactiveModalNewPackage();
    });
}

// The one entry modal the three entrances share: dim backdrop, the village's level, name, score,
// the island's workers and the village's visitors, the enter button on the map's scene mover.
struct VilleEntryModal {
    GameObject *screen = nullptr, *modal = nullptr, *mover = nullptr;
    engine::Text *level = nullptr, *name = nullptr, *score = nullptr, *workers = nullptr, *visitors = nullptr;
    engine::Button* close = nullptr;
    void Wire(VilleEntrance& e) const {
        e.screen_Black = screen;
        e.modal_VilleEnter = modal;
        e.scene_MoverRefferer = mover;
        e.txt_VilleLv = level;
        e.txt_VilleName = name;
        e.txt_VilleScore = score;
        e.txt_VilleWorker = workers;
        e.txt_VilleVisitor = visitors;
    }
};

VilleEntryModal BuildVilleEntryModal(GameObject* modals) {
    const Color ink(0.16f, 0.22f, 0.30f);
    VilleEntryModal m;
    m.screen = MakeBackdrop(modals, "Screen_VilleEnter", Color(0, 0, 0, 0.5f));
    m.modal = MakeModalFrame(modals, "Modal_VilleEnter", {0.5f, 0.5f}, {0, 0}, {900, 860}, Color(0.97f, 0.95f, 0.90f));
    auto* badge = MakeImage(m.modal, "Icon_Level", {0.5f, 1}, {0, -120}, {150, 150}, Color::White(),
                            "atlas_global/Icon_Star");
    m.level = MakeLabel(&badge->gameObject(), "Txt_VilleLv", {0.5f, 0.5f}, {0, -4}, {130, 70}, 48, ink);
    m.name = MakeLabel(m.modal, "Txt_VilleName", {0.5f, 1}, {0, -250}, {800, 80}, 56, ink);
    m.name->SetFontTerm("System/GlobalFont");
    struct Row {
        const char* object;
        const char* icon;
        const char* term;
        engine::Text** text;
    };
    const Row rows[] = {{"Row_Score", "Icon_Score", "Village/Txt_TotalScore", &m.score},
                        {"Row_Worker", "Icon_Worker", "Village/Txt_Workers", &m.workers},
                        {"Row_Visitor", "Icon_Visitor", "Village/Txt_Visitors", &m.visitors}};
    for (size_t k = 0; k < std::size(rows); ++k) {
        auto* row = MakeRect(m.modal, rows[k].object, {0.5f, 1}, {0, -360.0f - 110.0f * static_cast<float>(k)},
                             {800, 96});
        row->AddComponent<engine::Image>()->color = Color(0.93f, 0.91f, 0.86f);
        MakeImage(row, "Icon", {0, 0.5f}, {55, 0}, {60, 60}, Color::White(), std::string("atlas_global/") + rows[k].icon);
        MakeTermLabel(row, "Caption", {0, 0.5f}, {290, 0}, {360, 70}, 34, Color(0.45f, 0.42f, 0.40f), rows[k].term)
            ->alignment = engine::Text::HAlign::Left;
        auto* value = MakeLabel(row, "Txt_Value", {1, 0.5f}, {-180, 0}, {330, 70}, 40, ink);
        value->alignment = engine::Text::HAlign::Right;
        *rows[k].text = value;
    }
    for (auto* t : {m.level, m.score, m.workers, m.visitors}) {
        t->SetFontTerm("System/SingleFont");
        t->verticalAlignment = engine::Text::VAlign::Middle;
    }
    m.level->alignment = m.name->alignment = engine::Text::HAlign::Center;
    auto* enter = MakeTermButton(m.modal, "Btn_EnterVille", {0.5f, 0}, {0, 100}, {460, 130}, Color(0.24f, 0.62f, 0.34f),
                                 "Village/Btn_EnterVille", 48);
    auto* mover = enter->gameObject().AddComponent<SceneMover>();
    m.mover = &enter->gameObject();
    engine::Ref<SceneMover> ref(mover);
    enter->onClick.Bind("SceneMover::SceneMoveByRef", [ref] {
        if (auto* s = ref.get()) s->SceneMoveByRef();
    });
    m.close = MakeCloseSprite(m.modal);
    m.screen->SetActive(false);
    m.modal->SetActive(false);
    return m;
}

}  // namespace

void BuildWorldMapScene(engine::Scene&) {
    auto* gm = GameManager::instance.get();
    // The island in the sea under a camera that stays put; the interface goes over it.
    auto* camera = WorldMapIsland::MakeCamera();
    auto* layout = WorldMapIsland::MakeIsland()->AddComponent<WorldMapIsland>();
    layout->camera = camera;
    auto* canvas = MakeCanvas("Canvas");
    auto* header = MakeRect(canvas, "Header", {0.5f, 1}, {0, -90}, {1080, 180});
    header->AddComponent<engine::Image>()->color = Color(0.10f, 0.24f, 0.36f, 0.85f);
    // Between the mail and missions buttons on the left and the news button on the right.
    auto* title = MakeLabel(header, "Title", {0.5f, 0.5f}, {87, 0}, {490, 120}, 64, Color::White());
    title->SetTerm("UI/Title_WorldMap");

    // The map's hub and friend manager come first, so the backend manager finds the map loaded.
    auto* world = GameObject::Create("System_World");
    auto* hub = world->AddComponent<System_World>();
    hub->worldCamera = camera;  // the entry narrows its view
    // The map-side adder of building copies, which the shop (kept for the run) adds through.
    world->AddComponent<BldAddManager>();
    if (auto* shop = ShopManager::instance.get()) shop->obj_bldAddManager = world;
    world->AddComponent<System_Museum>();
    world->AddComponent<System_Friend>();
    // The world clock and the mission list it ticks; the list's screen comes with the list itself.
    auto* clock = GameObject::Create("TimeManager_World")->AddComponent<TimeManager_World>();
    auto* todo = GameObject::Create("ToDoListManager")->AddComponent<ToDoListManager>();
    platform::PlayVOREL::Notification::Instance().Refresh();
    BuildBackendScreens(header);
    BuildWorldMapOpeners(header);
    BuildWorldHub(canvas, *hub);

    struct Spot {
        int scene;
        const char* object;
        Color color;
        const NoneOrText* name;
        int level;
    };
    const Spot spots[3] = {
        {3, "Ville001", Color(0.30f, 0.62f, 0.36f), gm ? &gm->villeName_VilleU1 : nullptr,
         gm ? gm->currentLevel_VilleU1 : 1},
        {4, "Ville002", Color(0.20f, 0.58f, 0.70f), gm ? &gm->villeName_VilleU2 : nullptr,
         gm ? gm->currentLevel_VilleU2 : 1},
        {5, "Ville003", Color(0.74f, 0.46f, 0.26f), gm ? &gm->villeName_VilleU3 : nullptr,
         gm ? gm->currentLevel_VilleU3 : 1},
    };
    // A village the island has not reached yet tells its opening level (villages 2 and 3 open
    // with the island levels at which the map announces them).
    static constexpr int kOpensAt[3] = {1, 8, 20};
    GameObject* unlockInfo = nullptr;
    VilleEntryModal entry;
    if (auto* modals = GameObject::Find("Canvas_WorldModals")) {
        unlockInfo = BuildUnlockInfoModal(modals, modals->FindChild("Screen_Depth1"));
        entry = BuildVilleEntryModal(modals);
        // The farm, the lava quarry and the recycling facility with their buttons and modals.
        BuildWorldSpots(canvas, modals, *hub, clock, unlockInfo);
        BuildWorldAirport(canvas, modals, *hub, clock, unlockInfo);
    }
    VilleEntrance* first = nullptr;
    engine::Ref<Tutorial_Worldmap> guide(hub->obj_TutorialManager ? hub->obj_TutorialManager->GetComponent<Tutorial_Worldmap>()
                                                                  : nullptr);
    // Each entrance stands over its village on the island, placed once the camera is.
    for (size_t i = 0; i < std::size(spots); ++i) {
        const Spot& spot = spots[i];
        engine::Text* label = nullptr;
        auto* button = MakeButton(canvas, spot.object, {0.5f, 0.5f}, {0, 0}, WorldMapIsland::kButtonSize, spot.color,
                                  &label);
        layout->buttons[i] = &button->gameObject();
        const std::string name = gm ? gm->VilleShownName(static_cast<int>(i) + 1) : std::string(spot.object);
        label->SetFontTerm("System/GlobalFont");
        label->SetText(name);
        label->fontSize = 40;
        label->gameObject().transform.anchoredPosition = {0, 16};
        label->gameObject().transform.sizeDelta = {WorldMapIsland::kButtonSize.x - 16, 56};
        auto* level = MakeLabel(&button->gameObject(), "Level", {0.5f, 0.5f}, {0, -28}, {240, 40}, 28,
                                Color(1, 1, 0.85f));
        const std::string levelText = gm ? gm->Text_LevelShort(spot.level) : "Lv." + std::to_string(spot.level);
        level->SetFontTerm("System/GlobalFont");
        level->SetText(levelText);
        auto* entrance = button->gameObject().AddComponent<VilleEntrance>();
        entrance->villeCode = std::string("V00") + std::to_string(i + 1);
        entrance->unlockLevel = kOpensAt[i];
        entrance->modal_unlockInfo = unlockInfo;
        entry.Wire(*entrance);
        if (!first) first = entrance;
        engine::Ref<VilleEntrance> gate(entrance);
        const bool firstVille = i == 0;
        button->onClick.Bind("VilleEntrance::ActiveVilleEntryModal", static_cast<int>(i) + 1, [gate, guide, firstVille] {
            auto* g = gate.get();
            if (!g) return;
            g->ActiveVilleEntryModal();
            // The map's guide moves its arrow to the enter button once the first village's modal is up.
            if (auto* t = guide.get(); t && firstVille && g->modal_VilleEnter && g->modal_VilleEnter->activeSelf())
                t->Flow_Action(1);
        });
    }
    if (entry.close && first) {
        engine::Ref<VilleEntrance> ref(first);
        entry.close->onClick.Bind("VilleEntrance::DeactiveVilleEntryModal", [ref, guide] {
            if (auto* e = ref.get()) e->DeactiveVilleEntryModal();
            if (auto* t = guide.get()) t->Flow_Action(2);
        });
    }

    layout->PlaceButtons();
    if (auto* t = guide.get()) {
        // The guide points at a frame over the first village's button (the button itself stays as
        // it is); nothing else of the map needs hiding under her dark screen.
        GameObject* marker = nullptr;
        if (auto* ville = layout->buttons[0].get()) {
            marker = MakeRect(ville, "Tutorial_Target", {0.5f, 0.5f}, {0, 0}, ville->transform.sizeDelta);
            marker->SetActive(false);
        }
        BuildWorldMapTutorial(canvas, &camera->gameObject(), *t,
                              {marker, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, entry.mover});
        // The cloud question's answers: a restore puts the shop's prices back first; keeping the
        // device's game lets the guide begin.
        auto* backend = GameObject::Find("PlayVorelManager");
        auto* manager = backend ? backend->GetComponent<PlayVorelManager>() : nullptr;
        auto* modal = manager ? manager->modal_DataConflict.get() : nullptr;
        if (auto* answer = modal ? modal->GetComponent<Button_DataConflict>() : nullptr) {
            answer->initShopTutorial = t->resetShopLabels;
            answer->resumeWorldmapTutorial = [guide] {
                if (auto* g = guide.get()) g->Tutorial_Step00();
            };
        }
    }

    auto* popups = BuildPopupLayer(PopupLayerKind::WorldMap);
    if (popups) hub->obj_popupManager = &popups->gameObject();
    BuildMissionListScreen(header, {285, -90}, *todo, popups ? &popups->gameObject() : nullptr);
    // The collection behind the menu's album button.
    CollectionManager* collection = BuildWorldCollection(*hub);
    if (auto* menu = canvas->FindChild("Menu"))
        if (auto* entry = menu->FindChild("Menu_Collection")) BindCollectionButton(*entry, *collection);
    BuildSettingsScreen(SettingsSceneKind::WorldMap, canvas);
}

}  // namespace scenes
