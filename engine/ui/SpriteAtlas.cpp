/*
 * Loads sprite lists and their optional borders from JSON files, one per atlas, and keeps them in
 * a process-wide cache. Get looks an atlas up and calls Load on a miss; BorderOf splits a
 * qualified name and goes through Get. A failed load yields an atlas with an error text instead of
 * an exception. The cache's mutex guards both the folder and the loaded atlases.
 */
#include "engine/ui/SpriteAtlas.h"

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct AtlasCache {
    std::mutex mutex;
    std::filesystem::path folder = "data";
    std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases;
};

AtlasCache& Cache() {
    // Built at first use, which C++ does once even when several threads arrive together.
    static AtlasCache cache;
    return cache;
}

// The name becomes a file name under the Atlases folder, so path separators are not among the
// allowed characters and ".." is refused.
bool SafeAtlasName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Past this a border is a typo, not a picture.
constexpr double kMaxBorder = 4096;

// All or nothing: one bad entry rejects the whole border.
std::optional<SpriteBorder> ParseBorder(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    float f[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!v[i].is_number()) return std::nullopt;
        const double d = v[i].get<double>();
        // Checked as a double, before narrowing to float.
        if (!std::isfinite(d) || d < 0 || d > kMaxBorder) return std::nullopt;
        f[i] = static_cast<float>(d);
    }
    return SpriteBorder{f[0], f[1], f[2], f[3]};
}

}  // namespace

std::optional<SpriteBorder> SpriteAtlas::Border(const std::string& sprite) const {
    auto it = borders_.find(sprite);
    if (it == borders_.end()) return std::nullopt;
    return it->second;
}

std::optional<SpriteBorder> SpriteAtlas::BorderOf(const std::string& qualifiedSprite) {
    // Splits at the first slash: "ui/icons/star" is sprite "icons/star" of atlas "ui". A missing
    // slash or an empty atlas name gives no border.
    const auto slash = qualifiedSprite.find('/');
    if (slash == std::string::npos || slash == 0) return std::nullopt;
    return Get(qualifiedSprite.substr(0, slash)).Border(qualifiedSprite.substr(slash + 1));
}

// The reference holds until ClearCache or SetDataFolder destroys the atlases, so don't keep it
// across those calls.
const SpriteAtlas& SpriteAtlas::Get(const std::string& atlas) {
    AtlasCache& cache = Cache();
    // Held during the load as well, so two threads asking for the same atlas read its file once.
    std::lock_guard lock(cache.mutex);
    auto it = cache.atlases.find(atlas);
    if (it == cache.atlases.end())
        it = cache.atlases.emplace(atlas, std::make_unique<SpriteAtlas>(Load(atlas))).first;
    return *it->second;
}

void SpriteAtlas::SetDataFolder(std::filesystem::path folder) {
    AtlasCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.folder = std::move(folder);
    // Atlases read from the previous folder must not answer for the new one.
    cache.atlases.clear();
}

void SpriteAtlas::ClearCache() {
    AtlasCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.atlases.clear();
}

std::optional<std::string> SpriteAtlas::GetSprite(const std::string& sprite) const {
    if (!Contains(sprite)) return std::nullopt;
    // The form BorderOf takes apart: atlas "ui" and sprite "star" give "ui/star".
    return name_ + "/" + sprite;
}

// Called with the cache locked.
SpriteAtlas SpriteAtlas::Load(const std::string& atlas) {
    SpriteAtlas a;
    a.name_ = atlas;
    if (!SafeAtlasName(atlas)) {
        a.error_ = "invalid atlas name";
        return a;
    }
    // Reads the folder without locking, because Get already holds the mutex and std::mutex can't
    // be locked twice by one thread.
    std::filesystem::path path = Cache().folder / "Atlases" / (atlas + ".json");
    std::ifstream in(path);
    if (!in) {
        a.error_ = "no atlas file " + path.string();
        return a;
    }
    // With exceptions off, broken JSON comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_array()) {
        a.error_ = "atlas file " + path.string() + " is not {\"sprites\": [...]}";
        return a;
    }
    // Entries that aren't strings are skipped. The list must be filled before the borders, which
    // are checked against it.
    for (const auto& s : doc["sprites"])
        if (s.is_string()) a.sprites_.insert(s.get<std::string>());
    // Borders are optional, and mistakes in them only warn: the atlas still loads.
    if (auto b = doc.find("borders"); b != doc.end()) {
        if (!b->is_object()) {
            Log::Warn("atlas {}: \"borders\" is not an object; its sprites draw stretched", atlas);
        } else {
            for (const auto& [sprite, value] : b->items()) {
                auto border = ParseBorder(value);
                if (!a.sprites_.count(sprite)) {
                    Log::Warn("atlas {}: border for unlisted sprite \"{}\" ignored", atlas, sprite);
                } else if (!border) {
                    Log::Warn("atlas {}: border of \"{}\" is not four sizes from 0 to {}; it draws stretched", atlas,
                              sprite, kMaxBorder);
                } else if (!border->Empty()) {
                    a.borders_[sprite] = *border;
                }
            }
        }
    }
    // Reached only when the sprite list was read; the early returns set error_ instead.
    a.loaded_ = true;
    return a;
}

}  // namespace engine
