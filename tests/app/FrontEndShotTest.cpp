#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <utility>
#include <string>
#include <unistd.h>
#include <memory>
#include <sstream>

#include "HeadlessGameFixture.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "buildings/BuildingModel.h"
#include "buildings/Tile_Control.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Renderer.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/WorldDraw.h"
#include "scenes/VillageTiles.h"
#include "scenes/WorldMapIsland.h"
#include "village/List_TilesVilleU1.h"

namespace fs = std::filesystem;

namespace {

// Shots are kept beside the tests' working folder so they can be looked at after a run.
fs::path ShotDir() {
    fs::path dir = fs::current_path() / "frontend_shots";
    fs::create_directories(dir);
    return dir;
}

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{0, 0, 0, 0};
    Uint32 value = 0;
    SDL_memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
               s->format->BytesPerPixel);
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Whether the pixel is the colour under one of the sun's shades.
bool IsShadeOf(SDL_Color pixel, engine::Color base) {
    for (int step = 0; step <= engine::WorldDraw::kShadeSteps; ++step) {
        const float light = static_cast<float>(step) / engine::WorldDraw::kShadeSteps;
        auto near = [&](Uint8 p, float c) { return std::abs(static_cast<int>(p) - static_cast<int>(c * light * 255 + 0.5f)) <= 3; };
        if (near(pixel.r, base.r) && near(pixel.g, base.g) && near(pixel.b, base.b)) return true;
    }
    return false;
}

// Fraction of pixels that differ between two frames of the same size.
double Difference(SDL_Surface* a, SDL_Surface* b) {
    int differ = 0;
    for (int y = 0; y < a->h; y += 2)
        for (int x = 0; x < a->w; x += 2) {
            SDL_Color p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            differ += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 24;
        }
    return static_cast<double>(differ) / ((a->w / 2) * (a->h / 2));
}

// Distinct colours in a frame, roughly: a blank or single-panel frame has very few.
int Colours(SDL_Surface* s) {
    std::set<Uint32> seen;
    for (int y = 0; y < s->h; y += 8)
        for (int x = 0; x < s->w; x += 8) {
            SDL_Color c = PixelAt(s, x, y);
            seen.insert((c.r / 16u) << 8 | (c.g / 16u) << 4 | (c.b / 16u));
        }
    return static_cast<int>(seen.size());
}

// Village 1's tiles with the village scene's camera, drawn through the engine only.
class VillageWorldShot : public ::testing::Test {
protected:
    void SetUp() override {
        tiles = scenes::MakeVillageTiles(1);
        ASSERT_NE(tiles, nullptr);
        auto* cameraObj = engine::GameObject::Create("Main Camera");
        cameraObj->SetTag("MainCamera");
        camera = cameraObj->AddComponent<engine::Camera>();
        // Looking at the middle of the open area (tiles 1 to 16) from 26 units, 50 degrees down.
        cameraObj->transform.localPosition = {-10.2f, 19.9f, -12.96f};
        cameraObj->transform.localEulerAngles = {50, 0, 0};
    }

    // Puts a building model on tile n, as the village does: the tile hides, the model stands at
    // its world position.
    engine::GameObject* Build(int n, const std::string& modelFile) {
        std::string why;
        auto model = BuildingModel::Load(std::string(VEL_SOURCE_DIR "/data/Models/Buildings/") + modelFile, &why);
        EXPECT_TRUE(model) << why;
        if (!model) return nullptr;
        engine::GameObject* tile = tiles->tile_VilleU1[static_cast<size_t>(n - 1)].get();
        const engine::Vec3 at = tile->WorldPosition();
        tile->SetActive(false);
        return engine::GameObject::Instantiate(model->ToPrefab(), nullptr, at);
    }

    std::unique_ptr<engine::SdlOffscreen> Shoot(const std::string& name) {
        auto offscreen = std::make_unique<engine::SdlOffscreen>(1080, 1920);
        EXPECT_TRUE(offscreen->ok()) << offscreen->error();
        offscreen->Draw(engine::WorldDraw::Frame(eng));
        std::string error;
        EXPECT_TRUE(offscreen->SavePng((ShotDir() / name).string(), &error)) << error;
        return offscreen;
    }

    engine::Engine eng;
    List_TilesVilleU1* tiles = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(VillageWorldShot, BuildingModelStandsAtItsTilesProjectedPosition) {
    auto empty = Shoot("village_empty.png");
    // Tile 6 is in the open area, in view of the default camera.
    engine::GameObject* building = Build(6, "Type1/1_0001.json");
    ASSERT_NE(building, nullptr);
    auto built = Shoot("village_built.png");

    const auto* body = building->FindChild("Body");
    ASSERT_NE(body, nullptr);
    const engine::Color wall = body->GetComponent<engine::Renderer>()->color;
    // The middle of the body's front wall, as the camera projects it (y up on screen).
    const engine::Vec3 front = body->TransformPoint({0, 0, -0.5f});
    const engine::Vec3 screen = camera->WorldToScreenPoint(front);
    const int x = static_cast<int>(screen.x), y = 1920 - static_cast<int>(screen.y);
    ASSERT_GT(screen.z, 0);
    ASSERT_TRUE(x > 0 && x < 1080 && y > 0 && y < 1920) << x << "," << y;
    EXPECT_TRUE(IsShadeOf(PixelAt(built->surface(), x, y), wall));
    // Before the building the same pixel showed the ground, not the wall.
    EXPECT_FALSE(IsShadeOf(PixelAt(empty->surface(), x, y), wall));
    EXPECT_TRUE(IsShadeOf(PixelAt(empty->surface(), x, y), engine::WorldDraw::kTileColor) ||
                IsShadeOf(PixelAt(empty->surface(), x, y), engine::WorldDraw::kGroundColor));
    EXPECT_GT(Difference(empty->surface(), built->surface()), 0.002);
}

TEST_F(VillageWorldShot, EveryShapeOfTheModelsDraws) {
    // One building of each type: together they use every shape the model files hold.
    const char* files[] = {"Type1/1_0001.json", "Type2/2_0001.json", "Type3/3_0001.json", "Type4/4_0001.json",
                           "Type5/5_0001.json"};
    int tile = 1;
    std::set<std::string> shapes;
    for (const char* f : files) {
        engine::GameObject* b = Build(tile++, f);
        ASSERT_NE(b, nullptr) << f;
        for (auto* r : b->GetComponentsInChildren<engine::Renderer>()) shapes.insert(r->material);
    }
    engine::DrawList list;
    list.width = 1080;
    list.height = 1920;
    engine::WorldDraw::Collect(list);
    ASSERT_FALSE(list.commands.empty());
    for (const auto& c : list.commands) {
        ASSERT_EQ(c.kind, engine::DrawCommand::Kind::Polygon);
        ASSERT_GE(c.points.size(), 3u);
    }
    Shoot("village_types.png");
    EXPECT_GE(shapes.size(), 3u);
}

// The game's own screens, through its scene builders.
class GameShots : public HeadlessGameFixture {
protected:
    GameShots() : HeadlessGameFixture("vel-frontend-shots", 3) {}
    std::unique_ptr<engine::SdlOffscreen> Shoot(const std::string& name, int width = 540, int height = 960) {
        auto offscreen = std::make_unique<engine::SdlOffscreen>(width, height);
        EXPECT_TRUE(offscreen->ok()) << offscreen->error();
        offscreen->Draw(game->Draw());
        std::string error;
        EXPECT_TRUE(offscreen->SavePng((ShotDir() / name).string(), &error)) << error;
        return offscreen;
    }
    // The shot's pixel (top left origin) where the main camera sees `world`.
    static std::pair<int, int> Pixel(const engine::SdlOffscreen& shot, engine::Vec3 world) {
        const engine::Camera* camera = engine::Camera::main();
        const float scale = static_cast<float>(shot.width()) / static_cast<float>(camera->pixelWidth());
        const engine::Vec3 screen = camera->WorldToScreenPoint(world);
        return {static_cast<int>(screen.x * scale),
                static_cast<int>((static_cast<float>(camera->pixelHeight()) - screen.y) * scale)};
    }
};

TEST_F(GameShots, TitleWorldMapAndVillageShowDifferentFullFrames) {
    Play("start\nwait 2\n");
    auto title = Shoot("title.png");
    Play("tap Canvas/StartButton\nwait 8\nset stepTutorial 100\n");
    auto map = Shoot("worldmap.png");
    Play("press VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 5\n");
    auto village = Shoot("village.png");

    for (auto* s : {title->surface(), map->surface(), village->surface()}) EXPECT_GE(Colours(s), 6);
    EXPECT_GT(Difference(title->surface(), map->surface()), 0.2);
    EXPECT_GT(Difference(map->surface(), village->surface()), 0.2);
    EXPECT_GT(Difference(title->surface(), village->surface()), 0.2);
}

TEST_F(GameShots, TitleShowsItsVillagesBuildingsUnderTheSky) {
    Play("start\nwait 2\n");
    auto shot = Shoot("title_village.png");
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* buildings = engine::GameObject::Find("TitleVillage/Buildings");
    ASSERT_NE(buildings, nullptr);
    ASSERT_GT(buildings->ChildCount(), 0);

    // The farthest building with a body and nothing built in front of it: the hardest one for
    // far-to-near drawing to keep above the ground it stands on.
    engine::GameObject* chosen = nullptr;
    for (const auto& child : buildings->children()) {
        if (!child->FindChild("Body")) continue;
        const engine::Vec3 at = child->WorldPosition();
        bool blocked = false;
        for (const auto& other : buildings->children()) {
            const engine::Vec3 o = other->WorldPosition();
            blocked = blocked || (std::abs(o.x - at.x) < 0.5f && at.z - o.z > 0.5f && at.z - o.z < 2.5f);
        }
        if (!blocked && (!chosen || at.z > chosen->WorldPosition().z)) chosen = child.get();
    }
    ASSERT_NE(chosen, nullptr);
    const auto* body = chosen->FindChild("Body");
    ASSERT_NE(body, nullptr) << chosen->name();
    const engine::Color wall = body->GetComponent<engine::Renderer>()->color;
    // Low on the front wall, beside the door in its middle.
    const auto [x, y] = Pixel(*shot, body->TransformPoint({0.3f, -0.25f, -0.5f}));
    ASSERT_TRUE(x > 0 && x < shot->width() && y > 0 && y < shot->height()) << x << "," << y;
    EXPECT_TRUE(IsShadeOf(PixelAt(shot->surface(), x, y), wall)) << chosen->name() << " at " << x << "," << y;

    // The top of the frame is the sky the camera clears to.
    const SDL_Color sky = PixelAt(shot->surface(), shot->width() / 2, 4);
    const engine::Color bg = camera->backgroundColor;
    EXPECT_NEAR(sky.r, bg.r * 255, 3);
    EXPECT_NEAR(sky.g, bg.g * 255, 3);
    EXPECT_NEAR(sky.b, bg.b * 255, 3);
    EXPECT_GT(bg.b, bg.r);  // blue, not the dark default
}

TEST_F(GameShots, WorldMapShowsEachVillagesClusterWhereItsButtonPoints) {
    Play("start\nwait 2\ntap Canvas/StartButton\nwait 8\nset stepTutorial 100\n");
    // After the entry's narrowing of the view, on the reference screen, a tall one and a wide one.
    struct Screen {
        int width, height;
        const char* shot;
    };
    for (const Screen& screen : {Screen{1080, 1920, "worldmap_island.png"}, Screen{1080, 2400, "worldmap_tall.png"},
                                 Screen{1200, 1600, "worldmap_wide.png"}}) {
    SCOPED_TRACE(screen.shot);
    game->engine().SetScreenSize(screen.width, screen.height);
    Play("wait 0.2\n");
    auto shot = Shoot(screen.shot, screen.width / 2, screen.height / 2);
    const engine::Camera* camera = engine::Camera::main();
    EXPECT_FLOAT_EQ(camera->fieldOfView, scenes::WorldMapIsland::kFieldOfView);
    ASSERT_NE(camera, nullptr);
    const float scale = static_cast<float>(shot->width()) / static_cast<float>(camera->pixelWidth());
    for (int v = 1; v <= scenes::WorldMapIsland::kVillageCount; ++v) {
        const std::string path = scenes::WorldMapIsland::LandmarkPath(v);
        auto* landmark = engine::GameObject::Find(path);
        ASSERT_NE(landmark, nullptr) << path;
        const engine::Color color = landmark->GetComponent<engine::Renderer>()->color;
        // Low on the landmark's front it shows in its own colour: drawn, in view, not covered.
        const auto [x, y] = Pixel(*shot, landmark->TransformPoint({0, -0.35f, -0.35f}));
        ASSERT_TRUE(x > 0 && x < shot->width() && y > 0 && y < shot->height()) << path << " at " << x << "," << y;
        EXPECT_TRUE(IsShadeOf(PixelAt(shot->surface(), x, y), color)) << path << " at " << x << "," << y;

        // The village's button stands right above it (shot pixels, y down).
        auto* button = engine::GameObject::Find("Canvas/Ville00" + std::to_string(v));
        ASSERT_NE(button, nullptr);
        const engine::Rect r = engine::ScreenRect(*button);
        const float left = r.x * scale, right = (r.x + r.width) * scale;
        const float bottom = (static_cast<float>(camera->pixelHeight()) - r.y) * scale;
        EXPECT_TRUE(x >= left && x <= right) << path << ": " << x << " not under " << left << ".." << right;
        EXPECT_LT(bottom, y) << path;
        EXPECT_LT(y - bottom, 0.1f * static_cast<float>(shot->height())) << path;
    }
    }
}

TEST_F(GameShots, AVillageBuildingStandsWhereItsTileWas) {
    // The main road: buy a building, place it on tile 1, wait out the construction and confirm.
    Play("start\nwait 2\ntap Canvas/StartButton\nwait 8\nset stepTutorial 100\nset totalGold 5000\n"
         "press VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 4\n");
    auto* tile = List_TilesVilleU1::instance->tile_VilleU1[0].get();
    const engine::Vec3 tileAt = tile->WorldPosition();
    auto before = Shoot("village_tile.png");
    Play("press System_VilleU1::ActivePickModal\nwait 1\npress System_VilleU1::ActivePickInfoModal 0\nwait 0.5\n"
         "press System_VilleU1::BuyPickbox\nwait 0.5\npress System_VilleU1::DeactivePickModal\nwait 0.5\n"
         "tile 1\nwait 1\npress Button_InvenCard::Button_Action\nwait 1\npress System_VilleU1::ProceedBuild\n"
         "wait 122\npress UI_OverInfo::ConfirmFinish\nwait 3\n");
    auto after = Shoot("village_building.png");
    EXPECT_FALSE(tile->activeSelf());

    // The model standing on the tile's spot.
    engine::GameObject* building = nullptr;
    for (auto* r : engine::GameObject::Find("BuildingObject_Container")->GetComponentsInChildren<engine::Renderer>()) {
        engine::GameObject* root = &r->gameObject();
        while (root->parent() && root->parent()->name() != "BuildingObject_Container") root = root->parent();
        if ((root->WorldPosition() - tileAt).Length() < 0.1f) building = root;
    }
    ASSERT_NE(building, nullptr);
    const auto* body = building->FindChild("Body");
    ASSERT_NE(body, nullptr);
    const engine::Color wall = body->GetComponent<engine::Renderer>()->color;
    const auto [x, y] = Pixel(*after, body->TransformPoint({0.3f, -0.25f, -0.5f}));
    ASSERT_TRUE(x > 0 && x < after->width() && y > 0 && y < after->height()) << x << "," << y;
    EXPECT_TRUE(IsShadeOf(PixelAt(after->surface(), x, y), wall)) << x << "," << y;
    // Before, the same pixel showed the empty tile.
    EXPECT_TRUE(IsShadeOf(PixelAt(before->surface(), x, y), engine::WorldDraw::kTileColor)) << x << "," << y;
}

}  // namespace
