#pragma once
#include <optional>

namespace platform::PlayVOREL {

// The bridge to the system's notification permission for this app. On this machine the system
// is a stand-in: whether notifications are allowed comes from the setting kSettingAllowed (true
// when absent) until the player changes it on a trip to the system settings; what the player
// picks there is set beforehand with SetSettingsChoice (nothing picked leaves it as it was).
class Notification {
public:
    static constexpr const char* kSettingAllowed = "notifications_allowed";

    // The one bridge, made on first use.
    static Notification& Instance();

    // True while the system allows the app's notifications.
    bool IsNotificationState() const;
    // Opens the system's notification settings of the app; on return the player's pick applies.
    void OpenApplicationSetting();
    // Nothing to refresh on this platform; the world map calls it so the bridge exists early.
    void Refresh() {}

    // ---- Stand-in switches
    void SetAllowed(bool allowed);
    void SetSettingsChoice(std::optional<bool> choice);
    int settingsTrips() const { return trips_; }
    // Back to a fresh process: the setting decides again, no pick, no trips.
    void Reset();

private:
    Notification() = default;
    std::optional<bool> allowed_;
    std::optional<bool> choice_;
    int trips_ = 0;
};

}  // namespace platform::PlayVOREL
