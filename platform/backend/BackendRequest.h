#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One call to the game service, as the client sends it: who asks, the proof of it, the
// operation and its arguments. The proof is a device credential or a games-service token; it
// is never logged, and ToJson is the only place that writes it.
struct BackendRequest {
    using Json = nlohmann::ordered_json;

    std::string op;
    std::string uuid;
    std::string credential;
    std::string token;
    Json args = Json::object();
    // Where the call came from, set by whoever received it (the server: the peer's address;
    // the in-process form: kLocalAddress). Never read from or written to the wire form.
    std::string clientAddress;
    static constexpr const char* kLocalAddress = "local";

    Json ToJson() const;
    // Throws std::invalid_argument for anything but an object with the fields in their types.
    static BackendRequest FromJson(const Json& json);

    // Argument readers for the service: a missing or mistyped argument throws
    // std::invalid_argument naming it.
    std::string Text(const char* name) const;
    int64_t Number(const char* name) const;
    bool Flag(const char* name) const;
};

}  // namespace platform
