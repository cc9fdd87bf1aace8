// The world map as its builder makes it: the island under a fixed camera, each village's entrance
// standing over its cluster, on the screen and clear of the header and the side buttons, whatever
// the screen's shape.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../core/StartupFixture.h"
#include "buildings/List_BuildingPrefabs.h"
#include "core/CSV_Reader.h"
#include "engine/core/Camera.h"
#include "engine/core/Physics.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/RectLayout.h"
#include "scenes/WorldMapIsland.h"
#include "engine/core/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "worldmap/System_World.h"
#include "core/GameManager.h"
#include "core/SceneMover.h"
#include "village_features/SpecialBldTapPoints.h"
#include "village_features/VilleEntrance.h"

using engine::GameObject;
using engine::Rect;
using engine::Vec3;
using scenes::WorldMapIsland;

namespace {

// The comparisons are strict, so rectangles that only touch do not overlap: one from x 0 to 10 and
// one starting at x 10 give false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string ButtonPath(int village) { return "Canvas/Ville00" + std::to_string(village); }

}  // namespace

// Reaches the map through the title, since the scene relies on the managers kept from there, and
// holds the main camera for the tests. Its shared check can be run again after each change of
// screen size.
class WorldMapSceneTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(StartTitle());  // the kept managers, the catalogue among them
        engine_->LoadScene(2);
        Play(0.5);
        ASSERT_EQ(ActiveSceneName(), "WorldMap");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use the camera
        // without checking it again.
        camera = engine::Camera::main();
        ASSERT_TRUE(camera);
    }

    // Every entrance over its cluster's point, inside the screen, below the header, clear of the
    // side buttons and of each other.
    void ExpectButtonsOverClusters(const std::string& screen) {
        // The size is read on each call because a test changes it between calls. A failed ASSERT
        // in this helper returns from the helper only; the calling test goes on.
        const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
        auto* header = GameObject::Find("Canvas/Header");
        ASSERT_TRUE(header);
        const Rect headerRect = engine::ScreenRect(*header);
        std::vector<Rect> placed;
        for (int v = 1; v <= WorldMapIsland::kVillageCount; ++v) {
            auto* button = GameObject::Find(ButtonPath(v));
            ASSERT_TRUE(button) << v;
            const Rect r = engine::ScreenRect(*button);
            const Vec3 p = camera->WorldToScreenPoint(WorldMapIsland::ClusterPoint(v));
            const float scale = engine::CanvasScaleOf(*button);
            // The z of a screen point is its distance in front of the camera. It is checked before
            // x and y, which mean nothing for a point behind the camera.
            ASSERT_GT(p.z, camera->nearClipPlane) << screen << " village " << v;
            EXPECT_TRUE(p.x >= r.x && p.x <= r.x + r.width) << screen << " village " << v << ": " << p.x << " not under "
                                                           << r.x << ".." << r.x + r.width;
            // Its bottom edge just above the point: the cluster shows under it.
            EXPECT_GT(r.y, p.y) << screen << " village " << v;
            // The gap is multiplied by the canvas scale to compare it with pixels. At a scale of
            // 0.5 the button's bottom may be less than one kButtonGap in pixels above the point,
            // at a scale of 1 less than two.
            EXPECT_LT(r.y - p.y, 2 * WorldMapIsland::kButtonGap * scale) << screen << " village " << v;
            EXPECT_TRUE(r.x >= 0 && r.x + r.width <= w && r.y >= 0 && r.y + r.height <= h) << screen << " village " << v;
            // Screen y grows upwards, so a rectangle's y is its lower edge: the button's top may
            // touch the header's bottom but not pass it.
            EXPECT_LE(r.y + r.height, headerRect.y) << screen << " village " << v << " under the header";
            for (const char* bar : {"Canvas/TopBar", "Canvas/Menu"}) {
                auto* other = GameObject::Find(bar);
                ASSERT_TRUE(other) << bar;
                EXPECT_FALSE(Overlap(r, engine::ScreenRect(*other))) << screen << " village " << v << " over " << bar;
            }
            for (const char* side : {"Canvas/Btn_Config", "Canvas/Btn_Weather"}) {
                auto* other = GameObject::Find(side);
                // Only the weather button may be absent. A missing config button goes on to the
                // ASSERT and fails.
                if (!other && std::string(side) == "Canvas/Btn_Weather") continue;  // hidden while empty
                ASSERT_TRUE(other) << side;
                EXPECT_FALSE(Overlap(r, engine::ScreenRect(*other))) << screen << " village " << v << " over " << side;
            }
            // Each button is compared with those placed before it, so village 3 is checked against
            // 1 and 2, and each pair is tested once.
            for (const Rect& before : placed) EXPECT_FALSE(Overlap(r, before)) << screen << " village " << v;
            placed.push_back(r);
        }
    }

    engine::Camera* camera = nullptr;
};

TEST_F(WorldMapSceneTest, EachEntranceStandsOverItsClusterOnTheScreen) {
    EXPECT_FALSE(camera->orthographic);
    EXPECT_GT(camera->backgroundColor.b, camera->backgroundColor.r);  // the sea, not the dark default
    // The flat stand-ins are gone: the island is drawn in the world.
    for (const char* flat : {"Canvas/Sea", "Canvas/Island", "Canvas/Inland"}) EXPECT_FALSE(GameObject::Find(flat)) << flat;
    for (const char* ground : {"Island/Ground/Sand", "Island/Ground/Grass"}) {
        auto* obj = GameObject::Find(ground);
        ASSERT_TRUE(obj) << ground;
        // An order below 0 puts the ground behind whatever is drawn at order 0.
        EXPECT_LT(obj->GetComponent<engine::Renderer>()->sortingOrder, 0) << ground;
    }
    ExpectButtonsOverClusters("1080x1920");

    // The point each button stands over is the top of its village's landmark (and what it wears).
    for (int v = 1; v <= WorldMapIsland::kVillageCount; ++v) {
        auto* landmark = GameObject::Find(WorldMapIsland::LandmarkPath(v));
        ASSERT_TRUE(landmark) << WorldMapIsland::LandmarkPath(v);
        ASSERT_TRUE(landmark->GetComponent<engine::Renderer>());
        // Half a unit up in local space is taken as the landmark's top, and TransformPoint brings
        // in its position, turn and scale.
        const Vec3 top = landmark->TransformPoint({0, 0.5f, 0});
        const Vec3 point = WorldMapIsland::ClusterPoint(v);
        EXPECT_NEAR(top.x, point.x, 0.01f) << v;
        EXPECT_NEAR(top.z, point.z, 0.01f) << v;
        // The point may float above the top for what the landmark wears, but by less than 2 units:
        // a top at 3 allows 3 up to just under 5.
        EXPECT_GE(point.y, top.y) << v;
        EXPECT_LT(point.y, top.y + 2) << v;
    }
}

TEST_F(WorldMapSceneTest, EntrancesFollowTheirClustersWhenTheScreenChangesShape) {
    // The sizes go from narrow to wide, and the last is the one the test above is checked at, so
    // the return to it is covered too.
    const std::pair<int, int> screens[] = {{720, 1280}, {1080, 2400}, {1200, 1600}, {1080, 1920}};
    for (auto [w, h] : screens) {
        engine_->SetScreenSize(w, h);
        // The layout gets a moment to follow the new size before any rectangle is read.
        Play(0.1);
        ExpectButtonsOverClusters(std::to_string(w) + "x" + std::to_string(h));
    }
}

TEST_F(WorldMapSceneTest, ClustersShowTheirOwnVillagesBuildingsAndTakeNoTaps) {
    // Building number by model name, and each building's village group.
    std::map<std::string, int> numberOf;
    for (int n = 1; n <= List_BuildingPrefabs::kBuildingCount; ++n)
        numberOf["Bld_" + List_BuildingPrefabs::ResourceName(n)] = n;
    std::map<int, int> groupOf;
    for (const auto& row : CSV_Reader::Read("CSV/Table_Buildings_v5.6")) groupOf[row.Int("Num")] = row.Int("VilleGroup");

    // The order is that of the village numbers, since the loop reads clusters[v - 1]: village 1 is
    // the harbour.
    const char* clusters[] = {"Island/Harbour", "Island/Beach", "Island/CastleHill"};
    for (int v = 1; v <= WorldMapIsland::kVillageCount; ++v) {
        auto* cluster = GameObject::Find(clusters[v - 1]);
        ASSERT_TRUE(cluster) << clusters[v - 1];
        int models = 0;
        for (const auto& child : cluster->children()) {
            auto it = numberOf.find(child->name());
            if (it == numberOf.end()) continue;
            ++models;
            // A building missing from the table reads as 0 from groupOf, which matches no village,
            // so it fails here as well.
            EXPECT_EQ(groupOf[it->second], v) << child->name() << " on village " << v << "'s cluster";
        }
        // Children that carry no building's name were skipped, so without this a cluster with no
        // models at all would pass.
        EXPECT_GT(models, 0) << clusters[v - 1];

        // A tap at the cluster reaches no model: only the button above it takes taps.
        const Vec3 p = camera->WorldToScreenPoint(WorldMapIsland::ClusterPoint(v) - Vec3{0, 1, 0});
        engine::RaycastHit hit;
        // Nothing may be hit within 1000 units, so a collider put on a model in the ray's way
        // fails here.
        EXPECT_FALSE(engine::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y}), 1000, hit)) << v;
        for (const auto& child : cluster->children()) {
            if (!numberOf.count(child->name())) continue;
            const Vec3 at = child->WorldPosition();
            // The aim is half a unit above the model's origin, so that the ray passes through its
            // body and not its foot.
            const Vec3 s = camera->WorldToScreenPoint(at + Vec3{0, 0.5f, 0});
            EXPECT_FALSE(engine::Physics::Raycast(camera->ScreenPointToRay({s.x, s.y}), 1000, hit)) << child->name();
        }
    }
}

TEST_F(WorldMapSceneTest, TheHubIsWiredToTheTopBarMenuScreensAndNotice) {
    auto* world = System_World::instance.get();
    ASSERT_TRUE(world);
    // The top bar shows the totals, each label inside its chip.
    for (const char* name : {"TotalLevel", "TotalScore", "TotalVisitor", "TotalGold", "TotalLava", "TotalMati"}) {
        // The chip and its label share the name: "TotalGold" gives
        // "Canvas/TopBar/TotalGold/Txt_TotalGold".
        auto* label = GameObject::Find(std::string("Canvas/TopBar/") + name + "/Txt_" + name);
        ASSERT_TRUE(label) << name;
        EXPECT_FALSE(label->GetComponent<engine::Text>()->text().empty()) << name;
    }
    // The expected text goes through the hub's own formatters, so this checks which figure each
    // label shows and not how numbers are written.
    EXPECT_EQ(world->txt_totalLevel->text(), System_World::TextComma(gm_->totalLevel));
    EXPECT_EQ(world->txt_totalGold->text(), System_World::TextBigComma(gm_->totalGold));
    // Every menu button's "new" mark, the shop's raised on the first entry of the run.
    for (auto* mark : {&world->alarmIcon_menuCollection, &world->alarmIcon_menuFriendList, &world->alarmIcon_menuShop,
                       &world->alarmIcon_menuNotice, &world->alarmIcon_menuMailbox, &world->alarmIcon_menuPV})
        EXPECT_TRUE(*mark);
    EXPECT_TRUE(world->alarmIcon_menuShop->activeSelf());
    EXPECT_FALSE(world->alarmIcon_menuCollection->activeSelf());
    EXPECT_EQ(world->point_spot.size(), 9u);
    // The island score went to the leaderboard at the start.
    ASSERT_TRUE(games_->scores().count("ID_LeaderBoard"));
    EXPECT_EQ(games_->scores().at("ID_LeaderBoard"), gm_->totalScore);
    EXPECT_TRUE(world->obj_popupManager && world->obj_PlayVorelManager && world->obj_TutorialManager);
    for (auto* hidden : {&world->screen_depth1, &world->screen_depth2, &world->spotCamera, &world->modal_IsleLevelUp,
                         &world->screen_IsleLvUP, &world->modal_newPackage, &world->screen_newPackgeblue}) {
        // Existence comes first because the next line reads through the handle. A screen that was
        // never wired must fail as missing, not pass as hidden.
        ASSERT_TRUE(*hidden);
        EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
    }
    ASSERT_TRUE(world->obj_FXreward);
    EXPECT_TRUE(world->obj_FXreward->GetComponent<engine::ObjectPool>()->HasPrefab("FX_Reward"));
    // The notice's close button is bound to its closer.
    world->ActivateModalNewPackage();
    ASSERT_TRUE(world->modal_newPackage->activeSelf());
    // The button can be looked up only now that the notice is open, since Find does not reach
    // hidden objects.
    auto* close = GameObject::Find("Canvas_WorldModals/Modal_NewPackage/Btn_Close");
    ASSERT_TRUE(close);
    close->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(world->modal_newPackage->activeSelf());
    EXPECT_FALSE(world->screen_newPackgeblue->activeSelf());
}

TEST_F(WorldMapSceneTest, AVillageTheIslandHasNotReachedTellsItsOpeningIslandLevel) {
    auto* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    struct Case {
        int village, island;
        bool locked;
        const char* level;
    };
    // The holder stays active while the modal_unlockInfo inside it is shown and hidden, so the
    // holder can be found by its path.
    auto* holder = GameObject::Find("Canvas_WorldModals/Modal_UnlockInfo");
    ASSERT_TRUE(holder);
    auto* info = holder->GetComponent<Modal_UnlockInfo>();
    ASSERT_TRUE(info && info->modal_unlockInfo);
    // The modal the entrances share (hidden, so reached through an entrance).
    GameObject* entry = GameObject::Find(ButtonPath(1))->GetComponent<VilleEntrance>()->modal_VilleEnter.get();
    ASSERT_TRUE(entry);
    // Villages 2 and 3 open with island levels 8 and 20; an equal level opens the entry modal.
    for (const Case& c : {Case{2, 7, true, "8"}, Case{3, 19, true, "20"}, Case{1, 1, false, ""}, Case{2, 8, false, ""}}) {
        SCOPED_TRACE(std::to_string(c.village) + " at island level " + std::to_string(c.island));
        gm->totalLevel = c.island;
        // A first-level modal marked as open, or a tap guard still set by the pass before, would
        // swallow the click, so both are cleared first.
        gm->_depth1 = false;
        gm->_tempMultiSwitch = false;
        auto* button = GameObject::Find(ButtonPath(c.village))->GetComponent<engine::Button>();
        ASSERT_TRUE(button);
        button->Click();
        GameObject* modal = info->modal_unlockInfo.get();
        EXPECT_EQ(modal->activeSelf(), c.locked);
        // One of the two modals opens, not both. Village 2 opens at 8: island level 7 shows the
        // unlock notice, and 8 itself already shows the entry modal.
        EXPECT_EQ(entry->activeSelf(), !c.locked);
        EXPECT_TRUE(gm->_depth1);
        if (c.locked) {
            EXPECT_EQ(modal->FindChild("txt_unlockLevel")->GetComponent<engine::Text>()->text(), c.level);
            // The description is compared by its term, which does not depend on the wording shown.
            EXPECT_EQ(modal->FindChild("Txt_Desc")->GetComponent<engine::Text>()->term(),
                      "SpecialBld/Desc_UnlockIslandLevel");
            info->DeactiveUnlockInfoModal();
        } else {
            // No frame has run since the opening click, so the tap guard is cleared by hand or the
            // close button would be ignored.
            gm->_tempMultiSwitch = false;
            entry->FindChild("Btn_Close")->GetComponent<engine::Button>()->Click();
            EXPECT_FALSE(entry->activeSelf());
            EXPECT_FALSE(gm->_depth1);
        }
        EXPECT_EQ(ActiveSceneName(), "WorldMap");
    }
}

// The entry modal: the village's figures, the island's workers, the score counting up, and the
// enter button travelling to the village's own scene.
TEST_F(WorldMapSceneTest, TheEntryModalShowsTheVillageAndEntersItsScene) {
    auto* gm = GameManager::instance.get();
    // Level 30 is past 20, the highest opening level, so each of the three buttons leads to the
    // entry modal.
    gm->totalLevel = 30;
    gm->currentLevel_VilleU2 = 12;
    gm->totalScore_VilleU2 = 2345678;
    gm->villeName_VilleU2 = std::string("Lumenta");
    gm->visitor_VilleU2 = 12500;
    gm->totalWorker = 340;
    GameObject* entry = GameObject::Find(ButtonPath(1))->GetComponent<VilleEntrance>()->modal_VilleEnter.get();
    ASSERT_TRUE(entry);
    // The label is looked up and read at each call, which the score needs because its text changes
    // while it counts.
    const auto text = [&](const char* path) { return entry->FindChild(path)->GetComponent<engine::Text>()->text(); };
    const struct {
        int village, scene;
    } scenesOf[] = {{1, 3}, {2, 4}, {3, 5}};
    for (const auto& c : scenesOf) {
        SCOPED_TRACE(c.village);
        gm->_tempMultiSwitch = false;
        GameObject::Find(ButtonPath(c.village))->GetComponent<engine::Button>()->Click();
        ASSERT_TRUE(entry->activeSelf());
        EXPECT_EQ(entry->FindChild("Btn_EnterVille")->GetComponent<SceneMover>()->_tempSceneNum, c.scene);
        // The workers belong to the island, so the same 340 is expected whichever village is open.
        EXPECT_EQ(text("Row_Worker/Txt_Value"), System_World::TextBigCommaLarge(340));
        if (c.village == 2) {
            EXPECT_EQ(text("Icon_Level/Txt_VilleLv"), "12");
            EXPECT_EQ(text("Txt_VilleName"), "Lumenta");
            EXPECT_EQ(text("Row_Visitor/Txt_Value"), System_World::TextBigCommaLarge(12500));
            EXPECT_EQ(text("Row_Score/Txt_Value"), "0");  // counting up from 0
            // After 0.3 s the score must still be short of its end, and after 0.3 + 0.4 = 0.7 s it
            // must have arrived. A count that takes longer than that would fail here.
            Play(0.3);
            EXPECT_NE(text("Row_Score/Txt_Value"), "2,345,678");
            Play(0.4);
            EXPECT_EQ(text("Row_Score/Txt_Value"), "2,345,678");
            EXPECT_EQ(System_World::TextComma(2345678), "2,345,678");
        }
        // A second tap while the modal is open does nothing.
        gm->_tempMultiSwitch = false;
        // The worker total is changed so that a refreshed modal would give itself away: 340 still
        // showing proves the tap was refused. The guard was cleared just before, so the refusal
        // comes from the open modal and not from the guard.
        gm->totalWorker = 1;
        GameObject::Find(ButtonPath(c.village))->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(text("Row_Worker/Txt_Value"), System_World::TextBigCommaLarge(340));
        gm->totalWorker = 340;
        gm->_tempMultiSwitch = false;
        // The modal has to be closed before the next pass, or the next village's button would be
        // refused in the same way.
        entry->FindChild("Btn_Close")->GetComponent<engine::Button>()->Click();
    }
    // The loop left the shared modal on village 3 with scene 5. Opening village 2 must point the
    // enter button back to scene 4, which the scene name at the end confirms.
    gm->_tempMultiSwitch = false;
    GameObject::Find(ButtonPath(2))->GetComponent<engine::Button>()->Click();
    entry->FindChild("Btn_EnterVille")->GetComponent<engine::Button>()->Click();
    Play(3.0);
    EXPECT_EQ(ActiveSceneName(), "Ville002");
}
