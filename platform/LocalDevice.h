#pragma once
#include <string>
#include <vector>

#include "engine/base/Settings.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"

namespace platform {

// This machine as a phone: the device id is made once and kept in the data folder, the rest
// comes from the settings; links and app launches are only recorded.
class LocalDevice : public Device {
public:
    static constexpr const char* kIdFile = "device_id";
    static constexpr const char* kSettingLanguage = "device_language";
    static constexpr const char* kSettingSdkInt = "android_sdk_int";
    static constexpr const char* kSettingRelease = "android_version";
    static constexpr const char* kSettingBaseOs = "android_base_os";
    static constexpr const char* kSettingCodename = "android_codename";

    // Throws std::runtime_error if the id file can be neither read nor written.
    LocalDevice(DataFolder folder, const engine::Settings& settings);

    std::string DeviceId() const override { return deviceId_; }
    std::string SystemLanguage() const override { return language_; }
    Reachability GetReachability() const override { return reachability_; }
    bool OpenURL(const std::string& url) override;
    AndroidVersion Version() const override { return version_; }
    bool LaunchApp(const std::string& packageId) override;

    void SetReachability(Reachability r) { reachability_ = r; }
    // Why the stored id was replaced (damaged file), empty if it was fine.
    const std::string& idProblem() const { return idProblem_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& launchedApps() const { return launchedApps_; }

private:
    std::string deviceId_;
    std::string idProblem_;
    std::string language_;
    AndroidVersion version_;
    Reachability reachability_ = Reachability::LAN;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> launchedApps_;
};

}  // namespace platform
