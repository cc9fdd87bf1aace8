/*
 * Opens outside pages from button taps. Open stores two addresses in members and schedules AppLink
 * by name, which the constructor must have registered; AppLink then reads them when the delay
 * ends. OpenApp_AOS bypasses that path and acts at once.
 */
#include "core/Btn_OutLink.h"

#include "core/ConfigManager.h"
#include "engine/base/Settings.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"

namespace {

platform::Device* Device() {
    return platform::Platform::HasCurrent() ? platform::Platform::Current().device.get() : nullptr;
}

}  // namespace

Btn_OutLink::Btn_OutLink() {
    RegisterInvokable("AppLink", [this] { AppLink(); });
}

void Btn_OutLink::OpenFacebook() { Open("link_social_app", "link_social_web"); }
void Btn_OutLink::OpenInstagram() { Open("link_photo_app", "link_photo_web"); }
// One key serves as both forms, so AppLink stops after the first open.
void Btn_OutLink::OpenYoutube() { Open("link_video_channel", "link_video_channel"); }
void Btn_OutLink::OpenMusicLink() { Open("link_music_search", "link_music_search"); }

void Btn_OutLink::Open(const char* primaryKey, const char* fallbackKey) {
    if (!ConfigManager::PassTapGuard()) return;
    // The tap vibrates even when an open modal then blocks the link.
    ConfigManager::Haptic();
    if (ConfigManager::FirstModalOpen()) return;
    const auto& settings = engine::Settings::Current();
    _appLink = settings.GetString(primaryKey);
    _urlLink = settings.GetString(fallbackKey);
    // A later link tap replaces one still waiting, so only the last one opens.
    CancelInvoke("AppLink");
    Invoke("AppLink", kLinkDelay);
}

void Btn_OutLink::AppLink() {
    auto* device = Device();
    if (!device) return;
    const float before = engine::Time::timeSinceLevelLoad();
    const bool opened = device->OpenURL(_appLink);
    // The same address twice would open the same page twice.
    if (_urlLink == _appLink) return;
    // Opened at 3.0 and back here at 3.4 gives 0.4, so the web form opens too; at 5.0 the
    // difference is 2 and it does not.
    if (!opened || engine::Time::timeSinceLevelLoad() - before <= kAppWaitSeconds) device->OpenURL(_urlLink);
}

void Btn_OutLink::OpenApp_AOS(const std::string& packageName, const std::string& url) {
    if (!ConfigManager::PassTapGuard()) return;
    auto* device = Device();
    if (!device) return;
    if (!device->LaunchApp(packageName)) device->OpenURL(url);
}
