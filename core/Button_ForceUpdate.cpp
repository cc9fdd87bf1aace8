/*
 * Vibrates on a tap and opens the store page 0.2 s later through the invokable registered in the
 * constructor.
 */
#include "core/Button_ForceUpdate.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "platform/Platform.h"

Button_ForceUpdate::Button_ForceUpdate() { RegisterInvokable("OutLink", [this] { OutLink(); }); }

void Button_ForceUpdate::ForceUpdate() {
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
    Invoke("OutLink", 0.2f);
}

void Button_ForceUpdate::OutLink() {
    const std::string url = engine::Settings::Current().GetString(kStoreLinkSetting);
    // With no device there is nothing to open, so this returns without logging; an empty or
    // refused address is logged.
    if (!platform::Platform::HasCurrent() || !platform::Platform::Current().device) return;
    if (url.empty() || !platform::Platform::Current().device->OpenURL(url))
        engine::Log::Error("the store page link (setting {}) is missing or not a link", kStoreLinkSetting);
}
