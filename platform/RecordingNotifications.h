#pragma once
#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace platform {

// Keeps the schedule in memory; the permission is a switch, and opening the settings can grant
// it, as a player who switches notifications on there would.
class RecordingNotifications : public Notifications {
public:
    struct Scheduled {
        std::string title;
        std::string text;
        Delay delay;
        std::string smallIcon;
        std::string largeIcon;
        std::string customData;
    };

    void Initialize(bool cancelAllPending = true) override;
    bool Send(const std::string& title, const std::string& text, const Delay& delay,
              const std::string& smallIcon, const std::string& largeIcon,
              const std::string& customData) override;
    void CancelAll() override { pending_.clear(); }
    bool IsNotificationState() const override { return allowed_; }
    void OpenApplicationSetting() override;

    void SetAllowed(bool allowed) { allowed_ = allowed; }
    void SetGrantOnOpenSettings(bool grant) { grantOnOpen_ = grant; }

    bool initialized() const { return initialized_; }
    const std::vector<Scheduled>& pending() const { return pending_; }
    int settingsOpened() const { return settingsOpened_; }

private:
    bool initialized_ = false;
    bool allowed_ = true;
    bool grantOnOpen_ = false;
    int settingsOpened_ = 0;
    std::vector<Scheduled> pending_;
};

}  // namespace platform
