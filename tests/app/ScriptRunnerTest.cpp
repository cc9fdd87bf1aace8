/*
 * Feeds short text scripts to app::ScriptRunner on a headless game and checks the returned status,
 * the JSON lines printed and the error text. Play makes a new runner for each call but keeps the
 * fixture's one GameApp, so a later script goes on in the scene, village and state the earlier one
 * left. The out and err streams hold the text of the latest Play only, so results must be read
 * before the next call. A test that needs a new game resets app, and the next Game() builds one
 * over the same data folder. The closing tests check word splitting, command line options, the
 * clock's zone and visits to another player's village.
 */
#include <SDL_image.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/save/Preferences.h"
#include "engine/services/ClockService.h"
#include "platform/Platform.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace fs = std::filesystem;

namespace {

class RunnerTest : public ::testing::Test {
protected:
    // The folder name joins the test's name and the process id, so tests run in parallel processes
    // do not write into each other's saves.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vel-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        // Process ids come round again; a folder left by an earlier run would hand its saves to
        // this test.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The game goes first, so its files are not deleted while it still runs on them.
        app.reset();
        fs::remove_all(dir);
    }
    // Built on first use. After app.reset() the next call builds another game, but dir stays, so
    // whatever the old one saved is there for the new one.
    app::GameApp& Game() {
        if (!app) {
            app::AppOptions o;
            o.headless = true;
            o.dataDir = (dir / "data").string();
            o.resourcesDir = VEL_SOURCE_DIR "/data";
            // A fixed seed, so that chance does not differ from run to run.
            o.seed = 7;
            app = std::make_unique<app::GameApp>(o);
        }
        return *app;
    }
    // Runs one script and returns the runner's status: 0 when it ran to its end, 1 when a line was
    // refused. Line numbers in errors count from the first line of this script, not from the
    // test's first one.
    int Play(const std::string& script) {
        out.str("");
        err.str("");
        std::istringstream in(script);
        app::ScriptRunner runner(Game(), out, err);
        return runner.Run(in);
    }
    // Parses each printed line as JSON and throws on one that is not, so it suits scripts that
    // only use print or touch. Lines such as "coupon EARLY001 set" have to be read from out
    // directly.
    std::vector<nlohmann::json> OutLines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    // An object that is present but carries no text gives "", an absent one gives "<missing>".
    // Comparing with "" therefore proves that the object is in the scene.
    static std::string TextAt(const nlohmann::json& scene, const std::string& path) {
        for (auto& o : scene["objects"])
            if (o["path"] == path) return o.value("text", "");
        return "<missing>";
    }

    fs::path dir;
    std::unique_ptr<app::GameApp> app;
    std::ostringstream out, err;
};

TEST_F(RunnerTest, StartsPrintsTapsAndEnds) {
    ASSERT_EQ(0, Play("now 2026-12-26T09:00:00Z\n"
                      "start   # the title screen\n"
                      "print scene\n"
                      "tap Canvas/StartButton\n"
                      "frames 2\n"
                      "print scene\n"
                      "print state\n"
                      "print store DATAS_Nothing\n"))
        << err.str();
    auto lines = OutLines();
    // One line for each print: the title, the scene two frames after the tap, the state, and the
    // store key.
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ("Title", lines[0]["scenes"][0]["name"]);
    EXPECT_EQ(0, lines[0]["scenes"][0]["index"]);
    // The start button fades the title to white.
    EXPECT_EQ("<missing>", TextAt(lines[0], "Canvas/ScreenWhite"));
    EXPECT_EQ("", TextAt(lines[1], "Canvas/ScreenWhite"));
    EXPECT_TRUE(lines[2].is_object());
    // A store key without a value prints as null; it is no error.
    EXPECT_TRUE(lines[3].is_null());
}

TEST_F(RunnerTest, BadLinesEndTheRunWithAnError) {
    struct Case {
        const char* script;
        // The line of this script that must be blamed, counted from 1, and below it a part of the
        // message.
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"start\njump 3\n", 2, "unknown command 'jump'"},
        {"tap Canvas/StartButton\n", 1, "before 'start'"},
        {"start\ntap Canvas/NoSuchButton\n", 2, "no active object"},
        {"start\ntap Canvas/Sky\n", 2, "not a button"},
        {"start\npress Nobody::Nothing 3\n", 2, "no active button bound to Nobody::Nothing 3"},
        {"now yesterday\n", 1, "not a stamp"},
        {"start\nset noSuchField 1\n", 2, "no state field"},
        {"start\nset playCount many\n", 2, "playCount"},
        {"start\nwait -1\n", 2, "zero or more"},
        {"start\nframes 1.5\n", 2, "whole number"},
        {"ads primary watched\n", 1, "before 'start'"},
        {"start\nads sideways watched\n", 2, "usage: ads primary|backfill"},
        {"start\nads primary fail-show\n", 2, "no result 'fail-show'"},
        {"start\nnetwork maybe\n", 2, "usage: network on|off"},
        {"start\nofferwall credit 0\n", 2, "whole number from 1"},
        {"start\nofferwall credit 2.5\n", 2, "whole number from 1"},
        {"start\nofferwall spin\n", 2, "usage: offerwall"},
        {"start\nprint everything\n", 2, "print what"},
        {"start\nstart\n", 2, "already started"},
        {"pref get ToDoTimer\n", 1, "usage: pref set KEY VALUE"},
        {"pref delete\n", 1, "usage: pref"},
        {"print pref\n", 1, "usage: print pref KEY"},
        {"start\nprint events crowd\n", 2, "analytics, attribution or achievements"},
        {"start\nzone 9\n", 2, "zone takes an offset"},
        {"start\nzone +14:30\n", 2, "zone takes an offset"},
        {"start\nprint postbox now\n", 2, "usage: print postbox"},
        {"admin\n", 1, "usage: admin"},
        {"admin fly away\n", 1, "unknown admin command: fly"},
        {"admin coupon BOGUS001 Bogus 5\n", 1, "a coupon grants Gold, Lava, Mati or Building, not Bogus"},
        {"start\nadmin coupon HOUSE282 Building 282\n", 2, "building number from 1 to 281"},
        {"admin record VOREL_VELMORINE_INFO @no-such-file.json\n", 1, "not a file"},
    };
    for (const auto& c : cases) {
        // Each case gets its own game, or the second "start" in the table would fail with "already
        // started". The data folder is shared by all cases.
        app.reset();
        EXPECT_EQ(1, Play(c.script)) << c.script;
        std::string expectedStart = "error: line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(0u, err.str().rfind(expectedStart, 0)) << err.str();
        EXPECT_NE(std::string::npos, err.str().find(c.says)) << err.str();
    }
}

// The network switch, and the offer wall: a credit is paid when the closing wall's balance answer
// carries it, once.
TEST_F(RunnerTest, TheNetworkAndOfferWallCommandsScriptTheStandIns) {
    ASSERT_EQ(0, Play("start\nnetwork off\n")) << err.str();
    EXPECT_FALSE(platform::Platform::Current().device->IsOnline());
    // No "start" here, as the game from the previous Play is still running. A second one would be
    // refused.
    ASSERT_EQ(0, Play("network on\nframes 5\n")) << err.str();
    EXPECT_TRUE(platform::Platform::Current().device->IsOnline());
    auto* gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    // Read as a base, since the amount a new player owns is not this test's concern.
    const int mati = gm->totalMati;
    ASSERT_EQ(0, Play("offerwall open\nofferwall credit 12\nframes 2\n")) << err.str();
    EXPECT_EQ(gm->totalMati, mati);  // earned, not yet answered
    // The first close brings the 12, the second must bring nothing: the total ends at mati + 12,
    // not mati + 24.
    ASSERT_EQ(0, Play("offerwall close\nframes 3\nofferwall close\nframes 3\n")) << err.str();
    EXPECT_EQ(gm->totalMati, mati + 12);
}

// Operator commands on the game's own service file, before and after start, as the backend
// program runs them; refused when the run uses a shared service.
TEST_F(RunnerTest, AdminRunsOperatorCommandsOnTheGamesOwnService) {
    // One coupon is set before the game starts and one while it runs; the dump must list both,
    // which shows that the two commands reached the same service file.
    ASSERT_EQ(0, Play("admin coupon EARLY001 Gold 10\n"
                      "start\n"
                      "admin coupon LATER002 Mati 5 --uses 1\n"
                      "admin dump\n"))
        << err.str();
    const std::string said = out.str();
    // Only the beginning is compared, because the dump's text follows the two answers.
    EXPECT_EQ(0u, said.rfind("coupon EARLY001 set\ncoupon LATER002 set\n", 0)) << said;
    EXPECT_NE(std::string::npos, said.find("\"EARLY001\"")) << said;
    EXPECT_NE(std::string::npos, said.find("\"LATER002\"")) << said;
    EXPECT_TRUE(fs::exists(dir / "data" / "backend.sqlite"));

    // The keyboard an entry opened takes the code; once the entry closed it, typing is refused.
    ASSERT_EQ(0, Play("tap Canvas/StartButton\nwait 7.5\npress Menu_Config::OpenConfig\nwait 0.2\n"
                      "press Btn_Coupon::ActiveCouponModal\nwait 0.2\ntype Canvas_Keyboard/Keyboard EARLY001\n"
                      "wait 0.1\nprint scene\npress Btn_Coupon::DeactiveCouponModal\nwait 0.2\n"))
        << err.str();
    // The code typed on the keyboard must have arrived in the coupon entry's own label.
    EXPECT_EQ("EARLY001", TextAt(OutLines().back(), "Canvas_Config/Modal_Coupon/Field/Label"));
    EXPECT_EQ(1, Play("type Canvas_Keyboard/Keyboard EARLY001\n"));
    EXPECT_NE(std::string::npos, err.str().find("the on-screen keyboard is closed")) << err.str();

    // Without this reset make_unique would build the second game while the first is still alive,
    // as the old one is only destroyed by the assignment.
    app.reset();
    app::AppOptions o;
    o.headless = true;
    o.dataDir = (dir / "shared").string();
    o.resourcesDir = VEL_SOURCE_DIR "/data";
    o.backend = "http://127.0.0.1:9";
    // Filling app by hand makes the next Play use this game, since Game() builds one only when app
    // is empty.
    app = std::make_unique<app::GameApp>(o);
    EXPECT_EQ(1, Play("admin coupon EARLY001 Gold 10\n"));
    EXPECT_NE(std::string::npos, err.str().find("--backend")) << err.str();
    // The refusal must come before a local service file is made.
    EXPECT_FALSE(fs::exists(dir / "shared" / "backend.sqlite"));
}

TEST_F(RunnerTest, PreferencesBeforeAndAfterStartAndTheEventsSinceTheLastLook) {
    ASSERT_EQ(0, Play("pref set ToDoTimer 2026-12-26T08:55:00Z\n"
                      "pref set Runner_Flag 0\n"
                      "pref set Zoom 0.5\n"
                      "pref set Greeting \"two words\"\n"
                      "pref delete Runner_Flag\n"
                      "print pref ToDoTimer\n"
                      "start\n"
                      "print pref ToDoTimer\n"
                      "print pref Runner_Flag\n"
                      "print pref Zoom\n"
                      "print pref Greeting\n"
                      "pref set Runner_Flag 1\n"
                      "print pref Runner_Flag\n"
                      "tap Canvas/StartButton\n"
                      "frames 2\n"
                      "print events attribution\n"
                      "print events attribution\n"
                      "print events analytics\n"
                      "print events analytics\n"))
        << err.str();
    const auto lines = OutLines();
    // Ten prints but eight lines. The six pref prints give one each; of the four events prints the
    // first of each kind gives one event and its repeat gives nothing, as the events were already
    // shown.
    ASSERT_EQ(lines.size(), 8u) << out.str();
    EXPECT_EQ(lines[0], "2026-12-26T08:55:00Z");  // read before the start
    EXPECT_EQ(lines[1], "2026-12-26T08:55:00Z");  // and kept by it
    // A deleted key prints as null, although it had held 0 before.
    EXPECT_TRUE(lines[2].is_null());
    // Values keep a fitting type: 0.5 comes back as a number, the quoted words as one string
    // without their quotes, and 1 as an integer.
    EXPECT_EQ(lines[3], 0.5);
    EXPECT_EQ(lines[4], "two words");
    EXPECT_EQ(lines[5], 1);
    // The start button's attribution event and its tutorial-begin event, each once.
    EXPECT_EQ(lines[6], (nlohmann::json{{"token", "gst7a1"}}));
    EXPECT_EQ(lines[7]["event"], "tutorial_begin");
    EXPECT_EQ(lines[7]["params"][0]["type"], "int");
    // The running game reads what the runner set.
    EXPECT_EQ(engine::Preferences::Current()->GetInt("Runner_Flag"), 1);
}

TEST_F(RunnerTest, SetChangesTheStateAndSavesIt) {
    // The restart between set and print is the point: 12345 can only show up afterwards if set
    // wrote it to the save and not just to the running state.
    ASSERT_EQ(0, Play("start\nset totalGold 12345\nrestart\nprint state\n")) << err.str();
    EXPECT_EQ(12345, OutLines()[0]["totalGold"]);
}

TEST_F(RunnerTest, PressFindsTheButtonByItsBinding) {
    // The button is named by the method it calls instead of its path. The white screen is the same
    // effect that a tap on Canvas/StartButton has.
    ASSERT_EQ(0, Play("start\npress TitleScene_Manager::PlayStartButton\nprint scene\n")) << err.str();
    EXPECT_EQ("", TextAt(OutLines()[0], "Canvas/ScreenWhite"));
}

TEST_F(RunnerTest, WaitAndAwayMoveTheClockExactly) {
    ASSERT_EQ(0, Play("now 2026-12-26T09:00:00Z\nstart\n")) << err.str();
    auto t0 = Game().Now();
    ASSERT_EQ(0, Play("wait 2.5\n")) << err.str();
    // So small a tolerance holds only because the game's clock moves by the script; the real time
    // that passes between the two Play calls must not count.
    EXPECT_NEAR(2.5, std::chrono::duration<double>(Game().Now() - t0).count(), 1e-6);

    // A component that records what the engine told it about focus and pause.
    struct Probe : engine::Component {
        std::vector<std::string>* log = nullptr;
        void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    };
    std::vector<std::string> log;
    engine::GameObject::Create("Probe")->AddComponent<Probe>()->log = &log;
    auto t1 = Game().Now();
    ASSERT_EQ(0, Play("away 3600\n")) << err.str();
    // The order is checked as well as the calls: focus is lost before the pause, and comes back
    // after the resume.
    EXPECT_EQ((std::vector<std::string>{"blur", "pause", "resume", "focus"}), log);
    double moved = std::chrono::duration<double>(Game().Now() - t1).count();
    EXPECT_NEAR(3600.0 + static_cast<double>(app::GameApp::kFrame), moved, 1e-6);  // the hour, then one frame after resuming
}

TEST_F(RunnerTest, RestartRebuildsFromWhatWasSaved) {
    ASSERT_EQ(0, Play("start\ntap Canvas/StartButton\n")) << err.str();
    // Written straight to the preferences, not by a script command, so the restart itself has to
    // carry it over.
    engine::Preferences::Current()->SetInt("Config_Music", 0);
    ASSERT_EQ(0, Play("print state\nrestart\nprint scene\nprint state\n")) << err.str();
    auto lines = OutLines();
    // The scene is new (the tap's effect is gone) but what was written survives: the saved game
    // counts a second play.
    EXPECT_EQ("<missing>", TextAt(lines[1], "Canvas/ScreenWhite"));
    EXPECT_EQ(1, lines[0]["playCount"]);
    EXPECT_EQ(2, lines[2]["playCount"]);
    // The restart builds new services, so the current preferences are looked up again here and no
    // earlier pointer is kept.
    ASSERT_NE(nullptr, engine::Preferences::Current());
    EXPECT_TRUE(engine::Preferences::Current()->HasKey("Config_Music"));
    // The fallback 1 differs from the stored 0, so a lost value would read as 1 and fail.
    EXPECT_EQ(0, engine::Preferences::Current()->GetInt("Config_Music", 1));
}

TEST_F(RunnerTest, TileTapsATileOfTheLoadedVillage) {
    // Outside a village there is no tile to tap.
    EXPECT_EQ(1, Play("start\ntile 6\n"));
    EXPECT_NE(std::string::npos, err.str().find("line 2: no village is loaded")) << err.str();

    // The refused script above had already carried out its "start", so this one goes on from the
    // title screen.
    ASSERT_EQ(0, Play("tap Canvas/StartButton\nwait 7.1\npress VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 2.2\n")) << err.str();
    ASSERT_NE(nullptr, List_TilesVilleU1::instance.get());
    // Counts the tap sounds logged so far. The log keeps growing, so the checks compare with an
    // earlier count and not with a fixed number.
    auto sounds = [] {
        int n = 0;
        for (const auto& e : engine::AudioSystem::Instance().log().Entries())
            n += e.kind == engine::AudioLog::Kind::OneShot && e.clip == "sfx_00";
        return n;
    };
    // A new player is in the tutorial, which takes only tile 6 at first: tile 9 is refused
    // without a sound, tile 6 answers with its tap sound and takes the tap guard.
    const int before = sounds();
    ASSERT_EQ(0, Play("tile 9\n")) << err.str();
    EXPECT_EQ(before, sounds());
    ASSERT_EQ(0, Play("wait 0.3\ntile 6\n")) << err.str();
    EXPECT_EQ(before + 1, sounds());
    EXPECT_TRUE(GameManager::instance->_tempMultiSwitch);

    struct Case {
        const char* script;
        const char* says;
    };
    // The last case depends on the tile hidden just below; the others fail on the number alone.
    const Case cases[] = {
        {"tile 0\n", "tile number from 1"},
        {"tile 2.5\n", "tile number from 1"},
        {"tile\n", "usage: tile N"},
        {"tile 1000\n", "has no tile 1000"},
        {"tile 7\n", "tile 7 is hidden"},
    };
    // Tile numbers start at 1 and the list at 0, so tile 7 is entry 6.
    List_TilesVilleU1::instance->tile_VilleU1[6]->SetActive(false);  // as a building on tile 7 does
    // No reset between these cases: a refused command leaves the game running, and all of them
    // need the village loaded above.
    for (const auto& c : cases) {
        EXPECT_EQ(1, Play(c.script)) << c.script;
        EXPECT_NE(std::string::npos, err.str().find(c.says)) << c.script << err.str();
    }
}

TEST_F(RunnerTest, GiveAddsThroughTheLoadedHubAndGarbageNeedsAWorkingBuilding) {
    struct Case {
        const char* script;
        const char* says;
    };
    // At the title neither hub is loaded.
    for (const auto& c : {Case{"start\ngive 37\n", "needs the world map or a village"},
                          Case{"start\ngarbage 3\n", "no village is loaded"}}) {
        // Both scripts begin with "start", so each needs a game that has not started yet.
        app.reset();
        EXPECT_EQ(1, Play(c.script)) << c.script;
        EXPECT_NE(std::string::npos, err.str().find(c.says)) << err.str();
    }
    app.reset();
    ASSERT_EQ(0, Play("start\ntap Canvas/StartButton\nwait 7.1\ngive 37\ngive 37\nprint store DATAS_BuildingCount\n"))
        << err.str();
    ASSERT_TRUE(System_World::instance);
    // The store holds pairs of building number and count: two gives of 37 make one entry with
    // count 2, not two entries.
    EXPECT_EQ(OutLines().back(), nlohmann::json::parse("[[37,2]]"));
    // 281 is the last building number, so 0 and 282 are the nearest values outside the range on
    // either side.
    for (const auto& c : {Case{"give 0\n", "building number from 1"}, Case{"give 282\n", "from 1 to 281"},
                          Case{"give\n", "usage: give B"}}) {
        EXPECT_EQ(1, Play(c.script)) << c.script;
        EXPECT_NE(std::string::npos, err.str().find(c.says)) << c.script << err.str();
    }
    // In the village: the village's adder; garbage only on a working building.
    ASSERT_EQ(0, Play("press VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 2.2\ngive 37\nprint store DATAS_BuildingCount\n"))
        << err.str();
    // The village's adder raises the same stored count the world map used, from 2 to 3.
    EXPECT_EQ(OutLines().back(), nlohmann::json::parse("[[37,3]]"));
    for (const auto& c : {Case{"garbage 5\n", "no working building stands on tile 5"},
                          Case{"garbage x\n", "takes a number"}}) {
        EXPECT_EQ(1, Play(c.script)) << c.script;
        EXPECT_NE(std::string::npos, err.str().find(c.says)) << c.script << err.str();
    }
}

TEST_F(RunnerTest, ShotWritesAPictureOfTheScreen) {
    fs::path png = dir / "title.png";
    // The path is quoted because a temporary folder's name may hold blanks, which would split it
    // into several words.
    ASSERT_EQ(0, Play("start\nshot \"" + png.string() + "\"\n")) << err.str();
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(nullptr, raw) << IMG_GetError();
    // Brings the loaded picture to four bytes a pixel whatever format the file had; the loop below
    // reads it as uint32_t and depends on that.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1080, s->w);
    EXPECT_EQ(1920, s->h);
    // Not blank: the picture holds several distinct colours (sky, sea, button, text).
    std::set<uint32_t> colours;
    auto* px = static_cast<uint32_t*>(s->pixels);
    // Every seventh pixel both ways is enough: 155 columns by 275 rows, or 42625 samples. The
    // pitch is a row's length in bytes and may include padding, so it is divided by 4 to step in
    // pixels and the width is not used for it.
    for (int y = 0; y < s->h; y += 7)
        for (int x = 0; x < s->w; x += 7) colours.insert(px[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    EXPECT_GE(colours.size(), 4u);
}

TEST(ScriptWords, QuotesHoldBlanks) {
    EXPECT_EQ((std::vector<std::string>{"type", "Canvas/Name", "two words"}),
              app::ScriptRunner::Words("type Canvas/Name \"two words\""));
    // A quote left open is an error; the word does not simply end with the line.
    EXPECT_THROW(app::ScriptRunner::Words("type \"open"), app::ScriptError);
}

TEST(AppOptions, CommandLine) {
    auto o = app::ParseOptions({"--headless", "--script", "s.txt", "--data", "d", "--seed", "42", "--now",
                                "2026-12-26T09:00:00Z"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ("s.txt", o.script);
    EXPECT_EQ("d", o.dataDir);
    // The seed is optional and has to be dereferenced; the headless check above does not cover it.
    EXPECT_EQ(42u, *o.seed);
    EXPECT_THROW(app::ParseOptions({"--seed", "-3"}), std::invalid_argument);
    EXPECT_THROW(app::ParseOptions({"--script", "s.txt"}), std::invalid_argument);  // needs --headless
    EXPECT_THROW(app::ParseOptions({"--fly"}), std::invalid_argument);
    // An option that takes a value is refused when it comes last without one.
    EXPECT_THROW(app::ParseOptions({"--data"}), std::invalid_argument);
}

}  // namespace

TEST_F(RunnerTest, ZoneShiftsTheClocksLocalTimeEitherWay) {
    struct Case {
        const char* zone;
        int minutes;
    };
    // The sign covers hours and minutes together: "+05:30" is 5 * 60 + 30 = 330 and "-05:00" is
    // -300. The half hour would show a parser that drops the minutes.
    for (const Case& c : {Case{"+09:00", 540}, Case{"-05:00", -300}, Case{"+05:30", 330}, Case{"+00:00", 0}}) {
        SCOPED_TRACE(c.zone);
        ASSERT_EQ(0, Play(std::string("now 2026-12-26T09:00:00Z\nstart\nzone ") + c.zone + "\n")) << err.str();
        ASSERT_TRUE(engine::ClockService::Current());
        EXPECT_EQ(engine::ClockService::Current()->UtcOffset(), std::chrono::minutes(c.minutes));
        // GoogleTest calls these once for a test, not for each turn of a loop. Calling them by
        // hand gives every zone an unstarted game and an empty folder, and the last SetUp leaves a
        // folder for the final TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(RunnerTest, TouchClicksAtASceneObjectAndVisitEntersASummarysVillage) {
    ASSERT_EQ(0, Play("now 2026-12-26T09:00:00Z\nstart\nwait 2\ntap Canvas/StartButton\nwait 7.5\n")) << err.str();
    // A summary of another player's village 1 beside the script.
    const fs::path summary = dir / "summary.json";
    std::ofstream(summary) << R"({"OpenID":"open-mira","UserName":"Mira","Lv_V001":16,"Score_V001":1200,)"
                           << R"("Name_V001":"Mirabel","TileSave_V001":{"1":["2","1","3","2026-12-20T08:00:00Z","30"]}})";
    // Well-formed JSON whose level is a word, so it is the content that gets refused and not the
    // syntax.
    std::ofstream(dir / "broken.json") << R"({"Lv_V001":"sixteen"})";
    struct Case {
        const char* script;
        const char* says;
    };
    // SUMMARY and BROKEN stand for full paths put in by the loop, as the folder is known only at
    // run time. The lower-case summary.json is not replaced and stays a relative path.
    const Case refused[] = {
        {"visit summary.json 1\n", "cannot read the village summary"},  // no script folder: read from here
        {"visit SUMMARY 4\n", "village 1, 2 or 3"},
        {"visit SUMMARY\n", "usage: visit FILE VILLE"},
        {"visit BROKEN 1\n", "not a village summary"},
        {"touch World/NoSuchThing\n", "no active object"},
    };
    for (const auto& c : refused) {
        std::string script = c.script;
        for (const auto& [word, file] : {std::pair{"SUMMARY", summary}, std::pair{"BROKEN", dir / "broken.json"}})
            if (auto at = script.find(word); at != std::string::npos) script.replace(at, std::string(word).size(), file.string());
        EXPECT_EQ(1, Play(script)) << script;
        EXPECT_NE(std::string::npos, err.str().find(c.says)) << script << err.str();
        // A refused visit must leave the mode off, or the next case would start inside a visit.
        EXPECT_FALSE(GameManager::instance->visitMode) << script;
    }

    ASSERT_EQ(0, Play("visit " + summary.string() + " 1\nwait 4\n")) << err.str();
    EXPECT_TRUE(GameManager::instance->visitMode);
    EXPECT_EQ(GameManager::instance->otherPlayer_VilleName, "Mirabel");
    ASSERT_TRUE(System_VilleU1::instance);
    // The visit starts from the map only.
    EXPECT_EQ(1, Play("visit " + summary.string() + " 1\n"));
    EXPECT_NE(std::string::npos, err.str().find("starts from the world map")) << err.str();
    // The summary has no trophy: its cups are hidden and take no touch.
    EXPECT_EQ(1, Play("touch World/Trophy/Cup_1\n"));
    EXPECT_NE(std::string::npos, err.str().find("no active object")) << err.str();
    // The donkey road's station stands in the visited village at level 16 and takes the touch.
    ASSERT_EQ(0, Play("touch World/Landmarks/Group_Donkey/D_1\n")) << err.str();
    const auto lines = OutLines();
    // Play cleared the output, so this single line is the touch's own report.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["hit"], "world");
    ASSERT_EQ(0, Play("press Menu_WorldMap::ExitVille\nwait 4\n")) << err.str();
    EXPECT_FALSE(GameManager::instance->visitMode);
}
