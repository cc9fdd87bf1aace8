#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/DrawList.h"

namespace engine {

// Which sprite names an atlas holds, read from <data>/Atlases/<atlas>.json
// ({"sprites": ["name", ...], "borders": {"name": [left, bottom, right, top], ...}}, borders in
// the sprite's pixels and optional). A missing or unreadable atlas is simply empty and every
// lookup in it answers none: a missing picture never stops the game. A bad border is logged and
// left out, so that sprite draws stretched.
class SpriteAtlas {
public:
    // The atlas by name, loaded once. Names other than letters, digits, '_', '-' and '.' (or
    // anything that could leave the folder) give the empty atlas.
    static const SpriteAtlas& Get(const std::string& atlas);
    // The data folder that holds Atlases/; default "data". Clears the cache.
    static void SetDataFolder(std::filesystem::path folder);
    static void ClearCache();

    const std::string& name() const { return name_; }
    bool loaded() const { return loaded_; }
    // Why loading failed (empty when it did not).
    const std::string& error() const { return error_; }
    bool Contains(const std::string& sprite) const { return sprites_.count(sprite) > 0; }
    // "atlas/name" when the atlas holds the sprite.
    std::optional<std::string> GetSprite(const std::string& sprite) const;
    size_t SpriteCount() const { return sprites_.size(); }
    // The nine-slice border of a listed sprite; none when it has none.
    std::optional<SpriteBorder> Border(const std::string& sprite) const;
    // The border of "atlas/name" (what images hold); none for plain names.
    static std::optional<SpriteBorder> BorderOf(const std::string& qualifiedSprite);

private:
    static SpriteAtlas Load(const std::string& atlas);
    std::string name_;
    bool loaded_ = false;
    std::string error_;
    std::unordered_set<std::string> sprites_;
    std::unordered_map<std::string, SpriteBorder> borders_;
};

}  // namespace engine
