/*
 * Builds the set of local services and keeps one process-wide pointer to the platform in use.
 * SetCurrent moves the shared backend client along with that pointer. The current platform's
 * destructor goes through SetCurrent too, so neither is left pointing into a destroyed object.
 */
#include "platform/Platform.h"

#include <stdexcept>

#include "platform/DataFolder.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/JsonLinesAttribution.h"
#include "platform/LocalDevice.h"
#include "platform/LocalGamesService.h"
#include "platform/LocalNotifications.h"
#include "platform/RecordingAds.h"
#include "platform/backend/BackendClientFactory.h"
#include "platform/RecordingOfferWall.h"
#include "platform/RecordingVibration.h"

namespace platform {

namespace {
Platform* g_current = nullptr;
}

Platform::~Platform() {
    // Members are destroyed after this body, so backend is still there for SetCurrent to compare.
    if (g_current == this) SetCurrent(nullptr);
}

Platform Platform::MakeLocal(const std::string& dataFolder, engine::Dispatcher& dispatcher,
                             const engine::Settings& settings, std::function<int64_t()> clock,
                             const std::string& backendUrl) {
    DataFolder folder(dataFolder);
    Platform p;
    p.analytics = std::make_unique<JsonLinesAnalytics>(folder);
    p.attribution = std::make_unique<JsonLinesAttribution>(folder);
    p.games = std::make_unique<LocalGamesService>(folder, dispatcher, settings, clock);
    p.vibration = std::make_unique<RecordingVibration>();
    p.device = std::make_unique<LocalDevice>(folder, settings);
    p.notifications = std::make_unique<LocalNotifications>(folder, clock);
    // games must exist by now, because the backend is given its raw pointer; moving the Platform
    // keeps that pointer good, as the unique_ptr hands over the same object. This is the last use
    // of clock, so it may be moved; the services above took it unmoved.
    p.backend = BackendClientFactory::Make(folder, dispatcher, settings, p.games.get(), std::move(clock), backendUrl,
                                            &p.backendStoreReset);
    p.ads = std::make_unique<RecordingAds>(dispatcher);
    p.backfillAds = std::make_unique<RecordingAds>(dispatcher);
    p.offerWall = std::make_unique<RecordingOfferWall>(dispatcher);
    return p;
}

Platform& Platform::Current() {
    if (!g_current) throw std::logic_error("no platform set (Platform::SetCurrent)");
    return *g_current;
}

void Platform::SetCurrent(Platform* platform) {
    // The shared client is cleared only if it is the outgoing platform's backend and the incoming
    // platform has a different one or none. A client set by other code is left alone here.
    if (g_current && (!platform || platform->backend.get() != g_current->backend.get()) &&
        BackendClient::HasShared() && &BackendClient::Shared() == g_current->backend.get())
        BackendClient::SetShared(nullptr);
    g_current = platform;
    if (platform && platform->backend) BackendClient::SetShared(platform->backend.get());
}

bool Platform::HasCurrent() { return g_current != nullptr; }

}  // namespace platform
