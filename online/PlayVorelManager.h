#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "online/ConfigScreenLink.h"
#include "platform/BackendClient.h"

namespace engine {
class Text;
}
class JsonGameData;

// The game's side of the backend connection: the identity and language handed to the client,
// the once-per-run start requests (access event, service settings, limited-building schedule,
// featured list, cloud comparison), the access event again on every return to the app, and the
// cloud save and restore. One component sits in each hub scene; the client, keys and codes are
// class-wide so the manager of every scene shares them.
class PlayVorelManager : public engine::Component {
public:
    static constexpr const char* inviteIdentifyCode = "velmorine-20200810-Kq7Rw";
    static constexpr const char* friendIdentifyCode = "velmorine-friend-20200810-Tm3Hx";
    static constexpr const char* kInfoKey = "VOREL_VELMORINE_INFO";
    static constexpr const char* kScheduleKey = "VOREL_VELMORINE_LimitedBldSchedule";
    static constexpr const char* kTodayVilleKey = "VOREL_VELMORINE_TodayVille";
    static constexpr const char* kBuildInfoSuffix = "_buildInfo";
    // Settings banner numbers of the cloud save and load.
    static constexpr int kAlertDataSave = 1;
    static constexpr int kAlertDataSaveFail = 2;
    static constexpr int kAlertDataLoadFail = 3;

    static platform::BackendClient* plugin;  // null until the first connection start
    static std::string privatedatakey;
    static std::string myInviteCode;
    // The settings screen, when it is built (see ConfigScreenLink).
    static ConfigScreenLink configScreen;

    int lastSavedLevel = 0;

    // The world map's screens this manager shows, wired by the world-map scene; empty in a
    // village. The mailbox and news badges are shown only while the world map is loaded.
    engine::Ref<engine::GameObject> screen_blue;
    engine::Ref<engine::GameObject> modal_ForceUpdate;
    engine::Ref<engine::Text> txt_descForceUpdate;
    engine::Ref<engine::Text> currentAppVersion;
    engine::Ref<engine::GameObject> modal_DataConflict;
    engine::Ref<engine::Text> txt_descDataConflict;
    engine::Ref<engine::GameObject> alarmIcon_menuMailbox;
    engine::Ref<engine::GameObject> alarmIcon_menuNotice;
    // Offers the tracking-permission screen of a build under store review; empty until that
    // screen exists.
    std::function<void()> offerTrackingScreen;

    PlayVorelManager();

    // Connection start: identity, nickname, language; the start requests once per run.
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    void AccessEvent();
    void PV_Load_PublicData();
    void PV_Load_LimitedBldSchduleData();
    void PV_Load_TodayFeaturedVilleList();
    void PV_Compare_SaveData();
    void ShowDataConflict();
    void VersionCode();

    // Cloud save: a fresh snapshot under the private key. A second save while one is out is
    // refused (returns false); so is one without a client.
    bool PV_Save_PrivateData();
    // Saves when the island level is above 1 or village 1 has reached level 3.
    void PV_AutoSave_PrivateData();
    // The public village summary under the open id, once the open id has arrived.
    void PV_Save_BuildInfoData();
    // Settings load: restores at once when the cloud level is at least the local one, else asks.
    // Refused (false) while a load or a restore is out.
    bool PV_Load_PrivateData();
    // Restore: loads the snapshot, checks all of it, then overwrites every store and the
    // snapshot's preferences and reloads the world map. Refused (false) while a restore is out;
    // a snapshot that fails its check changes nothing.
    bool PV_OverLoad_PrivateData();

    // The version text of a build number: 11012 gives "V1.10.12", 10203 gives "V1.2.3".
    static std::string VersionDigits(int gameVersion);
    // The backend language of a "Config_Language" value.
    static const char* LanguageOf(int configLanguage);
    static bool saveOut() { return saveOut_; }
    static bool restoreOut() { return restoreOut_; }

    // Back to the values of a fresh process (registered with engine::StaticReset).
    static void ResetStatics();

private:
    using Answer = std::function<void(PlayVorelManager* self, int state, const platform::Dict& dict)>;
    // Sends through the client with an answer that finds this component again if it still lives
    // (null otherwise: the game-wide part of an answer still applies).
    platform::BackendClient::Callback Answering(Answer answer);
    // `self` is the manager that asked, null when it is gone: then only the game state changes.
    static void ApplyPublicData(PlayVorelManager* self, const std::string& valueText);
    static void ApplySchedule(const std::string& valueText);
    static void ApplyFeaturedList(const std::string& valueText);
    static void ApplySnapshot(const JsonGameData& snapshot);
    void ShowForceUpdate(bool withText);
    bool WorldMapLoaded() const;

    static bool saveOut_;
    static bool loadOut_;
    static bool restoreOut_;
    static bool reloadPending_;  // a restore was applied; the reloaded map is on its way
};
