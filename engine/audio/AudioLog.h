#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless backend: a record, in order, of what sounded, for tests and the runner.
class AudioLog final : public AudioBackend {
public:
    enum class Kind { Play, OneShot, Stop, Pause, Resume };
    struct Entry {
        double time = 0;  // audio clock when it happened
        std::string source;
        std::string clip;
        Kind kind = Kind::Play;
        float volume = 0;
    };

    static const char* KindName(Kind kind);

    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    // Entries as [{"time":..,"source":..,"clip":..,"kind":"play","volume":..}, ...].
    nlohmann::ordered_json ToJson() const;
    // Current volume of a source's voice as last set (0 when never played).
    float VolumeOf(int sourceId) const;
    double Now() const { return now_; }

    void Play(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume, bool loop,
              float pitch, float startTime) override;
    void Stop(int sourceId, const std::string& sourceName) override;
    void Pause(int sourceId, const std::string& sourceName) override;
    void Resume(int sourceId, const std::string& sourceName) override;
    void SetVolume(int sourceId, float volume) override;
    void PlayOneShot(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume) override;
    void Update(double now) override { now_ = now; }

private:
    void Record(const std::string& source, const std::string& clip, Kind kind, float volume);

    std::vector<Entry> entries_;
    std::unordered_map<int, float> volumes_;
    std::unordered_map<int, std::string> clips_;
    double now_ = 0;
};

}  // namespace engine
