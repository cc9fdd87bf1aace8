#include "platform/RecordingNotifications.h"

#include <stdexcept>

namespace platform {

void RecordingNotifications::Initialize(bool cancelAllPending) {
    initialized_ = true;
    if (cancelAllPending) pending_.clear();
}

bool RecordingNotifications::Send(const std::string& title, const std::string& text,
                                  const Delay& delay, const std::string& smallIcon,
                                  const std::string& largeIcon, const std::string& customData) {
    if (delay.days < 0 || delay.hours < 0 || delay.minutes < 0 || delay.seconds < 0)
        throw std::invalid_argument("notification delay has a negative part");
    if (!initialized_) return false;
    pending_.push_back({title, text, delay, smallIcon, largeIcon, customData});
    return true;
}

void RecordingNotifications::OpenApplicationSetting() {
    ++settingsOpened_;
    if (grantOnOpen_) allowed_ = true;
}

}  // namespace platform
