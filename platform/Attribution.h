#pragma once
#include <string>

namespace platform {

// Attribution events: each game event has its own fixed 6-character token (a setting).
class Attribution {
public:
    static constexpr size_t kTokenLength = 6;

    virtual ~Attribution() = default;
    // A token that is not 6 letters or digits is a programming error: std::invalid_argument.
    virtual void TrackEvent(const std::string& token) = 0;

    static bool IsValidToken(const std::string& token);
};

}  // namespace platform
