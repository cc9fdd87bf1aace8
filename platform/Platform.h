#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Dispatcher.h"
#include "engine/base/Settings.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/BackendClient.h"
#include "platform/Device.h"
#include "platform/GamesService.h"
#include "platform/Notifications.h"
#include "platform/OfferWall.h"
#include "platform/RewardedAds.h"
#include "platform/Vibration.h"

namespace platform {

// One of each outside service the game talks to.
struct Platform {
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<Vibration> vibration;
    std::unique_ptr<Device> device;
    std::unique_ptr<BackendClient> backend;
    // The primary rewarded-video network, and the backfill network that also serves interstitials.
    std::unique_ptr<RewardedAds> ads;
    std::unique_ptr<RewardedAds> backfillAds;
    std::unique_ptr<OfferWall> offerWall;
    std::unique_ptr<Notifications> notifications;
    // Where the local service's store went when it was found damaged at start-up and a fresh
    // one was started; empty otherwise. The game tells the player once and clears it.
    std::string backendStoreReset;

    Platform() = default;
    Platform(Platform&&) = default;
    Platform& operator=(Platform&&) = default;
    ~Platform();

    // The stand-ins of this machine, keeping their files in dataFolder. The dispatcher must
    // outlive the platform. The backend is the local game service, in-process on a file in the
    // folder, or the shared one at `backendUrl` (loopback HTTP) when given or set in the settings;
    // `clock` (seconds since the epoch) is its time, the wall clock when empty.
    // Throws std::runtime_error if the folder cannot be used, std::invalid_argument for a
    // backend address that is not loopback HTTP.
    static Platform MakeLocal(const std::string& dataFolder, engine::Dispatcher& dispatcher,
                              const engine::Settings& settings,
                              std::function<int64_t()> clock = {}, const std::string& backendUrl = "");

    // The platform the game uses (not owned); also makes its backend the shared client.
    // Current() throws std::logic_error when none is set. A platform clears itself on
    // destruction; set it again after moving it.
    static Platform& Current();
    static void SetCurrent(Platform* platform);
    static bool HasCurrent();
};

}  // namespace platform
