#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Local notifications scheduled on the phone, shown while the game is in the background.
class Notifications {
public:
    struct Delay {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int64_t TotalSeconds() const {
            return ((int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds;
        }
        bool operator==(const Delay&) const = default;
    };

    virtual ~Notifications() = default;

    virtual void Initialize(bool cancelAllPending = true) = 0;
    // False (nothing scheduled) before Initialize. A negative part of the delay is a
    // programming error: std::invalid_argument.
    virtual bool Send(const std::string& title, const std::string& text, const Delay& delay,
                      const std::string& smallIcon, const std::string& largeIcon,
                      const std::string& customData) = 0;
    virtual void CancelAll() = 0;
    // True while the system lets the game show notifications.
    virtual bool IsNotificationState() const = 0;
    // Opens the system's notification settings of the game.
    virtual void OpenApplicationSetting() = 0;
};

}  // namespace platform
