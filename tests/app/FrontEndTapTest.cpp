/*
 * Plays a headless game by script and checks its front end in two ways: where taps land, and
 * whether sprites have pictures. The tap test turns a button's laid-out rectangle into a window
 * point, hit tests that point and sends one real tap through the input handler. The picture test
 * draws the title, the world map and a village offscreen in play order, then looks up the names
 * listed in the atlas files through the same renderer's sprite cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <memory>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HeadlessGameFixture.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/FrontEndInput.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"

namespace fs = std::filesystem;

namespace {

class FrontEndTap : public HeadlessGameFixture {
protected:
    FrontEndTap() : HeadlessGameFixture("vel-frontend-tap", 5) {}
    // The centre of an object's rectangle in window pixels (top left origin), as drawn.
    static engine::Vec2 CentreOf(const engine::GameObject* obj) {
        // Canvas rectangles count y upwards in canvas units, while the window counts pixels down
        // from the top, so the centre is scaled first and then flipped. With a scale of 0.5 and a
        // screen 960 high, a rectangle at (100, 300) sized 200 x 80 has its centre at (200, 340),
        // which becomes (100, 790).
        const float screenH = engine::ScreenPixelSize().y;
        for (const auto& n : engine::UiTree::Flatten())
            if (n.object == obj) {
                const float s = n.rootCanvas->ScaleFactor();
                const engine::Rect r = n.frame.CanvasRect();
                return {(r.x + r.width / 2) * s, screenH - (r.y + r.height / 2) * s};
            }
        // This failure doesn't stop the test: the caller goes on with a default point, so later
        // hit checks for the same button may fail too.
        ADD_FAILURE() << "not shown: " << obj->Path();
        return {};
    }

};

TEST_F(FrontEndTap, AClickAtAButtonsCentreLandsOnTheButtonTheRunnerTaps) {
    Play("start\nwait 2\n");
    // The title's start button, then the world map's buttons, each found by the runner's path.
    struct Step {
        const char* path;
        const char* after;  // what the runner plays before looking for the next button
    };
    // The start button has to come first: its tap and script bring up the map on which the other
    // paths are looked up.
    const Step steps[] = {
        // Past the guided start: the map's guide would cover its buttons.
        {"Canvas/StartButton", "wait 8\nset stepTutorial 100\nwait 0.1\n"},
        {"Canvas/Ville001", ""},
        {"Canvas/Ville002", ""},
        {"Canvas/Ville003", ""},
        {"Canvas/Btn_Config", ""},
    };
    engine::FrontEndInput input;
    for (const Step& s : steps) {
        engine::GameObject* obj = engine::GameObject::Find(s.path);
        ASSERT_NE(obj, nullptr) << s.path;
        auto* button = obj->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << s.path;
        const engine::Vec2 at = CentreOf(obj);
        const auto hit = engine::UiInput::HitTest(at);
        // Comparing the handler itself also catches another element lying over the button.
        EXPECT_EQ(hit.handler, button) << s.path;
        EXPECT_TRUE(hit.clickable) << s.path;
        // Only the start button is really tapped. The map's buttons are just hit tested, so none
        // of them opens anything over the next.
        if (std::string(s.path) == "Canvas/StartButton") {
            engine::InputEvent tap;
            tap.kind = engine::InputEvent::Kind::Tap;
            tap.x = at.x, tap.y = at.y;
            EXPECT_EQ(input.Handle(tap), engine::FrontEndInput::Result::InterfaceTap);
            Play(s.after);
            EXPECT_NE(engine::GameObject::Find("Canvas/Ville001"), nullptr) << "the click did not start the game";
        }
    }
}

TEST_F(FrontEndTap, EverySpriteTheScreensShowHasAPicture) {
    Play("start\nwait 2\n");
    engine::SdlOffscreen offscreen(540, 960, VEL_SOURCE_DIR "/data");
    ASSERT_TRUE(offscreen.ok()) << offscreen.error();
    offscreen.Draw(game->Draw());
    EXPECT_EQ(offscreen.renderer()->missingSprites(), 0) << "title";
    Play("tap Canvas/StartButton\nwait 8\nset stepTutorial 100\n");
    offscreen.Draw(game->Draw());
    EXPECT_EQ(offscreen.renderer()->missingSprites(), 0) << "world map";
    Play("press VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 5\n");
    offscreen.Draw(game->Draw());
    EXPECT_EQ(offscreen.renderer()->missingSprites(), 0) << "village";

    // And every name an atlas index lists has its picture.
    for (const char* atlas : {"atlas_global", "atlas_etc", "atlas_worldmap"}) {
        const auto& index = engine::SpriteAtlas::Get(atlas);
        ASSERT_TRUE(index.loaded()) << atlas << ": " << index.error();
        EXPECT_GT(index.SpriteCount(), 0u);
    }
    for (const auto& entry : fs::directory_iterator(VEL_SOURCE_DIR "/data/Atlases")) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "atlas_BldRender") continue;
        const std::string atlas = entry.path().stem().string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto doc = nlohmann::json::parse(text.str());
        // The cache key is the file's stem, a slash and the sprite's name: "coin" in
        // atlas_etc.json would be looked up as "atlas_etc/coin". A missing picture doesn't end the
        // loop, so one run reports them all.
        for (const auto& name : doc["sprites"])
            EXPECT_TRUE(offscreen.renderer()->sprites().Get(atlas + "/" + name.get<std::string>()))
                << atlas << "/" << name.get<std::string>();
    }
}

}  // namespace
