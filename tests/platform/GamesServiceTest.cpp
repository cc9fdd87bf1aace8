/*
 * Tests the local games service from sign-in to tokens, achievements, scores and per-folder
 * accounts. A service is configured, initialized and activated, then asked to authenticate; the
 * answer is queued and reaches the callback only when the dispatcher is drained. Identity and keys
 * live in files of the data folder, so a second service over the same folder acts as a later start
 * of the same install. Time comes from a clock the tests set by hand, which lets them step right
 * up to a token's expiry.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/Encoding.h"
#include "platform/LocalGamesService.h"
#include "TempFolder.h"

using platform::DataFolder;
using platform::GamesService;
using platform::LocalGamesService;

namespace {

// The defaults give a complete account, so a test passes only the part it is about.
engine::Settings AccountSettings(const std::string& id = "acc-42",
                                 const std::string& name = "Mira Sol") {
    engine::Settings s;
    s.Set(LocalGamesService::kSettingAccountId, id);
    s.Set(LocalGamesService::kSettingDisplayName, name);
    return s;
}

// Owns the folder, dispatcher and clock that the services refer to. They are members of the
// fixture and so outlive a service held by a test body.
class LocalGamesServiceTest : public ::testing::Test {
protected:
    // Every call uses the same folder, so calling it twice in a test stands for a restart. The
    // service comes back ready but not signed in.
    std::unique_ptr<LocalGamesService> Make(const engine::Settings& settings = AccountSettings()) {
        // The lambda reads the clock anew at each call, so a later change to now is seen by a
        // service that already exists.
        auto g = std::make_unique<LocalGamesService>(DataFolder(tmp.path()), dispatcher, settings,
                                                     [this] { return now.load(); });
        GamesService::Options options;
        options.requestEmail = true;
        options.serverAuthCode = true;
        options.idToken = true;
        g->Configure(options);
        g->Initialize();
        g->Activate();
        return g;
    }

    // Signs in and returns what the callback said (nullopt: it never came).
    std::optional<bool> SignIn(LocalGamesService& g) {
        std::optional<bool> answer;
        g.Authenticate([&](bool ok) { answer = ok; });
        // Waiting comes before draining because a remote issuer answers from another thread, and a
        // drain that ran too early would find nothing to deliver. The limit uses the real steady
        // clock, not the fixture's.
        EXPECT_TRUE(g.AwaitAnswered(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
        dispatcher.Drain();
        return answer;
    }

    TempFolder tmp;
    engine::Dispatcher dispatcher;
    // Atomic, so that reading the clock on another thread while a test changes it is no data race.
    std::atomic<int64_t> now{1767225600};
};

}  // namespace

TEST_F(LocalGamesServiceTest, SignInAnswersOnlyThroughTheDispatcher) {
    auto g = Make();
    EXPECT_FALSE(g->IsAuthenticated());
    // Until the sign-in is delivered, the user has this stand-by id and the placeholder name.
    EXPECT_EQ(g->UserId(), "1000");
    EXPECT_EQ(g->DisplayName(), GamesService::kPlaceholderUserName);
    EXPECT_EQ(g->IdToken(), "");

    int calls = 0;
    bool result = false;
    g->Authenticate([&](bool ok) {
        ++calls;
        result = ok;
    });
    // Authenticate has returned, yet neither the callback nor the signed-in state may change
    // before the drain.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(g->IsAuthenticated());
    dispatcher.Drain();
    // A second drain shows that the answer was queued once and is not delivered again.
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(g->IsAuthenticated());
    EXPECT_EQ(g->UserId(), "acc-42");
    EXPECT_EQ(g->DisplayName(), "Mira Sol");
    EXPECT_NE(g->ServerAuthCode(), "");
    EXPECT_EQ(g->ServerAuthCode(), g->ServerAuthCode());  // no forced refresh
}

TEST_F(LocalGamesServiceTest, TokenVerifiesAndTamperedTokensFail) {
    auto g = Make();
    ASSERT_EQ(SignIn(*g), true);
    const std::string token = g->IdToken();
    auto claims = g->VerifyToken(token);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->userId, "acc-42");
    EXPECT_EQ(claims->displayName, "Mira Sol");
    EXPECT_EQ(claims->issued, 1767225600);

    // The dot separates the encoded payload from its signature; each bad token below damages one
    // side or drops it.
    const size_t dot = token.find('.');
    auto forged = platform::Encoding::ToBase64Url("acc-43|Mira Sol|1767225600");
    std::string flippedPayload = token;
    // Swapping between 'A' and 'B' guarantees a real change and stays within the Base64Url
    // alphabet, so the text still looks like a token and the signature check has to catch it.
    flippedPayload[0] = flippedPayload[0] == 'A' ? 'B' : 'A';
    std::string flippedMac = token;
    flippedMac[dot + 1] = flippedMac[dot + 1] == 'A' ? 'B' : 'A';
    // The forged case joins a readable payload for another account to a genuine signature, which
    // was made over different bytes.
    for (const std::string& bad :
         {flippedPayload, flippedMac, token.substr(0, token.size() - 2), token.substr(0, dot),
          forged + token.substr(dot), std::string(""), std::string(".")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(g->VerifyToken(bad));
    }
}

TEST_F(LocalGamesServiceTest, SecretIsOwnerOnlyAndKeptPerInstall) {
    auto g = Make();
    ASSERT_EQ(SignIn(*g), true);
    const std::string token = g->IdToken();

    struct stat st {};
    ASSERT_EQ(::stat(tmp.Sub(LocalGamesService::kSecretFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Same install (same folder) later: the token still verifies.
    auto again = Make();
    // This instance never signed in: verifying needs only the key kept in the folder.
    EXPECT_TRUE(again->VerifyToken(token));
    // Another install has its own secret.
    engine::Dispatcher otherDispatcher;
    LocalGamesService other(DataFolder(tmp.Sub("other")), otherDispatcher, AccountSettings());
    // The account settings are the same for both services, so only the differing key can make this
    // one refuse the token.
    EXPECT_FALSE(other.VerifyToken(token));
}

TEST_F(LocalGamesServiceTest, DamagedSecretIsMovedAsideAndReplaced) {
    {
        std::ofstream out(tmp.Sub(LocalGamesService::kSecretFile));
        out << "not hex at all";
    }
    auto g = Make();
    ASSERT_EQ(SignIn(*g), true);
    // Sign-in must work with the new secret at once, for minting as well as for verifying.
    EXPECT_TRUE(g->VerifyToken(g->IdToken()));
    std::ifstream moved(tmp.Sub(std::string(LocalGamesService::kSecretFile) + ".bad"));
    // Reads the whole file, so the comparison shows that the damaged content was kept byte for
    // byte.
    std::string content((std::istreambuf_iterator<char>(moved)), {});
    EXPECT_EQ(content, "not hex at all");
}

TEST_F(LocalGamesServiceTest, SignInFailures) {
    struct Case {
        const char* name;
        // Runs on a service that is already initialized and activated, just before the sign-in.
        std::function<void(LocalGamesService&)> setup;
        engine::Settings settings;
    };
    // Covers three ways to fail: the service's own switch, an issuer that returns an error, and an
    // issuer that throws. All must end in the same ordinary false answer, so an exception from the
    // issuer may not escape to the caller.
    const Case cases[] = {
        {"switch", [](LocalGamesService& g) { g.SetSignInFails(true); }, AccountSettings()},
        {"refused by the service",
         [](LocalGamesService& g) {
             g.UseRemoteIssuer([](const std::string&, const std::string&, const std::string&) {
                 LocalGamesService::IssuedToken refused;
                 refused.error = "identity not proved";
                 return refused;
             });
         },
         AccountSettings()},
        {"service unreachable",
         [](LocalGamesService& g) {
             // The return type is spelled out because a body that only throws would be deduced as
             // void, which does not fit the issuer's signature.
             g.UseRemoteIssuer([](const std::string&, const std::string&, const std::string&)
                                   -> LocalGamesService::IssuedToken { throw std::runtime_error("no route"); });
         },
         AccountSettings()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Make(c.settings);
        c.setup(*g);
        // An empty optional is not equal to false, so this also fails if the callback never came.
        EXPECT_EQ(SignIn(*g), false);
        EXPECT_FALSE(g->IsAuthenticated());
        // A failed sign-in leaves the state of a user who never signed in: the stand-by id, no
        // token, and achievements refused.
        EXPECT_EQ(g->UserId(), "1000");
        EXPECT_EQ(g->IdToken(), "");
        EXPECT_FALSE(g->UnlockAchievement("AC_Level5"));
    }
    // Asked before Initialize: refused too.
    LocalGamesService raw(DataFolder(tmp.path()), dispatcher, AccountSettings());
    EXPECT_EQ(SignIn(raw), false);
}

TEST_F(LocalGamesServiceTest, LateAnswerAfterSetDrains) {
    auto g = Make();
    // With a delay of 2 the first two drains pass without an answer and the third delivers it.
    g->SetAnswerDelay(2);
    int calls = 0;
    g->Authenticate([&](bool) { ++calls; });
    dispatcher.Drain();
    dispatcher.Drain();
    EXPECT_EQ(calls, 0);
    dispatcher.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(g->IsAuthenticated());
}

TEST_F(LocalGamesServiceTest, AchievementsAndScoresAreIdempotent) {
    auto g = Make();
    // The same kind of call succeeds further down; before the sign-in it is refused.
    EXPECT_FALSE(g->ShowAchievements());
    ASSERT_EQ(SignIn(*g), true);
    EXPECT_TRUE(g->UnlockAchievement("AC_Level5"));
    EXPECT_TRUE(g->UnlockAchievement("AC_Level10"));
    // A repeated unlock is accepted, but the list keeps one entry per achievement, in the order of
    // the first unlock.
    EXPECT_TRUE(g->UnlockAchievement("AC_Level5"));
    EXPECT_EQ(g->unlocked(), (std::vector<std::string>{"AC_Level5", "AC_Level10"}));
    EXPECT_TRUE(g->SubmitScore("ID_LeaderBoard", 500));
    EXPECT_TRUE(g->SubmitScore("ID_LeaderBoard", 300));
    EXPECT_TRUE(g->SubmitScore("ID_LeaderBoard", 500));
    // The best score stays: 500, then 300, then 500 leaves 500.
    EXPECT_EQ(g->scores().at("ID_LeaderBoard"), 500);
    EXPECT_TRUE(g->ShowLeaderboards());
    EXPECT_EQ(g->leaderboardsShown(), 1);
    // Ids the service does not know are refused and change nothing.
    EXPECT_FALSE(g->UnlockAchievement("AC_Level7"));
    EXPECT_FALSE(g->UnlockAchievement(""));
    EXPECT_FALSE(g->SubmitScore("Other_Board", 900));
    EXPECT_EQ(g->unlocked().size(), 2u);
    EXPECT_EQ(g->scores().size(), 1u);
    // Every accepted call is recorded, repeats too, one JSON line each.
    const auto record = DataFolder(tmp.path()).ReadText(LocalGamesService::kEventsFile);
    ASSERT_TRUE(record);
    // Six accepted calls give six lines in call order, including the repeated unlock and the lower
    // score. The three refused calls leave no line.
    EXPECT_EQ(*record,
              "{\"achievement\":\"AC_Level5\"}\n{\"achievement\":\"AC_Level10\"}\n{\"achievement\":\"AC_Level5\"}\n"
              "{\"leaderboard\":\"ID_LeaderBoard\",\"score\":500}\n{\"leaderboard\":\"ID_LeaderBoard\",\"score\":300}\n"
              "{\"leaderboard\":\"ID_LeaderBoard\",\"score\":500}\n");
}

TEST_F(LocalGamesServiceTest, AnswerForADestroyedServiceIsDropped) {
    auto g = Make();
    bool called = false;
    g->Authenticate([&](bool) { called = true; });
    // The answer is still queued when the service goes away. Draining afterwards must neither run
    // the callback nor touch the destroyed object.
    g.reset();
    dispatcher.Drain();
    EXPECT_FALSE(called);
}

TEST(LocalGamesServiceSetup, AccountIdWithSeparatorIsRefused) {
    TempFolder tmp;
    engine::Dispatcher d;
    // '|' separates the fields of a token's payload, so an id containing it would shift the fields
    // after it. The constructor refuses it before any token can be made.
    EXPECT_THROW(LocalGamesService(DataFolder(tmp.path()), d, AccountSettings("a|b")),
                 std::invalid_argument);
}

// Each data folder is its own account: made once at the first start and kept owner-only, unless
// the settings name one (which is then kept); a damaged record is set aside, and a folder from
// before every folder had its own account keeps the one id all folders had then.
TEST_F(LocalGamesServiceTest, EachDataFolderIsItsOwnAccount) {
    const engine::Settings none = AccountSettings("", "Mira Sol");
    engine::Dispatcher d;
    // Each call builds a new service and keeps only its id, so equal answers from two calls come
    // from the folder.
    auto idIn = [&](const std::string& folder, const engine::Settings& s) {
        return LocalGamesService(DataFolder(tmp.Sub(folder)), d, s).accountId();
    };
    const std::string first = idIn("one", none);
    EXPECT_TRUE(LocalGamesService::IsAccountId(first)) << first;
    EXPECT_EQ(idIn("one", none), first) << "kept for the next start";
    EXPECT_NE(idIn("two", none), first) << "another folder is another player";
    for (const char* file : {LocalGamesService::kAccountFile, LocalGamesService::kAccountSecretFile}) {
        struct stat st {};
        ASSERT_EQ(::stat((tmp.Sub("one") + "/" + file).c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }

    // The folder already has a generated id at this point; the one named in the settings takes its
    // place and is written down.
    EXPECT_EQ(idIn("one", AccountSettings("gs-named")), "gs-named");
    EXPECT_EQ(idIn("one", none), "gs-named") << "a named account stays the folder's";

    std::filesystem::create_directories(tmp.Sub("damaged"));
    // The temporary stream closes at the end of the statement, so the record is complete before
    // the service reads it. Its blanks and '!' make it no valid id.
    std::ofstream(tmp.Sub("damaged") + "/" + LocalGamesService::kAccountFile) << "not an id!\n";
    const std::string fresh = idIn("damaged", none);
    EXPECT_TRUE(LocalGamesService::IsAccountId(fresh)) << fresh;
    std::ifstream moved(tmp.Sub("damaged") + "/" + LocalGamesService::kAccountFile + ".bad");
    EXPECT_TRUE(moved.good()) << "the damaged record is kept aside";

    std::filesystem::create_directories(tmp.Sub("earlier"));
    // A token secret without an account record is what marks a folder as an earlier one. The 64
    // hex digits form a well-formed secret.
    std::ofstream(tmp.Sub("earlier") + "/" + LocalGamesService::kSecretFile) << std::string(64, 'a') << "\n";
    EXPECT_EQ(idIn("earlier", none), "local-player");
}

TEST(LocalGamesServiceIds, AccountIdRule) {
    for (const char* good : {"a", "player-0a1b", "Gs_alice.2", "G-not-a-device"}) EXPECT_TRUE(LocalGamesService::IsAccountId(good)) << good;
    // Separators, blanks and bytes outside ASCII are refused, and so is a length of 65.
    for (const std::string& bad : {std::string(), std::string("G:device"), std::string("a b"), std::string("a,b"),
                                  std::string("a|b"), std::string("\xC3\xA9"), std::string(65, 'a')})
        EXPECT_FALSE(LocalGamesService::IsAccountId(bad)) << bad;
}

// The in-process form: tokens minted with the folder's key carry an expiry, are refused after
// it, and FreshToken renews one before it runs out, without a new sign-in.
TEST_F(LocalGamesServiceTest, TokensExpireAndAreRenewedBeforeTheirEnd) {
    auto g = Make();
    EXPECT_EQ(g->FreshToken(), "") << "nothing before the sign-in";
    ASSERT_EQ(SignIn(*g), true);
    const std::string token = g->IdToken();
    auto claims = g->VerifyToken(token);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->expires, claims->issued + platform::GamesTokenKey::kLifetimeSeconds);

    // With one second more than the margin left, the old token is returned; with exactly the
    // margin left, a new one is made.
    now = claims->expires - LocalGamesService::kRenewMarginSeconds - 1;
    EXPECT_EQ(g->FreshToken(), token) << "not renewed while it has time left";
    now = claims->expires - LocalGamesService::kRenewMarginSeconds;
    const std::string renewed = g->FreshToken();
    EXPECT_NE(renewed, token);
    EXPECT_EQ(g->IdToken(), renewed);
    // The end itself is already too late for the old token. The renewed one was minted a margin's
    // length earlier and runs on from there.
    now = claims->expires;
    EXPECT_FALSE(g->VerifyToken(token)) << "the old one ran out";
    EXPECT_TRUE(g->VerifyToken(renewed));
    // Renewing did not count as another sign-in.
    EXPECT_EQ(g->authenticateCalls(), 1);

    g->SignOut();
    EXPECT_EQ(g->FreshToken(), "");
}

// Against a shared service the sign-in asks the service, off the main thread, with the folder's
// account id and secret; the answer still arrives only through the dispatcher, and a renewal
// asks again.
TEST_F(LocalGamesServiceTest, RemoteSignInAsksTheServiceOffTheMainThread) {
    auto g = Make(AccountSettings("gs-remote", "Mira Sol"));
    struct Asked {
        std::string id, secret, name;
        std::thread::id thread;
    };
    // The log and its mutex are held by shared pointers that the issuer copies, so they stay alive
    // for as long as the service can call it, whichever thread it runs on.
    auto asked = std::make_shared<std::vector<Asked>>();
    auto mutex = std::make_shared<std::mutex>();
    g->UseRemoteIssuer([asked, mutex](const std::string& id, const std::string& secret, const std::string& name) {
        std::lock_guard lock(*mutex);
        asked->push_back({id, secret, name, std::this_thread::get_id()});
        LocalGamesService::IssuedToken issued;
        // The number comes from the count of calls, so the token text tells which request produced
        // it.
        issued.token = "token-" + std::to_string(asked->size());
        issued.lifetime = 600;
        return issued;
    });
    std::optional<bool> answer;
    g->Authenticate([&](bool ok) { answer = ok; });
    ASSERT_TRUE(g->AwaitAnswered(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
    // The optional is still empty although the answer is ready, because only the drain may run the
    // callback.
    EXPECT_FALSE(answer) << "answered outside the dispatcher";
    dispatcher.Drain();
    ASSERT_EQ(answer, true);
    EXPECT_EQ(g->IdToken(), "token-1");
    ASSERT_EQ(asked->size(), 1u);
    EXPECT_EQ((*asked)[0].id, "gs-remote");
    EXPECT_EQ((*asked)[0].name, "Mira Sol");
    EXPECT_NE((*asked)[0].thread, std::this_thread::get_id());
    std::ifstream secretFile(tmp.Sub(LocalGamesService::kAccountSecretFile));
    std::string kept;
    // Extraction stops at white space, so a line end in the file does not disturb the comparison.
    secretFile >> kept;
    EXPECT_EQ((*asked)[0].secret, kept);
    EXPECT_FALSE(std::filesystem::exists(tmp.Sub(LocalGamesService::kSecretFile)))
        << "no token key of its own against a shared service";

    // The token lives 600 seconds, so this step leaves exactly the renewal margin and FreshToken
    // has to ask the issuer a second time.
    now += 600 - LocalGamesService::kRenewMarginSeconds;
    EXPECT_EQ(g->FreshToken(), "token-2");
}
