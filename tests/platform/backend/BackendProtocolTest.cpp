/*
 * Plays whole player stories against the backend service, each of them once in-process and once
 * over HTTP. BackendWorld holds the service, its clock and the players, whose plugins make the
 * calls; a call returns its answer as a Reply. Operator actions go through the admin command on
 * the store file of the same world. Time moves only where a test adds to the world's clock, so
 * expiry and waiting periods are checked to the second. Most players must sign in before other
 * calls, since a caller without an identity is denied.
 */
#include <regex>
#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/backend/BackendCommand.h"
#include "platform/backend/DeviceCredentialStore.h"
#include "BackendWorld.h"

using platform::BackendService;
using platform::Configure;
using platform::Dict;

namespace {

constexpr const char* kFriendCode = BackendService::kFriendServiceCode;

// Every operation, run against the service in-process and over loopback HTTP.
class BackendProtocolTest : public ::testing::TestWithParam<Form> {
protected:
    // Built anew for each test and form, so no accounts, coupons or counted tries carry over.
    BackendWorld world{GetParam()};

    // Takes a function that starts one plugin call with the callback it is handed, and returns the
    // answer given to that callback.
    Reply Call(auto start) { return world.Call(start); }

    // Puts "admin --db <store>" before the given words and returns the exit code, 0 for success.
    // The printed text is dropped, so callers judge by the code or by reading the store.
    int Admin(std::vector<std::string> args) {
        args.insert(args.begin(), {"admin", "--db", world.tmp.Sub("service.sqlite")});
        std::ostringstream out, err;
        return platform::BackendCommand::Run(args, out, err);
    }
};

TEST_P(BackendProtocolTest, DevicePlayerGetsAnOpenIdAndKeepsItsCredentialOutsideTheSaves) {
    // Opened before the first call so that it covers the sign-in, where the credential is handed
    // out.
    engine::Log::Capture log;
    auto& a = world.AddPlayer("deviceA");
    Reply access;
    world.Call([&](auto cb) { a.plugin->SetUUID("G:device-a", cb); });
    access = Call([&](auto cb) { a.plugin->AccessEvent(cb); });
    ASSERT_TRUE(access.ok()) << access.message;
    EXPECT_EQ(access.dict.GetInt("postbox_count"), 0);
    const std::string openId = access.dict.GetString("open_id");
    // Six characters from A to Z and 2 to 9; the digits 0 and 1 don't occur.
    EXPECT_TRUE(std::regex_match(openId, std::regex("[A-Z2-9]{6}"))) << openId;
    EXPECT_EQ(access.raw.find("credential"), std::string::npos);

    // Kept owner-only beside the device id, and never written to the log.
    const std::string file = a.folder + "/" + platform::DeviceCredentialStore::kFile;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Tests the group and other bits alone: 0600 gives 0 and passes, while 0640 would leave 040
    // and fail.
    EXPECT_EQ(st.st_mode & 077, 0u);
    // A second store object on the same folder, so whatever it finds was really written to the
    // file.
    auto credential = platform::DeviceCredentialStore(platform::DataFolder(a.folder)).Find("G:device-a");
    ASSERT_TRUE(credential.has_value());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(*credential), std::string::npos);

    // The same device later (a new run) is the same account.
    auto& again = world.AddPlayer("deviceA");
    // Another open id here would mean that the returning device had been given a second account.
    EXPECT_EQ(world.SignIn(again, "G:device-a"), openId);

    // Someone else naming that device id, without its credential, is refused.
    auto& stranger = world.AddPlayer("stranger");
    Reply refused = Call([&](auto cb) { stranger.plugin->SetUUID("G:device-a", cb); });
    EXPECT_EQ(refused.state, Configure::PV_API_STATE_DENIED);
    // The refusal must not carry any of the account's data along.
    EXPECT_TRUE(refused.dict.empty());
}

TEST_P(BackendProtocolTest, GamesServiceIdentityIsProvedByTokenOnEveryDevice) {
    auto& first = world.AddPlayer("phone1", "gs-alice");
    const std::string openId = world.SignIn(first, "gs-alice");
    ASSERT_EQ(openId.size(), 6u);
    ASSERT_TRUE(Call([&](auto cb) { first.plugin->StorageSave("gs-alice_data", R"({"TotalLevel":7})", true, cb); }).ok());

    // A second device signed in to the same account reaches the same account and its snapshot.
    auto& second = world.AddPlayer("phone2", "gs-alice");
    // The same open id is what shows that both phones reached one account; the snapshot saved by
    // the first is then read from the second.
    EXPECT_EQ(world.SignIn(second, "gs-alice"), openId);
    Reply load = Call([&](auto cb) { second.plugin->StorageLoad("gs-alice_data", cb); });
    ASSERT_TRUE(load.ok());
    EXPECT_EQ(load.dict.GetString("value"), R"({"TotalLevel":7})");

    // A token signed with another key is forged; a genuine token of another account does not
    // prove this one; no token proves nothing.
    auto& forger = world.AddPlayer("forger", "gs-alice", "forger-account", true);
    EXPECT_EQ(Call([&](auto cb) { forger.plugin->SetUUID("gs-alice", cb); }).state,
              Configure::PV_API_STATE_DENIED);
    auto& bob = world.AddPlayer("bob", "gs-bob");
    EXPECT_EQ(Call([&](auto cb) { bob.plugin->SetUUID("gs-alice", cb); }).state,
              Configure::PV_API_STATE_DENIED);
    auto& anonymous = world.AddPlayer("anon");
    EXPECT_EQ(Call([&](auto cb) { anonymous.plugin->SetUUID("gs-alice", cb); }).state,
              Configure::PV_API_STATE_DENIED);
    auto& nobody = world.AddPlayer("nobody");
    // This player never set an identity, so even a plain AccessEvent is denied.
    EXPECT_EQ(Call([&](auto cb) { nobody.plugin->AccessEvent(cb); }).state,
              Configure::PV_API_STATE_DENIED);
}

TEST_P(BackendProtocolTest, PrivateValuesBelongToTheCallerWhateverTheKey) {
    auto& a = world.AddPlayer("a");
    auto& b = world.AddPlayer("b");
    world.SignIn(a, "G:a");
    world.SignIn(b, "G:b");
    ASSERT_TRUE(Call([&](auto cb) { a.plugin->StorageSave("G:a_data", R"({"gold":100})", true, cb); }).ok());

    // B knows A's key: reading finds nothing, writing lands in B's own space.
    Reply peek = Call([&](auto cb) { b.plugin->StorageLoad("G:a_data", cb); });
    EXPECT_EQ(peek.state, Configure::PV_API_STATE_NOT_FOUND);
    EXPECT_TRUE(Call([&](auto cb) { b.plugin->StorageSave("G:a_data", R"({"gold":0})", true, cb); }).ok());
    // One key now holds two values, 100 gold for A and 0 for B, because a private value is found
    // by its caller as well as its key.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageLoad("G:a_data", cb); }).dict.GetString("value"),
              R"({"gold":100})");
    EXPECT_EQ(Call([&](auto cb) { b.plugin->StorageLoad("G:a_data", cb); }).dict.GetString("value"),
              R"({"gold":0})");

    // Overwrite and bad values.
    EXPECT_TRUE(Call([&](auto cb) { a.plugin->StorageSave("G:a_data", R"({"gold":150})", true, cb); }).ok());
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageLoad("G:a_data", cb); }).dict.GetString("value"),
              R"({"gold":150})");
    // A private value has to be readable JSON and its key can't be empty; both refusals are
    // INVALID, not DENIED.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageSave("G:a_data", "{not json", true, cb); }).state,
              Configure::PV_API_STATE_INVALID);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageSave("", "{}", true, cb); }).state,
              Configure::PV_API_STATE_INVALID);
}

TEST_P(BackendProtocolTest, PublicSummaryIsWritableOnlyByItsOwnerAndReadableByAll) {
    auto& a = world.AddPlayer("a");
    auto& b = world.AddPlayer("b");
    const std::string idA = world.SignIn(a, "G:a");
    const std::string idB = world.SignIn(b, "G:b");
    const std::string summary = R"({"OpenID":")" + idA + R"(","TotalLevel":12})";

    struct Case {
        const char* what;
        std::string key;
        int state;
    };
    // The id in a summary key is matched without regard to case. The second row lowers only the
    // first character; if that is a digit, tolower leaves it alone and the row repeats the first.
    const std::vector<Case> cases = {
        {"own summary", idA + "_buildInfo", Configure::PV_API_STATE_SUCCESS},
        {"own summary in lower case", std::string(1, char(std::tolower(idA[0]))) + idA.substr(1) + "_buildInfo",
         Configure::PV_API_STATE_SUCCESS},
        {"another player's summary", idB + "_buildInfo", Configure::PV_API_STATE_DENIED},
        {"any other public key", "SomethingPublic", Configure::PV_API_STATE_DENIED},
        {"an operator record", BackendService::kRecordInfo, Configure::PV_API_STATE_DENIED},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageSave(c.key, summary, false, cb); }).state, c.state)
            << c.what;
    }
    // Read with the upper-case id although the last accepted save may have used the lower-case
    // one: both spellings lead to one summary.
    Reply seen = Call([&](auto cb) { b.plugin->StorageLoad(idA + "_buildInfo", cb); });
    ASSERT_TRUE(seen.ok());
    EXPECT_EQ(seen.dict.GetString("value"), summary);
    // NOT_FOUND shows that the denied save under B's key left nothing behind.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageLoad(idB + "_buildInfo", cb); }).state,
              Configure::PV_API_STATE_NOT_FOUND);
}

TEST_P(BackendProtocolTest, OperatorRecordsAreSetByTheAdminCommandAndReadOnlyToPlayers) {
    const std::string info =
        R"({"service":{"aos":{"forcedVersion_List":"10811/10812","minAvailableVersion":"10800",)"
        R"("latest_version":"10905","review_version":"0"},"setting":{"showBanner":"true"}}})";
    ASSERT_EQ(Admin({"record", BackendService::kRecordInfo, info}), 0);
    ASSERT_EQ(Admin({"record", BackendService::kRecordLimitedSchedule,
                     R"([{"Num":"12","Rate":"5","Start_Date":"2026-01-01","End_Date":"2026-02-01"}])"}),
              0);
    ASSERT_EQ(Admin({"featured", "01/02/2026 00:00:00", "AAAAAA", "bbbbbb", "CCCCCC"}), 0);

    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageLoad(BackendService::kRecordInfo, cb); }).dict.GetString("value"),
              info);
    // The record's value is itself JSON text inside the answer, so it needs a parse of its own.
    auto today = nlohmann::json::parse(
        Call([&](auto cb) { a.plugin->StorageLoad(BackendService::kRecordTodayVille, cb); }).dict.GetString("value"));
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0]["Date"], "01/02/2026 00:00:00");
    // The operator typed "bbbbbb"; ids are stored in upper case, as players' ids are written.
    EXPECT_EQ(today[0]["Ville002_OpenID"], "BBBBBB");

    // Neither public nor private saves touch the record; it reads as the operator set it.
    for (bool isPrivate : {false, true})
        EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageSave(BackendService::kRecordInfo, "{}", isPrivate, cb); }).state,
                  Configure::PV_API_STATE_DENIED);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageLoad(BackendService::kRecordInfo, cb); }).dict.GetString("value"),
              info);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->StorageLoad(BackendService::kRecordLimitedSchedule, cb); }).state,
              Configure::PV_API_STATE_SUCCESS);
}

TEST_P(BackendProtocolTest, PostboxItemsListUntilExpiryAndAreTakenOnce) {
    auto& a = world.AddPlayer("a");
    auto& b = world.AddPlayer("b");
    const std::string idA = world.SignIn(a, "G:a");
    world.SignIn(b, "G:b");
    ASSERT_TRUE(Call([&](auto cb) { a.plugin->PostboxItemSend("Mati", 100, 7, "comeback", cb); }).ok());
    // Service mail on the service's own clock (the admin command runs on the wall clock).
    ASSERT_EQ(world.service->SendMail(idA, "Mati", 3, 1, "event"), 1);
    // One hour passes so that the remaining time can be told from the full time.
    world.now += 3600;

    EXPECT_EQ(Call([&](auto cb) { a.plugin->AccessEvent(cb); }).dict.GetInt("postbox_count"), 2);
    Reply list = Call([&](auto cb) { a.plugin->PostboxItem(cb); });
    ASSERT_TRUE(list.ok());
    const auto& items = list.dict.GetList("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].GetString("item_code"), "Mati");
    EXPECT_EQ(items[0].GetInt("item_count"), 100);
    // The rest of the seven days: 604800 - 3600 = 601200 seconds.
    EXPECT_EQ(items[0].GetInt("expire_sec"), 7 * 86400 - 3600);
    EXPECT_EQ(items[0].GetString("message"), "comeback");
    EXPECT_EQ(items[1].GetString("message"), "event");
    // Kept for the calls below; an item is taken by its uid, not by its place in the list.
    const std::string uid = items[0].GetString("uid");
    ASSERT_FALSE(uid.empty());

    // Another player can't take it, even knowing its uid.
    EXPECT_EQ(Call([&](auto cb) { b.plugin->PostboxItemUse(uid, cb); }).state, Configure::PV_API_STATE_NOT_FOUND);
    Reply use = Call([&](auto cb) { a.plugin->PostboxItemUse(uid, cb); });
    ASSERT_TRUE(use.ok());
    EXPECT_EQ(use.dict.GetString("item_code"), "Mati");
    EXPECT_EQ(use.dict.GetInt("item_count"), 100);
    // A taken item is remembered as USED for its owner, which tells it apart from the NOT_FOUND
    // that B got for the same uid.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->PostboxItemUse(uid, cb); }).state, Configure::PV_API_STATE_USED);

    // The one-day mail expires; the list then is empty and its uid can't be used.
    world.now += 86400;
    // The clock is now 90000 seconds past the sending, beyond the 86400 of the one-day mail. The
    // other item still has days left but was taken, so the list is empty.
    Reply later = Call([&](auto cb) { a.plugin->PostboxItem(cb); });
    ASSERT_TRUE(later.ok());
    EXPECT_TRUE(later.dict.GetList("item").empty());
    EXPECT_EQ(Call([&](auto cb) { a.plugin->PostboxItemUse(items[1].GetString("uid"), cb); }).state,
              Configure::PV_API_STATE_NOT_FOUND);
    // An item count of 0 is refused.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->PostboxItemSend("Gold", 0, 7, "", cb); }).state,
              Configure::PV_API_STATE_INVALID);
}

TEST_P(BackendProtocolTest, FriendsAreSymmetricWithOneRelationshipCode) {
    auto& a = world.AddPlayer("a");
    auto& b = world.AddPlayer("b");
    const std::string idA = world.SignIn(a, "G:a", "Alba");
    const std::string idB = world.SignIn(b, "G:b", "Bram");
    std::string lowerB = idB;
    for (char& c : lowerB) c = char(std::tolower(c));

    struct Case {
        const char* what;
        std::string code;
        std::string serviceCode;
        int state;
    };
    // The order matters: the first row makes the friendship that turns the second into USED. A
    // code of the wrong length is INVALID, while a well-formed code that nobody has is NOT_FOUND.
    const std::vector<Case> requests = {
        {"typed in lower case", lowerB, kFriendCode, Configure::PV_API_STATE_SUCCESS},
        {"again", idB, kFriendCode, Configure::PV_API_STATE_USED},
        {"own code", idA, kFriendCode, Configure::PV_API_STATE_INVALID},
        {"unknown code", "ZZZZZZ", kFriendCode, Configure::PV_API_STATE_NOT_FOUND},
        {"five characters", "ABCDE", kFriendCode, Configure::PV_API_STATE_INVALID},
        {"wrong service code", idB, "other-service", Configure::PV_API_STATE_INVALID},
    };
    for (const auto& c : requests)
        EXPECT_EQ(Call([&](auto cb) { a.plugin->FriendRequest(c.serviceCode, c.code, cb); }).state, c.state)
            << c.what;
    // B asking for A is the same friendship.
    EXPECT_EQ(Call([&](auto cb) { b.plugin->FriendRequest(kFriendCode, idA, cb); }).state,
              Configure::PV_API_STATE_USED);

    Reply infoA = Call([&](auto cb) { a.plugin->FriendInfo(kFriendCode, cb); });
    ASSERT_TRUE(infoA.ok());
    // Compared as text, whereas the last check of this test reads the same field as a number.
    EXPECT_EQ(infoA.dict.Find("relationship_count")->ToText(), "1");
    Reply listA = Call([&](auto cb) { a.plugin->Friend(kFriendCode, cb); });
    Reply listB = Call([&](auto cb) { b.plugin->Friend(kFriendCode, cb); });
    ASSERT_EQ(listA.dict.GetList("friends").size(), 1u);
    ASSERT_EQ(listB.dict.GetList("friends").size(), 1u);
    // A reference into listA, which has to stay alive as long as fa is used; the size checks above
    // make the index valid.
    const Dict& fa = listA.dict.GetList("friends")[0];
    const Dict& fb = listB.dict.GetList("friends")[0];
    EXPECT_EQ(fa.GetString("nickname"), "Bram");
    EXPECT_EQ(fb.GetString("nickname"), "Alba");
    // Both sides hold the same code, so either of them can end the friendship with it.
    EXPECT_EQ(fa.GetString("relationship_code"), fb.GetString("relationship_code"));
    // The uuid is an opaque id, not the player's identity.
    EXPECT_NE(fa.GetString("uuid"), "G:b");
    EXPECT_FALSE(fa.GetString("uuid").empty());

    EXPECT_TRUE(Call([&](auto cb) { b.plugin->FriendDelete(kFriendCode, fb.GetString("relationship_code"), cb); }).ok());
    // B's delete already removed the friendship for both, so A's delete finds nothing.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->FriendDelete(kFriendCode, fa.GetString("relationship_code"), cb); }).state,
              Configure::PV_API_STATE_NOT_FOUND);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->FriendInfo(kFriendCode, cb); }).dict.GetInt("relationship_count"), 0);
}

TEST_P(BackendProtocolTest, FriendGiftGoesToFriendsOnceADayUnderTheSendersNickname) {
    auto& a = world.AddPlayer("a");
    auto& b = world.AddPlayer("b");
    auto& c = world.AddPlayer("c");
    world.SignIn(a, "G:a", "Alba");
    const std::string idB = world.SignIn(b, "G:b", "Bram");
    world.SignIn(c, "G:c", "Cato");
    ASSERT_TRUE(Call([&](auto cb) { a.plugin->FriendRequest(kFriendCode, idB, cb); }).ok());
    // Gifts are addressed by the opaque uuid from the friend list, not by the open id that made
    // the friendship.
    const std::string uuidB =
        Call([&](auto cb) { a.plugin->Friend(kFriendCode, cb); }).dict.GetList("friends")[0].GetString("uuid");

    // The name passed here is ignored: the mail read below carries "Alba", the nickname from the
    // sender's account.
    EXPECT_TRUE(Call([&](auto cb) { a.plugin->PostboxFriendItemSend(uuidB, "Friend_Gift", 1, 7, "Someone Else", cb); }).ok());
    EXPECT_EQ(Call([&](auto cb) { a.plugin->PostboxFriendItemSend(uuidB, "Friend_Gift", 1, 7, "Alba", cb); }).state,
              Configure::PV_API_STATE_USED);
    // Answered INVALID and not USED, though today's gift is already spent: friends can't send this
    // item at all.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->PostboxFriendItemSend(uuidB, "Gold", 1000, 7, "Alba", cb); }).state,
              Configure::PV_API_STATE_INVALID);
    // C knows the right uuid but isn't a friend of B, so the gift is denied.
    EXPECT_EQ(Call([&](auto cb) { c.plugin->PostboxFriendItemSend(uuidB, "Friend_Gift", 1, 7, "Cato", cb); }).state,
              Configure::PV_API_STATE_DENIED);

    Reply box = Call([&](auto cb) { b.plugin->PostboxItem(cb); });
    // One item only: the three refused gifts left nothing in B's postbox.
    ASSERT_EQ(box.dict.GetList("item").size(), 1u);
    EXPECT_EQ(box.dict.GetList("item")[0].GetString("item_code"), "Friend_Gift");
    EXPECT_EQ(box.dict.GetList("item")[0].GetString("message"), "Alba");

    // 86401 seconds, one more than a full day since the first gift.
    world.now += 24 * 3600 + 1;
    EXPECT_TRUE(Call([&](auto cb) { a.plugin->PostboxFriendItemSend(uuidB, "Friend_Gift", 1, 7, "Alba", cb); }).ok());
}

TEST_P(BackendProtocolTest, CouponIsSingleUsePerPlayerAndTriesAreLimited) {
    ASSERT_EQ(Admin({"coupon", "WELCOME8", "Gold", "5000"}), 0);
    ASSERT_EQ(Admin({"coupon", "ONLYONCE", "Building", "42", "--uses", "1"}), 0);
    // Expires one second before the world's clock starts, so it is out of date from the first call
    // on.
    ASSERT_EQ(Admin({"coupon", "OLDCODE1", "Lava", "5", "--expires", std::to_string(BackendWorld::kStart - 1)}), 0);
    auto& a = world.AddPlayer("a");
    auto& b = world.AddPlayer("b");
    world.SignIn(a, "G:a");
    world.SignIn(b, "G:b");

    // Redeemed in lower case although it was made in upper case; the next try with the other
    // spelling is USED.
    Reply first = Call([&](auto cb) { a.plugin->Coupon("welcome8", cb); });
    ASSERT_TRUE(first.ok()) << first.message;
    EXPECT_EQ(first.dict.GetString("item_code"), "Gold");
    EXPECT_EQ(first.dict.GetInt("item_count"), 5000);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->Coupon("WELCOME8", cb); }).state, Configure::PV_API_STATE_USED);
    EXPECT_TRUE(Call([&](auto cb) { b.plugin->Coupon("WELCOME8", cb); }).ok());

    EXPECT_TRUE(Call([&](auto cb) { a.plugin->Coupon("ONLYONCE", cb); }).ok());
    // The only use went to A, so B is told USED without ever having redeemed it. An expired code,
    // by contrast, is answered like an unknown one.
    EXPECT_EQ(Call([&](auto cb) { b.plugin->Coupon("ONLYONCE", cb); }).state, Configure::PV_API_STATE_USED);
    EXPECT_EQ(Call([&](auto cb) { b.plugin->Coupon("OLDCODE1", cb); }).state, Configure::PV_API_STATE_NOT_FOUND);

    // b has tried three times; two more wrong guesses, then even a good code waits.
    EXPECT_EQ(Call([&](auto cb) { b.plugin->Coupon("GUESS001", cb); }).state, Configure::PV_API_STATE_NOT_FOUND);
    EXPECT_EQ(Call([&](auto cb) { b.plugin->Coupon("GUESS002", cb); }).state, Configure::PV_API_STATE_NOT_FOUND);
    ASSERT_EQ(Admin({"coupon", "LATECODE", "Mati", "2"}), 0);
    // B's sixth try. WELCOME8, ONLYONCE, OLDCODE1 and two guesses were the first five, so
    // successful tries count as well as failed ones.
    EXPECT_EQ(Call([&](auto cb) { b.plugin->Coupon("LATECODE", cb); }).state, Configure::PV_API_STATE_DENIED);
    world.now += BackendService::kCouponWindowSeconds + 1;
    // The denied try didn't use up the coupon; once the window has passed, the same code works.
    EXPECT_TRUE(Call([&](auto cb) { b.plugin->Coupon("LATECODE", cb); }).ok());
}

// Two devices of one player are one account: a coupon one of them redeemed is used on the other.
TEST_P(BackendProtocolTest, CouponUsedOnOneDeviceIsUsedOnThePlayersOther) {
    ASSERT_EQ(Admin({"coupon", "TWODEVIC", "Lava", "30"}), 0);
    auto& phone = world.AddPlayer("phone", "gs-erin");
    auto& tablet = world.AddPlayer("tablet", "gs-erin");
    const std::string id = world.SignIn(phone, "gs-erin");
    // Makes sure that both devices share one account, without which USED below would prove
    // nothing.
    ASSERT_EQ(world.SignIn(tablet, "gs-erin"), id);
    EXPECT_TRUE(Call([&](auto cb) { phone.plugin->Coupon("TWODEVIC", cb); }).ok());
    EXPECT_EQ(Call([&](auto cb) { tablet.plugin->Coupon("TWODEVIC", cb); }).state, Configure::PV_API_STATE_USED);
}

// The operator makes coupons only of what the game grants: its four item codes, a positive count,
// and for a building a number of the catalogue. A refused command changes nothing.
TEST_P(BackendProtocolTest, OperatorMakesCouponsOnlyOfGrantableItems) {
    // For a building the third word is its number, not an amount: 1 and 281 are the accepted ends,
    // 0 and 282 the first refused on either side. Item codes are matched with their case, so
    // "gold" is refused.
    const struct {
        std::vector<std::string> words;
        bool made;
    } cases[] = {
        {{"GOLDCODE", "Gold", "1500"}, true},
        {{"LAVACODE", "Lava", "1"}, true},
        {{"MATICODE", "Mati", "20"}, true},
        {{"BLDFIRST", "Building", "1"}, true},
        {{"BLDLASTT", "Building", "281"}, true},
        {{"BLDZEROO", "Building", "0"}, false},
        {{"BLDPASTT", "Building", "282"}, false},
        {{"BLDHUGEE", "Building", "999"}, false},
        {{"BOGUSITM", "Bogus", "5"}, false},
        {{"FRIENDGF", "Friend_Gift", "1"}, false},
        {{"GOLDNONE", "Gold", "0"}, false},
        {{"GOLDNEGA", "Gold", "-5"}, false},
        {{"lowergld", "gold", "5"}, false},
        {{"x'); DROP TABLE coupons;--", "Gold", "5"}, true},  // a code is data
    };
    size_t made = 0;
    for (const auto& c : cases) {
        std::vector<std::string> args = {"coupon"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(Admin(args) == 0, c.made) << c.words[0];
        // Counts what the table expects and not what the command reported, so a refused command
        // that still stored a coupon fails the size check at its own row.
        if (c.made) ++made;
        EXPECT_EQ(world.service->Dump()["coupons"].size(), made) << c.words[0];
    }
    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");
    // The code with the quote and semicolon is stored and redeemed as typed, and the coupon count
    // afterwards is unchanged.
    Reply odd = Call([&](auto cb) { a.plugin->Coupon("x'); DROP TABLE coupons;--", cb); });
    EXPECT_TRUE(odd.ok()) << odd.message;
    EXPECT_EQ(world.service->Dump()["coupons"].size(), made);
}

// The tries are also counted for the place the calls come from (the device in-process, the
// client's address over HTTP), so accounts made one after another bring no fresh tries.
TEST_P(BackendProtocolTest, FreshAccountsBringNoFreshCouponTries) {
    ASSERT_EQ(Admin({"coupon", "REALCODE", "Mati", "2"}), 0);
    // So many accounts, each using up its own tries, fill the limit of the address. This relies on
    // the one limit being a whole multiple of the other; a remainder would leave tries over for
    // the fresh account.
    const int accounts = BackendService::kCouponTriesPerAddressWindow / BackendService::kCouponTriesPerWindow;
    for (int i = 0; i < accounts; ++i) {
        auto& p = world.AddPlayer("p" + std::to_string(i));
        world.SignIn(p, "G:p" + std::to_string(i));
        // The guesses differ within an account, and each must still be NOT_FOUND: the last allowed
        // try is answered normally, and only the one after it is denied.
        for (int t = 0; t < BackendService::kCouponTriesPerWindow; ++t)
            EXPECT_EQ(Call([&](auto cb) { p.plugin->Coupon("GUESS" + std::to_string(100 + t), cb); }).state,
                      Configure::PV_API_STATE_NOT_FOUND)
                << "account " << i << " try " << t;
    }
    auto& fresh = world.AddPlayer("fresh");
    world.SignIn(fresh, "G:fresh");
    // This account has tried nothing yet and the code is good, so the denial can come only from
    // the tries counted for the address.
    EXPECT_EQ(Call([&](auto cb) { fresh.plugin->Coupon("REALCODE", cb); }).state, Configure::PV_API_STATE_DENIED);
    world.now += BackendService::kCouponWindowSeconds + 1;
    EXPECT_TRUE(Call([&](auto cb) { fresh.plugin->Coupon("REALCODE", cb); }).ok());
}

TEST_P(BackendProtocolTest, InviteUrlHoldsTheSendersOpenId) {
    auto& a = world.AddPlayer("a");
    const std::string idA = world.SignIn(a, "G:a");
    Reply invite = Call([&](auto cb) { a.plugin->Invite(BackendService::kInviteServiceCode, cb); });
    ASSERT_TRUE(invite.ok());
    // Searched for inside the url, so the test doesn't depend on the rest of the link.
    EXPECT_NE(invite.dict.GetString("url").find(idA), std::string::npos);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->Invite("nope", cb); }).state, Configure::PV_API_STATE_INVALID);
}

TEST_P(BackendProtocolTest, IdentitySettersCheckTheirValues) {
    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");
    for (const char* lang : {Configure::PV_LANG_EN, Configure::PV_LANG_KO, Configure::PV_LANG_JA})
        EXPECT_TRUE(Call([&](auto cb) { a.plugin->SetLanguage(lang, cb); }).ok()) << lang;
    // An unknown language is refused; the three accepted above come from Configure's constants.
    EXPECT_EQ(Call([&](auto cb) { a.plugin->SetLanguage("xx", cb); }).state, Configure::PV_API_STATE_INVALID);
}

// The service keeps a nickname only in the name editor's clean form (3 to 12 UTF-16 units, no
// white space, no comma); anything else is refused and the kept one stays.
TEST_P(BackendProtocolTest, NicknameIsKeptOnlyInItsCleanForm) {
    auto& a = world.AddPlayer("a");
    world.SignIn(a, "G:a");
    // The byte strings are split before "abcd" and the like because a hex escape takes in every
    // hex digit that follows. The emoji counts as 2 UTF-16 units, so with ten letters it makes 12
    // and is kept, with eleven 13 and is refused.
    const struct {
        std::string sent;
        bool kept;
    } cases[] = {
        {"Sunny", true},
        {"", false},
        {"ab", false},
        {"abc", true},
        {"a b c", false},
        {"a,bc", false},
        {"tab\there", false},
        {"\xC2\xA0" "abcd", false},                     // a no-break space
        {"abcd" "\xE3\x80\x80", false},                // an ideographic space
        {std::string(12, 'n'), true},
        {std::string(13, 'n'), false},
        {std::string(65, 'n'), false},
        {"\xF0\x9F\x98\x80" "abcdefghij", true},       // 2 + 10 units
        {"\xF0\x9F\x98\x80" "abcdefghijk", false},     // 2 + 11 units
        {"Robert'); DROP TABLE accounts;--", false},
        {"Rob';--", true},                              // data, never SQL
    };
    std::string expected;
    for (const auto& c : cases) {
        const Reply r = Call([&](auto cb) { a.plugin->SetNickname(c.sent, cb); });
        EXPECT_EQ(r.ok(), c.kept) << c.sent;
        // Follows the last accepted name, so after a refusal the store must still show the earlier
        // one: "" and "ab" both leave "Sunny".
        if (c.kept) expected = c.sent;
        const auto dump = world.service->Dump();
        // With a single account in the store, entry 0 below is this player's.
        ASSERT_EQ(dump["accounts"].size(), 1u);
        EXPECT_EQ(dump["accounts"][0]["nickname"], expected) << "after " << c.sent;
    }
}

TEST_P(BackendProtocolTest, OperatorFaultFailsTheNextCallsOnly) {
    auto& a = world.AddPlayer("a");
    // Signed in before the fault is set, so that the sign-in doesn't use up the two failures.
    world.SignIn(a, "G:a");
    ASSERT_EQ(Admin({"fault", "fail-next", "2"}), 0);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->AccessEvent(cb); }).state, Configure::PV_API_STATE_FAILED);
    EXPECT_EQ(Call([&](auto cb) { a.plugin->AccessEvent(cb); }).state, Configure::PV_API_STATE_FAILED);
    EXPECT_TRUE(Call([&](auto cb) { a.plugin->AccessEvent(cb); }).ok());
}

// Runs each test above once for each form; FormName supplies the ending that tells the two runs
// apart in the test names.
INSTANTIATE_TEST_SUITE_P(Forms, BackendProtocolTest, ::testing::Values(Form::InProcess, Form::Http),
                         FormName);

}  // namespace
