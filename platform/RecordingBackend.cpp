/*
 * Stands in for the backend by recording calls and answering them from scripts and failure
 * switches. The operations with a callback go through Request, which records the call, has Decide
 * pick the answer, and then either keeps it in held_ or passes it to Deliver for posting.
 * Operations without a callback go through Record and end there. mutex_ guards the scripts,
 * switches and lists; it is released before anything is posted.
 */
#include "platform/RecordingBackend.h"

#include <algorithm>
#include <memory>

#include "platform/PostAfterDrains.h"

namespace platform {

namespace {
std::string Flag(bool b) { return b ? "true" : "false"; }
}  // namespace

RecordingBackend::Answer RecordingBackend::Answer::Success(Dict dict) {
    Answer a;
    a.state = Configure::PV_API_STATE_SUCCESS;
    // Must come before the move below, which may leave dict empty.
    a.rawData = dict.ToJson().dump();
    a.dict = std::move(dict);
    return a;
}

// rawData and dict stay empty, so a callback sees only the state and the message.
RecordingBackend::Answer RecordingBackend::Answer::Failure(int state, std::string message) {
    Answer a;
    a.state = state;
    a.message = std::move(message);
    return a;
}

RecordingBackend::RecordingBackend(engine::Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

void RecordingBackend::Script(const std::string& op, Answer answer) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier standing answer for the operation, whereas ScriptOnce adds to a queue.
    standing_[op] = std::move(answer);
}

void RecordingBackend::ScriptOnce(const std::string& op, Answer answer) {
    std::lock_guard lock(mutex_);
    once_[op].push_back(std::move(answer));
}

void RecordingBackend::FailNext(int n, int state, std::string message) {
    std::lock_guard lock(mutex_);
    // Sets the count, it does not add to it: FailNext(3), one call, then FailNext(1) leaves one
    // failure, not three. Zero or less cancels the failures still due.
    failNext_ = std::max(0, n);
    failState_ = state;
    failMessage_ = std::move(message);
}

void RecordingBackend::SetOffline(bool offline) {
    std::lock_guard lock(mutex_);
    offline_ = offline;
}

void RecordingBackend::SetAnswerDelay(int drains) {
    std::lock_guard lock(mutex_);
    delay_ = std::max(0, drains);
}

void RecordingBackend::HoldAnswers() {
    std::lock_guard lock(mutex_);
    holding_ = true;
}

// Also ends the holding, so later calls are posted directly until HoldAnswers is called again.
// Only the posting is late: what each answer says was settled when its call was made.
void RecordingBackend::ReleaseHeld(Order order) {
    std::vector<Pending> batch;
    int delay = 0;
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
        batch.swap(held_);
        // The delay in force at release counts, not the one set when the calls were made.
        delay = delay_;
    }
    // Calls A, B, C held in that order are posted as C, B, A.
    if (order == Order::Reversed) std::reverse(batch.begin(), batch.end());
    for (auto& p : batch) Deliver(std::move(p), delay);
}

size_t RecordingBackend::heldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

std::vector<RecordingBackend::Call> RecordingBackend::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<RecordingBackend::Call> RecordingBackend::CallsOf(const std::string& op) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

// Takes the lock through CallsOf, so it must not be called with mutex_ held.
size_t RecordingBackend::CountOf(const std::string& op) const { return CallsOf(op).size(); }

// Forgets the record only; scripts, failure switches and held answers stay as they are.
void RecordingBackend::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// The caller must hold mutex_, as this reads and uses up shared state without locking. The first
// match wins: offline, FailNext, one-off, standing, then an empty success. After FailNext(2) and
// one ScriptOnce, calls 1 and 2 of that operation fail, call 3 gets the one-off and call 4 the
// standing answer or the empty success.
RecordingBackend::Answer RecordingBackend::Decide(const std::string& op) {
    // Comes before the counters and queues, so calls made offline use up neither a due failure nor
    // a one-off answer.
    if (offline_) return Answer::Failure(Configure::PV_API_STATE_NETWORK_ERROR, "offline");
    // Counted over all operations together, not per operation.
    if (failNext_ > 0) {
        --failNext_;
        return Answer::Failure(failState_, failMessage_);
    }
    auto q = once_.find(op);
    if (q != once_.end() && !q->second.empty()) {
        Answer a = std::move(q->second.front());
        q->second.pop_front();
        return a;
    }
    auto s = standing_.find(op);
    // Copied, not moved, because the same answer must serve later calls too.
    if (s != standing_.end()) return s->second;
    return Answer::Success();
}

void RecordingBackend::Deliver(Pending pending, int delay) {
    // The callback is moved into exactly one task, which the dispatcher runs once.
    auto shared = std::make_shared<Pending>(std::move(pending));
    // The task owns the answer through shared and uses no member, so an answer already posted does
    // not depend on this object still being there.
    PostAfterDrains(dispatcher_, delay, [shared] {
        const Answer& a = shared->answer;
        if (shared->cb) shared->cb(a.state, a.message, a.rawData, a.dict);
    });
}

// The call is recorded before its answer is decided, so calls that fail or are made offline show
// up in calls() as well.
void RecordingBackend::Request(const std::string& op, std::vector<std::string> args,
                               Callback cb) {
    Pending pending;
    int delay = 0;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back({op, std::move(args)});
        pending.answer = Decide(op);
        pending.cb = std::move(cb);
        // Checked under the same lock as the recording, so held_ keeps the order of the calls,
        // which ReleaseHeld relies on.
        if (holding_) {
            held_.push_back(std::move(pending));
            return;
        }
        delay = delay_;
    }
    Deliver(std::move(pending), delay);
}

// Does not go through Decide, so these calls use up no due failure or scripted answer, and being
// offline or holding answers changes nothing for them.
void RecordingBackend::Record(const std::string& op, std::vector<std::string> args) {
    std::lock_guard lock(mutex_);
    calls_.push_back({op, std::move(args)});
}

// Here and below, the operation name is the method's own name and the arguments keep the order of
// the parameters. Script, ScriptOnce and CallsOf match that text exactly, so a misspelt name
// raises no error; it just never matches.
void RecordingBackend::SetUUID(const std::string& uuid, Callback cb) {
    Request("SetUUID", {uuid}, std::move(cb));
}
void RecordingBackend::SetNickname(const std::string& nickname, Callback cb) {
    Request("SetNickname", {nickname}, std::move(cb));
}
void RecordingBackend::SetLanguage(const std::string& language, Callback cb) {
    Request("SetLanguage", {language}, std::move(cb));
}
void RecordingBackend::AccessEvent(Callback cb) { Request("AccessEvent", {}, std::move(cb)); }
void RecordingBackend::StorageLoad(const std::string& key, Callback cb) {
    Request("StorageLoad", {key}, std::move(cb));
}
void RecordingBackend::StorageSave(const std::string& key, const std::string& json,
                                   bool isPrivate, Callback cb) {
    // Arguments are kept as text, so a private save of "{}" under "k" is recorded as "k", "{}",
    // "true".
    Request("StorageSave", {key, json, Flag(isPrivate)}, std::move(cb));
}
void RecordingBackend::PostboxItemSend(const std::string& itemCode, int itemCount,
                                       int expireDays, const std::string& message, Callback cb) {
    // An itemCount of 3 and an expireDays of 7 are recorded as "3" and "7", between the item code
    // and the message.
    Request("PostboxItemSend",
            {itemCode, std::to_string(itemCount), std::to_string(expireDays), message},
            std::move(cb));
}
void RecordingBackend::PostboxItem(Callback cb) { Request("PostboxItem", {}, std::move(cb)); }
void RecordingBackend::PostboxItemUse(const std::string& uid, Callback cb) {
    Request("PostboxItemUse", {uid}, std::move(cb));
}
void RecordingBackend::PostboxFriendItemSend(const std::string& friendUUID,
                                             const std::string& itemCode, int itemCount,
                                             int expireDays, const std::string& message,
                                             Callback cb) {
    // Same layout as PostboxItemSend with the friend's id in front, so the item code is at index 1
    // here, not 0.
    Request("PostboxFriendItemSend",
            {friendUUID, itemCode, std::to_string(itemCount), std::to_string(expireDays),
             message},
            std::move(cb));
}
void RecordingBackend::Coupon(const std::string& code, Callback cb) {
    Request("Coupon", {code}, std::move(cb));
}
void RecordingBackend::Invite(const std::string& inviteCode, Callback cb) {
    Request("Invite", {inviteCode}, std::move(cb));
}
void RecordingBackend::Friend(const std::string& friendCode, Callback cb) {
    Request("Friend", {friendCode}, std::move(cb));
}
void RecordingBackend::FriendInfo(const std::string& friendCode, Callback cb) {
    Request("FriendInfo", {friendCode}, std::move(cb));
}
void RecordingBackend::FriendRequest(const std::string& friendCode, const std::string& openId,
                                     Callback cb) {
    Request("FriendRequest", {friendCode, openId}, std::move(cb));
}
void RecordingBackend::FriendDelete(const std::string& friendCode,
                                    const std::string& relationshipCode, Callback cb) {
    Request("FriendDelete", {friendCode, relationshipCode}, std::move(cb));
}
// From here on there is no callback to answer, so the calls are only recorded.
void RecordingBackend::SetHelpDeskOptional(const std::string& key, const std::string& value) {
    Record("SetHelpDeskOptional", {key, value});
}
void RecordingBackend::OpenHelpDesk() { Record("OpenHelpDesk", {}); }
void RecordingBackend::OpenForum() { Record("OpenForum", {}); }
void RecordingBackend::OpenBanner() { Record("OpenBanner", {}); }
void RecordingBackend::OpenShare(const std::string& title, const std::string& message) {
    Record("OpenShare", {title, message});
}

}  // namespace platform
