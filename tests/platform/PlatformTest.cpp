/*
 * Checks that a local Platform comes with its services filled in, and that the process-wide
 * current platform and shared backend follow the life of the Platform they point to.
 */
#include <gtest/gtest.h>

#include "platform/JsonLinesAnalytics.h"
#include "platform/Platform.h"
#include "platform/backend/PlayVORELPlugin.h"
#include "platform/RecordingBackend.h"
#include "TempFolder.h"

using platform::BackendClient;
using platform::Platform;

TEST(Platform, MakeLocalBuildsEveryServiceInTheDataFolder) {
    TempFolder tmp;
    engine::Dispatcher d;
    engine::Settings settings;
    settings.Set("games_service_account_id", "acc");
    Platform p = Platform::MakeLocal(tmp.Sub("data"), d, settings);
    ASSERT_TRUE(p.analytics && p.attribution && p.games && p.vibration && p.device && p.backend &&
                p.ads && p.offerWall && p.notifications);
    // Two rewarded-video networks, each its own.
    ASSERT_TRUE(p.backfillAds);
    EXPECT_NE(p.backfillAds.get(), p.ads.get());
    p.analytics->LogEvent("quitGame");
    auto* local = dynamic_cast<platform::JsonLinesAnalytics*>(p.analytics.get());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->ReadBack().events.size(), 1u);
    EXPECT_NE(dynamic_cast<platform::PlayVOREL::Plugin*>(p.backend.get()), nullptr);
    // The second platform is a temporary on the same folder. Equal ids show that the device id
    // belongs to the folder and isn't made anew for each Platform.
    EXPECT_EQ(Platform::MakeLocal(tmp.Sub("data"), d, settings).device->DeviceId(),
              p.device->DeviceId());
}

TEST(Platform, CurrentIsSetExplicitlyAndClearedWithItsPlatform) {
    TempFolder tmp;
    engine::Dispatcher d;
    // The current platform is process-wide, so anything set earlier in the run is cleared before
    // the throw is checked.
    Platform::SetCurrent(nullptr);
    EXPECT_THROW(Platform::Current(), std::logic_error);
    {
        // The inner scope ends p's life without any call to SetCurrent(nullptr), so the checks
        // after it see what destruction alone clears.
        Platform p = Platform::MakeLocal(tmp.path(), d, engine::Settings{});
        Platform::SetCurrent(&p);
        EXPECT_EQ(&Platform::Current(), &p);
        EXPECT_EQ(&BackendClient::Shared(), p.backend.get());
    }
    EXPECT_FALSE(Platform::HasCurrent());
    EXPECT_FALSE(BackendClient::HasShared());
}
