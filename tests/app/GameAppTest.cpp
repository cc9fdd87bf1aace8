// The program around a run: the temporary data folder of a headless run, and the start that
// refuses saves written under another save password.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"

namespace fs = std::filesystem;

namespace {

app::AppOptions Headless(const std::string& dataDir) {
    app::AppOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    o.resourcesDir = VEL_SOURCE_DIR "/data";
    o.seed = 3;
    o.now = "2026-12-26T09:00:00Z";
    return o;
}

// Every file under a folder with its size, to see that nothing moved or changed.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).string() + ":" +
                                               std::to_string(e.file_size()));
    std::sort(out.begin(), out.end());
    return out;
}

TEST(GameAppTest, AHeadlessRunWithoutADataFolderRemovesItsTemporaryOneUnlessKept) {
    for (const bool keep : {false, true}) {
        std::string made;
        {
            auto o = Headless("");
            o.keepData = keep;
            app::GameApp game(o);
            made = game.dataDir();
            EXPECT_TRUE(game.ownsDataDir());
            EXPECT_NE(fs::path(made).filename().string().rfind("velmorine-", 0), std::string::npos);
            game.Start();
            game.Play(1);
            EXPECT_TRUE(fs::exists(fs::path(made) / "SaveData"));
        }
        EXPECT_EQ(fs::exists(made), keep) << made;
        fs::remove_all(made);
    }
    // A folder given with --data is the player's: it stays.
    const fs::path given = fs::temp_directory_path() / ("vel-app-given-" + std::to_string(::getpid()));
    fs::remove_all(given);
    {
        app::GameApp game(Headless(given.string()));
        EXPECT_FALSE(game.ownsDataDir());
        game.Start();
    }
    EXPECT_TRUE(fs::exists(given / "SaveData"));
    fs::remove_all(given);

    EXPECT_THROW(app::ParseOptions({"--headless", "--data", "d", "--keep-data"}), std::invalid_argument);
    EXPECT_THROW(app::ParseOptions({"--keep-data"}), std::invalid_argument);
    EXPECT_TRUE(app::ParseOptions({"--headless", "--keep-data"}).keepData);
}

// Another save password in the data folder's settings makes every store fail alike: the game
// refuses to start, names the setting and moves nothing; the right password back, it plays on.
TEST(GameAppTest, SavesUnderAnotherPasswordStopTheStartAndLoseNothing) {
    const fs::path dir = fs::temp_directory_path() / ("vel-app-password-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        app::GameApp game(Headless(dir.string()));
        std::istringstream script("start\nset totalGold 4242\n");
        std::ostringstream out, err;
        ASSERT_EQ(app::ScriptRunner(game, out, err).Run(script), 0) << err.str();
    }
    const auto before = Listing(dir / "SaveData");
    ASSERT_FALSE(before.empty());
    {
        std::ofstream settings(dir / "settings.json");
        settings << R"({"save_password": "a-changed-one"})";
    }
    for (const bool direct : {false, true}) {  // as the window starts it, and as a script's start
        app::GameApp game(Headless(dir.string()));
        if (direct) {
            try {
                game.Start();
                ADD_FAILURE() << "the game started";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("save_password"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
                EXPECT_EQ(std::string(e.what()).find("a-changed-one"), std::string::npos) << "no password shown";
            }
        } else {
            std::istringstream script("start\n");
            std::ostringstream out, err;
            EXPECT_EQ(app::ScriptRunner(game, out, err).Run(script), 2);
            EXPECT_NE(err.str().find("save_password"), std::string::npos) << err.str();
        }
        EXPECT_FALSE(game.started());
        EXPECT_EQ(Listing(dir / "SaveData"), before) << "nothing moved or changed";
    }
    fs::remove(dir / "settings.json");
    {
        app::GameApp game(Headless(dir.string()));
        std::istringstream script("start\nprint state\n");
        std::ostringstream out, err;
        ASSERT_EQ(app::ScriptRunner(game, out, err).Run(script), 0) << err.str();
        EXPECT_NE(out.str().find("\"totalGold\":4242"), std::string::npos);
        EXPECT_NE(out.str().find("\"playCount\":2"), std::string::npos);
    }
    fs::remove_all(dir);
}

}  // namespace
