#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DrawList.h"

#ifndef VEL_DATA_DIR
#define VEL_DATA_DIR "data"
#endif

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

namespace engine {

class SdlFontCache;
class SdlSpriteCache;
class SdlTextCache;

// Turns a frame's draw list into pixels on an SDL renderer it does not own. Boxes are blended
// rectangles; images are sprites from data/Sprites tinted by their colour, cropped or cut as a pie
// by their fill; a sprite with no file shows as a tinted, bordered box so layouts stay visible;
// a sliced image is nine copies whose edges meet on whole device pixels; texts go through SdlTextCache; polygons (the world's faces) are filled fans; clip rects limit a
// command to its scroll view or mask.
// Speed, for the software renderer, without changing a pixel: opaque fills and polygons are written
// without blending (SDL blends an untextured triangle through a temporary surface of its bounds);
// runs of polygons under one clip go to SDL in one geometry call, in list order; boxes and
// polygons that a later opaque box covers whole are not drawn at all.
class SdlRenderer {
public:
    // dataDir holds Sprites/ and Fonts/.
    explicit SdlRenderer(SDL_Renderer* renderer, const std::string& dataDir = VEL_DATA_DIR);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's clear colour and draws every command in order (no present).
    void Draw(const DrawList& list);

    SDL_Renderer* sdl() const { return renderer_; }
    SdlFontCache& fonts() { return *fonts_; }
    SdlSpriteCache& sprites() { return *sprites_; }
    SdlTextCache& texts() { return *texts_; }
    // Image commands of the last frame whose sprite had no file.
    int missingSprites() const { return missingSprites_; }

    // The outline, in 0..1 of the rect (y down), of what a fill shows: a crop for horizontal and
    // vertical fills (from the left, from the bottom), a clockwise pie from the top for radial.
    // Empty when nothing shows.
    struct Point {
        float u = 0, v = 0;
    };
    static std::vector<Point> FillShape(DrawCommand::Fill fill, float amount);

    // The nine parts of a sliced image as a 4 x 4 grid: column and row edges in list pixels, and
    // the same edges in whole texels of the sprite (v down). Corners are the border times the
    // command's slice scale, shrunk alike on an axis where the rect is too small for both; a
    // border wider than the sprite is shrunk to fit it.
    struct SliceGrid {
        float x[4], y[4];
        int u[4], v[4];
    };
    static SliceGrid Slices(const DrawCommand& command, int spriteWidth, int spriteHeight);

    // Per command of the list, whether a later opaque box hides all of it, so drawing it changes
    // no pixel. `margin` (pixels of the list) covers SDL's rounding of both to whole pixels.
    static std::vector<bool> HiddenCommands(const DrawList& list, float margin = 2);

private:
    void DrawBox(const DrawCommand& command, bool placeholder);
    void DrawImage(const DrawCommand& command);
    void DrawSliced(const DrawCommand& command, SDL_Texture* texture, int width, int height, const Color& color);
    // A box with a hole: the box around the hole's rectangle, and inside it the box's colour
    // wherever the hole's sprite is not (its alpha taken away).
    void DrawHoled(const DrawCommand& command);
    // A projected world face: a convex outline in pixels, one colour.
    void DrawPolygon(const DrawCommand& command);
    // A convex or centre-star shape drawn as a triangle fan from its first point.
    void DrawShape(const std::vector<Point>& shape, const Rect& rect, const Color& color, SDL_Texture* texture);
    bool ApplyClip(const DrawCommand& command);
    // A big opaque face drawn one triangle and one band of rows at a time, each clipped to where
    // the triangle lies, so SDL tests few pixels outside it; false when the face isn't big.
    bool DrawBanded(const DrawCommand& command, SDL_Color tint);
    // Draws the polygons gathered so far in one call, under the clip set when the run began.
    void FlushPolygons();

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlFontCache> fonts_;
    std::unique_ptr<SdlSpriteCache> sprites_;
    std::unique_ptr<SdlTextCache> texts_;
    int missingSprites_ = 0;
    // The run of polygons not yet handed to SDL, all under one clip and all opaque or all not.
    struct Run;
    std::unique_ptr<Run> run_;
};

}  // namespace engine
