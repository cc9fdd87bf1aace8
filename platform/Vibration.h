#pragma once

namespace platform {

// Device vibration.
class Vibration {
public:
    virtual ~Vibration() = default;
    // ms > 0, amplitude 1 (weakest) to 255; anything else is a programming error
    // (std::invalid_argument). False when the device has no vibrator.
    virtual bool Vibrate(int ms, int amplitude) = 0;

    static bool IsValid(int ms, int amplitude) {
        return ms > 0 && amplitude >= 1 && amplitude <= 255;
    }
};

}  // namespace platform
