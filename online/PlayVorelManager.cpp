/*
 * Connects the game to the backend service and carries player data both ways. Awake hands over the
 * identity and, on the first connection, fetches the service settings, the building schedule, the
 * featured villages and the cloud snapshot for comparison. Answers arrive through callbacks that
 * may run after the component is gone, so the request flags, keys and screen link are static and
 * shared by its instances. A load compares levels; PV_OverLoad_PrivateData then fetches the
 * snapshot again, has it checked and passes it to ApplySnapshot, which writes the stores and
 * reloads the world map.
 */
#include "online/PlayVorelManager.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/JsonBuildInfoData.h"
#include "core/JsonGameData.h"
#include "core/SceneMover.h"
#include "core/UX_System.h"
#include "engine/base/BoundedJson.h"
#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "missions/ToDoListManager.h"
#include "online/CloudSnapshotCheck.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "platform/Configure.h"
#include "platform/Value.h"
#include "worldmap/System_World.h"

using Json = nlohmann::ordered_json;
using platform::Configure;

// Borrowed from the shared backend client and not deleted here. It is null until a client was
// found, which the sending methods test first.
platform::BackendClient* PlayVorelManager::plugin = nullptr;
std::string PlayVorelManager::privatedatakey;
std::string PlayVorelManager::myInviteCode;
ConfigScreenLink PlayVorelManager::configScreen;
// Each request flag is set before its request and cleared from the answer. Being static, the flags
// hold across scene changes, so a new manager cannot send a second save while the first is out.
// After a successful restore restoreOut_ stays set until the reloaded manager's Awake clears it.
bool PlayVorelManager::saveOut_ = false;
bool PlayVorelManager::loadOut_ = false;
bool PlayVorelManager::restoreOut_ = false;
bool PlayVorelManager::reloadPending_ = false;

namespace {

// Registers the reset while this file's statics are initialised; the bool only gives the lambda a
// place to run.
const bool kResetRegistered = [] {
    engine::StaticReset::Register(&PlayVorelManager::ResetStatics);
    return true;
}();

// For calls whose outcome changes nothing on this side.
void Ignore(int, const std::string&, const std::string&, const platform::Dict&) {}

bool Succeeded(int state) { return state == Configure::PV_API_STATE_SUCCESS; }

// Falls back to the term itself, so without a localization the label shows the key and not a
// blank.
std::string Term(const std::string& term) {
    if (auto* loc = engine::Localization::Current()) return loc->Get(term);
    return term;
}

engine::Preferences* Prefs() { return engine::Preferences::Current(); }

// ---- Reading the service's records: every value is taken as text, then converted.

const Json* Member(const Json* node, const char* key) {
    // Passing null through lets lookups be chained: asking for "aos" inside "service" gives null
    // if either is missing or its parent is not an object.
    if (!node || !node->is_object()) return nullptr;
    auto found = node->find(key);
    return found == node->end() ? nullptr : &*found;
}

// A number and its quoted form read alike: 7 and "7" both give the text 7. Null, arrays and
// objects count as missing.
std::optional<std::string> TextOf(const Json* node) {
    if (!node) return std::nullopt;
    if (node->is_string()) return node->get<std::string>();
    if (node->is_boolean()) return std::string(node->get<bool>() ? "true" : "false");
    if (node->is_number()) return node->dump();
    return std::nullopt;
}

// The range is checked before narrowing, so 3000000000 becomes a missing value and not a wrapped
// int.
std::optional<int> IntOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto value = platform::Value(*text).ToInt();
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

// Infinity and NaN count as unreadable, so neither can become the ad cool-down.
std::optional<double> DoubleOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto value = platform::Value(*text).ToDouble();
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Keeps blank parts so that positions survive: "a,,b" gives three parts and empty text gives one
// blank part. ApplySnapshot relies on this to match stamps to slots and friends.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Text labels take their preferred height; the frame around adds its margin.
void FitModal(engine::GameObject* modal, engine::Text* text, float margin) {
    // The height comes from the text as it is now, so callers set the text first. A text 200 high
    // with a margin of 330 makes the frame 530 high.
    if (!text) return;
    const float height = text->PreferredHeight();
    text->gameObject().transform.sizeDelta.y = height;
    if (modal) modal->transform.sizeDelta.y = height + margin;
}

void Show(const engine::Ref<engine::GameObject>& object) {
    if (auto* go = object.get()) go->SetActive(true);
}

// A store written straight to its file, for a store whose manager is not in this scene.
template <class T>
void WriteStore(const char* key, const std::string& file, const T& value) {
    // A failed write is logged and the caller goes on with the next store.
    if (!engine::SaveLibrary::Save(key, value, DataManager::StoreSettings(file)))
        engine::Log::Error("restore: store {} not written to {}: {}", key, file, DataManager::LastSaveLibraryMessage());
}

}  // namespace

PlayVorelManager::PlayVorelManager() {
    // PV_Compare_SaveData starts the method by this name through Invoke, so the two strings must
    // match.
    RegisterInvokable("ShowDataConflict", [this] { ShowDataConflict(); });
}

// ---- Connection

void PlayVorelManager::Awake() {
    (void)kResetRegistered;
    // A restore ends in a reload of the world map; the manager that comes up with it closes it.
    if (reloadPending_) {
        // Comes ahead of the early returns below, so the restore counts as finished even when this
        // manager does not connect.
        reloadPending_ = false;
        restoreOut_ = false;
    }
    auto* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::Error("backend manager without the game state; not connecting");
        return;
    }
    const std::string uuid = TextOrEmpty(gm->UUID);
    // Must be set before PV_Compare_SaveData runs below, which loads under this key.
    privatedatakey = uuid + "_data";
    if (!platform::BackendClient::HasShared()) {
        engine::Log::Error("no backend client; the game plays offline");
        return;
    }
    plugin = &platform::BackendClient::Shared();
    plugin->SetUUID(uuid, Ignore);
    plugin->SetNickname(TextOrEmpty(gm->userNickname), Ignore);
    auto* prefs = Prefs();
    plugin->SetLanguage(LanguageOf(prefs ? prefs->GetInt("Config_Language", 1) : 1), Ignore);
    // The flag lives in the game state and not in this component, so a later manager on the same
    // state sends the identity again but does not repeat the downloads and the comparison.
    if (!gm->_PVfirstConnect) {
        AccessEvent();
        PV_Load_PublicData();
        PV_Load_LimitedBldSchduleData();
        PV_Load_TodayFeaturedVilleList();
        PV_Compare_SaveData();
        gm->_PVfirstConnect = true;
    }
}

// Regaining focus repeats the access event, which can light the mailbox badge and renew the open
// id; losing focus sends nothing.
void PlayVorelManager::OnApplicationFocus(bool focused) {
    if (focused && plugin) AccessEvent();
}

// Numbers without a branch here, including the default 1, get English.
const char* PlayVorelManager::LanguageOf(int configLanguage) {
    if (configLanguage == 7) return Configure::PV_LANG_JA;
    if (configLanguage == 2) return Configure::PV_LANG_KO;
    return Configure::PV_LANG_EN;
}

// Wraps an answer with a Ref in place of a bare `this` and resolves it only when the service
// replies. `self` can therefore be null, and an answer must test it before touching scene objects,
// while work on the statics and the game state goes on without it. A failure is logged here, but
// the answer still runs so that it can clear its request flag.
platform::BackendClient::Callback PlayVorelManager::Answering(Answer answer) {
    engine::Ref<PlayVorelManager> ref(this);
    return [ref, answer = std::move(answer)](int state, const std::string& message, const std::string&,
                                             const platform::Dict& dict) {
        if (!Succeeded(state)) engine::Log::Info("backend answer {}: {}", state, message);
        answer(ref.get(), state, dict);
    };
}

bool PlayVorelManager::WorldMapLoaded() const { return System_World::instance.get() != nullptr; }

void PlayVorelManager::AccessEvent() {
    if (!plugin) return;
    plugin->AccessEvent(Answering([](PlayVorelManager* self, int state, const platform::Dict& dict) {
        if (!Succeeded(state)) return;
        auto* gm = GameManager::instance.get();
        // The badge is only switched on here; a count of 0 leaves it as it is.
        if (self && self->WorldMapLoaded() && dict.GetInt("postbox_count", 0) > 0) Show(self->alarmIcon_menuMailbox);
        if (dict.Has("open_id")) {
            // PV_Save_BuildInfoData builds its storage key from this code and waits for
            // friendCodeVerified, so the code is stored before the flag is set.
            myInviteCode = dict.GetString("open_id");
            if (gm) gm->friendCodeVerified = true;
        }
    }));
}

// ---- Service settings

void PlayVorelManager::PV_Load_PublicData() {
    if (!plugin) return;
    plugin->StorageLoad(kInfoKey, Answering([](PlayVorelManager* self, int state, const platform::Dict& dict) {
        if (!Succeeded(state)) return;
        PlayVorelManager::ApplyPublicData(self, dict.GetString("value"));
    }));
}

// Applies the record in stages and stops at the first value it cannot read: what was applied
// stays, and the rest keeps its earlier value. An unreadable "ad" array, for example, comes after
// the forced-update checks but skips the review and banner stages. With a null `self` no screen is
// touched.
void PlayVorelManager::ApplyPublicData(PlayVorelManager* self, const std::string& valueText) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const Json root = engine::BoundedJson::Parse<Json>(valueText);
    if (root.is_discarded()) {
        engine::Log::Warn("service settings record is not JSON; the defaults stay");
        return;
    }
    const Json* service = Member(&root, "service");
    const Json* aos = Member(service, "aos");
    auto stop = [](const char* what) { engine::Log::Warn("service settings: {} missing or unreadable; the rest is not applied", what); };

    // 1. Builds that must update.
    auto forced = TextOf(Member(aos, "forcedVersion_List"));
    if (!forced) return stop("forcedVersion_List");
    for (const auto& piece : Split(*forced, '/')) {
        auto version = IntOf(piece);
        if (!version) return stop("forcedVersion_List");
        // Listed builds must match exactly: "10200/10203" raises the update modal for those two
        // and not for 10201.
        if (*version == gm->gameVersion && self) self->ShowForceUpdate(true);
    }
    // 2. The oldest build that may run.
    auto minimum = IntOf(TextOf(Member(aos, "minAvailableVersion")));
    if (!minimum) return stop("minAvailableVersion");
    if (gm->gameVersion < *minimum && self) self->ShowForceUpdate(false);
    // 3. Ad weights, interstitial cool-down, the version that added buildings.
    const Json* ads = Member(&root, "ad");
    // Entries 2, 3 and 4 are read by position, so an array of fewer than five is refused before it
    // is indexed.
    if (!ads || !ads->is_array() || ads->size() < 5) return stop("ad");
    auto primary = IntOf(TextOf(Member(&(*ads)[2], "probability")));
    if (!primary) return stop("ad[2].probability");
    gm->ratio_PrimaryAds = *primary;
    auto backfill = IntOf(TextOf(Member(&(*ads)[3], "probability")));
    if (!backfill) return stop("ad[3].probability");
    gm->ratio_backfillAds = *backfill;
    auto cooltime = DoubleOf(TextOf(Member(&(*ads)[4], "Admob_cooltime")));
    if (!cooltime) return stop("ad[4].Admob_cooltime");
    gm->cooltime_AdmobInterstital = static_cast<float>(*cooltime);
    auto latest = IntOf(TextOf(Member(aos, "latest_version")));
    if (!latest) return stop("latest_version");
    gm->newBuldingAddedVersion = *latest;
    // 4. A build under store review.
    auto review = IntOf(TextOf(Member(aos, "review_version")));
    if (!review) return stop("review_version");
    // Decided before the banner stage, which lights no news badge for a build under review.
    if (*review == gm->gameVersion) {
        gm->isReviewVersion = true;
        if (self && self->offerTrackingScreen) self->offerTrackingScreen();
    }
    // 5. The service banner and the news badge.
    const Json* setting = Member(service, "setting");
    auto banner = TextOf(Member(setting, "showBanner"));
    // A JSON true and the string "true" both arrive here as "true"; other spellings stop the
    // stage. On "false" the method ends with showPVbanner untouched and the news number unread.
    if (!banner || (*banner != "true" && *banner != "false")) return stop("showBanner");
    if (*banner == "false") return;
    gm->showPVbanner = true;
    auto news = IntOf(TextOf(Member(setting, "updateNewsNum")));
    if (!news) return stop("updateNewsNum");
    auto* prefs = Prefs();
    const int seen = prefs ? prefs->GetInt("NewBannerMark", 0) : 0;
    // With a stored mark of 3, news number 4 passes and 4 is stored, so the same number does not
    // pass again. Under review the mark stays untouched, and the news can still count as new
    // later.
    if (*news > seen && !gm->isReviewVersion) {
        if (self && self->WorldMapLoaded()) Show(self->alarmIcon_menuNotice);
        if (prefs) prefs->SetInt("NewBannerMark", *news);
    }
}

void PlayVorelManager::ShowForceUpdate(bool withText) {
    // Only a listed version replaces the description; a build below the minimum gets the modal
    // with the text it already has.
    if (withText) {
        if (auto* text = txt_descForceUpdate.get()) {
            text->SetText(Term("UI/Desc_UpdateRequired"));
            FitModal(modal_ForceUpdate.get(), text, 500);
        }
    }
    Show(screen_blue);
    Show(modal_ForceUpdate);
    VersionCode();
}

// Five digits split into one, two and two, and a pair below 10 loses its leading zero: 10203 gives
// "1.2.3" and 12304 gives "1.23.4". Other lengths come back undivided.
std::string PlayVorelManager::VersionDigits(int gameVersion) {
    const std::string d = std::to_string(gameVersion);
    if (d.size() != 5) return d;
    auto part = [&](size_t at) {
        const int two = std::stoi(d.substr(at, 2));
        return two > 9 ? d.substr(at, 2) : d.substr(at + 1, 1);
    };
    return d.substr(0, 1) + "." + part(1) + "." + part(3);
}

void PlayVorelManager::VersionCode() {
    auto* text = currentAppVersion.get();
    auto* gm = GameManager::instance.get();
    if (!text || !gm) return;
    text->SetText(Term("UI/Title_CurrentVersion") + " : V" + VersionDigits(gm->gameVersion));
}

// ---- Limited-building schedule and featured list

void PlayVorelManager::PV_Load_LimitedBldSchduleData() {
    if (!plugin) return;
    plugin->StorageLoad(kScheduleKey, Answering([](PlayVorelManager*, int state, const platform::Dict& dict) {
        if (!Succeeded(state)) return;
        PlayVorelManager::ApplySchedule(dict.GetString("value"));
    }));
}

// One index across the four lists describes one entry, so they are replaced together once every
// entry has been read. An empty array passes as well: it empties the lists and still marks them as
// coming from the service.
void PlayVorelManager::ApplySchedule(const std::string& valueText) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    const Json root = engine::BoundedJson::Parse<Json>(valueText);
    if (root.is_discarded() || !root.is_array()) {
        engine::Log::Warn("limited-building schedule is not a JSON array; the tables stay in use");
        return;
    }
    // Read whole first: a schedule with one bad entry is not half applied.
    std::vector<int> nums, rates;
    std::vector<std::string> starts, ends;
    for (const auto& entry : root) {
        auto num = IntOf(TextOf(Member(&entry, "Num")));
        auto rate = IntOf(TextOf(Member(&entry, "Rate")));
        auto start = TextOf(Member(&entry, "Start_Date"));
        auto end = TextOf(Member(&entry, "End_Date"));
        if (!num || !rate || !start || !end) {
            engine::Log::Warn("limited-building schedule entry unreadable; the tables stay in use");
            return;
        }
        nums.push_back(*num);
        rates.push_back(*rate);
        starts.push_back(*start);
        ends.push_back(*end);
    }
    gm->limitedPick_Num = std::move(nums);
    gm->limitedPick_Ratio = std::move(rates);
    gm->limitedPick_StartDate = std::move(starts);
    gm->limitedPick_EndDate = std::move(ends);
    gm->isServerLimitiedBldData = true;
}

void PlayVorelManager::PV_Load_TodayFeaturedVilleList() {
    if (!plugin) return;
    plugin->StorageLoad(kTodayVilleKey, Answering([](PlayVorelManager*, int state, const platform::Dict& dict) {
        if (!Succeeded(state)) return;
        PlayVorelManager::ApplyFeaturedList(dict.GetString("value"));
    }));
}

void PlayVorelManager::ApplyFeaturedList(const std::string& valueText) {
    auto* gm = GameManager::instance.get();
    auto* clock = engine::ClockService::Current();
    if (!gm || !clock) return;
    const Json root = engine::BoundedJson::Parse<Json>(valueText);
    if (root.is_discarded() || !root.is_array()) {
        engine::Log::Warn("featured-village list is not a JSON array");
        return;
    }
    for (const auto& entry : root) {
        auto date = TextOf(Member(&entry, "Date"));
        if (!date) continue;
        const double seconds = clock->SecondsSince(*date);
        // The day count is cut toward zero, so an entry matches when its date is less than 24
        // hours away in either direction: 3600 and -3600 seconds both give 0, while 90000 gives 1
        // and is skipped.
        if (std::trunc(seconds / 86400.0) != 0) continue;
        const char* keys[3] = {"Ville001_OpenID", "Ville002_OpenID", "Ville003_OpenID"};
        for (int i = 0; i < 3; ++i)
            if (auto id = TextOf(Member(&entry, keys[i]))) gm->todayVille_OpenID[i] = *id;
        // The first matching entry ends the search; an id missing from it leaves that village's
        // earlier value in place.
        break;
    }
    // The featured list's new mark belongs to the featured-villages screen, which reads these ids.
}

// ---- Cloud comparison

void PlayVorelManager::PV_Compare_SaveData() {
    if (!plugin) return;
    plugin->StorageLoad(privatedatakey, Answering([](PlayVorelManager* self, int state, const platform::Dict& dict) {
        if (!Succeeded(state)) return;
        std::string why;
        auto snapshot = JsonGameData::FromJsonText(dict.GetString("value"), &why);
        if (!snapshot) {
            engine::Log::Warn("cloud snapshot unreadable ({}); no comparison", why);
            return;
        }
        auto* gm = GameManager::instance.get();
        if (self) self->lastSavedLevel = snapshot->TotalLevel;
        // Only a cloud level above the local one is a conflict: with 12 here and 15 in the cloud
        // the modal is scheduled, with 12 on both sides nothing happens.
        if (!gm || gm->totalLevel >= snapshot->TotalLevel) return;
        gm->_dataConflict = true;
        if (self) self->Invoke("ShowDataConflict", 0.5f);
    }));
}

void PlayVorelManager::ShowDataConflict() {
    if (auto* text = txt_descDataConflict.get()) {
        text->SetText(Term("UI/Desc_DataConfliction"));
        FitModal(modal_DataConflict.get(), text, 330);
    }
    Show(screen_blue);
    Show(modal_DataConflict);
}

// ---- Cloud save

bool PlayVorelManager::PV_Save_PrivateData() {
    // True means the request went out, not that the data was stored. The outcome comes later as a
    // settings banner, and only while that canvas is up.
    if (!plugin) return false;
    if (saveOut_) {
        engine::Log::Info("a cloud save is already on its way; this one is not sent");
        return false;
    }
    // Raised before sending: if the client answered within the call, raising it afterwards would
    // leave it set and block later saves.
    saveOut_ = true;
    const std::string text = JsonGameData(true).ToJsonText();
    plugin->StorageSave(privatedatakey, text, true, Answering([](PlayVorelManager*, int state, const platform::Dict&) {
        saveOut_ = false;
        auto& screen = configScreen;
        if (Succeeded(state)) {
            // Automatic saves share this answer, so _depth1 and the dimming screen are changed
            // only when the confirmation is really showing.
            if (ConfigScreenLink::Shown(screen.modal_saveConfirm)) {
                if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
                ConfigScreenLink::Hide(screen.modal_saveConfirm);
                ConfigScreenLink::Hide(screen.screen_black);
            }
            if (screen.CanvasUp() && screen.activeModalAlert) screen.activeModalAlert(kAlertDataSave);
        } else if (screen.CanvasUp() && screen.activeModalAlert) {
            screen.activeModalAlert(kAlertDataSaveFail);
        }
    }));
    return true;
}

void PlayVorelManager::PV_AutoSave_PrivateData() {
    auto* gm = GameManager::instance.get();
    // Either condition is enough: total level 1 with reachedLevel_VilleU1 at 2 sends nothing,
    // while total level 2 or a reached level of 3 does.
    if (gm && (gm->totalLevel > 1 || gm->reachedLevel_VilleU1 >= 3)) PV_Save_PrivateData();
}

void PlayVorelManager::PV_Save_BuildInfoData() {
    auto* gm = GameManager::instance.get();
    // The key begins with myInviteCode, so nothing is sent until AccessEvent has delivered that
    // code.
    if (!plugin || !gm || !gm->friendCodeVerified) return;
    plugin->StorageSave(myInviteCode + kBuildInfoSuffix, JsonBuildInfoData(true).ToJsonText(), false, Ignore);
}

// ---- Cloud load and restore

bool PlayVorelManager::PV_Load_PrivateData() {
    if (!plugin) return false;
    // A running restore blocks a new load as well, because a load can end in starting a restore.
    if (loadOut_ || restoreOut_) {
        engine::Log::Info("a cloud load is already on its way; this one is not sent");
        return false;
    }
    loadOut_ = true;
    plugin->StorageLoad(privatedatakey, Answering([](PlayVorelManager* self, int state, const platform::Dict& dict) {
        loadOut_ = false;
        auto& screen = configScreen;
        auto* gm = GameManager::instance.get();
        std::optional<JsonGameData> snapshot;
        if (Succeeded(state)) {
            std::string why;
            snapshot = JsonGameData::FromJsonText(dict.GetString("value"), &why);
            if (!snapshot) engine::Log::Warn("cloud snapshot unreadable: {}", why);
        }
        // A failed request and an unreadable snapshot end alike: the modal closes, _depth1 is
        // released and the failure banner comes up.
        if (!snapshot) {
            if (gm) gm->_depth1 = false;
            ConfigScreenLink::Hide(screen.modal_loadConfirm);
            ConfigScreenLink::Hide(screen.screen_black);
            if (screen.activeModalAlert) screen.activeModalAlert(kAlertDataLoadFail);
            return;
        }
        if (self) self->lastSavedLevel = snapshot->TotalLevel;
        // An equal or higher cloud level goes straight on to the restore; a lower one would cost
        // progress, so the conflict modal comes first. With 12 here, a cloud level of 12 or 15
        // restores and 9 brings up the modal.
        if (!gm || snapshot->TotalLevel >= gm->totalLevel) {
            if (self) self->PV_OverLoad_PrivateData();
            return;
        }
        // The dimming screen and _depth1 are left alone because another modal takes the place of
        // this one.
        ConfigScreenLink::Hide(screen.modal_loadConfirm);
        Show(screen.modal_dataConflict);
    }));
    return true;
}

// Loads the snapshot afresh and does not take over the one PV_Load_PrivateData compared, so it
// needs no earlier load. True means only that the request was sent.
bool PlayVorelManager::PV_OverLoad_PrivateData() {
    if (!plugin) return false;
    if (restoreOut_) {
        engine::Log::Info("a cloud restore is already on its way; this one is ignored");
        return false;
    }
    restoreOut_ = true;
    plugin->StorageLoad(privatedatakey, Answering([](PlayVorelManager* self, int state, const platform::Dict& dict) {
        // The ways out before ApplySnapshot go through here, since a restoreOut_ left set would
        // block further loads and restores.
        auto refuse = [](const std::string& why) {
            restoreOut_ = false;
            engine::Log::Warn("cloud restore not applied: {}", why);
            if (configScreen.CanvasUp() && configScreen.activeModalAlert) configScreen.activeModalAlert(kAlertDataLoadFail);
        };
        if (!Succeeded(state)) return refuse("the snapshot could not be loaded");
        std::string why;
        auto snapshot = JsonGameData::FromJsonText(dict.GetString("value"), &why, true);
        if (!snapshot) return refuse(why);
        // Both this check and the one for the game state must come before ApplySnapshot, which
        // uses the game state untested and starts overwriting at once.
        if (auto problem = CloudSnapshotCheck::Problem(*snapshot)) return refuse(*problem);
        if (!GameManager::instance.get()) return refuse("no game state");
        if (self) self->lastSavedLevel = snapshot->TotalLevel;
        ApplySnapshot(*snapshot);
    }));
    return true;
}

void PlayVorelManager::ApplySnapshot(const JsonGameData& s) {
    auto* gm = GameManager::instance.get();
    auto* data = DataManager::instance.get();
    auto* prefs = Prefs();

    // Rows first, then the flights and the rows written back from the restored state.
    gm->Data_Gamemanager = s.GameData;
    gm->SetLoadedData();
    // The valid ids are adjusted after the rows are read and before SaveData, so the saved state
    // includes them. A valid_SocialID that is already filled is kept.
    if (TextOrEmpty(gm->valid_DeviceID) != TextOrEmpty(gm->DeviceID)) gm->valid_DeviceID = gm->DeviceID;
    if (!IsNoneOrEmpty(gm->SocialID) && IsNoneOrEmpty(gm->valid_SocialID)) gm->valid_SocialID = gm->SocialID;
    gm->DATAS_ListFlights = s.FlightsList;
    gm->SaveFlights();
    gm->SaveData();

    // Each store goes through the manager that holds it in this scene, else straight to its file.
    FriendListMap* friends = nullptr;
    if (auto* f = System_Friend::instance.get()) friends = &f->DATAS_FriendList;
    else if (auto* h = System_Homestay::instance.get()) friends = &h->DATAS_FriendList;
    // Saving through a manager needs both its live map and the DataManager; if either is missing
    // the file is written directly. Replacing the live map first makes the save write the restored
    // list and not the old one.
    if (friends && data) {
        *friends = s.FriendList;
        data->ES3_DATAS_FriendsList("save");
    } else {
        WriteStore(DataManager::kFriendsListKey, DataManager::kFriendsListFile, s.FriendList);
    }
    if (auto* missions = ToDoListManager::instance.get(); missions && data) {
        missions->dickList_ToDoData = s.dickList_ToDoData;
        data->ES3_DATAS_ToDoList("save");
    } else {
        WriteStore(DataManager::kToDoListKey, DataManager::kToDoListFile, s.dickList_ToDoData);
    }
    InventoryMap* inventory = nullptr;
    BuildingCountMap* counts = nullptr;
    const LoadedVillageStores* village = DataManager::LoadedVillage();
    // The world map's stores take precedence, and a loaded village's are used only without it. If
    // neither is up, both pointers stay null and the data goes straight to the files.
    if (auto* world = System_World::instance.get()) {
        inventory = &world->DATAS_Inventory;
        counts = &world->DATAS_BuildingCount;
    } else if (village) {
        inventory = village->inventory;
        counts = village->buildingCount;
    }
    if (counts && data) {
        *counts = s.BuildingCount;
        data->ES3_DATAS_BuildingCount("save");
    } else {
        WriteStore(DataManager::kBuildingCountKey, DataManager::kBuildingCountFile, s.BuildingCount);
    }
    if (inventory && data) {
        *inventory = s.Inventory;
        data->ES3_DATAS_Inventory("save");
    } else {
        WriteStore(DataManager::kInventoryKey, DataManager::kInventoryFile, s.Inventory);
    }
    const std::pair<const char*, const TileSaveMap*> tiles[3] = {
        {"V001", &s.TileSave_V001}, {"V002", &s.TileSave_V002}, {"V003", &s.TileSave_V003}};
    for (const auto& [code, map] : tiles) {
        // The loaded village's live map too, so nothing it saves on the way out undoes the restore.
        if (village && *village->villeCode == code) *village->tileSave = *map;
        if (data) {
            // One temporary map serves all three villages, so it is refilled and saved under its
            // own code in the same round.
            data->_TempDATAS_TileSave = std::make_shared<TileSaveMap>(*map);
            data->ES3_DATAS_TempTileSave("save", code);
        } else {
            WriteStore(DataManager::kTileSaveKey, *DataManager::TileFileOf(code), *map);
        }
    }

    // Preferences: only the fixed names below and the checked relationship codes.
    if (prefs) {
        // A blank or absent stamp leaves the device's current preference as it was.
        auto putIfText = [prefs](const char* key, const NoneOrText& text) {
            if (!IsNoneOrEmpty(text)) prefs->SetString(key, *text);
        };
        for (const auto& stamp : JsonGameData::TimerStamps()) putIfText(stamp.preference, s.*stamp.member);
        // Unlike the stamps around them, departure slots are written even when blank: "a,,c" puts
        // an empty string into slot 1 and so replaces what was stored there.
        const auto departures = Split(TextOrEmpty(s.time_DepartureList), ',');
        for (int i = 0; i < JsonGameData::kDepartureCount && i < static_cast<int>(departures.size()); ++i)
            prefs->SetString(JsonGameData::DepartureKey(i), departures[i]);
        for (const auto& stamp : JsonGameData::PackStamps()) putIfText(stamp.preference, s.*stamp.member);
        if (s.time_friendGiftTimer) {
            const auto gifts = Split(*s.time_friendGiftTimer, ',');
            size_t i = 0;
            // Stamps belong to friends by position in the map's order, the second stamp to the
            // second code. The index advances even past a code that is not written, or the later
            // stamps would shift to the wrong friends. Friends beyond the last stamp keep their
            // preference, and surplus stamps go unused.
            for (const auto& [code, fields] : s.FriendList) {
                (void)fields;
                if (i >= gifts.size()) break;
                if (CloudSnapshotCheck::IsRelationshipCode(code)) prefs->SetString(code, gifts[i]);
                ++i;
            }
        }
        putIfText("ToDoTimer", s.time_ToDoTimer);
        putIfText("TodayVille_1_001", s.todayVille_OpenID_1);
        putIfText("TodayVille_2_001", s.todayVille_OpenID_2);
        putIfText("TodayVille_3_001", s.todayVille_OpenID_3);
        prefs->SetInt("Allow_Push", s.status_pushAllowReward);
        if (auto* clock = engine::ClockService::Current()) prefs->SetString("LastLoadedTime", clock->NowStamp());
    }

    auto& screen = configScreen;
    if (ConfigScreenLink::Shown(screen.modal_loadConfirm)) {
        ConfigScreenLink::Hide(screen.modal_loadConfirm);
        ConfigScreenLink::Hide(screen.modal_dataConflict);
        ConfigScreenLink::Hide(screen.screen_black);
    }
    if (screen.CanvasUp() && screen.closeConfig) screen.closeConfig();
    engine::Log::Info("cloud snapshot of island level {} restored; reloading the world map", s.TotalLevel);
    if (!UX_System::instance.get()) {
        // Without the kept managers no reload comes; the stores are written, the next start reads them.
        restoreOut_ = false;
        return;
    }
    // Must be set before the scene change, because the next manager's Awake reads it to end the
    // restore. Until then restoreOut_ turns further loads and restores away.
    reloadPending_ = true;
    SceneMover::MoveThroughLoading(2);
}

// Puts the statics back to their starting values, including the screen link, whose callbacks would
// otherwise outlast the settings screen that supplied them.
void PlayVorelManager::ResetStatics() {
    plugin = nullptr;
    privatedatakey.clear();
    myInviteCode.clear();
    configScreen = ConfigScreenLink{};
    saveOut_ = false;
    loadOut_ = false;
    restoreOut_ = false;
    reloadPending_ = false;
}
