// The scene builders' choice of the game's button frame for the colour a scene asks.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/UiBuild.h"

namespace {

TEST(UiBuildTest, AButtonWearsTheFrameNearestItsColourSliced) {
    struct Case {
        engine::Color asked;
        const char* frame;
    };
    for (const Case& c : {Case{{0.30f, 0.30f, 0.36f}, "Gray"}, Case{{0.20f, 0.40f, 0.62f}, "Blue"},
                          Case{{0.24f, 0.62f, 0.34f}, "Green"}, Case{{0.55f, 0.42f, 0.80f}, "Purple"},
                          Case{{0.95f, 0.56f, 0.20f}, "Yellow"}, Case{{0.45f, 0.78f, 0.92f}, "MidSky"},
                          Case{{1, 1, 1}, "Gray"}})
        EXPECT_EQ(scenes::ButtonFrameFor(c.asked), std::string("atlas_global/Frame_Button(") + c.frame + ")_m")
            << c.asked.r << "," << c.asked.g << "," << c.asked.b;

    engine::Engine engine;
    auto* canvas = scenes::MakeCanvas("Canvas");
    auto* button = scenes::MakeButton(canvas, "Btn", {0.5f, 0.5f}, {0, 0}, {300, 100}, {0.24f, 0.62f, 0.34f, 0.5f});
    auto* image = button->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, "atlas_global/Frame_Button(Green)_m");
    EXPECT_EQ(image->type, engine::Image::Type::Sliced);
    // The frame shows its own colour; only the alpha asked for stays.
    EXPECT_FLOAT_EQ(image->color.g, 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

}  // namespace
