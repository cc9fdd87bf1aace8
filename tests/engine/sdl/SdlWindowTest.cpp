/*
 * Feeds hand-made SDL events to an SdlWindow on SDL's dummy video driver and checks the
 * InputEvents that come back. There are two ways in: PushButton puts events in SDL's queue for
 * PollEvents to drain, while the other window tests hand events straight to Translate. The window
 * remembers a press between calls, so the order of events matters. The sizing test at the end
 * needs no window, as FitToScreen is static.
 */
#include "engine/sdl/SdlWindow.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window is built, since SDL reads this variable when its video part
        // starts. The 1 overwrites a value already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlWindow::Options options;
        options.software = true;
        window_ = std::make_unique<SdlWindow>(options);
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so nothing below
        // touches a window that failed to open.
        if (!window_->ok()) GTEST_SKIP() << "no video driver: " << window_->error();
        // Half the logical 1080 x 1920 on both axes, so a window position doubles on its way to
        // logical pixels.
        SDL_SetWindowSize(window_->window(), 540, 960);
        // Drains the events left by creating and resizing the window, so a test's own poll doesn't
        // start with them.
        window_->PollEvents();
    }

    void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(window_->window());
        SDL_PushEvent(&e);
    }

    std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlWindowTest, TapsComeBackInLogicalPixels) {
    EXPECT_EQ(window_->logicalWidth(), 1080);
    EXPECT_EQ(window_->logicalHeight(), 1920);
    DrawList frame;
    frame.width = 1080;
    frame.height = 1920;
    window_->Present(frame);

    PushButton(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushButton(SDL_MOUSEBUTTONUP, 100, 200);
    PushButton(SDL_MOUSEBUTTONUP, 10, 10);  // a release without a press is no tap
    auto events = window_->PollEvents();
    std::vector<InputEvent> taps;
    for (const auto& e : events)
        if (e.kind == InputEvent::Kind::Tap) taps.push_back(e);
    ASSERT_EQ(taps.size(), 1u);
    // 100 * 1080 / 540 = 200 across and 200 * 1920 / 960 = 400 down, with 2 units of slack for
    // rounding.
    EXPECT_NEAR(taps[0].x, 200, 2);
    EXPECT_NEAR(taps[0].y, 400, 2);
}

TEST_F(SdlWindowTest, TranslatesQuitKeysFocusAndResize) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Three bytes of UTF-8 that make up one character. They must arrive whole in a single text
    // event, which out[2] checks.
    SDL_strlcpy(text.text.text, "\xED\x95\x9C", sizeof(text.text.text));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 300;
    resize.window.data2 = 500;

    std::vector<InputEvent> out;
    for (const SDL_Event* e : {&quit, &key, &text, &focus, &resize})
        for (auto& t : window_->Translate(*e)) out.push_back(t);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0].kind, InputEvent::Kind::Quit);
    EXPECT_EQ(out[1].kind, InputEvent::Kind::Key);
    EXPECT_EQ(out[1].keycode, SDLK_ESCAPE);
    EXPECT_EQ(out[1].key, "Escape");
    EXPECT_EQ(out[2].text, "\xED\x95\x9C");
    // Typed text carries keycode 0, which tells it apart from a key press.
    EXPECT_EQ(out[2].keycode, 0);
    EXPECT_EQ(out[3].kind, InputEvent::Kind::FocusLost);
    EXPECT_EQ(out[4].kind, InputEvent::Kind::Resize);
    EXPECT_EQ(out[4].width, 300);
    EXPECT_EQ(out[4].height, 500);
}

TEST_F(SdlWindowTest, APressThatMovesIsADragNotATapAndTheWheelCountsNotches) {
    // Unlike PushButton this sets neither state nor windowID: Translate gets only the type, button
    // and position to work with.
    auto button = [](Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    auto motion = [](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    };
    // Passes the events to the fixture's one window in order, so each run has to end with a
    // release or its press would leak into the next.
    auto run = [&](std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events)
            for (auto& t : window_->Translate(e)) out.push_back(t);
        return out;
    };
    // A wobble under the threshold is still a tap.
    auto tap = run({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), motion(105, 104),
                    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 105, 104)});
    // The motion of 5 and 4 pixels yields no event of its own; only the release reports something.
    ASSERT_EQ(tap.size(), 1u);
    EXPECT_EQ(tap[0].kind, InputEvent::Kind::Tap);

    // Past it, each move is a drag by its own step from where the press began; the release ends
    // the drag and taps nothing.
    auto drag = run({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100), motion(140, 100), motion(150, 90),
                     button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 150, 90)});
    ASSERT_EQ(drag.size(), 3u);
    EXPECT_EQ(drag[0].kind, InputEvent::Kind::Drag);
    EXPECT_EQ(drag[0].button, InputEvent::Button::Right);
    // Steps are taken from the previous position: 140 - 100 = 40, then 150 - 140 = 10 and 90 - 100
    // = -10, while startX stays at the press. Events given straight to Translate come out unscaled
    // here, unlike the queued tap above.
    EXPECT_FLOAT_EQ(drag[0].dx, 40);
    EXPECT_FLOAT_EQ(drag[1].dx, 10);
    EXPECT_FLOAT_EQ(drag[1].dy, -10);
    EXPECT_FLOAT_EQ(drag[1].startX, 100);
    EXPECT_EQ(drag[2].kind, InputEvent::Kind::DragEnd);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    SDL_Event flipped = wheel;
    // SDL sets this when the wheel's direction is reversed, so the same y of 2 has to come out as
    // -2.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto notches = run({wheel, flipped});
    ASSERT_EQ(notches.size(), 2u);
    EXPECT_FLOAT_EQ(notches[0].dy, 2);
    EXPECT_FLOAT_EQ(notches[1].dy, -2);
}

TEST(SdlWindowFit, KeepsAspectAndNeverGrows) {
    struct Case {
        int w, h, maxW, maxH, expectW, expectH;
    };
    // The tighter side sets the scale and fractions are cut: for 1366 x 691 the height limits, and
    // 540 * 691 / 960 = 388.7 becomes 388; for 300 x 2000 the width does, and 960 * 300 / 540 =
    // 533.3 becomes 533. A larger screen leaves the size alone, and so does a limit of 0 x 0.
    for (const Case& c : {Case{540, 960, 1920, 1080, 540, 960}, Case{540, 960, 1366, 691, 388, 691},
                          Case{540, 960, 300, 2000, 300, 533}, Case{540, 960, 0, 0, 540, 960}}) {
        // FitToScreen changes its first two arguments in place, so it gets copies of the const
        // case.
        int w = c.w, h = c.h;
        SdlWindow::FitToScreen(w, h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.expectW) << c.maxW << "x" << c.maxH;
        EXPECT_EQ(h, c.expectH) << c.maxW << "x" << c.maxH;
    }
}

}  // namespace
}  // namespace engine
