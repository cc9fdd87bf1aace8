#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImmediateLabel.h"

namespace engine::testing {

// An engine with one canvas covering the 1080 x 1920 reference screen (1 pixel = 1 unit).
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImmediateLabel::Clear();  // labels are kept per frame number, and every test starts at frame 0
        canvasObj = GameObject::Create("Canvas");
        canvas = canvasObj->AddComponent<Canvas>();
    }

    // A point-anchored box centred on its parent's centre, offset by pos.
    static GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform.anchoredPosition = pos;
        o->transform.sizeDelta = size;
        return o;
    }

    Engine engine;
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
};

inline void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

}  // namespace engine::testing
