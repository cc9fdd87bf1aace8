/*
 * Keeps the table of clips that sources look up by name. Single clips and whole index files pass
 * through the same Validate check before they reach the map, but fail differently: Add throws
 * std::invalid_argument, the loaders std::runtime_error with the origin in front. An index is
 * collected in a temporary map and merged at the end.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Returns the problem as text, or an empty string when the clip is valid. The name is checked
// first because the later messages quote it.
std::string Validate(const AudioClip& c) {
    if (c.name.empty()) return "a clip without a name";
    if (c.file.empty()) return "clip '" + c.name + "' has no file";
    if (!AudioClipRegistry::IsSafeRelativePath(c.file))
        return "clip '" + c.name + "' has a file path outside the audio folder: " + c.file;
    // The finite test is needed for NaN, which would pass a plain "less than 0" comparison.
    if (!std::isfinite(c.length) || c.length < 0) return "clip '" + c.name + "' has a bad length";
    return {};
}
}  // namespace

// Rejects whole-string problems first, then splits at each slash and checks the parts. Only a part
// that is exactly "." or ".." is refused, so "a/../b" fails and "..a/b" passes.
bool AudioClipRegistry::IsSafeRelativePath(const std::string& file) {
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos ||
        file.find(':') != std::string::npos || file.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The "<=" gives a trailing slash one more round: for "sfx/" start becomes 4, the size, and
    // the empty last part is refused. For "sfx/click.ogg" start ends at 14, past the size of 13.
    while (start <= file.size()) {
        std::size_t end = file.find('/', start);
        if (end == std::string::npos) end = file.size();
        std::string part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void AudioClipRegistry::Add(AudioClip clip) {
    if (auto problem = Validate(clip); !problem.empty()) throw std::invalid_argument("AudioClip: " + problem);
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

void AudioClipRegistry::LoadIndex(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read clips index " + path);
    std::ostringstream text;
    text << in.rdbuf();
    LoadIndexText(text.str(), path);
}

void AudioClipRegistry::LoadIndexText(const std::string& jsonText, const std::string& origin) {
    auto fail = [&](const std::string& what) { throw std::runtime_error(origin + ": " + what); };
    // The false argument makes the parser return a discarded value instead of throwing, so syntax
    // errors are also reported through fail with the origin.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded()) fail("not valid JSON");
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) fail("no \"clips\" list");
    // Everything is checked before anything is added, so a bad index changes nothing.
    std::map<std::string, AudioClip> read;
    int index = 0;
    for (const auto& item : doc["clips"]) {
        // Counts from 0, so the first entry is reported as "clip #0".
        std::string where = "clip #" + std::to_string(index++);
        if (!item.is_object()) fail(where + " is not an object");
        if (!item.contains("name") || !item["name"].is_string()) fail(where + " has no text \"name\"");
        if (!item.contains("file") || !item["file"].is_string()) fail(where + " has no text \"file\"");
        if (!item.contains("length") || !item["length"].is_number()) fail(where + " has no number \"length\"");
        AudioClip clip{item["name"].get<std::string>(), item["file"].get<std::string>(),
                       item["length"].get<float>()};
        if (auto problem = Validate(clip); !problem.empty()) fail(problem);
        // Only repeats within this index are errors. A name already in the registry is replaced by
        // the merge below.
        if (read.count(clip.name)) fail("clip '" + clip.name + "' is listed twice");
        read[clip.name] = std::move(clip);
    }
    for (auto& [name, clip] : read) clips_[name] = std::move(clip);
}

// The pointer refers into the map: adding other clips leaves it valid, replacing this clip changes
// what it shows, and Clear makes it dangle.
const AudioClip* AudioClipRegistry::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

// The names come out in sorted order, since std::map iterates by key.
std::vector<std::string> AudioClipRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace engine
