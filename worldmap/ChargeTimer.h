#pragma once
#include <functional>
#include <string>

// The charge rule of the map's recharging spots: a count that grows by one per whole interval
// since a stamp kept in a preference, up to a maximum, keeping the part of an interval already
// run. A spot joins its clock slot with its own values; an empty slot does nothing.
class ChargeTimer {
public:
    struct Spot {
        std::function<int&()> count;                      // the charges, in the game state
        std::function<int()> max;                         // the store's size
        float interval = 0;                               // seconds per charge
        std::string key;                                  // the stamp's preference
        std::function<void(const std::string&)> countdown;  // shows the remaining time
        std::function<void()> refresh;                    // repaints the count and saves the game
        std::function<void()> icon;                       // the spot button's status icon
    };

    void Join(Spot spot) { spot_ = std::move(spot); }
    bool joined() const { return static_cast<bool>(spot_.count); }
    const Spot& spot() const { return spot_; }

    // Tick step: adds the whole intervals since the stamp, the stamp moved back by the rest.
    void TimerExcute();
    // Start-up and after a harvest from a full store: a missing stamp is created and an
    // unreadable one restarted (logged), each with the whole interval to run and a refresh; else
    // a store not full catches up at once.
    void TimerReset();
    // A new interval from now.
    void StampTime();

    float remainTime = 0;
    std::string timeStamp;  // the stamp last read from the preference
    double secPassed = 0;
    std::string passedTimeText;  // diagnostic: "N seconds have passed"

private:
    void Show(float seconds) const;
    Spot spot_;
};

namespace MapTimers {
// A running timer's stamp that is present but unreadable is restarted from now, written and
// logged; true when it was. The clock service would read it as now at every tick, so the timer
// would never end.
bool RestartUnreadable(const std::string& key, const char* what);
}  // namespace MapTimers
