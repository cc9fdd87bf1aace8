#pragma once
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "platform/BackendClient.h"
#include "platform/Configure.h"

namespace platform {

// Backend fake for tests: records every call and answers from a script per operation.
// Unscripted operations succeed with an empty dictionary. Answers are decided when the call is
// made (script, failure switches) and delivered through the dispatcher.
class RecordingBackend : public BackendClient {
public:
    struct Answer {
        int state = Configure::PV_API_STATE_SUCCESS;
        std::string message;
        std::string rawData;  // the dictionary's JSON when left empty on a success
        Dict dict;

        static Answer Success(Dict dict = {});
        static Answer Failure(int state, std::string message);
    };
    struct Call {
        std::string op;
        std::vector<std::string> args;  // numbers and flags as text
        bool operator==(const Call&) const = default;
    };
    enum class Order { AsCalled, Reversed };

    explicit RecordingBackend(engine::Dispatcher& dispatcher);

    // Standing answer of an operation, for every call from now on.
    void Script(const std::string& op, Answer answer);
    // One-off answers, used in order before the standing one.
    void ScriptOnce(const std::string& op, Answer answer);
    // The next n calls fail with this state, whatever the script says.
    void FailNext(int n, int state = Configure::PV_API_STATE_NETWORK_ERROR,
                  std::string message = "network unreachable");
    // Every call fails with a network error while offline.
    void SetOffline(bool offline);
    // Answers arrive after this many extra dispatcher drains.
    void SetAnswerDelay(int drains);
    // Keeps answers back until ReleaseHeld, which posts them as called or newest first.
    void HoldAnswers();
    void ReleaseHeld(Order order = Order::AsCalled);
    size_t heldCount() const;

    std::vector<Call> calls() const;
    std::vector<Call> CallsOf(const std::string& op) const;
    size_t CountOf(const std::string& op) const;
    void ClearCalls();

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
    void SetHelpDeskOptional(const std::string& key, const std::string& value) override;
    void OpenHelpDesk() override;
    void OpenForum() override;
    void OpenBanner() override;
    void OpenShare(const std::string& title, const std::string& message) override;

private:
    struct Pending {
        Answer answer;
        Callback cb;
    };
    void Request(const std::string& op, std::vector<std::string> args, Callback cb);
    void Record(const std::string& op, std::vector<std::string> args);
    Answer Decide(const std::string& op);
    void Deliver(Pending pending, int delay);

    engine::Dispatcher& dispatcher_;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::string, Answer> standing_;
    std::map<std::string, std::deque<Answer>> once_;
    int failNext_ = 0;
    int failState_ = Configure::PV_API_STATE_NETWORK_ERROR;
    std::string failMessage_;
    bool offline_ = false;
    int delay_ = 0;
    bool holding_ = false;
    std::vector<Pending> held_;
};

}  // namespace platform
