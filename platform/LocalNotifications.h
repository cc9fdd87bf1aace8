#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/Notifications.h"

namespace platform {

// Local notifications of this machine: the schedule is kept in notifications.json in the data
// folder, rewritten whole and atomically on every change, so the desktop front end (and a test)
// can list what would fire. The permission is the system bridge's (PlayVOREL::Notification).
// File: {"notifications":[{"title","text","delay":{"days","hours","minutes","seconds"},
// "smallIcon","largeIcon","customData","scheduledAt","fireAt"}]} with times in seconds since
// the epoch (0 when no clock was given).
class LocalNotifications : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    struct Scheduled {
        std::string title;
        std::string text;
        Delay delay;
        std::string smallIcon;
        std::string largeIcon;
        std::string customData;
        int64_t scheduledAt = 0;
        int64_t fireAt = 0;
        bool operator==(const Scheduled&) const = default;
    };

    // `clock`: seconds since the epoch for the stamps of a new entry; the wall clock when empty.
    explicit LocalNotifications(DataFolder folder, std::function<int64_t()> clock = {});

    void Initialize(bool cancelAllPending = true) override;
    bool Send(const std::string& title, const std::string& text, const Delay& delay,
              const std::string& smallIcon, const std::string& largeIcon,
              const std::string& customData) override;
    void CancelAll() override;
    bool IsNotificationState() const override;
    void OpenApplicationSetting() override;

    bool initialized() const { return initialized_; }
    // The schedule as the file holds it. A missing file is an empty schedule; an unreadable one
    // is moved aside (".bad", logged) and reads as empty.
    std::vector<Scheduled> ReadBack() const;

private:
    void Write(const std::vector<Scheduled>& list) const;

    DataFolder folder_;
    std::function<int64_t()> clock_;
    bool initialized_ = false;
    mutable std::mutex mutex_;
};

}  // namespace platform
