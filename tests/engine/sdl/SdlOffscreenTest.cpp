/*
 * Draws small DrawLists into an SdlOffscreen and judges the result by its pixels, so layout,
 * clipping, fills, sprites and rich text are checked on the finished picture. Fixture tests get
 * their own temp folder with a data/Sprites tree, where sprites are written as PNGs and found
 * through the data path given to the offscreen. The usual path is to build commands, check ok(),
 * Draw, wrap surface() in Pixels and count over rectangles whose right and bottom bounds are
 * exclusive. Log captures and missingSprites cover what drawing reports.
 */
#include "engine/sdl/SdlOffscreen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlTextCache.h"
#include "tests/engine/sdl/SdlTestPixels.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::Pixels;
using testing::Box;
using testing::kClear;
using testing::List;
using testing::Rgb;

const Color kRed{1, 0, 0, 1};

// Starts from Box, so rect, colour and all other defaults come from there; the colour then acts as
// the sprite's tint. The sprite is named relative to the Sprites folder and without its extension.
DrawCommand Image(Rect r, std::string sprite, Color c = Color::White()) {
    DrawCommand d = Box(r, c);
    d.kind = DrawCommand::Kind::Image;
    d.sprite = std::move(sprite);
    return d;
}

// Also starts from Box. Alignment, wrapping and best fit keep their defaults, and tests that
// depend on them set them on the returned command.
DrawCommand Label(Rect r, std::string text, float size, Color c = Color::White()) {
    DrawCommand d = Box(r, c);
    d.kind = DrawCommand::Kind::Text;
    d.text = std::move(text);
    d.fontSize = size;
    return d;
}


class SdlOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The 0 keeps a driver already chosen in the environment. This has to happen before the
        // first SdlOffscreen starts SDL's video.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // Process id and test name keep parallel runs and neighbouring tests apart. A leftover
        // folder of the same name is emptied first, so an old sprite cannot be found by mistake.
        dir_ = fs::temp_directory_path() / ("vel_sdl_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data" / "Sprites" / "atlas_etc");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A solid PNG sprite in the temp data folder.
    void WriteSprite(const std::string& relative, int w, int h, SDL_Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        // A failed ASSERT returns from this helper alone, not from the test that called it.
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "data" / "Sprites" / relative).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    fs::path dir_;
};

TEST_F(SdlOffscreenTest, ShotWritesAPngWithBoxTextAndPlaceholder) {
    // The label spans y 120 to 180, so the checks below look for ink there and expect the rows
    // from 200 down to stay clear.
    DrawCommand text = Label({20, 120, 360, 60}, "Gold 1,250", 40, Color::White());
    DrawList list = List(400, 300, {Box({10, 10, 100, 80}, kRed), text, Image({200, 10, 120, 80}, "atlas_etc/no_such")});
    const std::string path = (dir_ / "shot.png").string();
    std::string error;
    ASSERT_TRUE(SdlOffscreen::Shot(list, path, &error)) << error;

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 400);
    EXPECT_EQ(png->h, 300);
    Pixels p{png};
    // (60, 50) is the middle of the box, which covers x 10 to 110 and y 10 to 90; (5, 5) lies
    // outside every command.
    EXPECT_TRUE(Pixels::Near(p.At(60, 50), Rgb(kRed)));
    EXPECT_TRUE(Pixels::Near(p.At(5, 5), Rgb(kClear)));
    // Text: white pixels inside its rect, nothing of it outside.
    EXPECT_GT(p.CountMatching(20, 120, 380, 180, {255, 255, 255, 255}), 50);
    EXPECT_EQ(p.CountDiffering(0, 200, 400, 300, Rgb(kClear)), 0);
    // The missing sprite still shows as a box with an outline.
    EXPECT_GT(p.CountDiffering(200, 10, 320, 90, Rgb(kClear)), 120 * 80 * 9 / 10);
    // Compares the middle of the placeholder's top edge with its centre: if they matched, there
    // would be no outline.
    EXPECT_FALSE(Pixels::Near(p.At(200 + 60, 10), p.At(200 + 60, 50)));
    SDL_FreeSurface(png);
}

TEST_F(SdlOffscreenTest, TextFollowsAlignment) {
    struct Case {
        DrawCommand::Align align;
        DrawCommand::VAlign valign;
        int expectX0, expectX1, expectY0, expectY1;  // quarter of the rect where ink must be
    };
    // Rect 400 x 200 at (0, 0); a short word sits in one corner or the middle.
    for (const Case& c : {Case{DrawCommand::Align::Left, DrawCommand::VAlign::Top, 0, 100, 0, 50},
                          Case{DrawCommand::Align::Right, DrawCommand::VAlign::Bottom, 300, 400, 150, 200},
                          Case{DrawCommand::Align::Center, DrawCommand::VAlign::Middle, 150, 250, 75, 125}}) {
        // A fresh surface for each case, so the ink counted belongs to this one label.
        SdlOffscreen off(400, 200);
        ASSERT_TRUE(off.ok()) << off.error();
        DrawCommand t = Label({0, 0, 400, 200}, "Ab", 30);
        t.align = c.align;
        t.valign = c.valign;
        off.Draw(List(400, 200, {t}));
        Pixels p{off.surface()};
        // If the ink in the expected area equals all the ink on the surface, none has strayed. The
        // minimum of 20 keeps an empty picture from passing as 0 == 0.
        int all = p.CountDiffering(0, 0, 400, 200, Rgb(kClear));
        ASSERT_GT(all, 20);
        EXPECT_EQ(p.CountDiffering(c.expectX0, c.expectY0, c.expectX1, c.expectY1, Rgb(kClear)), all)
            << "align " << static_cast<int>(c.align) << " valign " << static_cast<int>(c.valign);
    }
}

TEST_F(SdlOffscreenTest, ABestFitLabelShrinksUntilTheRealFaceFitsAndSplitsNoWord) {
    SdlOffscreen off(400, 200);
    ASSERT_TRUE(off.ok()) << off.error();
    SdlTextCache& texts = off.renderer()->texts();
    // Capitals W are far wider in the face than the shared measure's 0.55 x the size, so the
    // label, fitted by the measure at 40, still overflows a 200 px rect with the real face.
    DrawCommand plain = Label({0, 0, 200, 60}, "WWWWWW", 40);
    // A single left-aligned line can overflow on the right side alone, which is where the test
    // looks for stray ink.
    plain.wrap = false;
    plain.align = DrawCommand::Align::Left;
    DrawCommand fitted = plain;
    fitted.bestFit = true;
    fitted.minFontSize = 12;
    // Without bestFit the requested size comes back unchanged, although the text is too wide for
    // the rect.
    EXPECT_EQ(texts.FittedPixelSize(plain), 40);
    const int px = texts.FittedPixelSize(fitted);
    EXPECT_LT(px, 40);
    EXPECT_GE(px, 12);
    off.Draw(List(400, 200, {fitted}));
    Pixels p{off.surface()};
    EXPECT_GT(p.CountDiffering(0, 0, 200, 60, Rgb(kClear)), 50);
    // Counting starts at 201 rather than 200, which leaves one column for a soft glyph edge.
    EXPECT_EQ(p.CountDiffering(201, 0, 400, 200, Rgb(kClear)), 0) << "ink past the rect";
    // The plain label is the control: its overflow shows that the clean margin above came from the
    // fitting and not from clipping.
    off.Draw(List(400, 200, {plain}));
    Pixels q{off.surface()};
    EXPECT_GT(q.CountDiffering(201, 0, 400, 200, Rgb(kClear)), 0) << "the plain label should overflow";

    // A wrapping best-fit label keeps its one long word whole: it shrinks rather than split it.
    DrawCommand word = Label({0, 0, 120, 120}, "Einstellungen", 30);
    word.bestFit = true;
    word.minFontSize = 8;
    // At size 30 the 13 letters do not fit into 120 pixels, so wrapping has to break the word in
    // two.
    EXPECT_EQ(texts.WrapLines(word).size(), 2u) << "at its own size the word is split";
    // WrapLines lays out at the command's fontSize, so the fitted size is written back before
    // asking again.
    word.fontSize = static_cast<float>(texts.FittedPixelSize(word));
    EXPECT_EQ(texts.WrapLines(word), (std::vector<std::string>{"Einstellungen"}));
}

TEST_F(SdlOffscreenTest, TextWrapsToRectWidthWithLineSpacing) {
    SdlOffscreen off(300, 300);
    ASSERT_TRUE(off.ok()) << off.error();
    // Two of these words do not fit side by side in 90 pixels at size 20, so each one gets its own
    // line.
    DrawCommand t = Label({0, 0, 90, 300}, "aaaa bbbb cccc", 20);
    t.valign = DrawCommand::VAlign::Top;
    EXPECT_EQ(off.renderer()->texts().WrapLines(t), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
    off.Draw(List(300, 300, {t}));
    Pixels p{off.surface()};
    // Three lines 25 px apart: ink in each band, none right of the rect, none below the third.
    for (int line = 0; line < 3; ++line) EXPECT_GT(p.CountDiffering(0, line * 25, 90, line * 25 + 25, Rgb(kClear)), 10);
    EXPECT_EQ(p.CountDiffering(90, 0, 300, 300, Rgb(kClear)), 0);
    // Three lines of 25 pixels end at row 75; starting at 80 leaves five rows to spare.
    EXPECT_EQ(p.CountDiffering(0, 80, 300, 300, Rgb(kClear)), 0);
}

TEST_F(SdlOffscreenTest, CharactersTheFaceLacksComeFromTheFallback) {
    // DejaVu Sans has no U+2312 (arc); DejaVu Sans Mono has. Without a fallback it is a box.
    const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!fs::exists(mono)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    // Renders the arc with the given font index and returns a mask of the inked pixels together
    // with the fallback path in use. The mask is a copy, so both runs can be compared after their
    // surfaces are gone.
    auto render = [&](const std::string& index) {
        fs::create_directories(dir_ / "data" / "Fonts");
        { std::ofstream(dir_ / "data" / "Fonts" / "fonts.json") << index; }
        // The index is written and closed before this line, and a new offscreen is made per call
        // so that the second index takes effect.
        SdlOffscreen off(100, 60, (dir_ / "data").string());
        EXPECT_TRUE(off.ok()) << off.error();
        off.Draw(List(100, 60, {Label({0, 0, 100, 60}, "\xE2\x8C\x92", 40)}));
        Pixels p{off.surface()};
        std::vector<bool> ink;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) ink.push_back(!Pixels::Near(p.At(x, y), Rgb(kClear), 60));
        return std::make_pair(ink, off.renderer()->fonts().fallbackPath());
    };
    auto [withFallback, path] = render(R"({"fallback": [")" + mono + R"("]})");
    auto [withoutFallback, none] = render(R"({"fallback": []})");
    EXPECT_EQ(path, mono);
    EXPECT_TRUE(none.empty());
    // Ink alone does not prove that the arc was drawn, since the replacement box has ink too; the
    // two masks must also differ.
    EXPECT_GT(std::count(withFallback.begin(), withFallback.end(), true), 20);
    EXPECT_NE(withFallback, withoutFallback);
}

TEST_F(SdlOffscreenTest, ListOfAnotherSizeIsScaledToFit) {
    SdlOffscreen off(100, 100);
    ASSERT_TRUE(off.ok()) << off.error();
    // A 200 x 200 list on a 100 x 100 surface is halved, so the box of 100 should cover 50 x 50.
    // The tolerance of 100 pixels allows for its edges.
    off.Draw(List(200, 200, {Box({0, 0, 100, 100}, kRed)}));
    Pixels p{off.surface()};
    EXPECT_NEAR(p.CountMatching(0, 0, 100, 100, Rgb(kRed)), 50 * 50, 100);
    off.Draw(List(100, 100, {Box({0, 0, 100, 100}, kRed)}));  // own size again: no scaling left over
    // p reads the surface in place, so it sees the new frame without being made again.
    EXPECT_EQ(p.CountMatching(0, 0, 100, 100, Rgb(kRed)), 100 * 100);
}

TEST_F(SdlOffscreenTest, ClipRectLimitsDrawing) {
    DrawCommand box = Box({0, 0, 200, 200}, kRed);
    box.clip = true;
    box.clipRect = {50, 60, 40, 30};
    DrawCommand hidden = Box({0, 0, 200, 200}, Color::White());
    hidden.clip = true;
    hidden.clipRect = {10, 10, 0, 50};  // empty: draws nothing
    SdlOffscreen off(200, 200);
    ASSERT_TRUE(off.ok()) << off.error();
    off.Draw(List(200, 200, {box, hidden, Box({190, 190, 10, 10}, Color::Black())}));
    Pixels p{off.surface()};
    // The whole surface and the clip area, x 50 to 90 and y 60 to 90, must both count 1200 red
    // pixels; together that proves no red lies outside the clip.
    EXPECT_EQ(p.CountMatching(0, 0, 200, 200, Rgb(kRed)), 40 * 30);
    EXPECT_EQ(p.CountMatching(50, 60, 90, 90, Rgb(kRed)), 40 * 30);
    EXPECT_EQ(p.CountMatching(0, 0, 200, 200, {255, 255, 255, 255}), 0);
    // A later command without a clip draws everywhere again.
    EXPECT_TRUE(Pixels::Near(p.At(195, 195), {0, 0, 0, 255}));
}

TEST_F(SdlOffscreenTest, FillsCoverTheirShare) {
    struct Case {
        DrawCommand::Fill fill;
        float amount;
        double share;
        int probeX, probeY;  // a pixel that must be filled
    };
    // An opaque green sprite differs from the clear colour wherever it is drawn, so its coverage
    // can be counted just like the red box's.
    WriteSprite("atlas_etc/bar.png", 16, 16, {0, 255, 0, 255});
    // The probes pin the direction of each fill: horizontal starts at the left, vertical at the
    // bottom. A radial quarter must take in the upper right and three quarters the lower left. An
    // amount of 1.5 has to act like 1.
    for (bool sprite : {false, true})
        for (const Case& c : {Case{DrawCommand::Fill::Horizontal, 0.5f, 0.5, 10, 50},
                              Case{DrawCommand::Fill::Vertical, 0.25f, 0.25, 50, 95},
                              Case{DrawCommand::Fill::Radial, 0.25f, 0.25, 75, 25},
                              Case{DrawCommand::Fill::Radial, 0.75f, 0.75, 25, 75},
                              Case{DrawCommand::Fill::Horizontal, 1.5f, 1.0, 99, 50}}) {
            SdlOffscreen off(100, 100, (dir_ / "data").string());
            ASSERT_TRUE(off.ok()) << off.error();
            DrawCommand d = sprite ? Image({0, 0, 100, 100}, "atlas_etc/bar") : Box({0, 0, 100, 100}, kRed);
            d.fill = c.fill;
            d.fillAmount = c.amount;
            off.Draw(List(100, 100, {d}));
            Pixels p{off.surface()};
            // Share of the 10000 pixels that changed; the tolerance of 0.03 lets 300 of them be
            // off.
            const double covered = p.CountDiffering(0, 0, 100, 100, Rgb(kClear)) / 10000.0;
            EXPECT_NEAR(covered, c.share, 0.03) << "fill " << static_cast<int>(c.fill) << " amount " << c.amount
                                                << (sprite ? " sprite" : " box");
            EXPECT_FALSE(Pixels::Near(p.At(c.probeX, c.probeY), Rgb(kClear)));
            EXPECT_EQ(off.renderer()->missingSprites(), 0);
        }
}

TEST_F(SdlOffscreenTest, ZeroFillAndClearColourDrawNothing) {
    // First of three commands that must leave no trace: a fill of zero, a box in a fully
    // transparent colour, and text in that colour.
    DrawCommand empty = Box({0, 0, 50, 50}, kRed);
    empty.fill = DrawCommand::Fill::Radial;
    empty.fillAmount = 0;
    SdlOffscreen off(50, 50);
    ASSERT_TRUE(off.ok()) << off.error();
    off.Draw(List(50, 50, {empty, Box({0, 0, 50, 50}, Color::Clear()), Label({0, 0, 50, 50}, "x", 20, Color::Clear())}));
    EXPECT_EQ(Pixels{off.surface()}.CountDiffering(0, 0, 50, 50, Rgb(kClear)), 0);
}

TEST_F(SdlOffscreenTest, SpritesLoadFromAtlasOrPlainFolderAndTakeTheTint) {
    WriteSprite("atlas_etc/icon.png", 8, 8, {255, 255, 255, 255});
    // This file lies directly in Sprites, but the list asks for it as other_atlas/plain, so the
    // lookup has to go on from the atlas folder to the plain one.
    WriteSprite("plain.png", 8, 8, {255, 255, 255, 255});
    SdlOffscreen off(100, 40, (dir_ / "data").string());
    ASSERT_TRUE(off.ok()) << off.error();
    DrawCommand half = Image({60, 0, 20, 20}, "atlas_etc/icon", {1, 1, 1, 0.5f});
    // The sprites are white, so multiplying by the tint yields the tint itself: blue and green
    // below.
    off.Draw(List(100, 40, {Image({0, 0, 20, 20}, "atlas_etc/icon", {0, 0, 1, 1}),
                            Image({30, 0, 20, 20}, "other_atlas/plain", {0, 1, 0, 1}), half,
                            Image({0, 20, 20, 20}, "../escape")}));
    Pixels p{off.surface()};
    EXPECT_TRUE(Pixels::Near(p.At(10, 10), {0, 0, 255, 255}));
    EXPECT_TRUE(Pixels::Near(p.At(40, 10), {0, 255, 0, 255}));
    // Half alpha white over the clear colour.
    const SDL_Color bg = Rgb(kClear);
    // Blending at alpha 0.5 gives the mean of background and white in each channel; the tolerance
    // of 4 absorbs rounding.
    EXPECT_TRUE(Pixels::Near(p.At(70, 10), {Uint8((bg.r + 255) / 2), Uint8((bg.g + 255) / 2), Uint8((bg.b + 255) / 2), 255}, 4));
    EXPECT_EQ(off.renderer()->missingSprites(), 1);  // the unsafe name is treated as missing
}

TEST_F(SdlOffscreenTest, SlicedSpriteKeepsItsCornersAndFillsItsMiddleAtAnySize) {
    // A 12 x 12 nine-patch with a 4-pixel border: a colour per corner, grey edges, a white middle.
    const SDL_Color tl{255, 0, 0, 255}, tr{0, 255, 0, 255}, bl{0, 0, 255, 255}, br{255, 255, 0, 255};
    const SDL_Color edge{128, 128, 128, 255}, middle{255, 255, 255, 255};
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_RGBA32);
        auto fill = [&](int x, int y, int w, int h, SDL_Color c) {
            const SDL_Rect r{x, y, w, h};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        };
        // Grey goes down first and the middle and corners are painted over it, so what stays grey
        // is exactly the four edge strips.
        fill(0, 0, 12, 12, edge);
        fill(4, 4, 4, 4, middle);
        fill(0, 0, 4, 4, tl), fill(8, 0, 4, 4, tr), fill(0, 8, 4, 4, bl), fill(8, 8, 4, 4, br);
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "data" / "Sprites" / "atlas_etc" / "patch.png").string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    // The border is given in sprite pixels and sliceScale turns it into list units: a border of 4
    // at scale 3 gives corners of 12.
    auto sliced = [](Rect r, float scale) {
        DrawCommand d = Image(r, "atlas_etc/patch");
        d.sliced = true;
        d.border = {4, 4, 4, 4};
        d.sliceScale = {scale, scale};
        return d;
    };
    SdlOffscreen off(420, 260, (dir_ / "data").string());
    ASSERT_TRUE(off.ok()) << off.error();

    // Corner is normally border times scale. The last case is the exception: a 6 x 6 rect cannot
    // hold two corners of 4 side by side, so each has to shrink to 3.
    struct Case {
        const char* name;
        Rect rect;
        float scale;
        int corner;  // device pixels each corner must span
    } cases[] = {
        {"small", {10, 10, 24, 20}, 1, 4},
        {"large", {10, 10, 400, 240}, 1, 4},
        {"canvas scaled", {10, 10, 400, 240}, 3, 12},
        {"smaller than its corners", {10, 10, 6, 6}, 1, 3},
    };
    for (const Case& c : cases) {
        off.Draw(List(420, 260, {sliced(c.rect, c.scale)}));
        Pixels p{off.surface()};
        // The rects in the table have whole-number bounds, so the casts lose nothing; x1 and y1
        // are the first column and row outside.
        const int x0 = static_cast<int>(c.rect.x), y0 = static_cast<int>(c.rect.y);
        const int x1 = x0 + static_cast<int>(c.rect.width), y1 = y0 + static_cast<int>(c.rect.height);
        const int k = c.corner;
        // Each corner whole and no bigger: its colour stops exactly where the edges start.
        EXPECT_EQ(p.CountDiffering(x0, y0, x0 + k, y0 + k, tl), 0) << c.name;
        EXPECT_EQ(p.CountDiffering(x1 - k, y0, x1, y0 + k, tr), 0) << c.name;
        EXPECT_EQ(p.CountDiffering(x0, y1 - k, x0 + k, y1, bl), 0) << c.name;
        EXPECT_EQ(p.CountDiffering(x1 - k, y1 - k, x1, y1, br), 0) << c.name;
        // In the 6 x 6 case the corners of 3 meet, and there is no edge or middle left to look at.
        if (x1 - x0 > 2 * k) {
            EXPECT_TRUE(Pixels::Near(p.At(x0 + k, y0), edge)) << c.name;
            EXPECT_TRUE(Pixels::Near(p.At(x0, y0 + k), edge)) << c.name;
            // The middle is filled to the edges' inner lines: no seam, no clear colour.
            EXPECT_EQ(p.CountDiffering(x0 + k, y0 + k, x1 - k, y1 - k, middle), 0) << c.name;
            EXPECT_EQ(p.CountDiffering(x0 + k, y0, x1 - k, y0 + k, edge), 0) << c.name;
            EXPECT_EQ(p.CountDiffering(x0, y0 + k, x0 + k, y1 - k, edge), 0) << c.name;
        }
        // Nothing outside the rect.
        EXPECT_EQ(p.CountDiffering(x1, 0, 420, 260, Rgb(kClear)), 0) << c.name;
        // Stops at x1 because the check above has already covered everything to the right of the
        // rect.
        EXPECT_EQ(p.CountDiffering(0, y1, x1, 260, Rgb(kClear)), 0) << c.name;
    }

    // Drawn simple, the same sprite stretches its corner over a third of the rect.
    off.Draw(List(420, 260, {Image({10, 10, 400, 240}, "atlas_etc/patch")}));
    // Stretched whole, the 4 of 12 corner pixels reach 133 across and 80 down, so a point 100 and
    // 60 in still shows the corner colour. The sliced version has its middle there.
    EXPECT_TRUE(Pixels::Near(Pixels{off.surface()}.At(10 + 100, 10 + 60), tl));

    // Off whole pixels, the parts still meet: every pixel well inside is sprite, none clear.
    off.Draw(List(420, 260, {sliced({10.4f, 10.6f, 301.3f, 151.7f}, 1.7f)}));
    Pixels p{off.surface()};
    EXPECT_EQ(p.CountMatching(12, 12, 310, 161, Rgb(kClear)), 0);
    // Corners are 4 * 1.7 = 6.8 wide here, so the middle runs from about 17.2 to 304.9 across and
    // 17.4 to 155.5 down; the counted area stays inside that.
    EXPECT_EQ(p.CountDiffering(20, 20, 300, 150, middle), 0);

    // A list scaled onto a bigger target: corners scale with it, and still no seam.
    SdlOffscreen big(630, 390, (dir_ / "data").string());
    ASSERT_TRUE(big.ok()) << big.error();
    // 630 / 420 and 390 / 260 are both 1.5, so the list fills the target without bars and a corner
    // of 4 becomes 6.
    big.Draw(List(420, 260, {sliced({11, 13, 201, 101}, 1)}));  // device (16.5, 19.5)-(318, 171)
    Pixels q{big.surface()};
    EXPECT_EQ(q.CountDiffering(18, 21, 22, 25, tl), 0);  // 6 device pixels from 17, 20
    EXPECT_TRUE(Pixels::Near(q.At(19, 40), edge));
    EXPECT_TRUE(Pixels::Near(q.At(40, 22), edge));
    // The middle lies between 22.5 and 312 across and between 25.5 and 165 down. Counting from 24,
    // 27 to 311, 164 skips the partly covered pixels at its rim.
    EXPECT_EQ(q.CountDiffering(24, 27, 311, 164, middle), 0);
    EXPECT_EQ(q.CountMatching(18, 21, 316, 170, Rgb(kClear)), 0);
}

TEST_F(SdlOffscreenTest, MissingSpriteIsReportedOnceAcrossFrames) {
    // The capture has to exist before the first draw, since the one expected line is logged there.
    Log::Capture capture;
    SdlOffscreen off(40, 40, (dir_ / "data").string());
    ASSERT_TRUE(off.ok()) << off.error();
    // One offscreen draws all three frames, so it has to remember between them what it has
    // reported. The missing-sprite count starts again with each frame and therefore ends at 1, not
    // 3.
    for (int frame = 0; frame < 3; ++frame) off.Draw(List(40, 40, {Image({0, 0, 40, 40}, "atlas_etc/gone_h7")}));
    int lines = 0;
    for (const auto& line : capture.Lines()) lines += line.message.find("gone_h7") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(off.renderer()->missingSprites(), 1);  // per frame
}

TEST_F(SdlOffscreenTest, SavePngRefusesBadPathsAndKeepsTheOldFile) {
    SdlOffscreen off(10, 10);
    ASSERT_TRUE(off.ok()) << off.error();
    // Even an empty list clears the surface, so there is a defined picture to save and the
    // failures below come from the paths alone.
    off.Draw(List(10, 10, {}));
    std::string error;
    EXPECT_FALSE(off.SavePng("", &error));
    EXPECT_FALSE(off.SavePng((dir_ / "missing" / "a.png").string(), &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    // The path names an existing folder, which cannot be replaced by a picture.
    EXPECT_FALSE(off.SavePng(dir_.string(), &error));

    const fs::path target = dir_ / "keep.png";
    { std::ofstream(target) << "old"; }
    // Read and enter but not write: no file can be created or renamed in the folder, while
    // keep.png itself keeps its own permissions.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const bool wrote = off.SavePng(target.string(), &error);
    // Restored before anything is checked, so the second save and the clean-up in TearDown can
    // write here again.
    fs::permissions(dir_, fs::perms::owner_all);
    if (!wrote) {  // (root may write anyway)
        std::ifstream in(target);
        std::string content;
        in >> content;
        EXPECT_EQ(content, "old");
    }
    EXPECT_TRUE(off.SavePng(target.string(), &error)) << error;
    // The old content was 3 bytes long, so a size above 10 shows that it has been replaced.
    EXPECT_GT(fs::file_size(target), 10u);
}

TEST_F(SdlOffscreenTest, RejectsImpossibleSizes) {
    // A width of 0 has to end in a failed state with a message, not a crash, and saving from that
    // state must fail with a message as well.
    SdlOffscreen off(0, 100);
    EXPECT_FALSE(off.ok());
    EXPECT_FALSE(off.error().empty());
    std::string error;
    EXPECT_FALSE(off.SavePng((dir_ / "x.png").string(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A rich label: its coloured run drawn in its own colour, the rest in the label's, tags unseen;
// its bold run wider than the same letters plain.
TEST(SdlRichTextTest, ColouredAndBoldRunsAreDrawnAsMarked) {
    // This test does not use the fixture, so it chooses the video driver itself, before the
    // offscreen is made.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlOffscreen off(400, 100);
    ASSERT_TRUE(off.ok()) << off.error();
    auto label = [](const std::string& text, std::vector<TextRun> runs) {
        DrawCommand d = testing::Box({0, 0, 400, 100}, Color::White());
        d.kind = DrawCommand::Kind::Text;
        d.text = text;
        d.fontSize = 40;
        d.align = DrawCommand::Align::Left;
        d.runs = std::move(runs);
        return d;
    };
    const Color blue{0, 133.0f / 255.0f, 1, 1};
    // Each run takes the next 4 of the 8 letters. The first flag makes a run bold, the second
    // gives it its own colour; without it the run keeps the label's white.
    TextRun plain{4, false, false, {}}, marked{4, true, true, blue};
    off.Draw(testing::List(400, 100, {label("MMMMMMMM", {plain, marked})}));
    testing::Pixels p{off.surface()};
    auto count = [&](int x0, int x1, SDL_Color c) { return p.CountMatching(x0, 0, x1, 100, c); };
    int split = 0;  // the first column of blue ink
    // Walks one-pixel columns and stops at the first hit. A split of 0 means that no blue was
    // found, which the assert below rules out.
    for (int x = 0; x < 400 && !split; ++x)
        if (count(x, x + 1, testing::Rgb(blue)) > 0) split = x;
    ASSERT_GT(split, 0);
    // White left of the split and none to its right, blue the other way round: the colour changes
    // exactly where the second run begins.
    EXPECT_GT(count(0, split, {255, 255, 255, 255}), 50);
    EXPECT_EQ(count(0, split, testing::Rgb(blue)), 0);
    EXPECT_EQ(count(split, 400, {255, 255, 255, 255}), 0);

    // Bold runs are wider: the same letters all bold reach further than all plain.
    auto inkEnd = [&](const DrawCommand& d) {
        off.Draw(testing::List(400, 100, {d}));
        testing::Pixels q{off.surface()};
        int end = 0;
        // Runs through to the last column rather than stopping at a gap, since the spaces between
        // letters hold no ink.
        for (int x = 0; x < 400; ++x)
            if (q.CountDiffering(x, 0, x + 1, 100, testing::Rgb(testing::kClear)) > 0) end = x;
        return end;
    };
    EXPECT_GT(inkEnd(label("MMMMMMMM", {{8, true, false, {}}})), inkEnd(label("MMMMMMMM", {{8, false, false, {}}})));
}

}  // namespace
}  // namespace engine
