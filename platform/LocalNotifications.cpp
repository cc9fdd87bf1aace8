#include "platform/LocalNotifications.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/BoundedJson.h"
#include "engine/base/Log.h"
#include "platform/PlayVORELNotification.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const LocalNotifications::Scheduled& s) {
    Json j = Json::object();
    j["title"] = s.title;
    j["text"] = s.text;
    j["delay"] = {{"days", s.delay.days}, {"hours", s.delay.hours}, {"minutes", s.delay.minutes},
                  {"seconds", s.delay.seconds}};
    j["smallIcon"] = s.smallIcon;
    j["largeIcon"] = s.largeIcon;
    j["customData"] = s.customData;
    j["scheduledAt"] = s.scheduledAt;
    j["fireAt"] = s.fireAt;
    return j;
}

LocalNotifications::Scheduled FromJson(const Json& j) {
    LocalNotifications::Scheduled s;
    s.title = j.at("title").get<std::string>();
    s.text = j.at("text").get<std::string>();
    const Json& d = j.at("delay");
    s.delay = {d.at("days").get<int>(), d.at("hours").get<int>(), d.at("minutes").get<int>(),
               d.at("seconds").get<int>()};
    s.smallIcon = j.at("smallIcon").get<std::string>();
    s.largeIcon = j.at("largeIcon").get<std::string>();
    s.customData = j.at("customData").get<std::string>();
    s.scheduledAt = j.at("scheduledAt").get<int64_t>();
    s.fireAt = j.at("fireAt").get<int64_t>();
    return s;
}

int64_t WallClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

LocalNotifications::LocalNotifications(DataFolder folder, std::function<int64_t()> clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {
    if (!clock_) clock_ = WallClock;
}

void LocalNotifications::Initialize(bool cancelAllPending) {
    initialized_ = true;
    if (cancelAllPending) CancelAll();
}

bool LocalNotifications::Send(const std::string& title, const std::string& text, const Delay& delay,
                              const std::string& smallIcon, const std::string& largeIcon,
                              const std::string& customData) {
    if (delay.days < 0 || delay.hours < 0 || delay.minutes < 0 || delay.seconds < 0)
        throw std::invalid_argument("notification delay has a negative part");
    if (!initialized_) return false;
    std::lock_guard lock(mutex_);
    auto list = ReadBack();
    const int64_t now = clock_();
    list.push_back({title, text, delay, smallIcon, largeIcon, customData, now, now + delay.TotalSeconds()});
    try {
        Write(list);
    } catch (const std::exception& e) {
        engine::Log::Error("notification '{}' not scheduled: {}", title, e.what());
        return false;
    }
    return true;
}

void LocalNotifications::CancelAll() {
    std::lock_guard lock(mutex_);
    try {
        Write({});
    } catch (const std::exception& e) {
        engine::Log::Error("pending notifications not cancelled: {}", e.what());
    }
}

bool LocalNotifications::IsNotificationState() const {
    return PlayVOREL::Notification::Instance().IsNotificationState();
}

void LocalNotifications::OpenApplicationSetting() { PlayVOREL::Notification::Instance().OpenApplicationSetting(); }

std::vector<LocalNotifications::Scheduled> LocalNotifications::ReadBack() const {
    std::vector<Scheduled> list;
    const auto text = folder_.ReadText(kFileName);
    if (!text || text->empty()) return list;
    try {
        const Json j = engine::BoundedJson::ParseOrThrow<Json>(*text);
        for (const auto& entry : j.at("notifications")) list.push_back(FromJson(entry));
    } catch (const std::exception& e) {
        // Kept aside so nothing is lost before the next write replaces it.
        const std::string moved = folder_.MoveAside(kFileName);
        engine::Log::Error("{} is unreadable ({}); moved to {}", kFileName, e.what(), moved);
        list.clear();
    }
    return list;
}

void LocalNotifications::Write(const std::vector<Scheduled>& list) const {
    Json j = Json::object();
    Json items = Json::array();
    for (const auto& s : list) items.push_back(ToJson(s));
    j["notifications"] = std::move(items);
    folder_.WriteAtomic(kFileName, j.dump(2) + "\n", 0600);
}

}  // namespace platform
