#include "engine/sdl/SdlSpriteCache.h"

#include <filesystem>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlLog.h"
#include "engine/sdl/SdlPath.h"

namespace engine {

namespace fs = std::filesystem;

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::string spritesDir)
    : renderer_(renderer), dir_(std::move(spritesDir)) {}

SdlSpriteCache::~SdlSpriteCache() {
    for (auto& [name, sprite] : sprites_)
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
}

bool SdlSpriteCache::SafeName(const std::string& name) {
    return SdlPath::SafeRelative(name);
}

const SdlSpriteCache::Sprite* SdlSpriteCache::Get(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.texture ? &it->second : nullptr;

    Sprite sprite;
    if (!SafeName(name)) {
        SdlLog::WarnOnce("sprite:" + name, "sprite name rejected: \"" + name + "\"");
    } else if (SdlLibraries::Acquire()) {
        std::vector<fs::path> candidates{fs::path(dir_) / (name + ".png")};
        if (auto slash = name.rfind('/'); slash != std::string::npos)
            candidates.push_back(fs::path(dir_) / (name.substr(slash + 1) + ".png"));
        for (const auto& path : candidates) {
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) continue;
            SDL_Surface* surface = IMG_Load(path.string().c_str());
            if (!surface) {
                SdlLog::WarnOnce("sprite:" + name, "cannot read sprite " + path.string() + ": " + IMG_GetError());
                break;
            }
            sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            sprite.width = surface->w;
            sprite.height = surface->h;
            SDL_FreeSurface(surface);
            if (sprite.texture) SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
            break;
        }
        if (!sprite.texture) SdlLog::WarnOnce("sprite:" + name, "sprite missing: " + name);
    }
    auto& stored = sprites_[name] = sprite;
    return stored.texture ? &stored : nullptr;
}

}  // namespace engine
