#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/Attribution.h"
#include "platform/DataFolder.h"

namespace platform {

// Local attribution: one {"token":..} line per event in attribution.jsonl.
class JsonLinesAttribution : public Attribution {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    explicit JsonLinesAttribution(DataFolder folder);
    void TrackEvent(const std::string& token) override;

    // Tokens in the order they were sent; unreadable lines are skipped.
    std::vector<std::string> ReadBack() const;

private:
    DataFolder folder_;
    mutable std::mutex mutex_;
};

}  // namespace platform
