/*
 * Prepares the notification texts and delays, hands them to the platform scheduler when the game
 * loses focus, and posts comeback gifts through the backend client. Start loads the retention
 * texts and hooks their reload to the language button. On focus loss the daily text is drawn and
 * its delay computed into members, and only then are all the sends scheduled from those members.
 * Gift posting is separate and uses none of that state.
 */
#include "services/localPush.h"

#include <algorithm>
#include <cstdint>

#include "core/Btn_Language.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/save/Preferences.h"
#include "engine/services/Localization.h"
#include "platform/BackendClient.h"
#include "platform/Platform.h"
#include "shop/RandomBoxPools.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

engine::Ref<localPush> localPush::instance;

namespace {

constexpr int kGiftExpireDays = 7;

// Without a localization service the key itself comes back, so texts show the term name rather
// than nothing.
std::string Term(const std::string& term) {
    auto* loc = engine::Localization::Current();
    return loc ? loc->Get(term) : term;
}

platform::Notifications* Scheduler() {
    if (!platform::Platform::HasCurrent()) return nullptr;
    return platform::Platform::Current().notifications.get();
}

// The search resumes after the inserted text, so a player-chosen name that contains the
// placeholder is not expanded again and cannot loop forever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The one client the backend manager also uses (its `plugin` is this shared client).
platform::BackendClient* Backend() {
    return platform::BackendClient::HasShared() ? &platform::BackendClient::Shared() : nullptr;
}

}  // namespace

void localPush::Awake() {
    // The first component to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

void localPush::Start() {
    if (auto* scheduler = Scheduler()) scheduler->Initialize(true);
    // Written only when the key is absent, so a stored choice survives restarts. The default 2 is
    // one of the two values that let `OnApplicationFocus` schedule.
    if (auto* prefs = engine::Preferences::Current(); prefs && !prefs->HasKey(kConfigAlarm))
        prefs->SetInt(kConfigAlarm, 2);
    SetRetentionNotification();
    name_iconSmall = "icon_small";
    name_iconLarge = "icon_large";
    // The callback outlives this call, so it holds a `Ref` and checks it when run instead of
    // capturing a bare `this`.
    Btn_Language::setRetentionNotification = [self = engine::Ref<localPush>(this)] {
        if (auto* push = self.get()) push->SetRetentionNotification();
    };
}

void localPush::OnDestroy() {
    // Only the registered instance clears the shared pointer and the language hook; another copy
    // being destroyed leaves both in place.
    if (instance.get() == this) {
        instance = nullptr;
        Btn_Language::setRetentionNotification = nullptr;
    }
}

void localPush::SetRetentionNotification() {
    title2 = Term("Push/Title_Day3");
    message2 = Term("Push/Message_Day3");
    title3 = Term("Push/Title_Day7");
    message3 = Term("Push/Message_Day7");
    title4 = Term("Push/Title_Day15");
    message4 = Term("Push/Message_Day15");
    title5 = Term("Push/Title_Day30");
    message5 = Term("Push/Message_Day30");
}

void localPush::OnApplicationFocus(bool focus) {
    auto* scheduler = Scheduler();
    if (!scheduler) return;
    if (focus) {
        scheduler->Initialize(true);
        return;
    }
    if (!System_World::instance && !System_VilleU1::instance) return;
    // Missing preferences or a missing key read as 0, which schedules nothing.
    auto* prefs = engine::Preferences::Current();
    const int alarm = prefs ? prefs->GetInt(kConfigAlarm, 0) : 0;
    if (alarm != 1 && alarm != 2) return;
    // These two must run before `ScheduleAll`, which reads `title1`, `message1` and the
    // `remainTime_` fields they fill; otherwise the previous draw and delay would be sent.
    SetDailyRandomNotification();
    CalcNextPushTiming();
    ScheduleAll();
}

void localPush::ScheduleAll() {
    auto* scheduler = Scheduler();
    if (!scheduler) return;
    auto* gm = GameManager::instance.get();
    const bool test = gm && gm->testMode;
    using Delay = platform::Notifications::Delay;
    // `Delay` is ordered days, hours, minutes, seconds. In test mode the five sends arrive 1 to 5
    // minutes after focus loss instead of at the daily slot and 3 to 30 days.
    const Delay daily = test ? Delay{0, 0, 1, 0} : Delay{remainTime_Day, remainTime_Hour, remainTime_Min, remainTime_Sec};
    const struct {
        const std::string& title;
        const std::string& message;
        Delay delay;
    } sends[] = {{title1, message1, daily},
                 {title2, message2, test ? Delay{0, 0, 2, 0} : Delay{3, 0, 0, 0}},
                 {title3, message3, test ? Delay{0, 0, 3, 0} : Delay{7, 0, 0, 0}},
                 {title4, message4, test ? Delay{0, 0, 4, 0} : Delay{15, 0, 0, 0}},
                 {title5, message5, test ? Delay{0, 0, 5, 0} : Delay{30, 0, 0, 0}}};
    for (const auto& s : sends) scheduler->Send(s.title, s.message, s.delay, name_iconSmall, name_iconLarge, "");
}

// Messages 5 and 8 name villages 2 and 3, so they wait for levels 8 and 20. At level 12, message 5
// may be drawn but 8 may not.
bool localPush::MessageAllowed(int m, int totalLevel) {
    if (m < 1 || m > 10) return false;
    if (totalLevel < 8) return m != 5 && m != 8;
    if (totalLevel < 20) return m != 8;
    return true;
}

void localPush::SetDailyRandomNotification() {
    auto& random = engine::Random::Shared();
    const int t = random.RangeInclusive(1, 10);
    const int level = GameManager::instance ? GameManager::instance->totalLevel : 0;
    // Redraws until a message is allowed. The loop ends because most of the ten are allowed at
    // every level. The title number `t` is drawn independently, so any title can go with any
    // message.
    int m = random.RangeInclusive(1, 10);
    while (!MessageAllowed(m, level)) m = random.RangeInclusive(1, 10);
    title1 = Term("Push/Title_Random" + std::to_string(t));
    message1 = DailyMessage(m);
}

std::string localPush::DailyMessage(int m) const {
    std::string text = Term("Push/Message_Random" + std::to_string(m));
    auto* gm = GameManager::instance.get();
    if (!gm) return text;
    switch (m) {
        case 1: case 2: case 4: case 6: ReplaceAll(text, "{UserVille1}", gm->VilleShownName(1)); break;
        case 5: ReplaceAll(text, "{UserVille2}", gm->VilleShownName(2)); break;
        case 8: ReplaceAll(text, "{UserVille3}", gm->VilleShownName(3)); break;
        case 10: ReplaceAll(text, "{UserName}", gm->userNickname ? *gm->userNickname : std::string("VELMORINE")); break;
        case 7: {
            // The world map has no gold-per-second of its own yet: 0 there, hence the 100 floor.
            std::string gold;
            if (System_World::instance || System_VilleU1::instance) {
                // Two minutes of production with a floor of 100: 0.5 per second gives 60 and shows
                // 100, while 3 per second shows 360.
                const double g = System_VilleU1::instance ? System_VilleU1::instance->GoldPerSec() : 0;
                gold = System_VilleU1::TextBigComma(std::max(g * 120, 100.0));
            }
            ReplaceAll(text, "{goldpersec}", gold);
            break;
        }
        default: break;
    }
    return text;
}

platform::Notifications::Delay localPush::NextDailyDelay(const engine::ClockService::DateTime& localNow) {
    // Works in seconds since local midnight. From 14:00 the slot is 36 h, noon of the next day, so
    // the difference stays positive: at 14:30 it is 129600 - 52200 = 77400 s, or 21 h 30 min.
    const int64_t now = int64_t{localNow.hour} * 3600 + localNow.minute * 60 + localNow.second;
    int64_t slot = 12 * 3600;
    if (localNow.hour >= 14) slot = 36 * 3600;
    else if (localNow.hour >= 6) slot = 18 * 3600;
    int64_t delay = slot - now;
    platform::Notifications::Delay d;
    d.days = static_cast<int>(delay / 86400);
    delay %= 86400;
    d.hours = static_cast<int>(delay / 3600);
    delay %= 3600;
    d.minutes = static_cast<int>(delay / 60);
    d.seconds = static_cast<int>(delay % 60);
    return d;
}

void localPush::CalcNextPushTiming() {
    auto* clock = engine::ClockService::Current();
    engine::ClockService::TimePoint now = clock ? clock->Parse(clock->NowStamp()) : engine::ClockService::Clock::now();
    // The slots are local hours, so the parsed stamp is converted before it is split.
    const auto local = clock ? clock->ToLocal(now) : now;
    const auto d = NextDailyDelay(engine::ClockService::Split(local));
    remainTime_Day = d.days;
    remainTime_Hour = d.hours;
    remainTime_Min = d.minutes;
    remainTime_Sec = d.seconds;
}

// An unknown phase, an empty pool or a missing backend client logs and returns before anything is
// posted.
void localPush::SendGiftItem(const std::string& ReturnPhase) {
    std::string code;
    int count = 0;
    if (ReturnPhase == "3-Day" || ReturnPhase == "15-Day") {
        code = "Mati";
        count = ReturnPhase == "3-Day" ? 10 : 100;
    } else if (ReturnPhase == "7-Day" || ReturnPhase == "30-Day") {
        RandomBoxPools pools;
        pools.Setup_PickAbleBldList();
        const auto& pool = ReturnPhase == "7-Day" ? pools.list_RareBlds : pools.list_HolyBlds;
        // Checked before the draw, since an empty pool has no valid index.
        if (pool.empty()) {
            engine::Log::Warn("comeback gift {}: no drawable building of that rank; nothing sent", ReturnPhase);
            return;
        }
        const int i = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
        code = "Building";
        // For a building, `count` is no quantity: it carries the pool entry plus one, so entry 4
        // is sent as 5.
        count = pool[static_cast<size_t>(i)] + 1;
    } else {
        engine::Log::Error("comeback gift: unknown phase '{}'; nothing sent", ReturnPhase);
        return;
    }
    auto* backend = Backend();
    if (!backend) {
        engine::Log::Warn("comeback gift {}: no backend client; nothing sent", ReturnPhase);
        return;
    }
    std::string message = Term("UI/Mail_FriendGift");
    ReplaceAll(message, "{[FriendNick]}", "'" + Term("UI/Name_Vera") + "'");
    backend->PostboxItemSend(code, count, kGiftExpireDays, message,
                             [](int, const std::string&, const std::string&, const platform::Dict&) {});
}
