#include "platform/RecordingVibration.h"

#include <stdexcept>
#include <string>

namespace platform {

bool RecordingVibration::Vibrate(int ms, int amplitude) {
    if (!IsValid(ms, amplitude))
        throw std::invalid_argument("bad vibration: " + std::to_string(ms) + " ms, amplitude " +
                                    std::to_string(amplitude));
    if (!hasVibrator_) return false;
    pulses_.push_back({ms, amplitude});
    return true;
}

}  // namespace platform
