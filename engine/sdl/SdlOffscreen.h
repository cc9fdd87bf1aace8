#pragma once
#include <memory>
#include <string>

#include "engine/base/DrawList.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// Draws frames into memory with SDL's software renderer: no window, no display and no video
// subsystem, so it runs on a headless machine whatever SDL_VIDEODRIVER says.
class SdlOffscreen {
public:
    explicit SdlOffscreen(int width = 1080, int height = 1920, const std::string& dataDir = VEL_DATA_DIR);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // A list whose size differs from the offscreen one is scaled to fit, aspect kept.
    void Draw(const DrawList& list);
    // Writes the last drawn frame as PNG. The file appears whole or not at all: it is written
    // beside the target and renamed over it, so a failed write leaves any old file as it was.
    bool SavePng(const std::string& path, std::string* error = nullptr);

    // The pixels of the last drawn frame (ARGB8888, the format SDL blends fastest, as window
    // surfaces mostly are; read them through surface()->format); null when not ok.
    SDL_Surface* surface() const { return surface_; }
    SdlRenderer* renderer() { return renderer_.get(); }

    // Draws the list at its own size (1080 x 1920 when it has none) and saves it.
    static bool Shot(const DrawList& list, const std::string& path, std::string* error = nullptr);

private:
    int width_, height_;
    std::string error_;
    SDL_Surface* surface_ = nullptr;
    struct SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
