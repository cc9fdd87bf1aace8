// The monkey's checks each catch the state made to break them, its closing puts away what is
// open, a restart over a store that can't be read back is caught, and a seed replays the same run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "HeadlessGameFixture.h"
#include "app/Monkey.h"
#include "core/GameManager.h"
#include "missions/CollectionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace {

// Past the guided start: its dark screen counts as a panel shown, which would hide a flag left set.
constexpr const char* kIntoVillage1 =
    "now 2026-12-29T12:00:00Z\nstart\nwait 2\ntap Canvas/StartButton\nwait 7.5\nset stepTutorial 100\n"
    "tap Canvas/Ville001\ntap Btn_EnterVille\nwait 4\n";

class MonkeyChecks : public HeadlessGameFixture {
protected:
    MonkeyChecks() : HeadlessGameFixture("vel-monkey", 5) {}
    void SetUp() override {
        HeadlessGameFixture::SetUp();
        Play(kIntoVillage1);
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }
    GameManager* gm = nullptr;
};

TEST_F(MonkeyChecks, BalancesAndCountersMustBeFiniteAndNotBelowZero) {
    EXPECT_EQ("", app::Monkey::CheckBalances()) << "a new player's village";
    struct Case {
        const char* what;
        std::function<void(GameManager&)> breakIt;
        const char* named;  // "" when the state still holds
    };
    const Case cases[] = {
        {"lava below zero", [](GameManager& g) { g.totalLava = -5; }, "totalLava"},
        {"gold not a number", [](GameManager& g) { g.totalGold = NAN; }, "totalGold"},
        {"gold infinite", [](GameManager& g) { g.totalGold = INFINITY; }, "totalGold"},
        {"a village's garbage below zero", [](GameManager& g) { g.garbage_VilleU2 = -1; }, "garbage_VilleU2"},
        {"an empty lighthouse slot is -1", [](GameManager& g) { g.spotLighthouse_slot2 = -1; }, ""},
        {"but not -2", [](GameManager& g) { g.spotLighthouse_slot2 = -2; }, "spotLighthouse_slot2"},
    };
    const auto lava = gm->totalLava;
    const auto gold = gm->totalGold;
    const auto garbage = gm->garbage_VilleU2;
    const auto slot = gm->spotLighthouse_slot2;
    for (const auto& c : cases) {
        c.breakIt(*gm);
        const std::string wrong = app::Monkey::CheckBalances();
        if (*c.named) EXPECT_NE(std::string::npos, wrong.find(c.named)) << c.what << ": " << wrong;
        else EXPECT_EQ("", wrong) << c.what;
        gm->totalLava = lava;
        gm->totalGold = gold;
        gm->garbage_VilleU2 = garbage;
        gm->spotLighthouse_slot2 = slot;
    }
}

TEST_F(MonkeyChecks, ADepthFlagNeedsAPanelShown) {
    app::Monkey monkey(*game, 1);
    EXPECT_EQ("", monkey.CheckDepthFlags());
    for (bool* flag : {&gm->_depth1, &gm->_depth2, &gm->_depth3}) {
        *flag = true;
        EXPECT_NE("", monkey.CheckDepthFlags()) << "a flag left set with nothing open";
        *flag = false;
    }
    Play("press System_VilleU1::ActivePickModal\nwait 1\n");
    ASSERT_TRUE(gm->_depth1);
    EXPECT_EQ("", monkey.CheckDepthFlags()) << "the pick box holds the first level";
}

TEST_F(MonkeyChecks, ClosingPutsAwayWhatIsOpenAndCatchesAFlagLeftSet) {
    app::Monkey monkey(*game, 1);
    Play("press System_VilleU1::ActivePickModal\nwait 1\npress System_VilleU1::ActivePickInfoModal 0\nwait 1\n"
         "set stepTutorial 100\n");
    ASSERT_TRUE(gm->_depth1 && gm->_depth2);
    EXPECT_EQ("", monkey.CloseEverything());
    EXPECT_FALSE(gm->_depth1 || gm->_depth2 || gm->_depth3);
    EXPECT_TRUE(app::Monkey::ShownPanels().empty());

    gm->_depth1 = true;  // taken by a panel that never came
    const std::string wrong = monkey.CloseEverything();
    EXPECT_NE(std::string::npos, wrong.find("depth")) << wrong;
}

// A dark screen left up after its modal went and its level was let go, with nothing to close it,
// is caught: it came up under the flag, so it is no part of the village's own view.
TEST_F(MonkeyChecks, APanelLeftUpAfterItsLevelWentIsCaught) {
    app::Monkey monkey(*game, 1);
    monkey.NotePanels();
    Play("press CollectionManager::ActiveModalCollection\nwait 1\n");
    ASSERT_TRUE(gm->_depth1);
    monkey.NotePanels();
    auto* collection = CollectionManager::instance.get();
    ASSERT_NE(collection, nullptr);
    collection->modal_Collection->SetActive(false);
    gm->_depth1 = false;
    Play("wait 1\n");
    monkey.NotePanels();
    const std::string wrong = monkey.CloseEverything();
    EXPECT_NE(std::string::npos, wrong.find("Canvas/Screen_BlackCollection")) << wrong;
}

TEST_F(MonkeyChecks, ARestartMustLoadWhatWasSaved) {
    app::Monkey monkey(*game, 1);
    EXPECT_EQ("", app::Monkey::CheckStoresReadBack());
    auto before = monkey.NoteBeforeRestart();
    Play("restart\nwait 2\n");
    EXPECT_EQ("", monkey.CheckAfterRestart(before)) << "a plain restart";

    // A store whose bytes are damaged, backup too: it does not read back, and a start sets it aside.
    const auto saves = std::filesystem::path(game->dataDir()) / "SaveData";
    for (const char* name : {"data_gamedata.es3", "data_gamedata.es3.bak"})
        if (std::filesystem::exists(saves / name)) std::ofstream(saves / name, std::ios::binary) << "not a save";
    EXPECT_NE("", app::Monkey::CheckStoresReadBack());
    before = monkey.NoteBeforeRestart();
    Play("restart\nwait 2\n");
    EXPECT_NE("", monkey.CheckAfterRestart(before));
}

// A fault of the game's own, at its next frame.
class FailsOnUpdate : public engine::Component {
public:
    bool throws = false;
    void Update() override {
        if (throws) throw std::runtime_error("broken on purpose");
        engine::Log::Error("logged on purpose");
    }
};

TEST_F(MonkeyChecks, AnErrorTheGameLogsOrThrowsStopsTheRun) {
    for (const bool throws : {false, true}) {
        auto* obj = engine::GameObject::Create("Faulty");
        obj->AddComponent<FailsOnUpdate>()->throws = throws;
        app::Monkey monkey(*game, 3);
        const std::string wrong = monkey.Play(50);
        EXPECT_NE(std::string::npos, wrong.find(throws ? "the game failed" : "logged an error: logged on purpose"))
            << wrong;
        EXPECT_LE(monkey.step(), 2) << "the first action that met it stops the run";
        engine::GameObject::Destroy(obj);
        Play("frames 1\n");
    }
}

// The runner's command: its arguments, and one run's output.
class MonkeyCommand : public HeadlessGameFixture {
protected:
    MonkeyCommand() : HeadlessGameFixture("vel-monkey-run", 5) {}
    // The exit status, the output and the errors of a script.
    int Run(const std::string& script, std::string& out, std::string& err) {
        std::istringstream in(script);
        std::ostringstream o, e;
        app::ScriptRunner runner(*game, o, e);
        const int status = runner.Run(in);
        out = o.str();
        err = e.str();
        return status;
    }
};

TEST_F(MonkeyCommand, RefusesWhatItCannotPlay) {
    std::string out, err;
    EXPECT_EQ(1, Run("monkey 10\n", out, err));
    EXPECT_NE(std::string::npos, err.find("before 'start'")) << err;
    for (const char* line : {"monkey", "monkey ten", "monkey -3", "monkey 10 seven", "monkey 1 2 3", "monkey 2.5"}) {
        EXPECT_EQ(1, Run(std::string("start\n") + line + "\n", out, err)) << line;
        EXPECT_NE(std::string::npos, err.find("monkey")) << line << ": " << err;
        game->Kill();
    }
}

TEST_F(MonkeyCommand, ASeedReplaysTheSameActionsAndSummary) {
    // Save files are flushed as they are written: a memory-backed folder keeps the runs quick.
    namespace fs = std::filesystem;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") / dir.filename() : dir;
    // A game of its own data folder for each run.
    const auto fresh = [&](const std::string& name) {
        game.reset();
        app::AppOptions o;
        o.headless = true;
        o.dataDir = (base / name).string();
        o.resourcesDir = VEL_SOURCE_DIR "/data";
        o.seed = 5;
        o.now = "2026-12-26T09:00:00Z";
        game = std::make_unique<app::GameApp>(o);
    };
    const std::string script = std::string(kIntoVillage1) + "monkey 250 42\n";
    std::string out1, err1, out2, err2, out3, err3;
    fresh("first");
    const int first = Run(script, out1, err1);
    EXPECT_NE(std::string::npos, out1.find("{\"monkey\":{\"seed\":42,")) << out1;
    fresh("again");
    EXPECT_EQ(first, Run(script, out2, err2));
    EXPECT_EQ(out1, out2);
    EXPECT_EQ(err1, err2);

    fresh("other");
    Run(std::string(kIntoVillage1) + "monkey 250 43\n", out3, err3);
    EXPECT_NE(out1, out3) << "another seed plays another run";
    game.reset();
    fs::remove_all(base);
}

}  // namespace
