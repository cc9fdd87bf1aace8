/*
 * Answers whether notifications are allowed from allowed_ when it holds a value, otherwise from
 * the setting, which is read afresh on each call.
 */
#include "platform/PlayVORELNotification.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"

namespace platform::PlayVOREL {

Notification& Notification::Instance() {
    static Notification bridge;
    return bridge;
}

bool Notification::IsNotificationState() const {
    if (allowed_) return *allowed_;
    return engine::Settings::Current().GetInt(kSettingAllowed, 1) != 0;
}

void Notification::OpenApplicationSetting() {
    ++trips_;
    engine::Log::Info("system notification settings opened (trip {})", trips_);
    // The pick is kept, so later trips apply it again, even over a SetAllowed made in between.
    if (choice_) allowed_ = *choice_;
}

void Notification::SetAllowed(bool allowed) { allowed_ = allowed; }
void Notification::SetSettingsChoice(std::optional<bool> choice) { choice_ = choice; }

void Notification::Reset() {
    allowed_.reset();
    choice_.reset();
    trips_ = 0;
}

}  // namespace platform::PlayVOREL
