#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A sprite's nine-slice border: how far in from each edge its corners reach, in the sprite's own
// pixels (left, bottom, right, top, as atlases list them).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// One style of a rich-text label: `length` bytes of its visible text, bold and/or coloured.
struct TextRun {
    size_t length = 0;
    bool bold = false;
    bool colored = false;
    Color color;
};

// What one frame shows, flattened in draw order. The interface layer fills it from the active
// objects of the loaded scenes; a back end (the SDL one, or none when headless) turns it into
// pixels. Coordinates are screen pixels with the origin at the top left, y down, as windows use.
// A hole cut out of a box (the dark screen of a tutorial): the sprite's shape (its alpha; an
// empty sprite is a plain rectangle) stretched over `rect`, or nine-sliced like an image.
struct DrawHole {
    Rect rect;
    std::string sprite;
    bool sliced = false;
    SpriteBorder border;
    Vec2 sliceScale{1, 1};
};

struct DrawCommand {
    enum class Kind { Box, Image, Text, Polygon };
    Kind kind = Kind::Box;
    Rect rect;               // x, y = top-left corner in pixels
    Color color;             // tint (image), fill (box), or text colour; channels clamped to 0..1
    std::string sprite;      // Image: sprite name ("atlas/name" or a plain name); empty draws a box
    enum class Fill { None, Horizontal, Vertical, Radial };
    Fill fill = Fill::None;
    float fillAmount = 1;    // 0..1 of the image shown, for filled images
    // Image, nine-slice: corners drawn at sliceScale list pixels per sprite pixel (shrunk alike
    // when the rect is too small for them), edges stretched along one axis, the middle both ways.
    bool sliced = false;
    SpriteBorder border;
    Vec2 sliceScale{1, 1};
    std::string text;        // Text: UTF-8, '\n' breaks lines
    std::vector<TextRun> runs;  // Text: the styles of a rich-text label over `text`; empty = plain
    bool wrap = true;        // Text: wrap at the rect's width; off = only '\n' breaks
    float fontSize = 32;     // pixels
    // Text, best fit: fontSize already fits by the shared measure; a renderer whose face is wider
    // shrinks it further, down to minFontSize pixels, until no line overflows the rect and no
    // word is split.
    bool bestFit = false;
    float minFontSize = 0;
    std::string font;        // font asset name; empty = the default font
    enum class Align { Left, Center, Right };
    Align align = Align::Center;
    enum class VAlign { Top, Middle, Bottom };
    VAlign valign = VAlign::Middle;
    bool clip = false;       // draw only inside clipRect (scroll views, masks)
    Rect clipRect;
    // Polygon: a convex outline in pixels (y down) filled with `color`, one face of the 3D world
    // already projected and shaded; `rect` is its bounding box.
    std::vector<Vec2> points;
    // Box: where the box is not drawn (shown through), when it has one.
    std::optional<DrawHole> hole;
};

struct DrawList {
    int width = 0;
    int height = 0;
    Color clear{0.08f, 0.12f, 0.18f, 1};
    std::vector<DrawCommand> commands;
};

}  // namespace engine
