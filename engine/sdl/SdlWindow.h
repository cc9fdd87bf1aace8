#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DrawList.h"
#include "engine/sdl/InputEvent.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The desktop front end's window. Frames are drawn in logical pixels (the draw list's size, by
// default the reference 1080 x 1920) and SDL scales them to the window, letterboxed to keep the
// aspect; taps come back in the same logical pixels.
class SdlWindow {
public:
    struct Options {
        std::string title = "Velmorine";
        int width = 540;  // half the reference size; shrunk to fit the screen, aspect kept
        int height = 960;
        int logicalWidth = 1080;
        int logicalHeight = 1920;
        bool software = false;  // skip the accelerated renderer
        std::string dataDir = VEL_DATA_DIR;
    };

    SdlWindow();
    explicit SdlWindow(Options options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Everything that happened since the last call, in order.
    std::vector<InputEvent> PollEvents();
    // Draws the list (its size becomes the logical size) and shows it.
    void Present(const DrawList& list);

    // One SDL event as our input events (none, or one); public so a test can feed events.
    std::vector<InputEvent> Translate(const SDL_Event& event);

    SDL_Window* window() const { return window_; }
    SdlRenderer* renderer() { return renderer_.get(); }
    int logicalWidth() const { return logicalWidth_; }
    int logicalHeight() const { return logicalHeight_; }

    // A press that moves further than this (logical pixels) is a drag, not a tap.
    static constexpr float kDragThreshold = 16;

    // Largest size with the aspect of width x height that fits in maxWidth x maxHeight, never
    // larger than asked.
    static void FitToScreen(int& width, int& height, int maxWidth, int maxHeight);

private:
    void SetLogicalSize(int width, int height);

    Options options_;
    std::string error_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    struct SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    int logicalWidth_ = 0, logicalHeight_ = 0;
    bool pressed_ = false;       // the left button is down
    bool rightPressed_ = false;  // the right button is down (drags only)
    bool dragging_ = false;      // the held press has become a drag
    float pressX_ = 0, pressY_ = 0, lastX_ = 0, lastY_ = 0;
};

}  // namespace engine
