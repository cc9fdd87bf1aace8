#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "platform/Dict.h"

namespace platform {

// Client of the game backend: identity, storage, postbox, coupons, friends and invites.
// Every operation with a callback answers exactly once, later, on the main thread (through the
// engine's dispatcher), never inside the call. The dictionary is meaningful only when state is
// Configure::PV_API_STATE_SUCCESS.
class BackendClient {
public:
    using Callback = std::function<void(int state, const std::string& message,
                                        const std::string& rawData, const Dict& dict)>;

    virtual ~BackendClient() = default;

    virtual void SetUUID(const std::string& uuid, Callback cb) = 0;
    virtual void SetNickname(const std::string& nickname, Callback cb) = 0;
    // One of Configure::PV_LANG_*.
    virtual void SetLanguage(const std::string& language, Callback cb) = 0;
    // Answers "postbox_count" and "open_id".
    virtual void AccessEvent(Callback cb) = 0;
    // Answers "value": the stored JSON text.
    virtual void StorageLoad(const std::string& key, Callback cb) = 0;
    virtual void StorageSave(const std::string& key, const std::string& json, bool isPrivate,
                             Callback cb) = 0;
    // To the player's own postbox.
    virtual void PostboxItemSend(const std::string& itemCode, int itemCount, int expireDays,
                                 const std::string& message, Callback cb) = 0;
    // Answers "item": list of {"uid", "item_code", "item_count", "expire_sec", "message"}.
    virtual void PostboxItem(Callback cb) = 0;
    // Answers "item_code", "item_count".
    virtual void PostboxItemUse(const std::string& uid, Callback cb) = 0;
    virtual void PostboxFriendItemSend(const std::string& friendUUID, const std::string& itemCode,
                                       int itemCount, int expireDays, const std::string& message,
                                       Callback cb) = 0;
    // Answers "item_code", "item_count".
    virtual void Coupon(const std::string& code, Callback cb) = 0;
    // Answers "url".
    virtual void Invite(const std::string& inviteCode, Callback cb) = 0;
    // Answers "friends": list of {"relationship_code", "uuid", "nickname"}.
    virtual void Friend(const std::string& friendCode, Callback cb) = 0;
    // Answers "relationship_count".
    virtual void FriendInfo(const std::string& friendCode, Callback cb) = 0;
    virtual void FriendRequest(const std::string& friendCode, const std::string& openId,
                               Callback cb) = 0;
    virtual void FriendDelete(const std::string& friendCode, const std::string& relationshipCode,
                              Callback cb) = 0;

    // True once every call made so far has its answer in the dispatcher (or delivered); false
    // when the deadline came first. Only a client that waits on the network ever waits here.
    virtual bool AwaitAnswered(std::chrono::steady_clock::time_point) { return true; }

    // The service's own screens; no answer.
    virtual void SetHelpDeskOptional(const std::string& key, const std::string& value) = 0;
    virtual void OpenHelpDesk() = 0;
    virtual void OpenForum() = 0;
    virtual void OpenBanner() = 0;
    virtual void OpenShare(const std::string& title, const std::string& message) = 0;

    // The one client the game uses (not owned). Shared() throws std::logic_error when none is
    // set, so a missing set-up fails loudly instead of as a null dereference.
    static BackendClient& Shared();
    static void SetShared(BackendClient* client);
    static bool HasShared();
};

}  // namespace platform
