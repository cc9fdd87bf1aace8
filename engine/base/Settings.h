#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The game's settings: values that are configuration rather than code (the save password, the
// stand-in account, links, the device's reported SDK level). Defaults ship in data/settings.json;
// a settings.json in the player's data folder overrides them key by key.
class Settings {
public:
    using Json = nlohmann::ordered_json;
    // Throws std::runtime_error naming the file when a file exists but is not a JSON object.
    void Load(const std::string& defaultsPath, const std::string& overridePath = "");
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    long long GetInt(const std::string& key, long long fallback = 0) const;
    bool Has(const std::string& key) const;
    void Set(const std::string& key, Json value) { values_[key] = std::move(value); }
    const Json& All() const { return values_; }

    static Settings& Current();

private:
    Json values_ = Json::object();
};

}  // namespace engine
