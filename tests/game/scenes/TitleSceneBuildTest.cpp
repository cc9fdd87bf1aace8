// The title scene as its builder makes it: the village of its layout raised on the island's
// grass, in view between the title art and the start button, with nothing of the interface over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/TitleScene_Manager.h"
#include "online/PlayVorelManager.h"
#include "engine/base/DrawList.h"
#include "engine/core/Camera.h"
#include "engine/fx/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiDraw.h"
#include "buildings/List_BuildingPrefabs.h"
#include "scenes/TitleScene.h"
#include "scenes/TitleVillageLayout.h"
#include "village/BuildingMap.h"
#include "village/List_TilesVilleU1.h"

using engine::GameObject;
using engine::Vec3;
using scenes::TitleVillageLayout;

namespace {

// World box of a renderer's unit shape.
std::pair<Vec3, Vec3> Bounds(const engine::Renderer& r) {
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    const auto m = r.gameObject().LocalToWorldMatrix();
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                const Vec3 p = m.MultiplyPoint({x, y, z});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
    return {lo, hi};
}

}  // namespace

class TitleSceneBuildTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine_->RegisterScene("Title", 0, scenes::BuildTitleScene);
        engine_->LoadScene(0);
        Frames(2);  // built at the end of the first frame, started in the next
        buildings = GameObject::Find("TitleVillage/Buildings");
        ASSERT_TRUE(buildings);
        auto* tilesObj = GameObject::Find("TitleVillage")->FindChild("Tiles_Ville003");
        ASSERT_TRUE(tilesObj);
        tiles = tilesObj->GetComponent<List_TilesVilleU1>();
        ASSERT_TRUE(tiles);
        camera = engine::Camera::main();
        ASSERT_TRUE(camera);
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        GameFixture::TearDown();
    }

    GameObject* buildings = nullptr;
    List_TilesVilleU1* tiles = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TitleSceneBuildTest, TheGameCarriesTheProjectsVersionAndItsTextReadsIt) {
    auto* gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    EXPECT_GE(gm->gameVersion, 10000) << "five digits, the major version first";
    EXPECT_EQ(PlayVorelManager::VersionDigits(gm->gameVersion), VEL_PROJECT_VERSION);
}

TEST_F(TitleSceneBuildTest, EveryBuildingOfThePresetStandsOnItsTileOnTheIslandsGrass) {
    const auto preset = GameObject::Find("BuildingMap")->GetComponent<BuildingMap>()->bldNum_Preset;
    ASSERT_EQ(preset, TitleVillageLayout::Preset());
    ASSERT_EQ(tiles->tile_VilleU1.size(), static_cast<size_t>(TitleScene_Manager::kTitleVillageTiles));

    // Where the preset puts a building, by tile position.
    std::map<std::pair<float, float>, int> expected;
    for (size_t j = 0; j < preset.size(); ++j)
        if (preset[j] != 0) {
            const Vec3 at = tiles->tile_VilleU1[j]->WorldPosition();
            expected[{at.x, at.z}] = preset[j];
        }
    ASSERT_GE(expected.size(), 20u);  // a village, not a lone house
    ASSERT_EQ(static_cast<size_t>(buildings->ChildCount()), expected.size());

    auto* grass = GameObject::Find("TitleVillage/Island/Grass");
    ASSERT_TRUE(grass);
    const auto [lo, hi] = Bounds(*grass->GetComponent<engine::Renderer>());
    for (const auto& child : buildings->children()) {
        const Vec3 at = child->WorldPosition();
        auto it = expected.find({at.x, at.z});
        ASSERT_NE(it, expected.end()) << child->name() << " stands on no tile of the preset";
        EXPECT_EQ(child->name(), "Bld_" + List_BuildingPrefabs::ResourceName(it->second + 1));
        expected.erase(it);
        // On the grass: its footprint inside, its foot on the top.
        EXPECT_FLOAT_EQ(at.y, hi.y) << child->name();
        EXPECT_TRUE(at.x - 1 >= lo.x && at.x + 1 <= hi.x && at.z - 1 >= lo.z && at.z + 1 <= hi.z) << child->name();
    }
    // The ground lies under the buildings' drawing, and the tiles that only mark places are hidden.
    for (const char* name : {"Sea", "Sand", "Grass"}) {
        auto* part = GameObject::Find(std::string("TitleVillage/Island/") + name);
        ASSERT_TRUE(part) << name;
        EXPECT_LT(part->GetComponent<engine::Renderer>()->sortingOrder, 0) << name;
    }
    EXPECT_FALSE(tiles->gameObject().activeInHierarchy());
}

TEST_F(TitleSceneBuildTest, TheVillageIsInViewBetweenTheTitleArtAndTheStartButton) {
    auto* start = GameObject::Find("Canvas/StartButton");
    auto* art = GameObject::Find("Canvas/TitleImages");
    ASSERT_TRUE(start && art);
    const float bottom = engine::ScreenRect(*start).y + engine::ScreenRect(*start).height;
    const float top = engine::ScreenRect(*art).y;
    ASSERT_LT(bottom, top);

    // Every corner of every part of every building (screen y up).
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (auto* r : buildings->GetComponentsInChildren<engine::Renderer>()) {
        const auto m = r->gameObject().LocalToWorldMatrix();
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    const Vec3 s = camera->WorldToScreenPoint(m.MultiplyPoint({x, y, z}));
                    ASSERT_GT(s.z, camera->nearClipPlane);
                    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
                    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
                }
    }
    const float width = static_cast<float>(camera->pixelWidth());
    EXPECT_GT(minX, 0);
    EXPECT_LT(maxX, width);
    EXPECT_GT(minY, bottom);
    EXPECT_LT(maxY, top);
    // It fills the middle rather than sitting as a speck in it.
    EXPECT_GT(maxX - minX, 0.5f * width);
    EXPECT_GT(maxY - minY, 0.4f * (top - bottom));

    // The horizon, where the sky starts, lies above the title art's bottom edge and under the top.
    const float horizon = TitleVillageLayout::HorizonHeight(camera->fieldOfView) * static_cast<float>(camera->pixelHeight());
    EXPECT_GT(horizon, top);
    EXPECT_LT(horizon, static_cast<float>(camera->pixelHeight()));
}

TEST_F(TitleSceneBuildTest, TheSeaFillsTheViewFromTheBottomToTheHazeAtTheHorizon) {
    auto* sea = GameObject::Find("TitleVillage/Island/Sea");
    auto* haze = GameObject::Find("Canvas/Sky");
    ASSERT_TRUE(sea && haze);
    const auto [lo, hi] = Bounds(*sea->GetComponent<engine::Renderer>());
    const float w = static_cast<float>(camera->pixelWidth());
    const engine::Rect band = engine::ScreenRect(*haze);
    ASSERT_GT(band.width, 0);
    // Rays through the screen's bottom corners and the haze's bottom corners meet the water.
    for (engine::Vec2 px : {engine::Vec2{0, 0}, engine::Vec2{w, 0}, engine::Vec2{0, band.y}, engine::Vec2{w, band.y}}) {
        const engine::Ray ray = camera->ScreenPointToRay(px);
        ASSERT_LT(ray.direction.y, 0) << px.x << "," << px.y;
        const float t = (hi.y - ray.origin.y) / ray.direction.y;
        const Vec3 at = ray.origin + ray.direction * t;
        EXPECT_TRUE(at.x > lo.x && at.x < hi.x && at.z > lo.z && at.z < hi.z)
            << "the view at " << px.x << "," << px.y << " looks past the sea at " << at.x << "," << at.z;
    }
}

TEST_F(TitleSceneBuildTest, NothingOfTheInterfaceCoversTheVillage) {
    const engine::DrawList ui = engine::UiDraw::Collect(*engine_);
    const float height = static_cast<float>(camera->pixelHeight());
    for (const auto& child : buildings->children()) {
        // The middle of the building's front at half its height, in the list's pixels (y down).
        const Vec3 s = camera->WorldToScreenPoint(child->WorldPosition() + Vec3{0, 0.2f, -0.4f});
        const engine::Vec2 p{s.x, height - s.y};
        for (const auto& c : ui.commands) {
            if (c.color.a <= 0.01f || c.kind == engine::DrawCommand::Kind::Text) continue;
            const bool inside = p.x >= c.rect.x && p.x <= c.rect.x + c.rect.width && p.y >= c.rect.y &&
                                p.y <= c.rect.y + c.rect.height;
            EXPECT_FALSE(inside) << child->name() << " is under a drawn rectangle at " << c.rect.x << "," << c.rect.y
                                 << " " << c.rect.width << "x" << c.rect.height;
        }
    }
}
