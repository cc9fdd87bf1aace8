#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The known clips by name, read from the clips index:
//   {"clips": [{"name": "bgm_01", "file": "bgm_01.ogg", "length": 90.0}, ...]}
// A bad index (unreadable, malformed, a duplicate name, a file path that leaves the audio folder,
// a negative length) is rejected whole with std::runtime_error naming the problem; the clips
// already known stay as they were.
class AudioClipRegistry {
public:
    // Adds the clips of an index file to those known.
    void LoadIndex(const std::string& path);
    void LoadIndexText(const std::string& jsonText, const std::string& origin = "clips index");
    // Adds or replaces one clip; throws std::invalid_argument when it is not valid.
    void Add(AudioClip clip);
    const AudioClip* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;
    int Count() const { return static_cast<int>(clips_.size()); }
    void Clear() { clips_.clear(); }

    // True for a relative path of plain names: no "..", no root, no drive, no backslash.
    static bool IsSafeRelativePath(const std::string& file);

private:
    std::map<std::string, AudioClip> clips_;
};

}  // namespace engine
