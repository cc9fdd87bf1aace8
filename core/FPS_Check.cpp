/*
 * Smooths the frame time in Update and draws it as text in OnGUI, while a coroutine started in
 * Awake resets the worst rate at intervals.
 */
#include "core/FPS_Check.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/RectLayout.h"

FPS_Check::FPS_Check() {
    RegisterRoutine("worstReset", [this] { return WorstReset(); });
}

void FPS_Check::Awake() {
    const engine::Vec2 screen = engine::ScreenPixelSize();
    const int w = static_cast<int>(screen.x);
    const int h = static_cast<int>(screen.y);
    // Integer division drops the fraction: a height of 1080 gives 43 here and a font size of 21.
    rect = engine::Rect{60, 100, static_cast<float>(w), static_cast<float>(h * 4 / 100)};
    fontSize = static_cast<float>(h * 2 / 100);
    StartCoroutine("worstReset");
}

engine::Routine FPS_Check::WorstReset() {
    for (;;) {
        co_await engine::WaitForSeconds{kWorstResetSeconds};
        // OnGUI only lowers this value, so a steady 120 fps still shows 100 as the worst.
        worstFps = 100;
    }
}

// Moves a tenth of the way: from 0.020, a frame of 0.030 gives 0.021.
void FPS_Check::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing; }

std::string FPS_Check::Label(float msec, float fps, float worstFps) {
    return fmt::format("{:.1f}ms ({:.1f}) / worst : {:.1f}", msec, fps, worstFps);
}

void FPS_Check::OnGUI() {
    // Before the first frame there is no frame time to divide by.
    if (deltaTime <= 0) return;
    msec = deltaTime * 1000;
    fps = 1 / deltaTime;
    worstFps = std::min(worstFps, fps);
    text = Label(msec, fps, worstFps);
    engine::ImmediateLabel::Draw(rect, text, fontSize, color);
}
