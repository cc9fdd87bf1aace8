#pragma once
#include <string>

namespace platform {

// Facts about the phone and the few things the game asks of its system.
class Device {
public:
    enum class Reachability { None, Carrier, LAN };

    // The system's build-version values (BASE_OS, CODENAME, SDK, SDK_INT, RELEASE).
    struct AndroidVersion {
        std::string baseOs;
        std::string codename;
        std::string sdk;
        int sdkInt = 0;
        std::string release;
    };

    virtual ~Device() = default;

    // Stable for the install.
    virtual std::string DeviceId() const = 0;
    // Two-letter code such as "en".
    virtual std::string SystemLanguage() const = 0;
    virtual Reachability GetReachability() const = 0;
    bool IsOnline() const { return GetReachability() != Reachability::None; }
    // False for an address that is not http(s) or a store link, or holds blanks or controls.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual AndroidVersion Version() const = 0;
    // Starts another installed app; false when it is not installed.
    virtual bool LaunchApp(const std::string& packageId) = 0;

    static bool IsOpenableUrl(const std::string& url);
};

}  // namespace platform
