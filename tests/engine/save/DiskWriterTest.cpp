#include "engine/save/DiskWriter.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SaveTestFolder.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using testing_save::ReadBytes;
using testing_save::TestFolder;

// The writer thread's renames as they happen; the writer can be held before its first step, so a
// test sees the game go on with its saves still queued.
struct Disk {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    std::vector<std::string> renamed;
};
Disk g_disk;

void OnStep(const AtomicFile::Event& e) {
    std::unique_lock lock(g_disk.mutex);
    g_disk.changed.wait(lock, [] { return !g_disk.held; });
    if (e.operation == AtomicFile::Operation::Rename && e.done) g_disk.renamed.push_back(e.path.filename().string());
}

void Hold(bool held) {
    {
        std::lock_guard lock(g_disk.mutex);
        g_disk.held = held;
    }
    g_disk.changed.notify_all();
}

class DiskWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLibrary::ResetForTests();
        SaveLibrary::SetBaseFolder(dir_.path());
        SaveLibrary::SetDefaultPassword("Test_pass_1");
        SaveLibrary::SetKdfIterations(1000);
        SaveLibrary::SetLogger([this](const std::string& m) {
            std::lock_guard lock(logMutex_);
            logs_.push_back(m);
        });
        {
            std::lock_guard lock(g_disk.mutex);
            g_disk.renamed.clear();
        }
        AtomicFile::SetOperationHookForTests(&OnStep);
        DiskWriter::Start();
    }
    void TearDown() override {
        Hold(false);
        DiskWriter::Stop();
        AtomicFile::SetOperationHookForTests(nullptr);
        SaveLibrary::ResetForTests();
    }
    std::vector<std::string> Renamed() {
        std::lock_guard lock(g_disk.mutex);
        return g_disk.renamed;
    }
    std::vector<std::string> Logs() {
        std::lock_guard lock(logMutex_);
        return logs_;
    }

    TestFolder dir_;
    std::mutex logMutex_;
    std::vector<std::string> logs_;
};

const SaveSettings kGold = SaveSettings::Encrypted("SaveData/gold.es3", "");
const SaveSettings kShop = SaveSettings::Encrypted("SaveData/shop.es3", "");

TEST_F(DiskWriterTest, QueuedSavesReadBackAtOnceAndReachTheDiskInTheOrderAsked) {
    ASSERT_TRUE(SaveLibrary::Save("gold", 10, kGold));
    DiskWriter::Drain();
    Preferences prefs(dir_.path());
    Hold(true);
    const auto decodes = SaveLibrary::FileDecodeCount();
    // Receive before pay: the bought item, then the charge, then the stamp.
    ASSERT_TRUE(SaveLibrary::Save("item", std::string("lamp"), kShop));
    ASSERT_TRUE(SaveLibrary::Save("gold", 4, kGold));
    ASSERT_TRUE(prefs.SetString("Stamp_AppFocus", "2026-12-26T09:00:01Z"));

    // Nothing reached the disk yet, and the game reads what it asked for, without the disk.
    EXPECT_FALSE(fs::exists(dir_.path() / "SaveData/shop.es3"));
    EXPECT_TRUE(SaveLibrary::FileExists(kShop));
    EXPECT_EQ(SaveLibrary::Load<std::string>("item", kShop), "lamp");
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 4);
    EXPECT_EQ(prefs.GetString("Stamp_AppFocus"), "2026-12-26T09:00:01Z");
    EXPECT_EQ(SaveLibrary::FileDecodeCount(), decodes);

    Hold(false);
    DiskWriter::Drain();
    // The folder's salt came with the first encrypted save.
    EXPECT_EQ(Renamed(), (std::vector<std::string>{"save_salt", "gold.es3", "shop.es3", "gold.es3", "prefs.json"}));
    // A restart reads the same from the disk, and the files keep their backups.
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<std::string>("item", kShop), "lamp");
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 4);
    EXPECT_TRUE(fs::exists(dir_.path() / "SaveData/gold.es3.bak"));
    EXPECT_EQ(Preferences(dir_.path()).GetString("Stamp_AppFocus"), "2026-12-26T09:00:01Z");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(DiskWriterTest, ACachedFileIsNotReadAgainAfterItsQueuedWriteLands) {
    ASSERT_TRUE(SaveLibrary::Save("gold", 1, kGold));
    ASSERT_TRUE(SaveLibrary::Save("gold", 2, kGold));
    DiskWriter::Drain();
    const auto decodes = SaveLibrary::FileDecodeCount();
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 2);
    EXPECT_EQ(SaveLibrary::FileDecodeCount(), decodes) << "the write's own stamp is the cache's";
    // Someone else changing the file is still seen.
    const std::string other = ReadBytes(dir_.path() / "SaveData/gold.es3.bak");
    testing_save::WriteBytes(dir_.path() / "SaveData/gold.es3", other);
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 1);
}

TEST_F(DiskWriterTest, AFailedQueuedWriteIsLoggedAndTheDiskIsReadAgain) {
    ASSERT_TRUE(SaveLibrary::Save("gold", 7, kGold));
    DiskWriter::Drain();
    SaveLibrary::SetWriteFaultForTests([](std::size_t written) { return written == 3; });
    EXPECT_TRUE(SaveLibrary::Save("gold", 8, kGold)) << "queued";
    DiskWriter::Drain();
    SaveLibrary::SetWriteFaultForTests(nullptr);
    EXPECT_TRUE(Logs().empty()) << "the logger is never called from the writer thread";
    // The cache no longer claims what the disk lacks; the failure is told at the file's next use,
    // and its next save reports it.
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 7);
    const auto logs = Logs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("not saved: write of"), std::string::npos) << logs[0];
    EXPECT_FALSE(SaveLibrary::Save("gold", 9, kGold));
    EXPECT_NE(Logs().back().find("last write of"), std::string::npos) << Logs().back();
    EXPECT_TRUE(SaveLibrary::Save("gold", 10, kGold)) << "told once";
    DiskWriter::Drain();
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 10);
}

TEST_F(DiskWriterTest, AQueuedDeleteIsSeenAtOnceAndKeepsItsPlaceInTheOrder) {
    ASSERT_TRUE(SaveLibrary::Save("gold", 3, kGold));
    DiskWriter::Drain();
    Hold(true);
    ASSERT_TRUE(SaveLibrary::DeleteFile(kGold));
    ASSERT_TRUE(SaveLibrary::Save("item", std::string("hat"), kShop));
    Hold(false);
    EXPECT_FALSE(SaveLibrary::FileExists(kGold));
    EXPECT_FALSE(SaveLibrary::Load<int>("gold", kGold).has_value());
    ASSERT_TRUE(SaveLibrary::Save("gold", 5, kGold));
    DiskWriter::Stop();  // finishes the queue
    EXPECT_EQ(Renamed(), (std::vector<std::string>{"save_salt", "gold.es3", "shop.es3", "gold.es3"}));
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<int>("gold", kGold), 5);
    EXPECT_FALSE(fs::exists(dir_.path() / "SaveData/gold.es3.bak")) << "the delete took the old backup";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Bytes made on the writer thread keep their place in the order; when none can be made the step
// fails as a bad write does, the file untouched, and the queue goes on.
TEST_F(DiskWriterTest, BytesMadeOnTheWriterKeepTheOrderAndAFailedMakingIsAFailedStep) {
    const fs::path a = dir_.path() / "a.txt", b = dir_.path() / "b.txt";
    ASSERT_TRUE(DiskWriter::Write(a, std::string("first"), {}, nullptr));
    DiskWriter::Drain();
    DiskWriter::TakeDone(a);
    Hold(true);
    std::vector<std::string> told;
    std::mutex toldMutex;
    auto report = [&](const std::string& m) {
        std::lock_guard lock(toldMutex);
        told.push_back(m);
    };
    ASSERT_TRUE(DiskWriter::Write(
        a, DiskWriter::Maker([](std::string& error) -> std::optional<std::string> {
            error = "no bytes";
            return std::nullopt;
        }),
        {}, report));
    ASSERT_TRUE(DiskWriter::Write(
        b, DiskWriter::Maker([](std::string&) -> std::optional<std::string> { return std::string("made"); }), {},
        report));
    ASSERT_TRUE(DiskWriter::Write(a, std::string("third"), {}, nullptr));
    Hold(false);
    DiskWriter::Drain();
    EXPECT_EQ(Renamed(), (std::vector<std::string>{"a.txt", "b.txt", "a.txt"}));
    EXPECT_EQ(ReadBytes(a), "third");
    EXPECT_EQ(ReadBytes(b), "made");
    EXPECT_EQ(told, (std::vector<std::string>{"no bytes"}));
    const auto done = DiskWriter::TakeDone(a);
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->ok) << "the file's last step, the write after the failed one, landed";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The writer writes each save's content as it was asked for, even when the frame changes the file
// again before the writer reaches it.
TEST_F(DiskWriterTest, EachQueuedSaveWritesTheContentOfItsOwnMoment) {
    ASSERT_TRUE(SaveLibrary::Save("gold", 1, kGold));
    DiskWriter::Drain();
    Hold(true);
    ASSERT_TRUE(SaveLibrary::Save("gold", 2, kGold));
    ASSERT_TRUE(SaveLibrary::Save("gold", 3, kGold));
    ASSERT_TRUE(SaveLibrary::Save("gold", 4, kGold));
    ASSERT_TRUE(SaveLibrary::DeleteKey("gold", kGold));
    ASSERT_TRUE(SaveLibrary::Save("lava", 5, kGold));
    Hold(false);
    DiskWriter::Drain();
    // The backup is the write before the last one: the key deleted, nothing else.
    fs::copy_file(dir_.path() / "SaveData/gold.es3.bak", dir_.path() / "SaveData/before.es3");
    const auto before = SaveSettings::Encrypted("SaveData/before.es3", "");
    EXPECT_TRUE(SaveLibrary::Keys(before).empty());
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Keys(kGold), std::vector<std::string>{"lava"});
    EXPECT_EQ(SaveLibrary::Load<int>("lava", kGold), 5);
    EXPECT_TRUE(Logs().empty());
}

// A text that is not UTF-8 is refused at once, before anything is queued, and the file keeps what
// it had.
TEST_F(DiskWriterTest, ATextThatIsNotUtf8IsRefusedAtOnce) {
    ASSERT_TRUE(SaveLibrary::Save("name", std::string("Ana"), kGold));
    for (const std::string& bad : {std::string("\xC3"), std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80"),
                                  std::string("\xC0\xAF")}) {
        EXPECT_FALSE(SaveLibrary::Save("name", bad, kGold));
        EXPECT_FALSE(SaveLibrary::Save(bad, std::string("key"), kGold));
    }
    EXPECT_TRUE(SaveLibrary::Save("name", std::string("Zo\xC3\xAB \xF0\x9F\x8C\xB4"), kGold));
    DiskWriter::Drain();
    SaveLibrary::ClearCache();
    EXPECT_EQ(SaveLibrary::Load<std::string>("name", kGold), "Zo\xC3\xAB \xF0\x9F\x8C\xB4");
    EXPECT_EQ(SaveLibrary::Keys(kGold), std::vector<std::string>{"name"});
}

}  // namespace
}  // namespace engine
