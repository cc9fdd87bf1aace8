#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Analytics.h"

// An analytics service that keeps every event it is given, in order, for tests to read.
class RecordingAnalytics : public platform::Analytics {
public:
    std::vector<std::pair<std::string, std::vector<Param>>> events;
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const std::string& name, const std::vector<Param>& params) override {
        events.push_back({name, params});
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
};
