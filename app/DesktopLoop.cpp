#include "app/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include <SDL.h>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/FrontEndInput.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"

namespace app {

int RunDesktop(GameApp& game) {
    engine::SdlWindow window;
    if (!window.ok()) {
        std::cerr << "error: cannot open a window (" << window.error()
                  << "); without a display, play a script: velmorine --headless --script FILE\n";
        return 1;
    }
    // Without a sound device this stays silent; the game plays on.
    engine::SdlAudio audio;
    try {
        game.Start();
    } catch (const std::exception& e) {
        // Said in the window too: a player who started the game from a menu sees no terminal.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmorine", e.what(), window.window());
        throw;
    }
    engine::AudioSystem::Instance().SetOutput(&audio);
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(GameApp::kFrame);
    auto last = clock::now();
    engine::FrontEndInput input;
    bool running = true;
    while (running) {
        for (const auto& ev : window.PollEvents()) {
            switch (ev.kind) {
                case engine::InputEvent::Kind::Quit:
                    running = false;
                    break;
                case engine::InputEvent::Kind::FocusLost:
                    game.engine().SetFocus(false);
                    break;
                case engine::InputEvent::Kind::FocusGained:
                    game.engine().SetFocus(true);
                    break;
                default:
                    // Taps, drags, the wheel and typing.
                    input.Handle(ev);
                    break;
            }
        }
        if (!running) break;
        auto now = clock::now();
        // A long stall (window dragged, machine asleep) counts as one slow frame, not a burst.
        float dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
        game.Frame(dt);
        window.Present(game.Draw());
        auto spent = clock::now() - now;
        if (spent < frame) std::this_thread::sleep_for(frame - spent);
    }
    // Closing the window is the desktop's way of sending the game to the background for good:
    // focus lost (once: the window may have lost it already), then the pause that saves.
    if (game.engine().focused()) game.engine().SetFocus(false);
    game.engine().SetPaused(true);
    engine::AudioSystem::Instance().SetOutput(nullptr);
    game.Kill();
    return 0;
}

}  // namespace app
