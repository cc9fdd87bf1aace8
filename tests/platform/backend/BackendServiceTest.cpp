/*
 * Drives BackendService directly through Handle, against an SQLite file in a temporary folder, and
 * checks limits, refusals and what is left stored after them. The fixture plays the client: As
 * builds a request with the credential last handed out for that uuid, and Send passes it to the
 * service and keeps a newly issued one for the next call. Tests therefore depend on call order
 * within an account, since a later request carries what an earlier answer returned. Refusal tests
 * generally read the state back afterwards, because the answer code alone would not show a partial
 * write.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Configure.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/SqliteDb.h"
#include "tests/platform/TempFolder.h"

using platform::BackendRequest;
using platform::BackendService;
using platform::Configure;

namespace {

// The service's own rules, driven straight through Handle where a client would add nothing.
class BackendServiceTest : public ::testing::Test {
protected:
    BackendRequest As(const std::string& uuid, const std::string& op,
                      nlohmann::ordered_json args = nlohmann::ordered_json::object()) {
        BackendRequest r;
        r.op = op;
        r.uuid = uuid;
        r.args = std::move(args);
        // A uuid with no entry yet sends an empty credential, as on first contact. find is used
        // because operator[] would add an empty entry to the map.
        if (auto it = credentials.find(uuid); it != credentials.end()) r.credential = it->second;
        return r;
    }
    platform::BackendAnswer Send(const std::string& uuid, const std::string& op,
                                 nlohmann::ordered_json args = nlohmann::ordered_json::object()) {
        auto answer = service.Handle(As(uuid, op, std::move(args)));
        // An answer without a credential leaves the stored one in place; overwriting it with the
        // empty string would make the account's next request go out without proof.
        if (!answer.credential.empty()) credentials[uuid] = answer.credential;
        return answer;
    }
    std::string OpenId(const std::string& uuid) {
        return Send(uuid, "AccessEvent").data["open_id"].get<std::string>();
    }

    // Must stay declared before service: members are built in this order and destroyed in reverse,
    // so the folder exists when the store opens and outlives the service.
    TempFolder tmp;
    // The clock returns the same second on each call, so no time window moves on while a test
    // runs.
    BackendService service{tmp.Sub("s.sqlite"), [] { return int64_t{1'767'225'600}; }};
    std::map<std::string, std::string> credentials;
};

TEST_F(BackendServiceTest, FriendListsStopAtFifty) {
    for (int i = 0; i < 50; ++i) {
        // Asking for the open id also makes the account known to the service before the hub names
        // it as a friend.
        const std::string other = OpenId("G:f" + std::to_string(i));
        ASSERT_EQ(Send("G:hub", "FriendRequest",
                       {{"friendCode", BackendService::kFriendServiceCode}, {"openID", other}})
                      .state,
                  Configure::PV_API_STATE_SUCCESS);
    }
    const std::string late = OpenId("G:late");
    EXPECT_EQ(Send("G:hub", "FriendRequest", {{"friendCode", BackendService::kFriendServiceCode}, {"openID", late}}).state,
              Configure::PV_API_STATE_DENIED);
    // Full on the other side too.
    EXPECT_EQ(Send("G:late", "FriendRequest",
                   {{"friendCode", BackendService::kFriendServiceCode}, {"openID", OpenId("G:hub")}})
                  .state,
              Configure::PV_API_STATE_DENIED);
    // The count comes back as text, and the two refused requests above have not raised it.
    EXPECT_EQ(Send("G:hub", "FriendInfo", {{"friendCode", BackendService::kFriendServiceCode}}).data["relationship_count"],
              "50");
}

TEST_F(BackendServiceTest, OpenIdsAreUniqueAndStoredProofsAreHashes) {
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i) ids.insert(OpenId("G:p" + std::to_string(i)));
    // The set drops repeats, so a single clash among the 200 accounts would give 199.
    EXPECT_EQ(ids.size(), 200u);

    // The store never holds a credential as given.
    platform::SqliteDb db(tmp.Sub("s.sqlite"));
    // Read over a second connection while the service still has the same file open.
    platform::SqliteDb::Statement s(db, "SELECT hash FROM credentials");
    std::set<std::string> hashes;
    while (s.Step()) hashes.insert(s.Text(0));
    for (const auto& [uuid, credential] : credentials) EXPECT_EQ(hashes.count(credential), 0u) << uuid;
}

TEST_F(BackendServiceTest, MalformedArgumentsAreRefusedAndChangeNothing) {
    OpenId("G:a");
    struct Case {
        const char* op;
        nlohmann::ordered_json args;
    };
    // The oversized value is one byte past kMaxValueBytes, so it tests the edge of the limit.
    const std::vector<Case> cases = {
        {"StorageSave", {{"key", "k"}, {"value", "{}"}}},                         // no flag
        {"StorageSave", {{"key", "k"}, {"value", 5}, {"isPrivate", true}}},      // value not text
        {"StorageSave", {{"key", std::string(200, 'k')}, {"value", "{}"}, {"isPrivate", true}}},
        {"StorageSave", {{"key", "k"}, {"value", std::string(BackendService::kMaxValueBytes + 1, ' ')}, {"isPrivate", true}}},
        {"PostboxItemSend", {{"itemCode", "Gold"}, {"itemCount", "5"}, {"itemExpireDay", 7}, {"itemMessage", ""}}},
        {"PostboxItemSend", {{"itemCode", "Gold"}, {"itemCount", 5}, {"itemExpireDay", 0}, {"itemMessage", ""}}},
        {"PostboxItemUse", nlohmann::ordered_json::object()},
        {"NoSuchOperation", nlohmann::ordered_json::object()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Send("G:a", c.op, c.args).state, Configure::PV_API_STATE_INVALID) << c.op << " " << c.args.dump().substr(0, 80);
    EXPECT_EQ(Send("G:a", "PostboxItem").data["item"].size(), 0u);
    // The bad saves under "k" must have written nothing, or this load would find a value.
    EXPECT_EQ(Send("G:a", "StorageLoad", {{"key", "k"}}).state, Configure::PV_API_STATE_NOT_FOUND);
}

// The player's own postbox takes only what the game sends there, its comeback gifts; a
// request for anything else (a billion Mati) is refused and leaves the postbox as it was.
TEST_F(BackendServiceTest, OwnPostboxTakesOnlyTheComebackGifts) {
    struct Case {
        const char* code;
        int64_t count;
        int64_t days;
        bool taken;
    };
    // For "Building" the count carries the building number: 1 and kMaxBuildingNumber pass, 0 and
    // one past the maximum do not. "Mati" depends on count and days together, so 10 passes for 7
    // days but not for 30.
    const Case cases[] = {
        {"Mati", 10, 7, true},
        {"Mati", 100, 7, true},
        {"Building", 1, 7, true},
        {"Building", BackendService::kMaxBuildingNumber, 7, true},
        {"Mati", 1'000'000'000, 7, false},
        {"Mati", 11, 7, false},
        {"Mati", 10, 30, false},
        {"Building", 0, 7, false},
        {"Building", BackendService::kMaxBuildingNumber + 1, 7, false},
        {"Gold", 5, 7, false},
        {"Lava", 5, 7, false},
        {"Friend_Gift", 1, 7, false},
    };
    // Running total of accepted gifts. It reaches 4 after the first four rows, then must stay 4
    // through the eight refusals; the two "Mati" gifts count as separate items.
    int taken = 0;
    for (const auto& c : cases) {
        auto answer = Send("G:a", "PostboxItemSend",
                           {{"itemCode", c.code}, {"itemCount", c.count}, {"itemExpireDay", c.days}, {"itemMessage", "gift"}});
        EXPECT_EQ(answer.state, c.taken ? Configure::PV_API_STATE_SUCCESS : Configure::PV_API_STATE_INVALID)
            << c.code << " " << c.count << " for " << c.days << " days";
        taken += c.taken ? 1 : 0;
        auto box = Send("G:a", "PostboxItem").data["item"];
        EXPECT_EQ(static_cast<int>(box.size()), taken) << c.code << " " << c.count;
    }
}

// Tries from one address are counted whatever the account; other addresses keep theirs.
TEST_F(BackendServiceTest, CouponTriesAreCountedPerClientAddress) {
    // Repeats the credential keeping of Send, because Send has no way to set clientAddress.
    auto tryFrom = [&](const std::string& uuid, const std::string& address) {
        BackendRequest r = As(uuid, "Coupon", {{"code", "NOPE0000"}});
        r.clientAddress = address;
        auto answer = service.Handle(r);
        if (!answer.credential.empty()) credentials[uuid] = answer.credential;
        return answer.state;
    };
    int account = 0;
    for (int t = 0; t < BackendService::kCouponTriesPerAddressWindow; ++t) {
        // Moves to a fresh account before the per-account limit can interfere. With a limit of 5,
        // tries 0 to 4 would use G:n1 and try 5 would start G:n2, so only the address total fills
        // up.
        if (t % BackendService::kCouponTriesPerWindow == 0) ++account;
        EXPECT_EQ(tryFrom("G:n" + std::to_string(account), "127.0.0.9"), Configure::PV_API_STATE_NOT_FOUND) << t;
    }
    EXPECT_EQ(tryFrom("G:new", "127.0.0.9"), Configure::PV_API_STATE_DENIED);
    // This is the first try counted against G:new, which is why the loop below runs one short of
    // the account limit.
    EXPECT_EQ(tryFrom("G:new", "127.0.0.8"), Configure::PV_API_STATE_NOT_FOUND) << "another address";
    // A refused try is not counted against the account: it still has four of its own.
    for (int t = 0; t < BackendService::kCouponTriesPerWindow - 1; ++t)
        EXPECT_EQ(tryFrom("G:new", "127.0.0.7"), Configure::PV_API_STATE_NOT_FOUND) << t;
    // This address is still far from its own limit, so the refusal comes from the account's count.
    EXPECT_EQ(tryFrom("G:new", "127.0.0.7"), Configure::PV_API_STATE_DENIED);
}

TEST_F(BackendServiceTest, StoreSurvivesReopening) {
    const std::string id = OpenId("G:keep");
    ASSERT_EQ(Send("G:keep", "StorageSave", {{"key", "G:keep_data"}, {"value", "[1,2]"}, {"isPrivate", true}}).state,
              Configure::PV_API_STATE_SUCCESS);
    // Opens the same file while the fixture's service is still alive, so the data must be readable
    // from the store and not just from the first object's memory.
    BackendService reopened(tmp.Sub("s.sqlite"));
    auto r = As("G:keep", "AccessEvent");
    EXPECT_EQ(reopened.Handle(r).data["open_id"], id);
    // The request is reused with its uuid and credential, so the second instance must accept a
    // proof issued by the first.
    r.op = "StorageLoad";
    r.args = {{"key", "G:keep_data"}};
    EXPECT_EQ(reopened.Handle(r).data["value"], "[1,2]");
}

}  // namespace
