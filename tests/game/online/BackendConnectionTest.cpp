/*
 * Starts the world map against a backend service held in the same process and checks what the
 * answers leave in GameManager, the preferences and the backend canvas. Many tests store an
 * operator record first and then start the map, which steps frames until the answers are in. That
 * order matters, because the start requests go out once per run and a record stored later is not
 * picked up.
 */
#include <gtest/gtest.h>

#include "CloudFixture.h"
#include "core/JsonBuildInfoData.h"
#include "engine/ui/Text.h"
#include "platform/PlayVORELNotification.h"

namespace {

using Json = nlohmann::ordered_json;

// A service settings record with the given changes applied.
Json InfoRecord(const std::function<void(Json&)>& change = {}) {
    // Entries of "ad" are found by position: index 2 holds the primary weight, 3 the backfill
    // weight and 4 the cool-down. Values come both as text ("70") and as numbers (30), and the
    // reader has to take either.
    Json j = Json::parse(R"({
      "service": {
        "aos": {"forcedVersion_List": "10811/10700", "minAvailableVersion": "10500", "latest_version": "10900",
                "review_version": "10000"},
        "setting": {"showBanner": "true", "updateNewsNum": "4"}
      },
      "ad": [{}, {}, {"probability": "70"}, {"probability": 30}, {"Admob_cooltime": "240.5"}]
    })");
    if (change) change(j);
    return j;
}

}  // namespace

class BackendConnectionTest : public CloudFixture {
protected:
    // The record has to be stored before the start that asks for it. The default build 10812
    // passes the version checks of the plain record: it is not in 10811/10700, not below 10500 and
    // not the review build 10000.
    GameManager* StartWithInfo(const Json& info, int gameVersion = 10812) {
        service_->SetOperatorRecord(PlayVorelManager::kInfoKey, info.dump());
        return StartOnMap("account-A", -1, [gameVersion](GameManager& gm) { gm.gameVersion = gameVersion; });
    }
    // Searches below the canvas and returns a child even while it is inactive, so a test can
    // assert that a screen stayed closed. Null if the canvas is not found.
    engine::GameObject* Hidden(const std::string& path) const {
        auto* canvas = Object("Canvas_Backend");
        return canvas ? canvas->FindChild(path) : nullptr;
    }
};

TEST_F(BackendConnectionTest, StartSendsIdentityAndTheOpenIdArrives) {
    StartOnMap();
    EXPECT_EQ(plugin_->uuid(), "account-A");
    EXPECT_EQ(PlayVorelManager::privatedatakey, "account-A_data");
    // This flag is also true after a start without network, so it marks the attempt;
    // friendCodeVerified is what tells that the open id came.
    EXPECT_TRUE(gm_->_PVfirstConnect);
    EXPECT_TRUE(gm_->friendCodeVerified);
    EXPECT_EQ(PlayVorelManager::myInviteCode.size(), 6u);
    EXPECT_FALSE(Shown("Menu_Mailbox/AlarmIcon"));

    // Mail arrives while the game is in the background; the return raises the mailbox badge.
    service_->SendMail(PlayVorelManager::myInviteCode, "Gold", 100, 7, "welcome");
    engine_->SetFocus(false);
    engine_->SetFocus(true);
    Settle(0.3);
    EXPECT_TRUE(Shown("Menu_Mailbox/AlarmIcon"));
}

TEST_F(BackendConnectionTest, LanguageOfEachSetting) {
    for (int language = 1; language <= 11; ++language) {
        const std::string expected = language == 7 ? "ja" : language == 2 ? "ko" : "en";
        EXPECT_EQ(PlayVorelManager::LanguageOf(language), expected) << language;
    }
}

TEST_F(BackendConnectionTest, VersionTextOfBuildNumbers) {
    // The number is one digit followed by two pairs, and leading zeros drop out: 10203 splits into
    // 1, 02, 03 and gives 1.2.3.
    EXPECT_EQ(PlayVorelManager::VersionDigits(11012), "1.10.12");
    EXPECT_EQ(PlayVorelManager::VersionDigits(10203), "1.2.3");
    EXPECT_EQ(PlayVorelManager::VersionDigits(10905), "1.9.5");
}

TEST_F(BackendConnectionTest, SettingsRecordIsAppliedInItsOrder) {
    StartWithInfo(InfoRecord());
    EXPECT_FALSE(Hidden("Modal_ForceUpdate")->activeSelf());
    EXPECT_EQ(gm_->ratio_PrimaryAds, 70);
    EXPECT_EQ(gm_->ratio_backfillAds, 30);
    EXPECT_FLOAT_EQ(gm_->cooltime_AdmobInterstital, 240.5f);
    EXPECT_EQ(gm_->newBuldingAddedVersion, 10900);
    EXPECT_FALSE(gm_->isReviewVersion);
    EXPECT_TRUE(gm_->showPVbanner);
    EXPECT_TRUE(Shown("Menu_Notice/AlarmIcon"));
    EXPECT_EQ(Prefs().GetInt("NewBannerMark"), 4);
}

TEST_F(BackendConnectionTest, ForcedBuildGetsTheUpdateScreenWithItsText) {
    StartWithInfo(InfoRecord([](Json& j) { j["service"]["aos"]["forcedVersion_List"] = "10811/10812"; }));
    auto* modal = Hidden("Modal_ForceUpdate");
    ASSERT_TRUE(modal->activeSelf());
    EXPECT_TRUE(Hidden("Screen_Blue")->activeSelf());
    auto* desc = modal->FindChild("Desc")->GetComponent<engine::Text>();
    EXPECT_EQ(desc->text(), localization_.Get("UI/Desc_UpdateRequired"));
    EXPECT_FLOAT_EQ(modal->transform.sizeDelta.y, desc->PreferredHeight() + 500);
    EXPECT_EQ(modal->FindChild("Txt_Version")->GetComponent<engine::Text>()->text(), "Version : V1.8.12");
}

TEST_F(BackendConnectionTest, BuildBelowTheMinimumGetsTheScreenAsItStands) {
    // Build 10812 is outside the forced list but below 10900, so only the minimum rule can open
    // the screen. Unlike the forced list, it leaves the description unfilled.
    StartWithInfo(InfoRecord([](Json& j) { j["service"]["aos"]["minAvailableVersion"] = 10900; }));
    auto* modal = Hidden("Modal_ForceUpdate");
    ASSERT_TRUE(modal->activeSelf());
    EXPECT_EQ(modal->FindChild("Desc")->GetComponent<engine::Text>()->text(), "");
}

TEST_F(BackendConnectionTest, BannerAndNewsRules) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        int markBefore;
        bool banner, badge;
        int markAfter;
    };
    // The review build keeps its banner but gets no badge, and its mark stays at 0, so the news is
    // not used up. With the banner off, badge and mark are left alone too. Otherwise news number 4
    // is compared with the mark: 4 shows nothing, 3 shows the badge and stores 4.
    const Case cases[] = {
        {"review build", [](Json& j) { j["service"]["aos"]["review_version"] = "10812"; }, 0, true, false, 0},
        {"banner off", [](Json& j) { j["service"]["setting"]["showBanner"] = "false"; }, 0, false, false, 0},
        {"news already seen", {}, 4, true, false, 4},
        {"newer news", {}, 3, true, true, 4},
    };
    for (const auto& c : cases) {
        // Switching device replaces the preferences, so this must come before SetInt. It also
        // begins a new run, without which the start requests would not go out again.
        UseDevice(std::string("d-") + c.name);
        Prefs().SetInt("NewBannerMark", c.markBefore);
        StartWithInfo(InfoRecord(c.change));
        EXPECT_EQ(gm_->showPVbanner, c.banner) << c.name;
        EXPECT_EQ(Shown("Menu_Notice/AlarmIcon"), c.badge) << c.name;
        EXPECT_EQ(Prefs().GetInt("NewBannerMark"), c.markAfter) << c.name;
    }
}

TEST_F(BackendConnectionTest, UnreadableValueEndsTheRecordWhereItStands) {
    // The cool-down does not read: the weights before it are set, everything after keeps its start value.
    StartWithInfo(InfoRecord([](Json& j) { j["ad"][4]["Admob_cooltime"] = "soon"; }));
    EXPECT_EQ(gm_->ratio_PrimaryAds, 70);
    EXPECT_EQ(gm_->ratio_backfillAds, 30);
    EXPECT_FLOAT_EQ(gm_->cooltime_AdmobInterstital, 300);
    EXPECT_EQ(gm_->newBuldingAddedVersion, 0);
    EXPECT_FALSE(gm_->showPVbanner);
}

TEST_F(BackendConnectionTest, FailedStartKeepsEveryStartValue) {
    service_->SetOperatorRecord(PlayVorelManager::kInfoKey, InfoRecord().dump());
    plugin_->SetNetworkGone(true);
    StartOnMap();
    EXPECT_EQ(gm_->ratio_PrimaryAds, 100);
    EXPECT_EQ(gm_->ratio_backfillAds, 0);
    EXPECT_FLOAT_EQ(gm_->cooltime_AdmobInterstital, 300);
    EXPECT_FALSE(gm_->isServerLimitiedBldData);
    EXPECT_FALSE(gm_->friendCodeVerified);
    EXPECT_TRUE(PlayVorelManager::myInviteCode.empty());
    EXPECT_TRUE(gm_->_PVfirstConnect);
}

TEST_F(BackendConnectionTest, ScheduleReplacesTheListsOnlyWhenReadWhole) {
    struct Case {
        const char* record;
        bool applied;
        std::vector<int> nums;
    };
    // An empty array is a complete record and clears the list, while the entry without End_Date
    // makes the whole record fail and {9} stays. The first record mixes text and numbers in Num
    // and Rate.
    const Case cases[] = {
        {R"([{"Num": 41, "Rate": "5", "Start_Date": "2026-01-01", "End_Date": "2026-01-08"},
             {"Num": "77", "Rate": 2, "Start_Date": "2026-01-02", "End_Date": "2026-01-09"}])", true, {41, 77}},
        {"[]", true, {}},
        {R"([{"Num": 41, "Rate": "5", "Start_Date": "2026-01-01"}])", false, {9}},
    };
    for (const auto& c : cases) {
        UseDevice(std::string("d-") + std::to_string(&c - cases));
        service_->SetOperatorRecord(PlayVorelManager::kScheduleKey, c.record);
        // The seeded 9 makes a list that was replaced with nothing differ from one that was never
        // touched.
        StartOnMap("account-A", -1, [](GameManager& gm) { gm.limitedPick_Num = {9}; });
        EXPECT_EQ(gm_->isServerLimitiedBldData, c.applied) << c.record;
        EXPECT_EQ(gm_->limitedPick_Num, c.nums) << c.record;
        if (c.applied && !c.nums.empty()) {
            EXPECT_EQ(gm_->limitedPick_Ratio, (std::vector<int>{5, 2}));
            EXPECT_EQ(gm_->limitedPick_EndDate.back(), "2026-01-09");
        }
    }
}

TEST_F(BackendConnectionTest, FeaturedListTakesTheFirstEntryOfToday) {
    // 23 hours ago and 2 hours ahead both count as today; exactly a day ago does not.
    auto stamp = [this](int64_t offset) {
        return engine::ClockService::Stamp(std::chrono::system_clock::time_point(std::chrono::seconds(now_ + offset)));
    };
    Json list = Json::array();
    list.push_back({{"Date", stamp(-86400)}, {"Ville001_OpenID", "AAAAAA"}, {"Ville002_OpenID", "AAAAAB"}, {"Ville003_OpenID", "AAAAAC"}});
    // The test clock stands at 2026-01-01 00:00 UTC, so this entry is dated 2025-12-31 01:00 UTC:
    // the rule goes by distance in time, not by calendar date. The next entry also qualifies but
    // comes later in the list.
    list.push_back({{"Date", stamp(-23 * 3600)}, {"Ville001_OpenID", "BBBBBA"}, {"Ville002_OpenID", "BBBBBB"}, {"Ville003_OpenID", "BBBBBC"}});
    list.push_back({{"Date", stamp(2 * 3600)}, {"Ville001_OpenID", "CCCCCA"}, {"Ville002_OpenID", "CCCCCB"}, {"Ville003_OpenID", "CCCCCC"}});
    service_->SetOperatorRecord(PlayVorelManager::kTodayVilleKey, list.dump());
    StartOnMap();
    EXPECT_EQ(TextOrEmpty(gm_->todayVille_OpenID[0]), "BBBBBA");
    EXPECT_EQ(TextOrEmpty(gm_->todayVille_OpenID[2]), "BBBBBC");
}

TEST_F(BackendConnectionTest, StartRequestsGoOncePerRun) {
    StartOnMap();
    const std::string firstCode = PlayVorelManager::myInviteCode;
    service_->SetOperatorRecord(PlayVorelManager::kScheduleKey, "[]");
    engine_->LoadScene(2);  // back to the map in the same run
    Settle();
    EXPECT_FALSE(gm_->isServerLimitiedBldData) << "the schedule is not loaded again";
    EXPECT_EQ(PlayVorelManager::myInviteCode, firstCode);
}

TEST_F(BackendConnectionTest, NotificationBridgeAnswersFromTheStandIn) {
    auto& bridge = platform::PlayVOREL::Notification::Instance();
    bridge.Reset();
    engine::Settings::Current().Set(platform::PlayVOREL::Notification::kSettingAllowed, 0);
    EXPECT_FALSE(bridge.IsNotificationState());
    bridge.OpenApplicationSetting();  // the player looks and changes nothing
    EXPECT_FALSE(bridge.IsNotificationState());
    bridge.SetSettingsChoice(true);
    bridge.OpenApplicationSetting();
    EXPECT_TRUE(bridge.IsNotificationState());
    EXPECT_EQ(bridge.settingsTrips(), 2);
    bridge.Reset();
    engine::Settings::Current().Set(platform::PlayVOREL::Notification::kSettingAllowed, 1);
    EXPECT_TRUE(bridge.IsNotificationState());
}

TEST_F(BackendConnectionTest, VillageSummaryIsPublishedOnceTheOpenIdArrived) {
    plugin_->SetAnswerDelay(3);
    // A settle time of 0 runs no frames after the scene load, so the save below comes while the
    // delayed answer is still out.
    StartOnMap("account-A", -1, {}, 0.0);
    gm_->reachedLevel_VilleU1 = 4;
    Manager()->PV_Save_BuildInfoData();  // before the access event answered: nothing is sent
    Settle();
    ASSERT_TRUE(gm_->friendCodeVerified);
    // The key can be built only now: the invite code is empty until the access event is answered.
    const std::string key = PlayVorelManager::myInviteCode + PlayVorelManager::kBuildInfoSuffix;
    auto load = [&] {
        std::string value;
        int state = Call([&](auto cb) {
            // Keeps the stored value, then passes the answer on to Call's own callback; without
            // that, Call would not learn the state and would return -100.
            plugin_->StorageLoad(key, [&value, cb](int s, const std::string& m, const std::string& r, const platform::Dict& d) {
                value = d.GetString("value");
                cb(s, m, r, d);
            });
        });
        return std::make_pair(state, value);
    };
    // No summary may exist yet: the early save was dropped, not queued for later.
    EXPECT_NE(load().first, platform::Configure::PV_API_STATE_SUCCESS);
    Manager()->PV_Save_BuildInfoData();
    Settle();
    auto [state, value] = load();
    ASSERT_EQ(state, platform::Configure::PV_API_STATE_SUCCESS);
    auto summary = JsonBuildInfoData::FromJsonText(value);
    ASSERT_TRUE(summary);
    EXPECT_EQ(TextOrEmpty(summary->OpenID), PlayVorelManager::myInviteCode);
    EXPECT_EQ(summary->Lv_V001, 4);
}
