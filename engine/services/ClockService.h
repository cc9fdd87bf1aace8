#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Dispatcher;

// The game's one source of wall-clock time, always UTC. Its time comes from an injectable source
// (the system clock unless told otherwise), so tests and the headless runner can jump days.
//
// Stamps: NowStamp() writes "2026-12-26T09:00:00Z" (ISO 8601, whole seconds, never a comma);
// back-dated stamps use InvariantStamp() "12/26/2026 09:00:00". Parse reads both, plus
// "yyyy-MM-dd", "MM/dd/yyyy", "yyyy-MM-dd HH:mm:ss", optional fractions, "Z" or a "+09:00" offset,
// single-digit month/day/hour and AM/PM; anything unreadable (or empty), and any year outside
// kFirstYear..kLastYear, reads as now.
//
// Ready notice: the clock becomes ready once (at start, or after a delay, like a time service that
// has to sync first). Each subscriber gets the notice once, later on the main thread through the
// Dispatcher (on its next Drain), also when it subscribes after the clock is ready. Delivering
// removes that subscription; subscribing again with the same id while subscribed changes nothing
// but the handler. Now() before ready returns the source's time anyway: a stamp written that early
// is still a real time, just not yet confirmed.
class ClockService {
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;
    using Source = std::function<TimePoint()>;
    using SubscriberId = const void*;
    using Handler = std::function<void()>;

    struct DateTime {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        bool operator==(const DateTime&) const = default;
    };

    // Without a dispatcher the notices run at once, inside MarkReady or Subscribe.
    explicit ClockService(Dispatcher* dispatcher = nullptr, Source source = {});
    ClockService(Source source, Dispatcher* dispatcher);
    ~ClockService();
    ClockService(const ClockService&) = delete;
    ClockService& operator=(const ClockService&) = delete;

    static ClockService* Current();
    static void SetCurrent(ClockService* clock);

    void SetSource(Source source);  // empty = system clock
    void SetDispatcher(Dispatcher* dispatcher);

    TimePoint Now() const;
    std::string NowStamp() const;
    static std::string Stamp(TimePoint time);
    static std::string InvariantStamp(TimePoint time);
    // nullopt for an empty or unreadable stamp (Parse turns that into now).
    static std::optional<TimePoint> TryParse(std::string_view text);
    static std::optional<TimePoint> ParseStrict(std::string_view text) { return TryParse(text); }
    TimePoint Parse(std::string_view text) const;
    // Seconds from the stamp to now; negative when the stamp lies ahead. A cap of 0 or more limits
    // the result to at most the cap; -1 means no cap.
    double SecondsSince(std::string_view stamp, double cap = -1) const;
    double SecondsSince(TimePoint time, double cap = -1) const;

    bool IsReady() const;
    void MarkReady();
    // Becomes ready once the source's time has moved `seconds` past now; checked by Update.
    void MarkReadyAfter(double seconds);
    // Once per frame, before the dispatcher drains.
    void Update();
    void Subscribe(SubscriberId id, Handler handler);
    void Unsubscribe(SubscriberId id);
    bool IsSubscribed(SubscriberId id) const;

    // Local time is UTC shifted by a fixed offset from the settings (default 0), so runs are the
    // same on every machine.
    void SetUtcOffset(std::chrono::minutes offset);
    std::chrono::minutes UtcOffset() const;
    TimePoint ToLocal(TimePoint utc) const;
    std::chrono::weekday LocalWeekday(TimePoint utc) const;
    std::chrono::weekday LocalWeekday() const;
    static DateTime Split(TimePoint time);
    // Years kFirstYear..kLastYear only (nullopt outside, as for any unreadable stamp): the clock
    // counts nanoseconds in 64 bits, about 292 years, so any two such times and their difference
    // fit it.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2189;
    static std::optional<TimePoint> FromDateTime(const DateTime& dt);

private:
    struct State;
    void PostDelivery(SubscriberId id, std::uint64_t generation);

    std::shared_ptr<State> state_;
};

}  // namespace engine
