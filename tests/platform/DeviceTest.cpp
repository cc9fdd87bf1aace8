/*
 * Checks the device, data folder and vibration classes, using real files in a temporary folder
 * where state must last. Persistence is proved by building a second object over the same folder,
 * since nothing else links the two. File modes are read back with stat, and refusals show up
 * either as a false return or as std::invalid_argument. The tests share no state, because each one
 * makes its own objects.
 */
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/LocalDevice.h"
#include "platform/RecordingVibration.h"
#include "TempFolder.h"

using platform::DataFolder;
using platform::Device;
using platform::LocalDevice;

TEST(LocalDevice, IdIsMadeOnceAndStableAcrossInstances) {
    TempFolder tmp;
    engine::Settings settings;
    // The device is a temporary that is gone after this statement, so the equal id further down
    // has to come back from the folder.
    std::string first = LocalDevice(DataFolder(tmp.path()), settings).DeviceId();
    EXPECT_EQ(first.size(), 32u);
    // npos means that no character lies outside the lowercase hex digits.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(LocalDevice(DataFolder(tmp.path()), settings).DeviceId(), first);
    EXPECT_NE(LocalDevice(DataFolder(tmp.Sub("other")), settings).DeviceId(), first);
    struct stat st {};
    ASSERT_EQ(::stat(tmp.Sub(LocalDevice::kIdFile).c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(LocalDevice, DamagedIdIsSetAsideNotOverwritten) {
    TempFolder tmp;
    {
        // The inner scope closes the stream, so the three characters are on disk before the device
        // reads them.
        std::ofstream out(tmp.Sub(LocalDevice::kIdFile));
        out << "abc";
    }
    LocalDevice device(DataFolder(tmp.path()), engine::Settings{});
    EXPECT_EQ(device.DeviceId().size(), 32u);
    EXPECT_NE(device.idProblem(), "");
    EXPECT_TRUE(std::filesystem::exists(tmp.Sub(std::string(LocalDevice::kIdFile) + ".bad")));
    // The replacement id was written back, so a second device over the same folder reads a good
    // one and has no problem to report.
    EXPECT_EQ(LocalDevice(DataFolder(tmp.path()), engine::Settings{}).idProblem(), "");
}

TEST(LocalDevice, SettingsAndDefaults) {
    TempFolder tmp;
    LocalDevice plain(DataFolder(tmp.path()), engine::Settings{});
    EXPECT_EQ(plain.SystemLanguage(), "en");
    EXPECT_EQ(plain.Version().sdkInt, 33);
    EXPECT_EQ(plain.Version().sdk, "33");
    EXPECT_EQ(plain.Version().release, "13");
    EXPECT_EQ(plain.Version().codename, "REL");

    engine::Settings s;
    s.Set(LocalDevice::kSettingSdkInt, 28);
    s.Set(LocalDevice::kSettingRelease, "9");
    // The region is cut at '-' or '_' and the rest is lowercased: "pt-BR" gives "pt" and "JA"
    // gives "ja". A code that is not made of letters, such as "e1", falls back to "en".
    const std::pair<const char*, const char*> languages[] = {
        {"ko", "ko"}, {"pt-BR", "pt"}, {"zh_TW", "zh"}, {"JA", "ja"}, {"", "en"}, {"e1", "en"}};
    for (auto [setting, code] : languages) {
        SCOPED_TRACE(setting);
        s.Set(LocalDevice::kSettingLanguage, setting);
        LocalDevice d(DataFolder(tmp.path()), s);
        EXPECT_EQ(d.SystemLanguage(), code);
        EXPECT_EQ(d.Version().sdkInt, 28);
        EXPECT_EQ(d.Version().release, "9");
    }
}

TEST(LocalDevice, ReachabilityLinksAndApps) {
    TempFolder tmp;
    LocalDevice d(DataFolder(tmp.path()), engine::Settings{});
    EXPECT_TRUE(d.IsOnline());
    d.SetReachability(Device::Reachability::None);
    EXPECT_FALSE(d.IsOnline());
    d.SetReachability(Device::Reachability::Carrier);
    EXPECT_TRUE(d.IsOnline());

    const std::pair<std::string, bool> urls[] = {
        {"https://example.org/page?a=1", true},
        {"market://details?id=org.example.game", true},
        {"http://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
    };
    for (const auto& [url, ok] : urls) {
        SCOPED_TRACE(url);
        EXPECT_EQ(d.OpenURL(url), ok);
    }
    // Only accepted addresses are recorded, 3 of the 8 tried. LaunchApp differs: it records the
    // name even though it returns false.
    EXPECT_EQ(d.openedUrls().size(), 3u);
    EXPECT_FALSE(d.LaunchApp("org.example.other"));
    EXPECT_EQ(d.launchedApps(), (std::vector<std::string>{"org.example.other"}));
}

TEST(DataFolder, OnlyPlainFileNames) {
    TempFolder tmp;
    DataFolder folder(tmp.path());
    // The last name is built with an explicit length, because a plain literal would end at the NUL
    // and become "a", which is an acceptable name.
    for (const std::string& bad : {std::string(""), std::string("."), std::string(".."),
                                   std::string("../x"), std::string("a/b"), std::string("/etc"),
                                   std::string("a\\b"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(folder.PathOf(bad), std::invalid_argument);
    }
    // Two leading dots do no harm by themselves; only the whole name ".." is refused.
    EXPECT_EQ(folder.PathOf("..x"), tmp.path() + "/..x");
}

TEST(DataFolder, AtomicWriteReplacesWholeAndSetsMode) {
    TempFolder tmp;
    DataFolder folder(tmp.path());
    folder.WriteAtomic("f", "old", 0600);
    // The second write has to replace the mode as well as the text, from 0600 to 0640, and leave
    // no "f.tmp" behind.
    folder.WriteAtomic("f", "new", 0640);
    EXPECT_EQ(folder.ReadText("f"), "new");
    EXPECT_FALSE(std::filesystem::exists(tmp.Sub("f.tmp")));
    struct stat st {};
    ASSERT_EQ(::stat(tmp.Sub("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.ReadText("missing"), std::nullopt);
}

TEST(RecordingVibration, RecordsInOrderAndRefusesBadPulses) {
    platform::RecordingVibration v;
    EXPECT_TRUE(v.Vibrate(30, 1));
    EXPECT_TRUE(v.Vibrate(50, 255));
    // Each pair breaks one bound: the duration must be above 0 and the amplitude within 1 to 255,
    // so 256 is the first value too high.
    for (auto [ms, amp] : {std::pair{0, 10}, {-5, 10}, {20, 0}, {20, 256}}) {
        SCOPED_TRACE(testing::Message() << ms << "/" << amp);
        EXPECT_THROW(v.Vibrate(ms, amp), std::invalid_argument);
    }
    v.SetHasVibrator(false);
    EXPECT_FALSE(v.Vibrate(10, 10));
    using P = platform::RecordingVibration::Pulse;
    // Neither the pulses that threw nor the one sent without a vibrator were recorded.
    EXPECT_EQ(v.pulses(), (std::vector<P>{{30, 1}, {50, 255}}));
}
