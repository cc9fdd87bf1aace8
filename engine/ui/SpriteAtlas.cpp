#include "engine/ui/SpriteAtlas.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct AtlasCache {
    std::mutex mutex;
    std::filesystem::path folder = "data";
    std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases;
};

AtlasCache& Cache() {
    static AtlasCache cache;
    return cache;
}

bool SafeAtlasName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

const SpriteAtlas& SpriteAtlas::Get(const std::string& atlas) {
    AtlasCache& cache = Cache();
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
    cache.atlases.clear();
}

void SpriteAtlas::ClearCache() {
    AtlasCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.atlases.clear();
}

std::optional<std::string> SpriteAtlas::GetSprite(const std::string& sprite) const {
    if (!Contains(sprite)) return std::nullopt;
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
    std::filesystem::path path = Cache().folder / "Atlases" / (atlas + ".json");
    std::ifstream in(path);
    if (!in) {
        a.error_ = "no atlas file " + path.string();
        return a;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_array()) {
        a.error_ = "atlas file " + path.string() + " is not {\"sprites\": [...]}";
        return a;
    }
    for (const auto& s : doc["sprites"])
        if (s.is_string()) a.sprites_.insert(s.get<std::string>());
    a.loaded_ = true;
    return a;
}

}  // namespace engine
