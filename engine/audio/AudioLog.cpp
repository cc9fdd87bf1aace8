/*
 * Turns backend calls into a list of entries, each stamped with the clock from the latest Update.
 * Stop, Pause and Resume receive neither clip nor volume, so Play remembers both per source id for
 * them to look up.
 */
#include "engine/audio/AudioLog.h"

namespace engine {

const char* AudioLog::KindName(Kind kind) {
    switch (kind) {
    case Kind::Play: return "play";
    case Kind::OneShot: return "oneshot";
    case Kind::Stop: return "stop";
    case Kind::Pause: return "pause";
    case Kind::Resume: return "resume";
    }
    // Reached only by a value outside the enum.
    return "?";
}

void AudioLog::Record(const std::string& source, const std::string& clip, Kind kind, float volume) {
    entries_.push_back({now_, source, clip, kind, volume});
}

void AudioLog::Play(int sourceId, const std::string& sourceName, const AudioClip& clip, float volume, bool,
                    float, float) {
    volumes_[sourceId] = volume;
    clips_[sourceId] = clip.name;
    Record(sourceName, clip.name, Kind::Play, volume);
}

void AudioLog::Stop(int sourceId, const std::string& sourceName) {
    // A source that never played gets an entry with an empty clip name and volume 0.
    Record(sourceName, clips_[sourceId], Kind::Stop, VolumeOf(sourceId));
}

void AudioLog::Pause(int sourceId, const std::string& sourceName) {
    Record(sourceName, clips_[sourceId], Kind::Pause, VolumeOf(sourceId));
}

void AudioLog::Resume(int sourceId, const std::string& sourceName) {
    Record(sourceName, clips_[sourceId], Kind::Resume, VolumeOf(sourceId));
}

// Adds no entry, but later ones show the change: Play at 0.8, SetVolume to 0.5, then Stop records
// the stop with 0.5.
void AudioLog::SetVolume(int sourceId, float volume) { volumes_[sourceId] = volume; }

// Leaves the remembered clip and volume alone, because a later Stop concerns the main voice.
void AudioLog::PlayOneShot(int, const std::string& sourceName, const AudioClip& clip, float volume) {
    Record(sourceName, clip.name, Kind::OneShot, volume);
}

float AudioLog::VolumeOf(int sourceId) const {
    auto it = volumes_.find(sourceId);
    return it == volumes_.end() ? 0.0f : it->second;
}

nlohmann::ordered_json AudioLog::ToJson() const {
    // Starting from an explicit array makes an empty log come out as [] rather than null.
    auto out = nlohmann::ordered_json::array();
    for (const auto& e : entries_)
        out.push_back({{"time", e.time}, {"source", e.source}, {"clip", e.clip}, {"kind", KindName(e.kind)},
                       {"volume", e.volume}});
    return out;
}

}  // namespace engine
