#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "platform/BackendClient.h"
#include "platform/Configure.h"
#include "platform/DataFolder.h"
#include "platform/OrderedCalls.h"
#include "platform/backend/BackendTransport.h"
#include "platform/backend/DeviceCredentialStore.h"

namespace platform::PlayVOREL {

// The game's backend client over a transport (the service in-process, or on a loopback port).
// Every call with a callback answers exactly once, later, through the dispatcher; with a remote
// transport the exchanges run on one worker thread, in the order they were made. Answers still
// out when the client goes away are dropped.
//
// Identity: SetUUID names the player; each request proves it - a device identity ("G:" and the
// device id) with the credential the service gave this device at first contact, any other
// identity with the games service's signed token, taken when the request is sent.
class Plugin : public BackendClient {
public:
    // The games service's current id token, empty while not signed in. Called where the request
    // is sent: on the main thread in-process, on the worker thread with a remote transport.
    using TokenSource = std::function<std::string()>;
    struct ScreenCall {
        std::string screen;
        std::vector<std::string> args;
        bool operator==(const ScreenCall&) const = default;
    };

    Plugin(engine::Dispatcher& dispatcher, std::unique_ptr<BackendTransport> transport,
           DataFolder credentialFolder, TokenSource tokenSource = {});
    ~Plugin() override;
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // The one client the game uses (BackendClient::Shared); throws std::logic_error when unset.
    static BackendClient& GetInstance();

    // Failure switches, decided when a call is made: the next n calls fail with state; answers
    // arrive after this many extra dispatcher drains; with the network gone every call fails
    // with Configure::PV_API_STATE_NETWORK_ERROR and nothing reaches the service.
    void FailNext(int n, int state = Configure::PV_API_STATE_NETWORK_ERROR,
                  std::string message = "network unreachable");
    void SetAnswerDelay(int drains);
    void SetNetworkGone(bool gone);
    bool networkGone() const;

    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Shows an opened screen in the game as a placeholder view, with the help-desk fields given
    // so far in the order they were given; called on the thread that opened it.
    using ScreenShower = std::function<void(const ScreenCall& screen, const Fields& helpDesk)>;

    std::string uuid() const;
    // The service's own screens opened so far (here they show a placeholder).
    std::vector<ScreenCall> screens() const;
    std::map<std::string, std::string> helpDeskFields() const;
    // The same, in the order they were first given.
    Fields helpDeskFieldsInOrder() const;
    void SetScreenShower(ScreenShower shower);
    const DeviceCredentialStore& credentials() const { return credentials_; }

    void SetUUID(const std::string& uuid, Callback cb) override;
    void SetNickname(const std::string& nickname, Callback cb) override;
    void SetLanguage(const std::string& language, Callback cb) override;
    void AccessEvent(Callback cb) override;
    void StorageLoad(const std::string& key, Callback cb) override;
    void StorageSave(const std::string& key, const std::string& json, bool isPrivate,
                     Callback cb) override;
    void PostboxItemSend(const std::string& itemCode, int itemCount, int expireDays,
                         const std::string& message, Callback cb) override;
    void PostboxItem(Callback cb) override;
    void PostboxItemUse(const std::string& uid, Callback cb) override;
    void PostboxFriendItemSend(const std::string& friendUUID, const std::string& itemCode,
                               int itemCount, int expireDays, const std::string& message,
                               Callback cb) override;
    void Coupon(const std::string& code, Callback cb) override;
    void Invite(const std::string& inviteCode, Callback cb) override;
    void Friend(const std::string& friendCode, Callback cb) override;
    void FriendInfo(const std::string& friendCode, Callback cb) override;
    void FriendRequest(const std::string& friendCode, const std::string& openId,
                       Callback cb) override;
    void FriendDelete(const std::string& friendCode, const std::string& relationshipCode,
                      Callback cb) override;
    bool AwaitAnswered(std::chrono::steady_clock::time_point deadline) override;

    void SetHelpDeskOptional(const std::string& key, const std::string& value) override;
    void OpenHelpDesk() override;
    void OpenForum() override;
    void OpenBanner() override;
    void OpenShare(const std::string& title, const std::string& message) override;

private:
    void Request(const std::string& op, nlohmann::ordered_json args, Callback cb);
    BackendAnswer Perform(BackendRequest request);
    void Deliver(BackendAnswer answer, Callback cb, int delay);
    static void Answer(const BackendAnswer& answer, const Callback& cb);
    void OpenScreen(const std::string& screen, std::vector<std::string> args);

    engine::Dispatcher& dispatcher_;
    std::unique_ptr<BackendTransport> transport_;
    DeviceCredentialStore credentials_;
    TokenSource tokenSource_;

    mutable std::mutex mutex_;
    std::string uuid_;
    int failNext_ = 0;
    int failState_ = Configure::PV_API_STATE_NETWORK_ERROR;
    std::string failMessage_;
    int delay_ = 0;
    bool networkGone_ = false;
    std::vector<ScreenCall> screens_;
    Fields helpDesk_;
    ScreenShower shower_;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // The remote transport's exchanges, in order; stopped first when the client goes away.
    std::unique_ptr<OrderedCalls> calls_;
};

}  // namespace platform::PlayVOREL
