/*
 * Opens a resizable window with an SDL renderer, turns SDL events into input events and shows draw
 * lists. The constructor works in stages and returns early when one fails, so renderer_ is set
 * last and a null renderer_ tells Present that there is nothing to draw on. PollEvents drains
 * SDL's queue through Translate, while Present sets the logical size, draws and flips. Translate
 * keeps the held press in member fields between calls, so the events of one gesture have to reach
 * it in order.
 */
#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlLog.h"

namespace engine {

namespace {

// With no graphics device the accelerated renderer is OpenGL drawn by the processor: no faster
// than SDL's own software renderer, and over a hundred megabytes more resident (the rasteriser's
// compiler and its copies of every texture). A renderer asked for by name (SDL_RENDER_DRIVER)
// is still tried.
bool AcceleratedWorthTrying() {
    // An empty hint counts as not asked, so the device check below still decides.
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) return true;
#ifdef __linux__
    std::error_code ec;
    // With the error code overload, a directory that cannot be opened gives an empty range instead
    // of an exception, and the answer is then false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

SdlWindow::SdlWindow() : SdlWindow(Options{}) {}

SdlWindow::SdlWindow(Options options) : options_(std::move(options)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        return;
    }
    // Set only after SDL has started, so the destructor quits just what was begun and PollEvents
    // never polls an SDL that did not start.
    sdlStarted_ = true;
    if (!SdlLibraries::Acquire(&error_)) return;

    int width = std::max(1, options_.width), height = std::max(1, options_.height);
    SDL_Rect usable;
    // Leaves a tenth of the usable area free. When the bounds cannot be read, the asked size
    // stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        FitToScreen(width, height, usable.w * 9 / 10, usable.h * 9 / 10);

    // SDL looks at this hint when a texture is created, so it is set before there is a renderer to
    // create one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open window: ") + SDL_GetError();
        return;
    }
    if (!options_.software && AcceleratedWorthTrying()) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached with a null sdl_ both when acceleration was skipped and when creating the
    // accelerated renderer failed, so either way the software one is tried before giving up.
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error_ = std::string("cannot create renderer: ") + SDL_GetError();
        return;
    }
    SetLogicalSize(options_.logicalWidth, options_.logicalHeight);
    renderer_ = std::make_unique<SdlRenderer>(sdl_, options_.dataDir);
}

SdlWindow::~SdlWindow() {
    // SdlRenderer was built on sdl_, so it goes first. Left to the member's own destruction it
    // would go after this body, when the SDL renderer is already destroyed.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The smaller of the two ratios wins, and 1.0 in the list stops any enlarging. For example, 540 x
// 960 into 1000 x 480 gives ratios 1.85 and 0.5, so the result is 270 x 480. Rounding down keeps
// the result inside the limits, and the floor of 1 keeps a very thin shape from vanishing. Sizes
// of zero or less leave the arguments untouched.
void SdlWindow::FitToScreen(int& width, int& height, int maxWidth, int maxHeight) {
    if (width <= 0 || height <= 0 || maxWidth <= 0 || maxHeight <= 0) return;
    double scale = std::min({1.0, static_cast<double>(maxWidth) / width, static_cast<double>(maxHeight) / height});
    width = std::max(1, static_cast<int>(std::floor(width * scale)));
    height = std::max(1, static_cast<int>(std::floor(height * scale)));
}

void SdlWindow::SetLogicalSize(int width, int height) {
    // Present calls this for each frame, so an unchanged size returns before reaching SDL. A size
    // that is not positive is ignored and the last good one stays.
    if (width <= 0 || height <= 0 || (width == logicalWidth_ && height == logicalHeight_)) return;
    logicalWidth_ = width;
    logicalHeight_ = height;
    if (sdl_) SDL_RenderSetLogicalSize(sdl_, width, height);
}

std::vector<InputEvent> SdlWindow::Translate(const SDL_Event& e) {
    std::vector<InputEvent> out;
    // The reference points into out and holds only until the next add.
    auto add = [&](InputEvent::Kind kind) -> InputEvent& {
        out.push_back(InputEvent{});
        out.back().kind = kind;
        return out.back();
    };
    switch (e.type) {
        case SDL_QUIT:
            add(InputEvent::Kind::Quit);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            add(InputEvent::Kind::FocusLost);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            add(InputEvent::Kind::FocusGained);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) add(InputEvent::Kind::FocusLost);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) add(InputEvent::Kind::FocusGained);
            // These are the window's new measures, not logical pixels; the logical size changes
            // only through SetLogicalSize.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                InputEvent& r = add(InputEvent::Kind::Resize);
                r.width = e.window.data1;
                r.height = e.window.data2;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                // The second button's release is ignored too, because its own flag was never set.
                if (pressed_ || rightPressed_) break;  // one press at a time
                (e.button.button == SDL_BUTTON_LEFT ? pressed_ : rightPressed_) = true;
                dragging_ = false;
                // Nothing is reported yet: whether this is a tap or a drag is known only after a
                // move or the release. Both points start here, so the first drag step is measured
                // from the press.
                pressX_ = lastX_ = static_cast<float>(e.button.x);
                pressY_ = lastY_ = static_cast<float>(e.button.y);
            }
            break;
        case SDL_MOUSEMOTION: {
            if (!pressed_ && !rightPressed_) break;
            const float x = static_cast<float>(e.motion.x), y = static_cast<float>(e.motion.y);
            // The distance is taken from the press point, and lastX_ stays put until the threshold
            // is reached, so the first Drag carries the whole way. Pressed at x 100, a move to 110
            // reports nothing, a move to 120 reports dx 20, and a move to 125 then reports dx 5.
            // Once dragging_ is set, coming back near the start is still a drag.
            if (!dragging_ && std::hypot(x - pressX_, y - pressY_) < kDragThreshold) break;
            dragging_ = true;
            InputEvent& d = add(InputEvent::Kind::Drag);
            d.x = x;
            d.y = y;
            d.startX = pressX_;
            d.startY = pressY_;
            d.dx = x - lastX_;
            d.dy = y - lastY_;
            d.button = pressed_ ? InputEvent::Button::Left : InputEvent::Button::Right;
            lastX_ = x;
            lastY_ = y;
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const bool left = e.button.button == SDL_BUTTON_LEFT && pressed_;
            const bool right = e.button.button == SDL_BUTTON_RIGHT && rightPressed_;
            if (!left && !right) break;
            pressed_ = rightPressed_ = false;
            if (dragging_) {
                dragging_ = false;
                InputEvent& d = add(InputEvent::Kind::DragEnd);
                d.x = static_cast<float>(e.button.x);
                d.y = static_cast<float>(e.button.y);
                d.startX = pressX_;
                d.startY = pressY_;
                d.button = left ? InputEvent::Button::Left : InputEvent::Button::Right;
                break;
            }
            // A tap is a press and release of the left button that did not move away (touches
            // arrive as mouse events too); the renderer has already mapped the point to logical
            // pixels. A release over the letterbox bars is no tap.
            if (left && e.button.x >= 0 && e.button.y >= 0 && e.button.x < logicalWidth_ &&
                e.button.y < logicalHeight_) {
                InputEvent& t = add(InputEvent::Kind::Tap);
                t.x = static_cast<float>(e.button.x);
                t.y = static_cast<float>(e.button.y);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The precise value keeps fractions of a notch; the whole count serves when it is
            // zero. A purely sideways scroll leaves both at zero and gives no event.
            const float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            if (notches == 0) break;
            InputEvent& w = add(InputEvent::Kind::Wheel);
            // SDL marks reversed scrolling as flipped, and negating it gives dy one meaning
            // whatever the system setting.
            w.dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
            break;
        }
        case SDL_KEYDOWN: {
            // Repeats of a held key come through here as well, since the repeat field is not
            // consulted.
            InputEvent& k = add(InputEvent::Kind::Key);
            k.keycode = e.key.keysym.sym;
            k.key = SDL_GetKeyName(e.key.keysym.sym);
            break;
        }
        case SDL_TEXTINPUT: {
            // Typed text has its own Key event with only text filled in, so one key stroke can
            // yield two events: one with a keycode, one with text.
            InputEvent& k = add(InputEvent::Kind::Key);
            k.text = e.text.text;
            break;
        }
        default:
            break;
    }
    return out;
}

std::vector<InputEvent> SdlWindow::PollEvents() {
    std::vector<InputEvent> events;
    // Only SDL itself must be running: after a failed window the queue is still drained.
    if (!sdlStarted_) return events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        auto translated = Translate(e);
        events.insert(events.end(), translated.begin(), translated.end());
    }
    return events;
}

void SdlWindow::Present(const DrawList& list) {
    if (!renderer_) return;
    // Set before drawing, so the list's coordinates are scaled by its own size and later taps are
    // checked against the same size.
    SetLogicalSize(list.width, list.height);
    renderer_->Draw(list);
    SDL_RenderPresent(sdl_);
}

}  // namespace engine
