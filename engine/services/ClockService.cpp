/*
 * Tells the time from a replaceable source, converts between time points and text stamps, and
 * notifies subscribers once when the clock is marked ready. Readiness comes from MarkReady, either
 * directly or through a due time that Update checks; there is no timer, so Update has to be called
 * for a delay to end. PostDelivery then runs each handler through the dispatcher, or in place
 * without one. The shared State sits behind one mutex, which is released before a source or
 * handler is called.
 */
#include "engine/services/ClockService.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/Dispatcher.h"

namespace engine {

using namespace std::chrono;

struct ClockService::State {
    mutable std::mutex mutex;
    Source source;
    Dispatcher* dispatcher = nullptr;
    bool ready = false;
    // The due time set by MarkReadyAfter; empty when none is pending.
    std::optional<TimePoint> readyAt;
    struct Subscription {
        Handler handler;
        // Tells this subscription from an earlier one under the same id, so a delivery queued for
        // the earlier one can be recognised as stale.
        std::uint64_t generation = 0;
        bool posted = false;
    };
    std::unordered_map<SubscriberId, Subscription> subscriptions;
    std::uint64_t nextGeneration = 1;
    minutes offset{0};
};

namespace {

// Not owned. The destructor clears it only when it still points to the clock being destroyed.
ClockService* g_current = nullptr;

// ---- stamp parsing ----

struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool Done() const { return i >= s.size(); }
    // Past the end this gives '\0', which is no digit and no separator, so the parsing tests fail
    // there without a bounds check of their own.
    char Peek() const { return i < s.size() ? s[i] : '\0'; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++i;
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        // On failure the digits read so far stay consumed, so callers give up instead of trying
        // another form. Number(2, 2) on "7:" takes the 7 and returns false.
        int n = 0, v = 0;
        while (n < maxDigits && Peek() >= '0' && Peek() <= '9') {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        out = v;
        return n >= minDigits;
    }
};

std::string_view TrimAscii(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || (t.front() >= '\t' && t.front() <= '\r'))) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || (t.back() >= '\t' && t.back() <= '\r'))) t.remove_suffix(1);
    return t;
}

// HH:mm[:ss[.fffffff]]; fraction in nanoseconds.
bool ParseTime(Cursor& c, int& h, int& m, int& sec, long long& nanos) {
    // Only digit counts are checked here; FromDateTime checks the ranges later. The cursor is left
    // just after the time, where the caller looks for a zone or AM/PM.
    if (!c.Number(1, 2, h) || !c.Eat(':') || !c.Number(2, 2, m)) return false;
    sec = 0;
    nanos = 0;
    if (c.Eat(':')) {
        if (!c.Number(2, 2, sec)) return false;
        if (c.Peek() == '.') {
            ++c.i;
            int digits = 0;
            // The first fraction digit is worth 100,000,000 ns, so ".25" gives 200,000,000 +
            // 50,000,000. Digits after the ninth are read but add nothing.
            long long scale = 100000000;
            while (c.Peek() >= '0' && c.Peek() <= '9') {
                if (digits < 9) nanos += (c.s[c.i] - '0') * scale;
                scale /= 10;
                ++digits;
                ++c.i;
            }
            if (digits == 0) return false;
        }
    }
    return true;
}

}  // namespace

ClockService::ClockService(Dispatcher* dispatcher, Source source) : state_(std::make_shared<State>()) {
    state_->dispatcher = dispatcher;
    state_->source = std::move(source);
}

ClockService::ClockService(Source source, Dispatcher* dispatcher) : ClockService(dispatcher, std::move(source)) {}

ClockService::~ClockService() {
    if (g_current == this) g_current = nullptr;
}

ClockService* ClockService::Current() { return g_current; }
void ClockService::SetCurrent(ClockService* clock) { g_current = clock; }

void ClockService::SetSource(Source source) {
    std::lock_guard lock(state_->mutex);
    state_->source = std::move(source);
}

void ClockService::SetDispatcher(Dispatcher* dispatcher) {
    std::lock_guard lock(state_->mutex);
    state_->dispatcher = dispatcher;
}

ClockService::TimePoint ClockService::Now() const {
    // The source is copied and called after the lock is released, because one that calls back into
    // this clock would otherwise block on the same mutex. An empty source falls back to
    // Clock::now().
    Source source;
    {
        std::lock_guard lock(state_->mutex);
        source = state_->source;
    }
    return source ? source() : Clock::now();
}

std::string ClockService::NowStamp() const { return Stamp(Now()); }

ClockService::DateTime ClockService::Split(TimePoint time) {
    // Rounding down, not towards zero, keeps times before 1970 right: one second before the epoch
    // falls in day -1 with 86399 seconds left, which is 1969-12-31 23:59:59. Fractions of a second
    // are lost.
    auto secs = floor<seconds>(time);
    auto day = floor<days>(secs);
    year_month_day ymd{day};
    hh_mm_ss hms{secs - day};
    DateTime dt;
    dt.year = static_cast<int>(ymd.year());
    dt.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    dt.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    dt.hour = static_cast<int>(hms.hours().count());
    dt.minute = static_cast<int>(hms.minutes().count());
    dt.second = static_cast<int>(hms.seconds().count());
    return dt;
}

std::optional<ClockService::TimePoint> ClockService::FromDateTime(const DateTime& dt) {
    if (dt.year < kFirstYear || dt.year > kLastYear || dt.month < 1 || dt.month > 12 || dt.hour < 0 ||
        dt.hour > 23 || dt.minute < 0 || dt.minute > 59 || dt.second < 0 || dt.second > 59)
        return std::nullopt;
    year_month_day ymd{year{dt.year}, month{static_cast<unsigned>(dt.month)}, day{static_cast<unsigned>(dt.day)}};
    // Checks the day against the length of its month, so 29 February passes only in a leap year.
    if (dt.day < 1 || !ymd.ok()) return std::nullopt;
    // Whole seconds first: the year range keeps the value, and any difference of two, inside the
    // clock's nanoseconds.
    const sys_seconds at = sys_days{ymd} + hours{dt.hour} + minutes{dt.minute} + seconds{dt.second};
    return time_point_cast<Clock::duration>(at);
}

// TryParse reads this form back to the same whole second, for years in its range.
std::string ClockService::Stamp(TimePoint time) {
    DateTime d = Split(time);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    return buf;
}

// Month first and without a zone mark; TryParse takes this form as UTC.
std::string ClockService::InvariantStamp(TimePoint time) {
    DateTime d = Split(time);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d.month, d.day, d.year, d.hour, d.minute,
                  d.second);
    return buf;
}

// Accepts the ISO form and the month/day/year form, and gives nothing for any other text. An
// offset is subtracted to reach UTC: "2024-03-01T00:30:00+02:00" is 120 minutes ahead, so it
// becomes 2024-02-29 22:30:00.
std::optional<ClockService::TimePoint> ClockService::TryParse(std::string_view text) {
    Cursor c{TrimAscii(text)};
    if (c.s.empty()) return std::nullopt;
    DateTime dt;
    long long nanos = 0;
    minutes offset{0};
    // Which form: ISO starts with four digits and '-'.
    bool iso = c.s.size() >= 5 && c.s[4] == '-';
    if (iso) {
        if (!c.Number(4, 4, dt.year) || !c.Eat('-') || !c.Number(1, 2, dt.month) || !c.Eat('-') ||
            !c.Number(1, 2, dt.day))
            return std::nullopt;
        if (c.Eat('T') || c.Eat(' ')) {
            if (!ParseTime(c, dt.hour, dt.minute, dt.second, nanos)) return std::nullopt;
            // Nothing more to do: the offset is already zero. A time without any zone mark is read
            // as UTC as well.
            if (c.Eat('Z')) {
            } else if (c.Peek() == '+' || c.Peek() == '-') {
                int sign = c.Peek() == '-' ? -1 : 1;
                ++c.i;
                int oh = 0, om = 0;
                if (!c.Number(2, 2, oh)) return std::nullopt;
                // The colon is optional, so "+05:30" and "+0530" both give 330 minutes.
                c.Eat(':');
                if (!c.Number(2, 2, om) || oh > 14 || om > 59) return std::nullopt;
                offset = minutes{sign * (oh * 60 + om)};
            }
        }
    } else {
        if (!c.Number(1, 2, dt.month) || !c.Eat('/') || !c.Number(1, 2, dt.day) || !c.Eat('/') ||
            !c.Number(4, 4, dt.year))
            return std::nullopt;
        if (c.Eat(' ')) {
            while (c.Eat(' ')) {
            }
            if (!ParseTime(c, dt.hour, dt.minute, dt.second, nanos)) return std::nullopt;
            // Remembered so that, without an AM or PM, the cursor returns to the end of the time
            // and the Done check below refuses whatever follows.
            size_t save = c.i;
            while (c.Eat(' ')) {
            }
            std::string_view rest = c.s.substr(c.i);
            if (rest == "AM" || rest == "PM" || rest == "am" || rest == "pm") {
                if (dt.hour < 1 || dt.hour > 12) return std::nullopt;
                bool pm = rest[0] == 'P' || rest[0] == 'p';
                // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM
                // gives 12 and 3 PM gives 15.
                dt.hour = dt.hour % 12 + (pm ? 12 : 0);
                c.i = c.s.size();
            } else {
                c.i = save;
            }
        }
    }
    // The whole text has to be used up, so a valid date followed by other characters is refused.
    if (!c.Done()) return std::nullopt;
    auto base = FromDateTime(dt);
    if (!base) return std::nullopt;
    // An offset can carry a stamp at the range's edge out of it.
    const TimePoint at = *base + duration_cast<Clock::duration>(nanoseconds{nanos}) - offset;
    const int year = Split(at).year;
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return at;
}

// Text that cannot be read gives the current time, so a caller that must tell the two apart needs
// TryParse.
ClockService::TimePoint ClockService::Parse(std::string_view text) const {
    if (auto t = TryParse(text)) return *t;
    return Now();
}

double ClockService::SecondsSince(TimePoint time, double cap) const {
    // In doubles: two times the clock holds may lie further apart than its nanoseconds reach.
    double elapsed =
        duration<double>(Now().time_since_epoch()).count() - duration<double>(time.time_since_epoch()).count();
    // A negative cap means no limit. Only the upper side is capped: with a cap of 3600, 7200
    // seconds become 3600, while a time 10 seconds ahead still gives -10.
    if (cap >= 0 && elapsed > cap) elapsed = cap;
    return elapsed;
}

double ClockService::SecondsSince(std::string_view stamp, double cap) const {
    auto parsed = TryParse(stamp);
    if (!parsed) return 0.0;  // unreadable reads as now
    return SecondsSince(*parsed, cap);
}

bool ClockService::IsReady() const {
    std::lock_guard lock(state_->mutex);
    return state_->ready;
}

void ClockService::PostDelivery(SubscriberId id, std::uint64_t generation) {
    // A queued task holds only a weak pointer, so it does nothing once the state is gone. While it
    // runs, the locked pointer keeps the state alive.
    std::weak_ptr<State> weak = state_;
    auto task = [weak, id, generation] {
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        Handler handler;
        {
            std::lock_guard lock(state->mutex);
            auto it = state->subscriptions.find(id);
            // If id was unsubscribed and subscribed again while a delivery was queued, the old
            // task carries generation 1, say, and the new entry 2. The old task returns here and
            // only the new one delivers.
            if (it == state->subscriptions.end() || it->second.generation != generation) return;
            // The handler is taken out and its entry erased under the lock, then called outside
            // it. So a subscription fires at most once, and its handler may subscribe again
            // without blocking on the mutex.
            handler = std::move(it->second.handler);
            state->subscriptions.erase(it);
        }
        if (handler) handler();
    };
    // Copied under the lock but used after it, since a task run in place locks the same mutex.
    Dispatcher* dispatcher;
    {
        std::lock_guard lock(state_->mutex);
        dispatcher = state_->dispatcher;
    }
    if (dispatcher) dispatcher->Post(std::move(task));
    else task();
}

void ClockService::MarkReady() {
    // Ids are gathered first and posted after unlocking: a handler run in place may change the
    // map, which would upset a loop over it.
    std::vector<std::pair<SubscriberId, std::uint64_t>> toPost;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->ready) return;
        state_->ready = true;
        state_->readyAt.reset();
        for (auto& [id, sub] : state_->subscriptions) {
            if (sub.posted) continue;
            sub.posted = true;
            toPost.emplace_back(id, sub.generation);
        }
    }
    for (auto& [id, generation] : toPost) PostDelivery(id, generation);
}

void ClockService::MarkReadyAfter(double seconds) {
    // Worked out before locking because Now takes the mutex itself. A delay of zero or less is
    // already due, so the Update below marks the clock ready at once. Until then, a later call
    // replaces the due time.
    TimePoint at = Now() + duration_cast<Clock::duration>(duration<double>(seconds));
    {
        std::lock_guard lock(state_->mutex);
        if (state_->ready) return;
        state_->readyAt = at;
    }
    Update();
}

void ClockService::Update() {
    std::optional<TimePoint> at;
    {
        std::lock_guard lock(state_->mutex);
        at = state_->readyAt;
    }
    // Runs without the lock, as both Now and MarkReady take it.
    if (at && Now() >= *at) MarkReady();
}

void ClockService::Subscribe(SubscriberId id, Handler handler) {
    std::optional<std::uint64_t> post;
    {
        std::lock_guard lock(state_->mutex);
        auto it = state_->subscriptions.find(id);
        if (it != state_->subscriptions.end()) {
            // Keeps the generation, so a delivery already queued for this id runs the new handler
            // and no second one is posted.
            it->second.handler = std::move(handler);
            return;
        }
        State::Subscription sub;
        sub.handler = std::move(handler);
        sub.generation = state_->nextGeneration++;
        if (state_->ready) {
            sub.posted = true;
            post = sub.generation;
        }
        // The entry has to be stored before PostDelivery, which without a dispatcher looks it up
        // straight away.
        state_->subscriptions.emplace(id, std::move(sub));
    }
    if (post) PostDelivery(id, *post);
}

void ClockService::Unsubscribe(SubscriberId id) {
    std::lock_guard lock(state_->mutex);
    // A delivery still in the queue then finds no entry and does nothing; a handler already taken
    // out for its call still runs.
    state_->subscriptions.erase(id);
}

bool ClockService::IsSubscribed(SubscriberId id) const {
    std::lock_guard lock(state_->mutex);
    // Turns false after delivery too, because delivering erases the entry.
    return state_->subscriptions.count(id) != 0;
}

void ClockService::SetUtcOffset(minutes offset) {
    std::lock_guard lock(state_->mutex);
    // Used only by ToLocal and the weekday methods; Now and the stamps stay in UTC.
    state_->offset = offset;
}

minutes ClockService::UtcOffset() const {
    std::lock_guard lock(state_->mutex);
    return state_->offset;
}

// The result is a shifted time point, whose fields as given by Split read as local time. It is no
// longer the same instant, so it should not be compared with Now().
ClockService::TimePoint ClockService::ToLocal(TimePoint utc) const { return utc + UtcOffset(); }

// The shift comes before rounding down to the day: Monday 23:30 UTC with an offset of 60 minutes
// is Tuesday 00:30, so the answer is Tuesday.
weekday ClockService::LocalWeekday(TimePoint utc) const { return weekday{floor<days>(ToLocal(utc))}; }

weekday ClockService::LocalWeekday() const { return LocalWeekday(Now()); }

}  // namespace engine
