#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tween.h"

// A private manager, a value to animate and a log of events, stepped at a fixed frame delta.
class TweenTest : public ::testing::Test {
protected:
    engine::TweenManager tm;
    float value = 0;
    std::vector<std::string> log;

    engine::TweenPtr Move(float end, float duration) {
        return tm.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    engine::TweenPtr MoveOf(float& v, float end, float duration) {
        return tm.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    }
    // Steps `frames` frames of dt seconds (scaled and unscaled alike).
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) tm.Update(dt, dt);
    }
    auto Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};
