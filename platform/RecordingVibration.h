#pragma once
#include <vector>

#include "platform/Vibration.h"

namespace platform {

// Keeps every vibration in order; the desktop has no motor.
class RecordingVibration : public Vibration {
public:
    struct Pulse {
        int ms = 0;
        int amplitude = 0;
        bool operator==(const Pulse&) const = default;
    };

    bool Vibrate(int ms, int amplitude) override;

    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    const std::vector<Pulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    bool hasVibrator_ = true;
    std::vector<Pulse> pulses_;
};

}  // namespace platform
