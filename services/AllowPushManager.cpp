/*
 * Keeps the stored push preference in line with the device's notification state at start, and
 * fills and shows the invitation on request. Screen parts that are not assigned are skipped one by
 * one, so a partly wired screen still opens.
 */
#include "services/AllowPushManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "platform/PlayVORELNotification.h"

namespace {
std::string Translate(const std::string& term) {
    auto* loc = engine::Localization::Current();
    return loc ? loc->Get(term) : term;
}
}  // namespace

void AllowPushManager::Awake() { platform::PlayVOREL::Notification::Instance().Refresh(); }

void AllowPushManager::Start() {
    if (auto* screen = screen_pushAllow.get()) screen->SetActive(false);
    auto* prefs = engine::Preferences::Current();
    if (!prefs) return;
    const bool allowed = platform::PlayVOREL::Notification::Instance().IsNotificationState();
    // A missing key takes the device state. Later only a stored 1 is lowered to 0 when the device
    // refuses; a 2 stays, so the taken reward is remembered.
    if (!prefs->HasKey(kAllowPush))
        prefs->SetInt(kAllowPush, allowed ? 1 : 0);
    else if (prefs->GetInt(kAllowPush) == 1 && !allowed)
        prefs->SetInt(kAllowPush, 0);
}

void AllowPushManager::Show_PushAllowScreen() {
    auto* gm = GameManager::instance.get();
    auto* prefs = engine::Preferences::Current();
    // Tutorial steps below 100 count as unfinished, and a stored 1 or 2 also ends the call here.
    if (!gm || !prefs || gm->stepTutorial < 100 || prefs->GetInt(kAllowPush, 0) != 0) return;
    if (auto* title = txt_title.get()) {
        title->SetTerm("Config/Title_Alarm");
        const float width = title->PreferredWidth();
        title->gameObject().transform.sizeDelta = {width, 100};
        // The frame is 100 wider than the title but at least 500: a title of 350 gives 500, one of
        // 450 gives 550.
        if (auto* frame = frame_title.get()) frame->transform.sizeDelta = {std::max(width + 100, 500.0f), 80};
    }
    if (auto* o = btn_skipAllow.get()) o->SetActive(true);
    if (auto* o = btn_setAllow.get()) o->SetActive(true);
    if (auto* o = btn_getReward.get()) o->SetActive(false);
    if (auto* status = txt_status.get()) {
        const std::string text = Translate("UI/Desc_AlarmStatus") + ": " + Translate("UI/Title_Deny");
        status->SetFontTerm("System/GlobalFont");
        status->SetText(text);
    }
    if (auto* guide = txt_statusGuide.get()) guide->SetTerm("Message/info_PushAlowGuide");
    if (auto* screen = screen_pushAllow.get()) screen->SetActive(true);
}

void AllowPushManager::SkipAllow() {
    if (auto* screen = screen_pushAllow.get()) screen->SetActive(false);
    if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}
