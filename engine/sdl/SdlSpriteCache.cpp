/*
 * Loads PNG files by sprite name and keeps the results in two independent maps, textures for
 * drawing and surfaces whose pixels the CPU can read. Both lookups take the same path: the map
 * first, then FileOf, then IMG_Load, and the outcome is stored even when it is null. The renderer
 * is borrowed and its textures die with it, so the cache has to be destroyed first.
 */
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
    for (auto& [name, surface] : pixels_)
        if (surface) SDL_FreeSurface(surface);
}

bool SdlSpriteCache::SafeName(const std::string& name) {
    return SdlPath::SafeRelative(name);
}

std::string SdlSpriteCache::FileOf(const std::string& name) {
    if (!SafeName(name)) {
        SdlLog::WarnOnce("sprite:" + name, "sprite name rejected: \"" + name + "\"");
        return {};
    }
    // For "ui/icons/gear" this tries ui/icons/gear.png, then gear.png: rfind takes the last slash,
    // so every folder is dropped at once.
    std::vector<fs::path> candidates{fs::path(dir_) / (name + ".png")};
    if (auto slash = name.rfind('/'); slash != std::string::npos)
        candidates.push_back(fs::path(dir_) / (name.substr(slash + 1) + ".png"));
    for (const auto& path : candidates) {
        // With an error code the check doesn't throw; a path that can't be examined counts as no
        // file.
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path.string();
    }
    SdlLog::WarnOnce("sprite:" + name, "sprite missing: " + name);
    return {};
}

const SdlSpriteCache::Sprite* SdlSpriteCache::Get(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.texture ? &it->second : nullptr;

    Sprite sprite;
    if (SdlLibraries::Acquire())
        if (std::string path = FileOf(name); !path.empty()) {
            if (SDL_Surface* surface = IMG_Load(path.c_str())) {
                sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                sprite.width = surface->w;
                sprite.height = surface->h;
                SDL_FreeSurface(surface);
                if (sprite.texture) SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
            } else {
                SdlLog::WarnOnce("sprite:" + name, "cannot read sprite " + path + ": " + IMG_GetError());
            }
        }
    // Nothing erases entries and an unordered_map keeps its elements in place when it grows, so
    // the returned pointer holds for the cache's lifetime.
    auto& stored = sprites_[name] = sprite;
    return stored.texture ? &stored : nullptr;
}

const SDL_Surface* SdlSpriteCache::Pixels(const std::string& name) {
    if (auto it = pixels_.find(name); it != pixels_.end()) return it->second;
    SDL_Surface* rgba = nullptr;
    if (SdlLibraries::Acquire())
        if (std::string path = FileOf(name); !path.empty())
            if (SDL_Surface* surface = IMG_Load(path.c_str())) {
                // RGBA32 means bytes in the order R, G, B, A on any machine, whatever layout the
                // PNG had.
                rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(surface);
            }
    return pixels_[name] = rgba;
}

}  // namespace engine
