/*
 * Appends each valid token as one JSON line and reads them back in file order, with mutex_ held
 * around both file accesses.
 */
#include "platform/JsonLinesAttribution.h"

#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/BoundedJson.h"

namespace platform {

JsonLinesAttribution::JsonLinesAttribution(DataFolder folder) : folder_(std::move(folder)) {}

void JsonLinesAttribution::TrackEvent(const std::string& token) {
    if (!IsValidToken(token))
        throw std::invalid_argument("bad attribution token: \"" + token + "\"");
    nlohmann::ordered_json line = {{"token", token}};
    std::lock_guard lock(mutex_);
    folder_.AppendLine(kFileName, line.dump(), 0600);
}

std::vector<std::string> JsonLinesAttribution::ReadBack() const {
    std::string text;
    {
        std::lock_guard lock(mutex_);
        text = folder_.ReadText(kFileName).value_or("");
    }
    std::vector<std::string> tokens;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // The shape is tested step by step, so a line that is no object, or whose token is missing
        // or not a string, is skipped without ending the read.
        auto j = engine::BoundedJson::Parse(raw);
        if (j.is_object() && j.contains("token") && j["token"].is_string())
            tokens.push_back(j["token"].get<std::string>());
    }
    return tokens;
}

}  // namespace platform
