#include "engine/sdl/SdlWindow.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlWindow::Options options;
        options.software = true;
        window_ = std::make_unique<SdlWindow>(options);
        if (!window_->ok()) GTEST_SKIP() << "no video driver: " << window_->error();
        SDL_SetWindowSize(window_->window(), 540, 960);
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
    EXPECT_EQ(out[2].keycode, 0);
    EXPECT_EQ(out[3].kind, InputEvent::Kind::FocusLost);
    EXPECT_EQ(out[4].kind, InputEvent::Kind::Resize);
    EXPECT_EQ(out[4].width, 300);
    EXPECT_EQ(out[4].height, 500);
}

TEST(SdlWindowFit, KeepsAspectAndNeverGrows) {
    struct Case {
        int w, h, maxW, maxH, expectW, expectH;
    };
    for (const Case& c : {Case{540, 960, 1920, 1080, 540, 960}, Case{540, 960, 1366, 691, 388, 691},
                          Case{540, 960, 300, 2000, 300, 533}, Case{540, 960, 0, 0, 540, 960}}) {
        int w = c.w, h = c.h;
        SdlWindow::FitToScreen(w, h, c.maxW, c.maxH);
        EXPECT_EQ(w, c.expectW) << c.maxW << "x" << c.maxH;
        EXPECT_EQ(h, c.expectH) << c.maxW << "x" << c.maxH;
    }
}

}  // namespace
}  // namespace engine
