/*
 * Taps the settings screen's save and load buttons, and the answers to the start-up conflict
 * question, then checks the modals, the banner, the game's values and the snapshot held by the
 * service. A test typically starts the map, saves a game to the cloud, changes the game on the
 * device and then loads or cancels. Answers arrive as frames run, so taps are followed by
 * stepping. The clock does not move with those frames; tests advance it by hand to cross the
 * restore interval.
 */
#include <gtest/gtest.h>

#include <string>

#include "CloudFixture.h"
#include "core/Btn_Load.h"
#include "core/Button_DataConflict.h"
#include "core/ConfigManager.h"
#include "core/Config_PopupManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"

namespace {

// Only the reported reachability changes; the backend client stays connected, so what the buttons
// refuse offline comes from their own check and not from a failed request.
class OfflineDevice : public FakeDevice {
public:
    Reachability GetReachability() const override { return Reachability::None; }
};

}  // namespace

// The world map with its settings screen, played through the buttons as the player taps them.
class CloudButtonsTest : public CloudFixture {
protected:
    // Taps the active button bound to `handler`, then lets the tap guard clear.
    void Press(const std::string& handler) {
        // Finding only active buttons makes a tap also a check that the button is on screen. A
        // failed assertion leaves this helper but not the calling test.
        auto* button = engine::UiDump::FindButtonByBinding(handler);
        ASSERT_NE(button, nullptr) << "no active button bound to " << handler;
        button->Click();
        Settle(0.2);
    }
    void OpenSettings() { Press("Menu_Config::OpenConfig"); }
    // The term on the settings banner, empty while it is hidden.
    static Config_PopupManager& Popup() { return *ConfigManager::instance->Popup(); }
    std::string Banner() const {
        if (!Popup().modal_alertMessage->activeSelf()) return "";
        // Compares by localization key, so the checks hold whatever language the text is shown in.
        return Popup().txt_alertMessage->term();
    }
    void HideBanner() { Popup().modal_alertMessage->SetActive(false); }
    // A game worth keeping, saved on the device.
    void PlayTo(int totalLevel, double gold) {
        gm_->totalLevel = totalLevel;
        gm_->totalGold = gold;
        // Step 100 is past the tutorial, which the conflict tests show ending between 98 and 99.
        gm_->stepTutorial = 100;
        gm_->SaveData();
    }
    // Leaves the settings screen open, so a test can tap the load button next. The last settle
    // waits for the save's answer.
    void SaveThroughSettings() {
        OpenSettings();
        Press("Btn_Save::AcitivateModalSave");
        Press("Btn_Save::ProceedSave");
        Settle();
    }
};

TEST_F(CloudButtonsTest, SaveChangeLoadBringsTheSavedGameBack) {
    StartOnMap();
    PlayTo(4, 1234);
    OpenSettings();
    Press("Btn_Save::AcitivateModalSave");
    EXPECT_TRUE(Shown("Canvas_Config/Modal_SaveConfirm"));
    EXPECT_TRUE(Shown("Canvas_Config/Screen_Black"));
    EXPECT_TRUE(gm_->_depth1);
    Press("Btn_Save::ProceedSave");
    Settle();
    EXPECT_FALSE(Shown("Canvas_Config/Modal_SaveConfirm"));
    EXPECT_FALSE(Shown("Canvas_Config/Screen_Black"));
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_EQ(Banner(), "Alert/DataSave");
    EXPECT_FALSE(Prefs().HasKey("LastLoadedTime")) << "a save does not start the restore interval";

    // Only the gold changes: with level 4 on both sides the load goes ahead without the overwrite
    // question.
    gm_->totalGold = 5;
    gm_->SaveData();
    now_ += 60;
    Press("Btn_Load::AcitivateModalLoad");
    EXPECT_TRUE(Shown("Canvas_Config/Modal_LoadConfirm"));
    Press("Btn_Load::ProceedLoad");
    Settle(3);
    EXPECT_EQ(ActiveSceneName(), "WorldMap");
    EXPECT_DOUBLE_EQ(gm_->totalGold, 1234);
    EXPECT_EQ(gm_->totalLevel, 4);
    // The test clock stands still while frames run, so the stamp written during the restore equals
    // the time now.
    EXPECT_EQ(Prefs().GetString("LastLoadedTime"), clock_->NowStamp());
    EXPECT_FALSE(gm_->_depth1);
}

TEST_F(CloudButtonsTest, LowerCloudLevelAsksFirstCancelKeepsBothConfirmRestores) {
    StartOnMap();
    PlayTo(3, 700);
    SaveThroughSettings();
    const std::string cloud = CloudSnapshotText("account-A");
    // The cloud holds level 3 and the device level 5, so the load stops at a question instead of
    // restoring.
    PlayTo(5, 9000);

    Press("Btn_Load::AcitivateModalLoad");
    Press("Btn_Load::ProceedLoad");
    Settle();
    EXPECT_FALSE(Shown("Canvas_Config/Modal_LoadConfirm"));
    EXPECT_TRUE(Shown("Canvas_Config/Modal_DataConflict"));
    EXPECT_TRUE(Shown("Canvas_Config/Screen_Black"));
    EXPECT_TRUE(gm_->_depth1);
    EXPECT_EQ(gm_->totalLevel, 5);

    Press("Btn_LoadConfirm::DeactiveModalDataConflict");
    EXPECT_FALSE(Shown("Canvas_Config/Modal_DataConflict"));
    EXPECT_FALSE(Shown("Canvas_Config/Screen_Black"));
    EXPECT_FALSE(gm_->_depth1);
    EXPECT_EQ(gm_->totalLevel, 5);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 9000);
    EXPECT_EQ(CloudSnapshotText("account-A"), cloud);
    // A cancelled load writes no stamp, so the second try below is not held back by the restore
    // interval.
    EXPECT_FALSE(Prefs().HasKey("LastLoadedTime"));

    Press("Btn_Load::AcitivateModalLoad");
    Press("Btn_Load::ProceedLoad");
    Settle();
    Press("Btn_LoadConfirm::OverLoadData");
    Settle(3);
    EXPECT_EQ(gm_->totalLevel, 3);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 700);
    EXPECT_TRUE(Prefs().HasKey("LastLoadedTime"));
}

TEST_F(CloudButtonsTest, RestoreIntervalBoundaries) {
    struct Case {
        const char* name;
        const char* stamp;  // null: no restore yet
        int secondsAgo;
        long long limit;
        bool held;
    };
    // The limit itself is still held: 600 s is refused and 601 s passes, as 3 and 4 do in test
    // mode.
    const Case cases[] = {
        {"no restore yet", nullptr, 0, Btn_Load::kRestoreInterval, false},
        {"exactly 600 s", "", 600, Btn_Load::kRestoreInterval, true},
        {"601 s", "", 601, Btn_Load::kRestoreInterval, false},
        {"test mode 3 s", "", 3, Btn_Load::kRestoreIntervalTest, true},
        {"test mode 4 s", "", 4, Btn_Load::kRestoreIntervalTest, false},
        {"unreadable stamp", "not a time", 0, Btn_Load::kRestoreInterval, false},
    };
    for (const auto& c : cases) {
        Prefs().DeleteKey("LastLoadedTime");
        if (c.stamp) {
            // An empty stamp is replaced by the time secondsAgo before the clock; other text is
            // stored as it is, to check that an unreadable stamp does not block a restore.
            const std::string stamp = *c.stamp ? std::string(c.stamp)
                                               : engine::ClockService::Stamp(clock_->Now() -
                                                                             std::chrono::seconds(c.secondsAgo));
            Prefs().SetString("LastLoadedTime", stamp);
        }
        EXPECT_EQ(Btn_Load::RestoredRecently(c.limit), c.held) << c.name;
    }
}

TEST_F(CloudButtonsTest, LoadTooSoonAfterARestoreIsHeldBackAndChangesNothing) {
    StartOnMap();
    PlayTo(4, 1234);
    SaveThroughSettings();
    PlayTo(4, 5);
    Prefs().SetString("LastLoadedTime", engine::ClockService::Stamp(clock_->Now() - std::chrono::seconds(600)));

    Press("Btn_Load::AcitivateModalLoad");
    Press("Btn_Load::ProceedLoad");
    Settle(3);
    EXPECT_EQ(Banner(), "Alert/DataLoadLimit");
    EXPECT_TRUE(Shown("Canvas_Config/Modal_LoadConfirm")) << "the modal stays open";
    EXPECT_DOUBLE_EQ(gm_->totalGold, 5);
    EXPECT_FALSE(PlayVorelManager::restoreOut());

    // One more second and the same confirm goes ahead.
    now_ += 1;
    Press("Btn_Load::ProceedLoad");
    Settle(3);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 1234);
}

TEST_F(CloudButtonsTest, OfflineButtonsShowTheNetworkBannerAndOpenNothing) {
    StartOnMap();
    PlayTo(4, 1234);
    SaveThroughSettings();
    const std::string cloud = CloudSnapshotText("account-A");
    // Swapped in only after the save, which needs the network. The current platform points at
    // platform_, so the change takes effect at once.
    platform_.device = std::make_unique<OfflineDevice>();
    HideBanner();

    for (const char* opener : {"Btn_Save::AcitivateModalSave", "Btn_Load::AcitivateModalLoad"}) {
        // Without this the second opener could pass on the first one's banner.
        HideBanner();
        Press(opener);
        EXPECT_EQ(Banner(), "Alert/NetworkFail") << opener;
        EXPECT_FALSE(gm_->_depth1) << opener;
        EXPECT_FALSE(Shown("Canvas_Config/Screen_Black")) << opener;
        EXPECT_FALSE(Shown("Canvas_Config/Modal_SaveConfirm")) << opener;
        EXPECT_FALSE(Shown("Canvas_Config/Modal_LoadConfirm")) << opener;
    }

    // The overwrite warning's confirm checks the network again: nothing is restored.
    PlayTo(6, 5);
    // Opened directly, because offline the load button does not lead to this question.
    ConfigManager::instance->modal_dataConflict->SetActive(true);
    HideBanner();
    Press("Btn_LoadConfirm::OverLoadData");
    Settle(3);
    EXPECT_EQ(Banner(), "Alert/NetworkFail");
    EXPECT_EQ(gm_->totalLevel, 6);
    EXPECT_FALSE(PlayVorelManager::restoreOut());
    EXPECT_EQ(CloudSnapshotText("account-A"), cloud);
}

TEST_F(CloudButtonsTest, SaveNotSentShowsTheFailBannerAndKeepsTheModal) {
    StartOnMap();
    PlayTo(4, 1234);
    OpenSettings();
    Press("Btn_Save::AcitivateModalSave");
    // A save already on its way: the confirm's own save is refused.
    ASSERT_TRUE(Manager()->PV_Save_PrivateData());
    // Clicked directly and not through Press, whose frames could deliver the first save's answer
    // and close the modal before the checks.
    engine::UiDump::FindButtonByBinding("Btn_Save::ProceedSave")->Click();
    EXPECT_EQ(Banner(), "Alert/DataSaveFail");
    EXPECT_TRUE(Shown("Canvas_Config/Modal_SaveConfirm"));
    EXPECT_TRUE(gm_->_depth1);
    // The first save's answer still closes the modal.
    Settle();
    EXPECT_FALSE(Shown("Canvas_Config/Modal_SaveConfirm"));
    EXPECT_EQ(Banner(), "Alert/DataSave");
}

TEST_F(CloudButtonsTest, CancelButtonsCloseTheirModals) {
    StartOnMap();
    OpenSettings();
    const struct {
        const char* open;
        const char* cancel;
        const char* modal;
    } cases[] = {
        {"Btn_Save::AcitivateModalSave", "Btn_Save::DeactiveModalSave", "Canvas_Config/Modal_SaveConfirm"},
        {"Btn_Load::AcitivateModalLoad", "Btn_Load::DeactiveModalLoadConfirm", "Canvas_Config/Modal_LoadConfirm"},
    };
    for (const auto& c : cases) {
        Press(c.open);
        ASSERT_TRUE(Shown(c.modal)) << c.open;
        Press(c.cancel);
        EXPECT_FALSE(Shown(c.modal)) << c.cancel;
        EXPECT_FALSE(Shown("Canvas_Config/Screen_Black")) << c.cancel;
        EXPECT_FALSE(gm_->_depth1) << c.cancel;
    }
    EXPECT_FALSE(PlayVorelManager::saveOut());
}

// The start-up question: a second device of the same account, behind the cloud copy.
class DataConflictTest : public CloudButtonsTest {
protected:
    // Device A stores level 8 in the cloud, then device B starts with level 2 on the same account,
    // which raises the question. The tutorial step is set before the map loads, since the outcome
    // of each answer depends on it.
    void StartBehindTheCloud(int step) {
        StartOnMap();
        PlayTo(8, 5000);
        SaveThroughSettings();
        cloud_ = CloudSnapshotText("account-A");
        UseDevice("device-B");
        StartOnMap("account-A", 2, [step](GameManager& gm) { gm.stepTutorial = step; });
        Settle(0.6);
        ASSERT_TRUE(Shown("Canvas_Backend/Modal_DataConflict"));
        auto* answer = Object("Canvas_Backend/Modal_DataConflict")->GetComponent<Button_DataConflict>();
        ASSERT_NE(answer, nullptr);
        // The hooks are replaced by counters. The component is looked up on the loaded map's
        // canvas, so this cannot come before the start.
        answer->initShopTutorial = [this] { ++shopResets_; };
        answer->resumeWorldmapTutorial = [this] { ++mapResumes_; };
    }
    // Keep: the question closes, the device keeps its game and the cloud copy stays.
    void KeepAt(int step) {
        StartBehindTheCloud(step);
        EXPECT_TRUE(gm_->_dataConflict);
        Press("Button_DataConflict::DeactiveModalDataConflict");
        EXPECT_FALSE(gm_->_dataConflict);
        EXPECT_FALSE(Shown("Canvas_Backend/Modal_DataConflict"));
        EXPECT_FALSE(Shown("Screen_Blue"));
        Settle(3);
        EXPECT_EQ(gm_->totalLevel, 2);
        EXPECT_FALSE(Prefs().HasKey("LastLoadedTime"));
        EXPECT_EQ(CloudSnapshotText("account-A"), cloud_);
    }

    std::string cloud_;
    int shopResets_ = 0;
    int mapResumes_ = 0;
};

TEST_F(DataConflictTest, KeepDuringTheTutorialResumesTheMapTutorial) {
    // 98 is the last step that still counts as the tutorial; 99 in the next test no longer does.
    KeepAt(98);
    EXPECT_EQ(mapResumes_, 1);
}

TEST_F(DataConflictTest, KeepAfterTheTutorialResumesNothing) {
    KeepAt(99);
    EXPECT_EQ(mapResumes_, 0);
}

TEST_F(DataConflictTest, RestoreBringsTheCloudCopyAndStartsTheInterval) {
    StartBehindTheCloud(20);
    Press("Button_DataConflict::OverLoadData");
    // Checked before the longer settle, as the reset comes with the tap and not with the reloaded
    // map.
    EXPECT_EQ(shopResets_, 1) << "the tutorial is running: its shop display is reset first";
    Settle(3);
    EXPECT_EQ(ActiveSceneName(), "WorldMap");
    EXPECT_EQ(gm_->totalLevel, 8);
    EXPECT_DOUBLE_EQ(gm_->totalGold, 5000);
    EXPECT_EQ(Prefs().GetString("LastLoadedTime"), clock_->NowStamp());
}

TEST_F(CloudButtonsTest, RestoreAnswerClosesTheScreenEvenInsideTheTapGuardAndTheLinkGoesWithIt) {
    StartOnMap();
    OpenSettings();
    auto* config = ConfigManager::instance.get();
    ASSERT_TRUE(PlayVorelManager::configScreen.CanvasUp());
    config->modal_dataConflict->SetActive(true);
    config->screen_black->SetActive(true);
    gm_->_depth1 = true;
    gm_->SetMultiOpen();  // a tap just before the answer came
    // Called as the restore's answer would call it. It must ignore the tap guard raised just
    // above, or the canvas would stay up over the restored game.
    PlayVorelManager::configScreen.closeConfig();
    EXPECT_FALSE(PlayVorelManager::configScreen.CanvasUp());
    EXPECT_FALSE(config->modal_dataConflict->activeSelf());
    EXPECT_FALSE(config->screen_black->activeSelf());
    EXPECT_FALSE(gm_->_depth1);

    // The frames after this let the engine carry out the destroy. Afterwards the static link must
    // hold neither the modal nor the callback, so an answer that comes late finds nothing to call.
    engine::Object::Destroy(config->Canvas_Config.get());
    Settle(0.1);
    EXPECT_EQ(PlayVorelManager::configScreen.modal_saveConfirm.get(), nullptr);
    EXPECT_FALSE(PlayVorelManager::configScreen.closeConfig);
}
