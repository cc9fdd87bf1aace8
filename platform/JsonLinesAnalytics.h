#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/DataFolder.h"

namespace platform {

// Local analytics: one JSON object per event appended to analytics.jsonl in the data folder.
// Lines: {"event":name,"params":[{"name":..,"type":"int"|"double"|"text","value":..}]} and
// {"user_property":name,"value":text}. The type is written out so 2.0 never reads back as 2.
class JsonLinesAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    struct Event {
        std::string name;
        std::vector<Param> params;
        bool operator==(const Event&) const = default;
    };
    struct Log {
        std::vector<Event> events;
        std::map<std::string, std::string> userProperties;  // last value of each
        int brokenLines = 0;  // unreadable lines (a torn last line after a crash) skipped
    };

    explicit JsonLinesAnalytics(DataFolder folder);

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Param>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // Parses the whole file; a missing file is an empty log.
    Log ReadBack() const;

private:
    void Append(const std::string& line);

    DataFolder folder_;
    mutable std::mutex mutex_;
};

}  // namespace platform
