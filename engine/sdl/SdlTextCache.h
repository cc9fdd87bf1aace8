#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFontCache;

// Text commands drawn with SDL_ttf. A label's lines are wrapped to its rect width, laid out one
// per 1.25 x font size, aligned, and kept as one white texture that each frame tints with the
// label's colour; a block unused for a few seconds of frames is dropped. Characters the main face
// lacks come from the fallback face when one is installed.
class SdlTextCache {
public:
    SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    void Draw(const DrawCommand& command);
    // Call once per drawn frame.
    void EndFrame();

    // The lines this command wraps into with the real font (empty when no font could be opened).
    std::vector<std::string> WrapLines(const DrawCommand& command);
    // The pixel size the command is drawn at: its font size, or for a best-fit command the
    // largest size down to its least one at which the real faces keep every line inside the rect
    // and split no word.
    int FittedPixelSize(const DrawCommand& command);
    size_t cachedBlocks() const { return blocks_.size(); }

    static constexpr float kLineSpacing = 1.25f;
    static constexpr long kKeepFrames = 180;

private:
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    Block* Find(const DrawCommand& command);

    SDL_Renderer* renderer_;
    SdlFontCache& fonts_;
    std::unordered_map<std::string, Block> blocks_;
    long frame_ = 0;
};

}  // namespace engine
