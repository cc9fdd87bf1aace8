#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "HeadlessGameFixture.h"
#include "core/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace {

class DamagedBackendStoreTest : public HeadlessGameFixture {
protected:
    DamagedBackendStoreTest() : HeadlessGameFixture("vel-damaged-backend", 5) {}

    // From the title to the world map, stopping as soon as its popup layer has started.
    PopupManager* ToTheWorldMap() {
        Play("start\nwait 2\ntap Canvas/StartButton\n");
        for (int frame = 0; frame < 30 * 20; ++frame) {
            game->Frame();
            if (auto* layer = engine::GameObject::Find("Canvas_Popup")) {
                game->Frame();
                return layer->GetComponent<PopupManager>();
            }
        }
        ADD_FAILURE() << "the world map did not come";
        return nullptr;
    }
    static bool Shows(const PopupManager& popups, const char* term) {
        return popups.modal_alertMessage && popups.modal_alertMessage->activeInHierarchy() &&
               popups.txt_alertMessage && popups.txt_alertMessage->term() == term;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// A damaged local service store no longer stops the game: it is kept aside, a fresh one is
// started, and the world map says once that the local online data was reset.
TEST_F(DamagedBackendStoreTest, TheGameStartsAfreshAndSaysSoOnce) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const std::string garbage = "this is not a database, whatever it once was" + std::string(5000, '\x7f');
    std::ofstream(data / "backend.sqlite", std::ios::binary) << garbage;
    std::ofstream(data / "backend.sqlite-wal", std::ios::binary) << "log";

    PopupManager* popups = ToTheWorldMap();
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(Shows(*popups, PopupManager::kTermLocalOnlineDataReset));
    EXPECT_EQ(Read(data / "backend.sqlite.corrupt-1"), garbage);
    EXPECT_EQ(Read(data / "backend.sqlite.corrupt-1-wal"), "log");
    ASSERT_TRUE(fs::exists(data / "backend.sqlite"));
    EXPECT_NE(Read(data / "backend.sqlite"), garbage);
    Play("wait 6\n");
    EXPECT_FALSE(Shows(*popups, PopupManager::kTermLocalOnlineDataReset)) << "the banner hides as the others do";

    // The fresh store is sound: the next start says nothing and sets nothing more aside.
    game->Kill();
    popups = ToTheWorldMap();
    ASSERT_NE(popups, nullptr);
    EXPECT_FALSE(Shows(*popups, PopupManager::kTermLocalOnlineDataReset));
    EXPECT_FALSE(fs::exists(data / "backend.sqlite.corrupt-2"));
}

}  // namespace
