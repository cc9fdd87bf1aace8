#include <gtest/gtest.h>

#include "StartupFixture.h"

namespace {

// With no account named anywhere, the data folder's own games-service account signs in: the
// player is known by it from the first start on, and by the same id at every later start.
class LoginAccountTest : public StartupFixture {};

TEST_F(LoginAccountTest, TheFoldersOwnAccountIsThePlayersIdentity) {
    engine::Settings::Current().Set("games_service_account_id", "");
    MakePlatform();
    auto* gm = StartTitle();
    const std::string own = games_->accountId();
    ASSERT_TRUE(platform::LocalGamesService::IsAccountId(own)) << own;
    for (auto* id : {&gm->UUID, &gm->valid_UUID, &gm->SocialID, &gm->valid_SocialID}) EXPECT_EQ(*id, own);

    gm = RestartTitle(false);
    EXPECT_EQ(gm->playCount, 2);
    EXPECT_EQ(games_->accountId(), own);
    for (auto* id : {&gm->UUID, &gm->valid_UUID, &gm->SocialID, &gm->valid_SocialID}) EXPECT_EQ(*id, own);
}

}  // namespace
