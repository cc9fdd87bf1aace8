/*
 * Holds SdlRenderer's shortcuts to the picture that plain drawing gives. DrawPlain paints a
 * DrawList straight through SDL, and seeded busy scenes drawn both ways are compared pixel by
 * pixel at several sizes. Small fixed scenes then check order, blending and clipping in runs of
 * polygons, and HiddenCommands is asked directly which commands a later box allows the renderer to
 * skip. The last test cuts holes into a dark panel and checks both the culling they forbid and the
 * shape they take from a sprite.
 */
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/sdl/SdlOffscreen.h"
#include "tests/engine/sdl/SdlTestPixels.h"

namespace engine {
namespace {

using testing::Pixels;
using testing::Box;
using testing::kClear;
using testing::List;
using testing::Rgb;


// Derives the rect as the bounding box of the points, so the two agree. The bounds start inverted
// so that the first point sets all four; at least one point is needed for a meaningful rect.
DrawCommand Polygon(std::vector<Vec2> points, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Polygon;
    d.color = c;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    d.rect = {x0, y0, x1 - x0, y1 - y0};
    d.points = std::move(points);
    return d;
}

DrawCommand Clipped(DrawCommand d, Rect clip) {
    d.clip = true;
    d.clipRect = clip;
    return d;
}


// Clamps first, so the cast cannot wrap, then rounds to nearest: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The plain way to draw boxes and polygons: each command on its own, always blended, every one
// drawn whatever covers it later. The renderer's shortcuts must give the same pixels.
void DrawPlain(SDL_Renderer* r, const DrawList& list, int width, int height) {
    // A list of another size goes through SDL's logical size, which scales and centres it; passing
    // 0, 0 turns that off.
    const bool scaled = list.width != width || list.height != height;
    SDL_RenderSetLogicalSize(r, scaled ? list.width : 0, scaled ? list.height : 0);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Channel(list.clear.r), Channel(list.clear.g), Channel(list.clear.b), 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.commands) {
        if (c.clip) {
            const Rect& k = c.clipRect;
            // The clip grows outward to whole pixels: x 10.4 with width 5 becomes 10 to 16.
            const int x0 = static_cast<int>(std::floor(k.x)), y0 = static_cast<int>(std::floor(k.y));
            const int x1 = static_cast<int>(std::ceil(k.x + k.width)), y1 = static_cast<int>(std::ceil(k.y + k.height));
            // An empty clip hides the command altogether, so it is skipped before SDL is given a
            // rect without area.
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(r, &rect);
        } else {
            // Without this reset the previous command's clip would carry over.
            SDL_RenderSetClipRect(r, nullptr);
        }
        const Color k = c.color.Clamped();
        if (k.a <= 0) continue;
        const SDL_Color tint{Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a)};
        if (c.kind == DrawCommand::Kind::Box) {
            SDL_SetRenderDrawColor(r, tint.r, tint.g, tint.b, tint.a);
            const SDL_FRect rect{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
            SDL_RenderFillRectF(r, &rect);
        } else {
            std::vector<SDL_Vertex> v;
            for (const Vec2& p : c.points) v.push_back({{p.x, p.y}, tint, {0, 0}});
            std::vector<int> fan;
            // A fan around point 0: five points give the triangles 0-1-2, 0-2-3 and 0-3-4. This is
            // right for convex shapes, which is what BusyScene builds.
            for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) fan.insert(fan.end(), {0, i, i + 1});
            SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), fan.data(), static_cast<int>(fan.size()));
        }
    }
    // SDL may batch its draw calls; presenting runs them, so the target surface is complete when
    // the caller reads it.
    SDL_RenderPresent(r);
}

// A busy scene like a village's: many convex faces from a pixel to bigger than the screen, most
// opaque, some see-through, some clipped, some exactly axis-aligned, with boxes and panels among
// them, one of which covers the whole list.
DrawList BusyScene(int w, int h, std::uint64_t seed) {
    // The seed fixes the scene, so a failure can be repeated from the seed in its message. The
    // order of the rng calls is part of that: one call added or moved changes everything after it.
    Random rng(seed);
    DrawList list = List(w, h, {});
    const float big = static_cast<float>(std::max(w, h));
    auto colour = [&] {
        const float alpha = rng.Value() < 0.75f ? 1.0f : rng.Range(0.2f, 0.8f);
        return Color{rng.Value(), rng.Value(), rng.Value(), alpha};
    };
    for (int i = 0; i < 400; ++i) {
        // Centres may lie a fifth of the list's size past each side, so many shapes are cut by its
        // border.
        const float cx = rng.Range(-0.2f, 1.2f) * w, cy = rng.Range(-0.2f, 1.2f) * h;
        // The random exponent spreads sizes evenly by ratio, not by length: with a longer side of
        // 400, an exponent of 0.5 gives about 35 pixels. Small faces therefore stay as common as
        // huge ones.
        const float size = 2 * std::pow(big * 0.75f, rng.Value());  // 2 px to 1.5 times the screen
        DrawCommand d;
        const float roll = rng.Value();
        // About 8 in 100 are boxes and 5 in 100 are axis-aligned rectangles sent as polygons; the
        // rest are many-sided faces.
        if (roll < 0.08f) {
            d = Box({cx - size / 2, cy - size / 4, size, size / 2}, colour());
        } else if (roll < 0.13f) {
            d = Polygon({{cx, cy}, {cx + size, cy}, {cx + size, cy + size / 2}, {cx, cy + size / 2}}, colour());
        } else {
            const int sides = rng.Range(3, 9);
            // Corners taken in order round a flattened circle form a convex face. The turn sets
            // both the first corner's angle and the tilt of the whole shape.
            const float turn = rng.Range(0.0f, 6.28f), squash = rng.Range(0.2f, 1.0f);
            std::vector<Vec2> points;
            for (int k = 0; k < sides; ++k) {
                const float a = turn + 6.2831853f * static_cast<float>(k) / static_cast<float>(sides);
                const float u = std::cos(a) * size, v = std::sin(a) * size * squash;
                points.push_back({cx + u * std::cos(turn) - v * std::sin(turn), cy + u * std::sin(turn) + v * std::cos(turn)});
            }
            d = Polygon(std::move(points), colour());
        }
        if (rng.Value() < 0.15f)
            d = Clipped(std::move(d), {rng.Range(0.0f, 0.6f) * w, rng.Range(0.0f, 0.6f) * h, rng.Range(0.1f, 0.6f) * w,
                                       rng.Range(0.1f, 0.6f) * h});
        list.commands.push_back(std::move(d));
        // This opaque box covers everything before it, so a large part of the list may be skipped
        // while the later commands must still appear.
        if (i == 250) list.commands.push_back(Box({0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.3f, 0.5f, 0.2f, 1}));
        // Adds six panels, after steps 59, 119 and so on to 359, each either opaque or see-through
        // with even odds.
        if (i % 60 == 59)
            list.commands.push_back(Box({rng.Range(-0.1f, 0.5f) * w, rng.Range(-0.1f, 0.5f) * h, w * 0.6f, h * 0.4f},
                                        {0.2f, 0.2f, 0.6f, rng.Value() < 0.5f ? 1.0f : 0.6f}));
    }
    return list;
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
};

TEST_F(SdlRendererTest, ShortcutsDrawTheSamePixelsAsPlainBlending) {
    struct Case {
        int width, height;          // the offscreen
        int listWidth, listHeight;  // the frame drawn into it
    };
    // Own size, scaled down, scaled up, and letterboxed (the view starts 50 pixels in).
    for (const Case& c : {Case{400, 300, 400, 300}, Case{400, 300, 800, 600}, Case{400, 300, 200, 150},
                          Case{400, 300, 300, 300}}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            // Built at the list's size, not the surface's, so any scaling is left to the two ways
            // of drawing.
            const DrawList list = BusyScene(c.listWidth, c.listHeight, seed);
            SdlOffscreen off(c.width, c.height);
            ASSERT_TRUE(off.ok()) << off.error();
            off.Draw(list);

            // The same pixel format as the offscreen, so a difference cannot come from how colours
            // are stored.
            SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, off.surface()->format->format);
            SDL_Renderer* r = SDL_CreateSoftwareRenderer(plain);
            ASSERT_NE(r, nullptr) << SDL_GetError();
            DrawPlain(r, list, c.width, c.height);

            Pixels fast{off.surface()}, slow{plain};
            // Counts pixels whose colours are more than one level apart and keeps the position of
            // the first for the message; one level is left for rounding.
            int differ = 0;
            std::ostringstream first;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (!Pixels::Near(fast.At(x, y), slow.At(x, y), 1) && differ++ == 0) first << x << "," << y;
            EXPECT_EQ(differ, 0) << "list " << c.listWidth << "x" << c.listHeight << " seed " << seed << ", first at "
                                 << first.str();
            // The renderer draws into the surface, so it has to go first.
            SDL_DestroyRenderer(r);
            SDL_FreeSurface(plain);
        }
    }
}

TEST_F(SdlRendererTest, RunsOfPolygonsKeepTheirOrderColoursAndClips) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, glass{1, 1, 1, 0.5f};
    auto square = [](float x, float y, float s, Color c) {
        return Polygon({{x, y}, {x + s, y + 2}, {x + s, y + s}, {x, y + s}}, c);  // not a plain rect
    };
    SdlOffscreen off(100, 100);
    ASSERT_TRUE(off.ok()) << off.error();
    off.Draw(List(100, 100,
                  {square(0, 0, 60, red), square(20, 20, 60, green),
                   // A see-through face between opaque ones blends over what is drawn so far.
                   square(30, 30, 20, glass), square(40, 40, 50, blue),
                   // A clipped face, then an unclipped one: the clip must not carry over.
                   Clipped(square(0, 70, 30, red), {0, 70, 10, 30}), square(90, 0, 10, green),
                   // A box between faces keeps its place.
                   Box({0, 90, 5, 5}, blue), square(2, 92, 8, green)}));
    Pixels p{off.surface()};
    EXPECT_TRUE(Pixels::Near(p.At(10, 10), Rgb(red)));
    // Red and green overlap here, and the later one must win.
    EXPECT_TRUE(Pixels::Near(p.At(25, 25), Rgb(green)));
    EXPECT_TRUE(Pixels::Near(p.At(35, 35), {128, 255, 128, 255}, 2));  // glass over green
    // Inside both the glass and the blue square drawn after it, so no trace of the blend may
    // remain.
    EXPECT_TRUE(Pixels::Near(p.At(45, 45), Rgb(blue)));
    EXPECT_TRUE(Pixels::Near(p.At(5, 85), Rgb(red)));
    // Within the red square but right of its clip, which ends at x 10.
    EXPECT_TRUE(Pixels::Near(p.At(20, 85), Rgb(kClear)));
    EXPECT_TRUE(Pixels::Near(p.At(95, 5), Rgb(green)));
    EXPECT_TRUE(Pixels::Near(p.At(1, 91), Rgb(blue)));
    // Both the blue box and the last green face cover this point; green shows that the box was not
    // moved behind the faces.
    EXPECT_TRUE(Pixels::Near(p.At(4, 94), Rgb(green)));
}

TEST_F(SdlRendererTest, OnlyWhatALaterOpaqueBoxCoversWholeIsHidden) {
    const Color solid{0.5f, 0.5f, 0.5f, 1}, glass{0.5f, 0.5f, 0.5f, 0.5f};
    const DrawCommand face = Polygon({{20, 20}, {60, 25}, {40, 60}}, solid);
    DrawCommand label = Box({20, 20, 40, 20}, solid);
    label.kind = DrawCommand::Kind::Text;
    label.text = "Gold";
    DrawCommand pie = Box({0, 0, 100, 100}, solid);
    pie.fill = DrawCommand::Fill::Radial;
    pie.fillAmount = 0.9f;
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands;
        std::vector<bool> hidden;
    };
    // Flags stand in command order. The face spans x 20 to 60, so a panel starting at 25 or
    // clipped at 50 leaves part of it in sight, while a clip from 5 to 95 still contains it.
    const Case cases[] = {
        {"face and box under a panel", {face, Box({30, 30, 10, 10}, glass), Box({0, 0, 100, 100}, solid)}, {true, true, false}},
        {"a panel drawn first hides nothing", {Box({0, 0, 100, 100}, solid), face}, {false, false}},
        {"a see-through panel hides nothing", {face, Box({0, 0, 100, 100}, glass)}, {false, false}},
        {"a face reaching past the panel", {face, Box({25, 0, 100, 100}, solid)}, {false, false}},
        {"a box exactly under its cover: rounding could leave an edge", {Box({10, 10, 50, 50}, solid), Box({10, 10, 50, 50}, solid)}, {false, false}},
        {"a panel's clip cuts what it covers", {face, Clipped(Box({0, 0, 100, 100}, solid), {0, 0, 50, 100})}, {false, false}},
        {"a panel inside a wide clip", {face, Clipped(Box({0, 0, 100, 100}, solid), {5, 5, 90, 90})}, {true, false}},
        {"text may spill out of its rect", {label, Box({0, 0, 100, 100}, solid)}, {false, false}},
        {"a partly filled panel", {face, pie}, {false, false}},
        {"a face with a point at infinity", {Polygon({{20, 20}, {60, 20}, {INFINITY, 40}}, solid), Box({0, 0, 100, 100}, solid)}, {false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlRenderer::HiddenCommands(List(100, 100, c.commands)), c.hidden) << c.what;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A dark screen with a hole: what is under the hole shows as it is, the rest is darkened; a
// sprite gives the hole its shape, and an opaque screen with a hole hides nothing under it.
TEST_F(SdlRendererTest, AHoleInADarkScreenShowsWhatIsUnderItInTheSpritesShape) {
    const Color red{0.9f, 0.1f, 0.1f, 1};
    const Color black{0, 0, 0, 1};
    struct Case {
        const char* what;
        std::string sprite;
        bool sliced;
        // (x, y) -> shown through (red) or darkened (black)
        std::vector<std::tuple<int, int, bool>> points;
    };
    // The hole spans x 20 to 80 and y 30 to 50. The point (21, 31), just inside its corner, tells
    // the shapes apart: a rectangle shows red there, a disc or rounded frame stays dark.
    const Case cases[] = {
        {"plain rectangle", "", false, {{50, 40, true}, {21, 31, true}, {79, 49, true}, {19, 40, false}, {81, 40, false}, {50, 29, false}, {50, 51, false}, {5, 95, false}}},
        {"a disc", "atlas_global/Image_BigCircle", false, {{50, 40, true}, {22, 40, true}, {21, 31, false}, {79, 49, false}, {19, 40, false}}},
        {"a rounded frame, nine-sliced", "atlas_global/Frame_Round40", true, {{50, 40, true}, {30, 40, true}, {21, 31, false}, {78, 48, false}, {19, 40, false}}},
        {"a missing sprite: a rectangle", "atlas_global/NoSuchHole", false, {{50, 40, true}, {21, 31, true}, {19, 40, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCommand dark = Box({0, 0, 100, 100}, black);  // opaque, so nothing under it may be culled
        // For the sliced case a border of 8 at scale 0.25 makes corners of 2 pixels, which (21,
        // 31) and (78, 48) probe.
        dark.hole = DrawHole{{20, 30, 60, 20}, c.sprite, c.sliced, {8, 8, 8, 8}, {0.25f, 0.25f}};
        const DrawList list = List(100, 100, {Box({0, 0, 100, 100}, red), dark});
        // The dark box is opaque and covers the red one whole, yet the red must still be drawn
        // because it shows through the hole.
        EXPECT_EQ(SdlRenderer::HiddenCommands(list), (std::vector<bool>{false, false}));
        SdlOffscreen off(100, 100);
        ASSERT_TRUE(off.ok()) << off.error();
        off.Draw(list);
        off.Draw(list);  // the second frame draws the kept inside of the hole: the same pixels
        Pixels p{off.surface()};
        for (auto [x, y, through] : c.points)
            EXPECT_TRUE(Pixels::Near(p.At(x, y), Rgb(through ? red : black), 8)) << x << "," << y;
    }
}

}  // namespace
}  // namespace engine
