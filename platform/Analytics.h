#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Named events with typed parameters, sent by the game at the moment an action happens.
class Analytics {
public:
    using ParamValue = std::variant<int64_t, double, std::string>;
    struct Param {
        std::string name;
        ParamValue value;
        bool operator==(const Param&) const = default;
    };

    // The service's own predefined names.
    static constexpr const char* kEventTutorialBegin = "tutorial_begin";
    static constexpr const char* kEventTutorialComplete = "tutorial_complete";
    static constexpr const char* kEventAdImpression = "ad_impression";
    static constexpr const char* kParamValue = "value";

    virtual ~Analytics() = default;

    // Names are 1-40 characters: a letter, then letters, digits or '_'. A bad name is a
    // programming error: std::invalid_argument, nothing logged.
    virtual void LogEvent(const std::string& name) = 0;
    // Parameters are kept in the given order.
    virtual void LogEvent(const std::string& name, const std::vector<Param>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    static bool IsValidName(const std::string& name);
};

}  // namespace platform
