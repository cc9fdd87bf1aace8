/*
 * Writes a defaults file and a series of override files into a temp directory, loads the pair into
 * a fresh Settings, and checks the merged values or the error. An accepted override must replace
 * level and leave save_password at its default; a refused one must throw a std::runtime_error
 * whose text contains the override's path.
 */
#include "engine/base/Settings.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SettingsTest, AnOverrideThatIsNotAShallowObjectStopsTheLoadNamingTheFile) {
    const fs::path dir = fs::temp_directory_path() / "vel_engine_SettingsTest";
    // A failed ASSERT below returns before the cleanup at the end, so leftovers of an earlier run
    // are cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string defaults = (dir / "defaults.json").string();
    std::ofstream(defaults) << R"({"save_password": "shipped", "level": 3})";
    struct Case {
        const char* what;
        std::string text;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"a plain override", R"({"level": 5})", true},
        {"nested within the bound", R"({"level": 5, "links": [[["a"]]]})", true},
        {"nested a hundred thousand deep",
         R"({"level": 5, "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}", false},
        {"not an object", "[1]", false},
        {"not JSON", "{", false},
    };
    for (const auto& c : cases) {
        const std::string over = (dir / "settings.json").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(over, std::ios::trunc) << c.text;
        engine::Settings s;
        if (c.loads) {
            ASSERT_NO_THROW(s.Load(defaults, over)) << c.what;
            EXPECT_EQ(s.GetInt("level"), 5) << c.what;
            EXPECT_EQ(s.GetString("save_password"), "shipped") << c.what;
        } else {
            try {
                s.Load(defaults, over);
                ADD_FAILURE() << c.what << ": loaded";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(over), std::string::npos) << c.what << ": " << e.what();
            }
        }
    }
    fs::remove_all(dir);
}

}  // namespace
