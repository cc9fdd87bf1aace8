#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Rewarded videos and interstitials, whatever network serves them. Results always arrive
// through the dispatcher on the main thread, whichever thread the network answered on.
class RewardedAds {
public:
    enum class Result { Watched, Skipped, Failed, NotReady };
    using ResultCallback = std::function<void(Result)>;

    virtual ~RewardedAds() = default;

    virtual bool IsReady() const = 0;
    // sourceTag names the reward (e.g. "Shop_FreeGold"); only Watched earns it.
    virtual void ShowRewarded(const std::string& sourceTag, ResultCallback cb) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Watched when the interstitial was shown and closed; NotReady when none was loaded.
    virtual void ShowInterstitial(ResultCallback cb) = 0;

    // A network that loads its ads ahead tells each step of an ad's life to one listener (on the
    // main thread); loading is asked for by kind. Networks that do neither keep these defaults.
    enum class AdKind { Rewarded, Interstitial };
    enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Earned, Closed };
    using LifecycleListener = std::function<void(AdKind, AdEvent)>;
    virtual void SetLifecycleListener(LifecycleListener) {}
    virtual void Load(AdKind) {}

    // Start-up: the network's service with its game id (empty where the network has none), the
    // ad units later loads use, and the devices that always get test ads.
    virtual void Initialize(const std::string& /*gameId*/) {}
    virtual void SetAdUnits(const std::string& /*rewarded*/, const std::string& /*interstitial*/) {}
    virtual void SetTestDevices(const std::vector<std::string>& /*deviceIds*/) {}

    static const char* ResultName(Result r);
};

}  // namespace platform
