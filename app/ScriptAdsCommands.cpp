/*
 * Sets up the recorded ads, network and offer wall from script words, so a script decides what the
 * game meets next. Each command checks its words, casts the platform's service to the scriptable
 * class it needs, and changes that object. Misuse and an unsuitable service both end as
 * ScriptError, before anything is changed.
 */
#include "app/ScriptAdsCommands.h"

#include <cmath>

#include "app/ScriptRunner.h"
#include "platform/LocalDevice.h"
#include "platform/Platform.h"
#include "platform/RecordingAds.h"
#include "platform/RecordingOfferWall.h"
#include "services/AdsManager.h"

namespace app {

namespace {

platform::Platform& Current() {
    // Platform::Current() is reached only once a platform is known to exist, so a script that
    // comes too early gets a message it can act on.
    if (!platform::Platform::HasCurrent()) throw ScriptError("the platform is not up yet: 'start' first");
    return platform::Platform::Current();
}

}  // namespace

void RunAdsCommand(const std::vector<std::string>& w) {
    using Result = platform::RewardedAds::Result;
    using Kind = platform::RewardedAds::AdKind;
    const std::string usage = "usage: ads primary|backfill watched|skipped|failed|none|fail-show|fail-load";
    if (w.size() != 3) throw ScriptError(usage);
    const bool backfill = w[1] == "backfill";
    if (!backfill && w[1] != "primary") throw ScriptError(usage);
    auto& p = Current();
    // The cast gives null both for an empty pointer and for a network of another class, so one
    // check covers the two.
    auto* network = dynamic_cast<platform::RecordingAds*>((backfill ? p.backfillAds : p.ads).get());
    if (!network) throw ScriptError("the " + w[1] + " ad network is not the stand-in");
    const std::string& what = w[2];
    if (what != "watched" && what != "skipped" && what != "failed" && what != "none" &&
        !(backfill && (what == "fail-show" || what == "fail-load")))
        throw ScriptError(w[1] + " ads: no result '" + what + "' (" + usage.substr(7) + ", the last two backfill only)");
    // Each command replaces the network's state: a video ready, shows and loads working.
    network->SetReady(what != "none" && what != "fail-load");
    // Both failure switches are written every time: "ads backfill watched" after "ads backfill
    // fail-show" lets shows work again.
    network->SetShowFails(what == "fail-show");
    network->SetLoadFails(Kind::Rewarded, what == "fail-load");
    // With "none", "fail-show" and "fail-load" no result is queued.
    if (what == "watched") network->QueueResult(Result::Watched);
    else if (what == "skipped") network->QueueResult(Result::Skipped);
    else if (what == "failed") network->QueueResult(Result::Failed);
}

void RunNetworkCommand(const std::vector<std::string>& w) {
    if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) throw ScriptError("usage: network on|off");
    auto* device = dynamic_cast<platform::LocalDevice*>(Current().device.get());
    if (!device) throw ScriptError("the device is not the stand-in");
    device->SetReachability(w[1] == "on" ? platform::Device::Reachability::LAN : platform::Device::Reachability::None);
}

void RunOfferWallCommand(const std::vector<std::string>& w) {
    const char* usage = "usage: offerwall open|close|credit N";
    if (w.size() < 2) throw ScriptError(usage);
    auto* wall = dynamic_cast<platform::RecordingOfferWall*>(Current().offerWall.get());
    if (!wall) throw ScriptError("the offer wall is not the stand-in");
    if (w[1] == "credit" && w.size() == 3) {
        size_t used = 0;
        long n = 0;
        try {
            n = std::stol(w[2], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stol stops at the first character that is no digit, so "12x" leaves used at 2 of 3 and
        // is refused. The upper bound also keeps the cast to int exact.
        if (used != w[2].size() || n < 1 || n > 1000000)
            throw ScriptError("offerwall credit takes a whole number from 1 to 1000000, not '" + w[2] + "'");
        wall->Credit("Mati", static_cast<int>(n));
    } else if (w[1] == "open" && w.size() == 2) {
        auto* ads = AdsManager::instance.get();
        if (!ads) throw ScriptError("no ads manager in the game");
        ads->ShowTapjoyOfferWall();
    } else if (w[1] == "close" && w.size() == 2) {
        // Opening goes through the game's own manager, while closing acts on the wall itself and
        // so has to name the manager's placement.
        wall->Dismiss(AdsManager::kOfferWallPlacement);
    } else {
        throw ScriptError(usage);
    }
}

}  // namespace app
