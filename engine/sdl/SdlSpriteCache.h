#pragma once
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Sprite textures by name, loaded once. "atlas/name" is data/Sprites/atlas/name.png, falling back
// to data/Sprites/name.png; a plain name is data/Sprites/name.png. A sprite that is missing or
// unreadable is remembered as missing (and reported once), so a frame never retries the disk.
class SdlSpriteCache {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SdlSpriteCache(SDL_Renderer* renderer, std::string spritesDir);
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // nullptr when the sprite has no readable file.
    const Sprite* Get(const std::string& name);
    // The sprite's pixels as RGBA32 (what a hole's shape is read from), loaded once and kept;
    // nullptr when the sprite has no readable file.
    const SDL_Surface* Pixels(const std::string& name);
    // True for names that may be looked up on disk: relative, no "..", no backslash or control bytes.
    static bool SafeName(const std::string& name);

private:
    SDL_Renderer* renderer_;
    std::string dir_;
    std::unordered_map<std::string, Sprite> sprites_;  // texture null = missing
    std::unordered_map<std::string, SDL_Surface*> pixels_;  // null = missing
    // The readable file of a sprite, or empty (reported once).
    std::string FileOf(const std::string& name);
};

}  // namespace engine
