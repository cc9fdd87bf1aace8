/*
 * Exercises Preferences against a real file in a test folder: defaults, typed values that survive
 * reopening, recovery from damage and the program-wide current instance. Open builds a new
 * instance on the same folder at each call, so a second Open stands for a restart and shows what
 * reached the disk. Its logger fills logs_, so a test can count the reports.
 */
#include "engine/save/Preferences.h"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaveTestFolder.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing_save::ReadBytes;
using testing_save::TestFolder;
using testing_save::WriteBytes;

class PreferencesTest : public ::testing::Test {
protected:
    // The logger captures this, so an instance made here must not outlive the fixture.
    Preferences Open() {
        return Preferences(dir_.path(), [this](const std::string& m) { logs_.push_back(m); });
    }
    fs::path PrefsFile() const { return dir_.path() / Preferences::kFileName; }

    TestFolder dir_;
    std::vector<std::string> logs_;
};

TEST_F(PreferencesTest, AbsentKeysReadAsDefaults) {
    Preferences prefs = Open();
    EXPECT_FALSE(prefs.HasKey("Config_Music"));
    EXPECT_EQ(prefs.GetInt("Config_Music"), 0);
    EXPECT_EQ(prefs.GetInt("Config_Music", 1), 1);
    EXPECT_EQ(prefs.GetFloat("x"), 0.0f);
    EXPECT_EQ(prefs.GetString("TimerCheck_V1"), "");
    EXPECT_EQ(prefs.GetString("TimerCheck_V1", "d"), "d");
    EXPECT_FALSE(fs::exists(PrefsFile())) << "reading creates nothing";
    EXPECT_TRUE(logs_.empty());
}

TEST_F(PreferencesTest, ValuesPersistAcrossInstancesWithTheirTypes) {
    {
        Preferences prefs = Open();
        ASSERT_TRUE(prefs.SetInt("Config_Language", 7));
        // The lowest int, written as a subtraction because 2147483648 itself does not fit in an
        // int.
        ASSERT_TRUE(prefs.SetInt("neg", -2147483647 - 1));
        // 0.1f has no exact binary form, so it compares equal later only if enough digits are
        // stored. The whole number 2.0f must still come back as a float.
        ASSERT_TRUE(prefs.SetFloat("volume", 0.1f));
        ASSERT_TRUE(prefs.SetFloat("whole", 2.0f));
        ASSERT_TRUE(prefs.SetString("Stamp_AppFocus", "03/04/2025 10:11:12"));
        ASSERT_TRUE(prefs.SetString("gone", "x"));
        ASSERT_TRUE(prefs.DeleteKey("gone"));
        EXPECT_FALSE(fs::exists(dir_.path() / "prefs.json.tmp"));
    }
    Preferences again = Open();
    EXPECT_EQ(again.GetInt("Config_Language"), 7);
    EXPECT_EQ(again.GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetFloat("whole"), 2.0f);
    EXPECT_EQ(again.GetString("Stamp_AppFocus"), "03/04/2025 10:11:12");
    EXPECT_FALSE(again.HasKey("gone"));
    // A key read as another type gives the default rather than a conversion.
    EXPECT_EQ(again.GetInt("whole", -1), -1);
    EXPECT_EQ(again.GetFloat("Config_Language", -1), -1);
    EXPECT_EQ(again.GetString("Config_Language"), "");

    ASSERT_TRUE(again.DeleteAll());
    EXPECT_FALSE(Open().HasKey("Config_Language"));
    // JSON has no number for infinity, so the value is refused instead of stored.
    EXPECT_FALSE(again.SetFloat("bad", std::numeric_limits<float>::infinity()));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideReportedAndReadsEmpty) {
    // Only the first text fails to parse. The other two are valid JSON of the wrong shape, an
    // array as root and an object as value, and must count as damage too.
    for (const std::string& bad : {std::string("{\"Config_Music\": 1,"), std::string("[1,2]"),
                                  std::string("{\"nested\": {\"a\": 1}}")}) {
        SCOPED_TRACE(bad);
        WriteBytes(PrefsFile(), bad);
        logs_.clear();
        Preferences prefs = Open();
        EXPECT_FALSE(prefs.HasKey("Config_Music"));
        ASSERT_EQ(logs_.size(), 1u);
        EXPECT_NE(logs_[0].find("moved to"), std::string::npos);
        // Saving must work again straight after the recovery.
        ASSERT_TRUE(prefs.SetInt("Config_Sound", 1));
        EXPECT_EQ(Open().GetInt("Config_Sound"), 1);
    }
    EXPECT_EQ(ReadBytes(dir_.path() / "prefs.json.corrupt-1"), "{\"Config_Music\": 1,");
    EXPECT_EQ(ReadBytes(dir_.path() / "prefs.json.corrupt-2"), "[1,2]");
    EXPECT_TRUE(fs::exists(dir_.path() / "prefs.json.corrupt-3"));
}

TEST_F(PreferencesTest, WithoutALoggerDamageGoesToTheEngineLog) {
    WriteBytes(PrefsFile(), "not json");
    // The capture has to exist before the instance, because the constructor already reads the file
    // and reports the damage.
    Log::Capture capture;
    Preferences prefs(dir_.path());
    EXPECT_TRUE(capture.Contains("moved to"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(PreferencesTest, CurrentIsTheInstanceTheProgramSet) {
    Preferences prefs = Open();
    Preferences* before = Preferences::Current();
    Preferences::SetCurrent(&prefs);
    EXPECT_EQ(Preferences::Current(), &prefs);
    // prefs is a local, so leaving it set would give later callers a dangling pointer.
    Preferences::SetCurrent(before);
}

}  // namespace
}  // namespace engine
