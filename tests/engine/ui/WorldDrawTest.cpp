/*
 * Checks how shapes in the 3D scene become flat polygons in a DrawList, seen through the main
 * camera. WorldDraw::Collect gathers the world alone, and WorldDraw::Frame puts the interface on
 * top of it. Commands are painted in list order, so the depth tests compare indices: what comes
 * later covers what came before. Shading scales all channels of a colour alike, so the tests
 * recognise an object's faces by zero channels or by the ratio between two channels, not by exact
 * colour.
 */
#include "engine/ui/WorldDraw.h"

#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class WorldDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        // Ten up, ten back and pitched down 45 degrees, the camera looks straight at the origin.
        // Smaller z is therefore nearer to it.
        cam->transform.localPosition = {0, 10, -10};
        cam->transform.localEulerAngles = {45, 0, 0};
    }
    // The material picks the shape and also becomes the object's name, which is how a test can
    // later find a part as "box".
    static GameObject* Part(const std::string& material, Vec3 at, Color c, Vec3 size = {1, 1, 1}) {
        auto* o = GameObject::Create(material);
        o->transform.localPosition = at;
        o->transform.localScale = size;
        o->AddComponent<Renderer>(material)->color = c;
        return o;
    }
    // Every call starts from an empty list, so repeated calls in one test don't add up.
    DrawList Collect() {
        DrawList list;
        list.width = 1080;
        list.height = 1920;
        WorldDraw::Collect(list);
        return list;
    }
    static int CountColour(const DrawList& l, Color base) {
        int n = 0;
        for (const auto& c : l.commands)
            n += std::abs(c.color.r * base.g - c.color.g * base.r) < 1e-4f && c.color.b * base.r == c.color.r * base.b &&
                 c.color.r > 0;
        return n;
    }
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(WorldDrawTest, OnlyTheFacesTurnedToTheCameraOfEachShapeAreDrawn) {
    struct Case {
        const char* material;
        size_t maxFaces;
    };
    // Seen from above and in front: a box shows its front and top, never its back or bottom.
    const Case cases[] = {{"box", 3}, {"prism", 3}, {"pyramid", 4}, {"cylinder", 10}, {"cone", 16}, {"dome", 64}};
    for (const Case& c : cases) {
        auto* o = Part(c.material, {0, 0, 0}, Color(0.8f, 0.2f, 0.2f));
        const DrawList l = Collect();
        EXPECT_GE(l.commands.size(), 1u) << c.material;
        EXPECT_LE(l.commands.size(), c.maxFaces) << c.material;
        // The limits for round shapes are generous; drawing fewer faces than the shape has is what
        // proves that some were left out.
        EXPECT_LT(l.commands.size(), WorldDraw::ShapeFaces(c.material).size()) << c.material;
        for (const auto& cmd : l.commands) {
            EXPECT_EQ(cmd.kind, DrawCommand::Kind::Polygon);
            EXPECT_GE(cmd.points.size(), 3u);
        }
        // Otherwise the next pass would count this shape's faces as well.
        GameObject::Destroy(o);
    }
    // An unknown material is drawn as a box.
    EXPECT_EQ(&WorldDraw::ShapeFaces("Default-Material"), &WorldDraw::ShapeFaces("box"));
}

TEST_F(WorldDrawTest, TheBoxLandsWhereTheCameraProjectsIt) {
    Part("box", {2, 0.5f, 3}, Color(0.2f, 0.4f, 0.9f));
    const DrawList l = Collect();
    ASSERT_FALSE(l.commands.empty());
    // The camera gives pixels with y up, the list has y down, so y is flipped over the height of
    // 1920: 1200 up becomes 720 down. One face whose bounds hold the point is enough.
    const Vec3 centre = camera->WorldToScreenPoint({2, 0.5f, 3});
    const float x = centre.x, y = 1920 - centre.y;
    bool inside = false;
    for (const auto& c : l.commands)
        inside |= x >= c.rect.x && x <= c.rect.x + c.rect.width && y >= c.rect.y && y <= c.rect.y + c.rect.height;
    EXPECT_TRUE(inside);
}

TEST_F(WorldDrawTest, HiddenBehindOrWithoutACameraNothingIsDrawn) {
    auto* visible = Part("box", {0, 0, 0}, Color(1, 0, 0));
    Part("box", {0, 10, -30}, Color(0, 1, 0));  // behind the camera
    EXPECT_EQ(CountColour(Collect(), Color(0, 1, 0)), 0);
    visible->GetComponent<Renderer>()->SetEnabled(false);
    // The box behind the camera is still enabled, so an empty list shows that it adds nothing
    // either.
    EXPECT_TRUE(Collect().commands.empty());
    visible->GetComponent<Renderer>()->SetEnabled(true);
    visible->SetActive(false);
    EXPECT_TRUE(Collect().commands.empty());
    visible->SetActive(true);
    // The visible box is back on by now, so the missing camera is the only reason left for an
    // empty list.
    camera->gameObject().SetActive(false);
    EXPECT_TRUE(Collect().commands.empty());
}

TEST_F(WorldDrawTest, FarShapesComeBeforeNearOnesAndTheGroundFirst) {
    Part("box", {0, 0.5f, 0}, Color(1, 0, 0));   // near
    Part("box", {0, 0.5f, 8}, Color(0, 0, 1));   // far
    auto* tile = GameObject::Create("Tile");
    tile->transform.localPosition = {0, 0, 4};
    tile->AddComponent<BoxCollider>()->size = {2, 0.1f, 2};
    // A collider under a drawn model (a building's) is no tile.
    GameObject::Find("box")->AddComponent<BoxCollider>();
    const DrawList l = Collect();
    // -1 means not found. The asserts after the loop reject it first, since a far box that was
    // never drawn would otherwise pass as coming before the near one.
    int firstNear = -1, lastFar = -1, lastGround = -1, firstTile = -1, tiles = 0;
    for (int i = 0; i < static_cast<int>(l.commands.size()); ++i) {
        const Color c = l.commands[static_cast<size_t>(i)].color;
        if (c.r > 0 && c.g == 0 && c.b == 0 && firstNear < 0) firstNear = i;
        if (c.b > 0 && c.r == 0 && c.g == 0) lastFar = i;
        // Ratios survive shading because it cancels out. Pure colours drop out by themselves: the
        // red box divides by zero blue and gives infinity, and the blue one gives 0 / 0 in the
        // tile test below, a NaN that fails the comparison.
        if (std::abs(c.r / c.b - WorldDraw::kGroundColor.r / WorldDraw::kGroundColor.b) < 1e-3f) lastGround = i;
        if (std::abs(c.g / c.r - WorldDraw::kTileColor.g / WorldDraw::kTileColor.r) < 1e-3f) {
            if (firstTile < 0) firstTile = i;
            ++tiles;
        }
    }
    ASSERT_GE(firstNear, 0);
    ASSERT_GE(lastFar, 0);
    ASSERT_GE(lastGround, 0);
    EXPECT_LT(lastFar, firstNear);
    EXPECT_LT(lastGround, firstTile);
    EXPECT_LE(tiles, 3);  // one slab: top, front and a side at most
    EXPECT_GE(tiles, 1);
}

TEST_F(WorldDrawTest, AScenesOwnGroundComesFirstInPlaceOfTheGroundBlock) {
    Part("box", {0, 0.5f, 8}, Color(0, 0, 1));  // far
    auto* tile = GameObject::Create("Tile");
    tile->transform.localPosition = {0, 0, 4};
    tile->AddComponent<BoxCollider>()->size = {2, 0.1f, 2};
    // A wide slab nearer the camera than the far box: by depth alone it would come after it.
    Part("box", {0, -0.2f, 0}, Color(0, 1, 0), {30, 0.3f, 30})->GetComponent<Renderer>()->sortingOrder = -1;
    const DrawList l = Collect();
    int lastGrass = -1, firstFar = -1, groundBlock = 0;
    for (int i = 0; i < static_cast<int>(l.commands.size()); ++i) {
        const Color c = l.commands[static_cast<size_t>(i)].color;
        if (c.g > 0 && c.r == 0 && c.b == 0) lastGrass = i;
        if (c.b > 0 && c.r == 0 && c.g == 0 && firstFar < 0) firstFar = i;
        // Adds 1 for each face in the ground's colour ratio. The green slab has neither red nor
        // blue, so its quotient is NaN and is not counted.
        groundBlock += std::abs(c.r / c.b - WorldDraw::kGroundColor.r / WorldDraw::kGroundColor.b) < 1e-3f;
    }
    ASSERT_GE(lastGrass, 0);
    ASSERT_GE(firstFar, 0);
    EXPECT_LT(lastGrass, firstFar);
    EXPECT_EQ(groundBlock, 0);
}

TEST_F(WorldDrawTest, SunlitFacesAreBrighterInAFewSteps) {
    const Color base(0.8f, 0.6f, 0.4f);
    const Vec3 sun = WorldDraw::SunDirection();
    const Color lit = WorldDraw::Shade(base, sun);
    const Color away = WorldDraw::Shade(base, -sun);
    const Color top = WorldDraw::Shade(base, {0, 1, 0});
    // A face turned straight at the sun keeps its base colour, so shading only ever darkens these
    // samples.
    EXPECT_FLOAT_EQ(lit.r, base.r);
    EXPECT_GT(top.r, away.r);
    EXPECT_GT(lit.r, top.r);
    for (const Color& c : {lit, away, top}) {
        // Brightness comes in whole steps of 1 / kShadeSteps, so multiplying by the step count
        // must give a whole number.
        const float light = c.r / base.r * WorldDraw::kShadeSteps;
        EXPECT_NEAR(light, std::round(light), 1e-3);
        // Green is scaled by the same factor as red; the colour ratios used in the ordering tests
        // depend on that.
        EXPECT_FLOAT_EQ(c.g / base.g, c.r / base.r);
    }
}

TEST_F(WorldDrawTest, AFrameIsTheWorldUnderTheInterface) {
    Part("box", {0, 0.5f, 0}, Color(1, 0, 0));
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* panel = GameObject::Create("Panel", canvas);
    panel->AddComponent<Image>()->color = Color(0, 1, 0);
    const DrawList frame = WorldDraw::Frame(engine);
    ASSERT_GE(frame.commands.size(), 2u);
    // World polygons open the list and interface boxes close it, so the panel is painted over the
    // shape.
    EXPECT_EQ(frame.commands.front().kind, DrawCommand::Kind::Polygon);
    EXPECT_EQ(frame.commands.back().kind, DrawCommand::Kind::Box);
    EXPECT_EQ(frame.width, engine.screenWidth());
    // Where nothing is drawn the frame shows the camera's background.
    camera->backgroundColor = Color(0.1f, 0.5f, 0.7f);
    // The background is read anew for each frame, so the change made after the first one shows up
    // here.
    const DrawList sea = WorldDraw::Frame(engine);
    EXPECT_FLOAT_EQ(sea.clear.g, 0.5f);
    EXPECT_FLOAT_EQ(sea.clear.b, 0.7f);
}

}  // namespace
}  // namespace engine
