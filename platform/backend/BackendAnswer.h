#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The service's answer to one call: a state of Configure, a message for debug logs, the data
// the callers read, and - only at a device's first contact - the credential it must keep.
struct BackendAnswer {
    using Json = nlohmann::ordered_json;

    int state = 0;
    std::string message;
    Json data = Json::object();
    std::string credential;

    static BackendAnswer Success(Json data = Json::object());
    static BackendAnswer Failure(int state, std::string message);

    Json ToJson() const;
    // Throws std::invalid_argument unless json has an integer "state" and an object "data".
    static BackendAnswer FromJson(const Json& json);
};

}  // namespace platform
