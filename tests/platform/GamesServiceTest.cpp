#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/Encoding.h"
#include "platform/LocalGamesService.h"
#include "TempFolder.h"

using platform::DataFolder;
using platform::GamesService;
using platform::LocalGamesService;

namespace {

engine::Settings AccountSettings(const std::string& id = "acc-42",
                                 const std::string& name = "Mira Sol") {
    engine::Settings s;
    s.Set(LocalGamesService::kSettingAccountId, id);
    s.Set(LocalGamesService::kSettingDisplayName, name);
    return s;
}

class LocalGamesServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalGamesService> Make(const engine::Settings& settings = AccountSettings()) {
        auto g = std::make_unique<LocalGamesService>(DataFolder(tmp.path()), dispatcher, settings,
                                                     [] { return int64_t{1767225600}; });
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
        dispatcher.Drain();
        return answer;
    }

    TempFolder tmp;
    engine::Dispatcher dispatcher;
};

}  // namespace

TEST_F(LocalGamesServiceTest, SignInAnswersOnlyThroughTheDispatcher) {
    auto g = Make();
    EXPECT_FALSE(g->IsAuthenticated());
    EXPECT_EQ(g->UserId(), "1000");
    EXPECT_EQ(g->DisplayName(), GamesService::kPlaceholderUserName);
    EXPECT_EQ(g->IdToken(), "");

    int calls = 0;
    bool result = false;
    g->Authenticate([&](bool ok) {
        ++calls;
        result = ok;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(g->IsAuthenticated());
    dispatcher.Drain();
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

    const size_t dot = token.find('.');
    auto forged = platform::Encoding::ToBase64Url("acc-43|Mira Sol|1767225600");
    std::string flippedPayload = token;
    flippedPayload[0] = flippedPayload[0] == 'A' ? 'B' : 'A';
    std::string flippedMac = token;
    flippedMac[dot + 1] = flippedMac[dot + 1] == 'A' ? 'B' : 'A';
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
    EXPECT_TRUE(again->VerifyToken(token));
    // Another install has its own secret.
    engine::Dispatcher otherDispatcher;
    LocalGamesService other(DataFolder(tmp.Sub("other")), otherDispatcher, AccountSettings());
    EXPECT_FALSE(other.VerifyToken(token));
}

TEST_F(LocalGamesServiceTest, DamagedSecretIsMovedAsideAndReplaced) {
    {
        std::ofstream out(tmp.Sub(LocalGamesService::kSecretFile));
        out << "not hex at all";
    }
    auto g = Make();
    ASSERT_EQ(SignIn(*g), true);
    EXPECT_TRUE(g->VerifyToken(g->IdToken()));
    std::ifstream moved(tmp.Sub(std::string(LocalGamesService::kSecretFile) + ".bad"));
    std::string content((std::istreambuf_iterator<char>(moved)), {});
    EXPECT_EQ(content, "not hex at all");
}

TEST_F(LocalGamesServiceTest, SignInFailures) {
    struct Case {
        const char* name;
        std::function<void(LocalGamesService&)> setup;
        engine::Settings settings;
    };
    const Case cases[] = {
        {"switch", [](LocalGamesService& g) { g.SetSignInFails(true); }, AccountSettings()},
        {"no account", [](LocalGamesService&) {}, AccountSettings("", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = Make(c.settings);
        c.setup(*g);
        EXPECT_EQ(SignIn(*g), false);
        EXPECT_FALSE(g->IsAuthenticated());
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
    EXPECT_FALSE(g->ShowAchievements());
    ASSERT_EQ(SignIn(*g), true);
    EXPECT_TRUE(g->UnlockAchievement("AC_Level5"));
    EXPECT_TRUE(g->UnlockAchievement("AC_Level10"));
    EXPECT_TRUE(g->UnlockAchievement("AC_Level5"));
    EXPECT_EQ(g->unlocked(), (std::vector<std::string>{"AC_Level5", "AC_Level10"}));
    EXPECT_TRUE(g->SubmitScore("ID_LeaderBoard", 500));
    EXPECT_TRUE(g->SubmitScore("ID_LeaderBoard", 300));
    EXPECT_TRUE(g->SubmitScore("ID_LeaderBoard", 500));
    EXPECT_EQ(g->scores().at("ID_LeaderBoard"), 500);
    EXPECT_TRUE(g->ShowLeaderboards());
    EXPECT_EQ(g->leaderboardsShown(), 1);
}

TEST_F(LocalGamesServiceTest, AnswerForADestroyedServiceIsDropped) {
    auto g = Make();
    bool called = false;
    g->Authenticate([&](bool) { called = true; });
    g.reset();
    dispatcher.Drain();
    EXPECT_FALSE(called);
}

TEST(LocalGamesServiceSetup, AccountIdWithSeparatorIsRefused) {
    TempFolder tmp;
    engine::Dispatcher d;
    EXPECT_THROW(LocalGamesService(DataFolder(tmp.path()), d, AccountSettings("a|b")),
                 std::invalid_argument);
}
