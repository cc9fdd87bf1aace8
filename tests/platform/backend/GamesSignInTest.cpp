/*
 * Exercises the games sign-in at two levels: through whole players in a BackendWorld, in-process
 * and over HTTP, and straight against a BackendService with hand-built requests. The parameterised
 * tests get their tokens by way of each player's games service, while the rules test passes each
 * BackendRequest to Handle and reads the answer at once. Both move the service's clock by hand, so
 * a token can expire without any waiting.
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendClientFactory.h"
#include "BackendWorld.h"

using platform::BackendRequest;
using platform::BackendService;
using platform::Configure;
using platform::GamesTokenKey;

namespace {

// The games service's sign-in as the shared service gives it, in-process and over HTTP.
class GamesSignInTest : public ::testing::TestWithParam<Form> {
protected:
    BackendWorld world{GetParam()};
    Reply Call(auto start) { return world.Call(start); }
};

TEST_P(GamesSignInTest, AnAccountBelongsToTheFolderThatFirstSignedInWithIt) {
    auto& carol = world.AddPlayer("carol-phone", "gs-carol", "carol-account");
    ASSERT_TRUE(carol.games->IsAuthenticated());
    world.SignIn(carol, "gs-carol");
    ASSERT_TRUE(Call([&](auto cb) { carol.plugin->StorageSave("gs-carol_data", R"({"gold":7})", true, cb); }).ok());

    // Another folder naming carol's account has another secret: no sign-in, so no token, and
    // naming the account gets it nothing.
    auto& mallory = world.AddPlayer("mallory-phone", "gs-carol", "mallory-account");
    EXPECT_FALSE(mallory.games->IsAuthenticated());
    EXPECT_EQ(mallory.games->IdToken(), "");
    EXPECT_EQ(Call([&](auto cb) { mallory.plugin->SetUUID("gs-carol", cb); }).state, Configure::PV_API_STATE_DENIED);
    EXPECT_EQ(Call([&](auto cb) { mallory.plugin->StorageSave("gs-carol_data", "{}", true, cb); }).state,
              Configure::PV_API_STATE_DENIED);

    // Carol's own second device (same account, same secret) still reaches her save.
    auto& tablet = world.AddPlayer("carol-tablet", "gs-carol", "carol-account");
    world.SignIn(tablet, "gs-carol");
    // Carol's own value also shows that the refused save of {} above replaced nothing.
    EXPECT_EQ(Call([&](auto cb) { tablet.plugin->StorageLoad("gs-carol_data", cb); }).dict.GetString("value"),
              R"({"gold":7})");
}

TEST_P(GamesSignInTest, ExpiredTokensAreRefusedAndTheGameRenewsItsOwn) {
    auto& dana = world.AddPlayer("dana-phone", "gs-dana", "dana-account");
    world.SignIn(dana, "gs-dana");
    const std::string first = dana.games->IdToken();
    ASSERT_FALSE(first.empty());

    // The clock has stood still since the token was signed, so the token is now exactly
    // kLifetimeSeconds old, and that age already counts as expired.
    world.now += GamesTokenKey::kLifetimeSeconds;
    // Built by hand and given straight to Handle, because a call through the plugin would go out
    // with a renewed token.
    BackendRequest stale;
    stale.op = "AccessEvent";
    stale.uuid = "gs-dana";
    stale.token = first;
    EXPECT_EQ(world.service->Handle(stale).state, Configure::PV_API_STATE_DENIED) << "expired";

    // The game's own calls go on: the token is renewed before it is sent.
    Reply later = Call([&](auto cb) { dana.plugin->StorageSave("gs-dana_data", R"({"gold":1})", true, cb); });
    EXPECT_TRUE(later.ok()) << later.message;
    EXPECT_NE(dana.games->IdToken(), first);
    // The one call counted is the Authenticate made in AddPlayer.
    EXPECT_EQ(dana.games->authenticateCalls(), 1) << "no new sign-in was asked of the player";
}

INSTANTIATE_TEST_SUITE_P(Forms, GamesSignInTest, ::testing::Values(Form::InProcess, Form::Http), FormName);

// Builds a sign-in that is complete as it stands, so a test can spoil one part of it. The secret
// travels in credential, apart from the display name in args.
BackendRequest SignInRequest(const std::string& id, const std::string& secret) {
    BackendRequest r;
    r.op = BackendService::kGamesSignIn;
    r.uuid = id;
    r.credential = secret;
    r.args = nlohmann::ordered_json{{"displayName", "Mira"}};
    return r;
}

TEST(GamesSignInRules, RefusedSignInsGetNoTokenAndTakeNoAccount) {
    TempFolder tmp;
    int64_t now = 1'767'225'600;
    auto key = GamesTokenKey::LoadOrCreate(platform::DataFolder(tmp.Sub("keys")), "games_key");
    BackendService service(tmp.Sub("service.sqlite"), [&] { return now; }, key);
    // Parentheses matter: they give 64 equal characters, where braces would give a string of two.
    const std::string secret(64, 'a'), other(64, 'b');
    // This first sign-in binds gs-owner to secret; the first case below relies on it.
    ASSERT_EQ(service.Handle(SignInRequest("gs-owner", secret)).state, Configure::PV_API_STATE_SUCCESS);

    struct Case {
        const char* name;
        BackendRequest request;
        int state;
    };
    BackendRequest noName = SignInRequest("gs-new", secret);
    noName.args = nlohmann::ordered_json::object();
    // Each request is wrong in one respect only. A well-formed request for somebody else's id is
    // DENIED, while a malformed one is INVALID.
    const Case cases[] = {
        {"another secret for a taken id", SignInRequest("gs-owner", other), Configure::PV_API_STATE_DENIED},
        {"a device identity", SignInRequest("G:device", secret), Configure::PV_API_STATE_INVALID},
        {"the token separator", SignInRequest("gs|owner", secret), Configure::PV_API_STATE_INVALID},
        {"no id", SignInRequest("", secret), Configure::PV_API_STATE_INVALID},
        {"a short secret", SignInRequest("gs-new", "abc"), Configure::PV_API_STATE_INVALID},
        {"no display name", noName, Configure::PV_API_STATE_INVALID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = service.Handle(c.request);
        EXPECT_EQ(answer.state, c.state);
        EXPECT_FALSE(answer.data.contains("token"));
    }
    // None of them took an id: gs-new is still free for whoever signs in first.
    EXPECT_EQ(service.Handle(SignInRequest("gs-new", other)).state, Configure::PV_API_STATE_SUCCESS);

    // A granted token proves its own id only, and only until it expires.
    auto granted = service.Handle(SignInRequest("gs-owner", secret));
    ASSERT_EQ(granted.state, Configure::PV_API_STATE_SUCCESS);
    EXPECT_EQ(granted.data["lifetime"], GamesTokenKey::kLifetimeSeconds);
    BackendRequest call;
    call.op = "AccessEvent";
    call.token = granted.data["token"].get<std::string>();
    // One token is tried under two ids. gs-new is a real account by now, so its refusal comes from
    // the token belonging to gs-owner, not from an unknown id.
    for (const auto& [uuid, state] : std::vector<std::pair<std::string, int>>{
             {"gs-owner", Configure::PV_API_STATE_SUCCESS}, {"gs-new", Configure::PV_API_STATE_DENIED}}) {
        call.uuid = uuid;
        EXPECT_EQ(service.Handle(call).state, state) << uuid;
    }
    now += GamesTokenKey::kLifetimeSeconds;
    // The loop left gs-new here, which would be denied whatever the time; only gs-owner shows the
    // expiry.
    call.uuid = "gs-owner";
    EXPECT_EQ(service.Handle(call).state, Configure::PV_API_STATE_DENIED);

    // A service without the games key signs nobody in.
    BackendService keyless(tmp.Sub("keyless.sqlite"));
    // The same request succeeded above, and this store is a new one, so no earlier owner can be
    // the cause.
    EXPECT_EQ(keyless.Handle(SignInRequest("gs-owner", secret)).state, Configure::PV_API_STATE_DENIED);
}

}  // namespace
