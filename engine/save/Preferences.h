#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Per-device settings and stamps: integers, floats and texts by key, kept in "prefs.json" in the
// player's data folder. Every change is written atomically: before the setter returns, or, while
// the DiskWriter runs, queued behind the saves asked for before it (a crash then loses at most the
// latest changes, never the file). A key holds one type; reading it as
// another type gives the default. A damaged file is moved aside ("prefs.json.corrupt-<n>"),
// reported (to the logger given, else the engine log), and the preferences start empty. Main
// thread only.
class Preferences {
public:
    using Logger = std::function<void(const std::string&)>;
    static constexpr const char* kFileName = "prefs.json";

    explicit Preferences(std::filesystem::path dataFolder, Logger logger = nullptr);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // False (and a log line) when the file could not be written; the value is then not kept in
    // memory either, so what is read always matches the disk. With the DiskWriter running, true
    // once queued (a failed write goes to the engine log).
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    const std::filesystem::path& FilePath() const { return file_; }

    // The preferences game code reaches without being handed them; set by the program at start.
    static Preferences* Current();
    static void SetCurrent(Preferences* preferences);

private:
    using Json = nlohmann::ordered_json;
    void Load();
    bool Put(const std::string& key, Json value);
    bool Commit(Json next);
    void Log(const std::string& message) const;

    std::filesystem::path file_;
    Logger logger_;
    Json values_ = Json::object();
    bool stuck_ = false;  // the file could be neither read nor moved aside
};

}  // namespace engine
