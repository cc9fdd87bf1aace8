#include "platform/backend/PlayVORELPlugin.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "platform/Dict.h"
#include "platform/PostAfterDrains.h"

namespace platform::PlayVOREL {

namespace {
using Json = nlohmann::ordered_json;

bool IsDeviceIdentity(const std::string& uuid) { return uuid.rfind("G:", 0) == 0; }
}  // namespace

Plugin::Plugin(engine::Dispatcher& dispatcher, std::unique_ptr<BackendTransport> transport,
               DataFolder credentialFolder, TokenSource tokenSource)
    : dispatcher_(dispatcher),
      transport_(std::move(transport)),
      credentials_(std::move(credentialFolder)),
      tokenSource_(std::move(tokenSource)) {
    if (transport_->Remote()) calls_ = std::make_unique<OrderedCalls>(dispatcher_);
}

Plugin::~Plugin() { calls_.reset(); }

bool Plugin::AwaitAnswered(std::chrono::steady_clock::time_point deadline) {
    return !calls_ || calls_->AwaitAnswered(deadline);
}

BackendClient& Plugin::GetInstance() { return BackendClient::Shared(); }

void Plugin::FailNext(int n, int state, std::string message) {
    std::lock_guard lock(mutex_);
    failNext_ = std::max(0, n);
    failState_ = state;
    failMessage_ = std::move(message);
}

void Plugin::SetAnswerDelay(int drains) {
    std::lock_guard lock(mutex_);
    delay_ = std::max(0, drains);
}

void Plugin::SetNetworkGone(bool gone) {
    std::lock_guard lock(mutex_);
    networkGone_ = gone;
}

bool Plugin::networkGone() const {
    std::lock_guard lock(mutex_);
    return networkGone_;
}

std::string Plugin::uuid() const {
    std::lock_guard lock(mutex_);
    return uuid_;
}

std::vector<Plugin::ScreenCall> Plugin::screens() const {
    std::lock_guard lock(mutex_);
    return screens_;
}

std::map<std::string, std::string> Plugin::helpDeskFields() const {
    std::lock_guard lock(mutex_);
    return {helpDesk_.begin(), helpDesk_.end()};
}

Plugin::Fields Plugin::helpDeskFieldsInOrder() const {
    std::lock_guard lock(mutex_);
    return helpDesk_;
}

void Plugin::SetScreenShower(ScreenShower shower) {
    std::lock_guard lock(mutex_);
    shower_ = std::move(shower);
}

void Plugin::Answer(const BackendAnswer& a, const Callback& cb) {
    if (!cb) return;
    Dict dict;
    if (a.state == Configure::PV_API_STATE_SUCCESS) {
        try {
            dict = Dict::FromJson(a.data);
        } catch (const std::invalid_argument&) {
            // data is always an object; an empty dictionary is the safe reading otherwise
        }
    }
    cb(a.state, a.message, a.data.dump(), dict);
}

void Plugin::Deliver(BackendAnswer answer, Callback cb, int delay) {
    std::weak_ptr<int> alive = alive_;
    auto shared = std::make_shared<std::pair<BackendAnswer, Callback>>(std::move(answer), std::move(cb));
    PostAfterDrains(dispatcher_, delay, [alive, shared] {
        if (alive.expired()) return;
        Answer(shared->first, shared->second);
    });
}

void Plugin::Request(const std::string& op, Json args, Callback cb) {
    BackendRequest request;
    request.op = op;
    request.args = std::move(args);
    int delay = 0;
    std::optional<BackendAnswer> decided;
    {
        std::lock_guard lock(mutex_);
        request.uuid = uuid_;
        delay = delay_;
        if (networkGone_) {
            decided = BackendAnswer::Failure(Configure::PV_API_STATE_NETWORK_ERROR,
                                             "network unreachable");
        } else if (failNext_ > 0) {
            --failNext_;
            decided = BackendAnswer::Failure(failState_, failMessage_);
        }
    }
    if (decided) {
        Deliver(std::move(*decided), std::move(cb), delay);
        return;
    }
    if (!calls_) {
        BackendAnswer answer = Perform(std::move(request));
        Deliver(std::move(answer), std::move(cb), delay);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    auto shared = std::make_shared<BackendRequest>(std::move(request));
    calls_->Submit(
        [this, alive, shared, cb = std::move(cb)]() mutable -> std::function<void()> {
            auto answer = std::make_shared<BackendAnswer>(Perform(std::move(*shared)));
            return [alive, answer, cb = std::move(cb)] {
                if (!alive.expired()) Answer(*answer, cb);
            };
        },
        delay);
}

BackendAnswer Plugin::Perform(BackendRequest request) {
    const bool device = IsDeviceIdentity(request.uuid);
    if (device) {
        if (auto credential = credentials_.Find(request.uuid)) request.credential = *credential;
    } else if (tokenSource_) {
        // Taken as the request leaves, so a token renewed meanwhile is the one sent.
        request.token = tokenSource_();
    }
    BackendAnswer answer = transport_->Exchange(request);
    if (!answer.credential.empty()) {
        if (device && request.credential.empty()) {
            try {
                credentials_.Keep(request.uuid, answer.credential);
            } catch (const std::exception& e) {
                engine::Log::Error("backend client: cannot keep the device credential: {}", e.what());
            }
        }
        answer.credential.clear();  // never handed on to callers
    }
    return answer;
}

void Plugin::SetUUID(const std::string& uuid, Callback cb) {
    {
        std::lock_guard lock(mutex_);
        uuid_ = uuid;
    }
    Request("SetUUID", Json::object(), std::move(cb));
}

void Plugin::SetNickname(const std::string& nickname, Callback cb) {
    Request("SetNickname", Json{{"nickname", nickname}}, std::move(cb));
}

void Plugin::SetLanguage(const std::string& language, Callback cb) {
    Request("SetLanguage", Json{{"language", language}}, std::move(cb));
}

void Plugin::AccessEvent(Callback cb) { Request("AccessEvent", Json::object(), std::move(cb)); }

void Plugin::StorageLoad(const std::string& key, Callback cb) {
    Request("StorageLoad", Json{{"key", key}}, std::move(cb));
}

void Plugin::StorageSave(const std::string& key, const std::string& json, bool isPrivate,
                         Callback cb) {
    Request("StorageSave", Json{{"key", key}, {"value", json}, {"isPrivate", isPrivate}},
            std::move(cb));
}

void Plugin::PostboxItemSend(const std::string& itemCode, int itemCount, int expireDays,
                             const std::string& message, Callback cb) {
    Request("PostboxItemSend",
            Json{{"itemCode", itemCode},
                 {"itemCount", itemCount},
                 {"itemExpireDay", expireDays},
                 {"itemMessage", message}},
            std::move(cb));
}

void Plugin::PostboxItem(Callback cb) { Request("PostboxItem", Json::object(), std::move(cb)); }

void Plugin::PostboxItemUse(const std::string& uid, Callback cb) {
    Request("PostboxItemUse", Json{{"itemID", uid}}, std::move(cb));
}

void Plugin::PostboxFriendItemSend(const std::string& friendUUID, const std::string& itemCode,
                                   int itemCount, int expireDays, const std::string& message,
                                   Callback cb) {
    Request("PostboxFriendItemSend",
            Json{{"friendUUID", friendUUID},
                 {"itemCode", itemCode},
                 {"itemCount", itemCount},
                 {"itemExpireDay", expireDays},
                 {"itemMessage", message}},
            std::move(cb));
}

void Plugin::Coupon(const std::string& code, Callback cb) {
    Request("Coupon", Json{{"code", code}}, std::move(cb));
}

void Plugin::Invite(const std::string& inviteCode, Callback cb) {
    Request("Invite", Json{{"inviteCode", inviteCode}}, std::move(cb));
}

void Plugin::Friend(const std::string& friendCode, Callback cb) {
    Request("Friend", Json{{"friendCode", friendCode}}, std::move(cb));
}

void Plugin::FriendInfo(const std::string& friendCode, Callback cb) {
    Request("FriendInfo", Json{{"friendCode", friendCode}}, std::move(cb));
}

void Plugin::FriendRequest(const std::string& friendCode, const std::string& openId,
                           Callback cb) {
    Request("FriendRequest", Json{{"friendCode", friendCode}, {"openID", openId}}, std::move(cb));
}

void Plugin::FriendDelete(const std::string& friendCode, const std::string& relationshipCode,
                          Callback cb) {
    Request("FriendDelete", Json{{"friendCode", friendCode}, {"relationship_code", relationshipCode}},
            std::move(cb));
}

void Plugin::OpenScreen(const std::string& screen, std::vector<std::string> args) {
    ScreenShower shower;
    ScreenCall call{screen, std::move(args)};
    Fields fields;
    {
        std::lock_guard lock(mutex_);
        screens_.push_back(call);
        shower = shower_;
        fields = helpDesk_;
    }
    // Only the screen's name: help-desk fields and share texts may hold player data.
    engine::Log::Info("backend: {} opened (placeholder screen)", screen);
    if (shower) shower(call, fields);
}

void Plugin::SetHelpDeskOptional(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    for (auto& [k, v] : helpDesk_)
        if (k == key) {
            v = value;
            return;
        }
    helpDesk_.emplace_back(key, value);
}

void Plugin::OpenHelpDesk() { OpenScreen("HelpDesk", {}); }
void Plugin::OpenForum() { OpenScreen("Forum", {}); }
void Plugin::OpenBanner() { OpenScreen("Banner", {}); }
void Plugin::OpenShare(const std::string& title, const std::string& message) {
    OpenScreen("Share", {title, message});
}

}  // namespace platform::PlayVOREL
