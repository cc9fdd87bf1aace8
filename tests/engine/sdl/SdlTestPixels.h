/*
 * Reads single pixels out of an SDL surface, counts how many in a rectangle match a colour, and
 * builds small draw lists to render. A test makes a list with List and Box, has it drawn, wraps
 * the resulting surface in Pixels, and compares counts against a colour passed through Rgb. The
 * counting goes through At and Near, so their rules on bounds and tolerance hold for it too.
 */
#pragma once
#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/base/DrawList.h"
#include "engine/base/Math.h"

namespace engine::testing {

// Reads and counts pixels of a drawn frame or a loaded PNG.
struct Pixels {
    // Borrowed: nothing here frees it, so the caller keeps it alive while pixels are read.
    SDL_Surface* surface;

    // x and y are not checked against the surface size, so callers must stay inside it.
    SDL_Color At(int x, int y) const {
        SDL_Color c{0, 0, 0, 0};
        // pitch is the row length in bytes and may include padding, so it can't be replaced by
        // width times pixel size.
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = 0;
        // Copying only BytesPerPixel bytes reads a narrow pixel without touching its neighbour and
        // needs no alignment.
        SDL_memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The tolerance is inclusive and applies to each channel alone: 26 matches 29 but not 30.
    // Alpha is ignored.
    static bool Near(SDL_Color a, SDL_Color b, int tolerance = 3) {
        auto d = [](int x, int y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
    }
    // Pixels in [x0, x1) x [y0, y1) whose colour differs from c.
    int CountDiffering(int x0, int y0, int x1, int y1, SDL_Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(At(x, y), c) ? 0 : 1;
        return n;
    }
    int CountMatching(int x0, int y0, int x1, int y1, SDL_Color c) const {
        // Needs x0 <= x1 and y0 <= y1, because the area is a plain product.
        return (x1 - x0) * (y1 - y0) - CountDiffering(x0, y0, x1, y1, c);
    }
};

inline SDL_Color Rgb(const Color& c) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5, then 128. Channels must lie
    // in 0 to 1 to fit a Uint8.
    auto ch = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

// Draw lists for the renderer tests.
inline constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};

inline DrawCommand Box(Rect r, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Box;
    d.rect = r;
    d.color = c;
    return d;
}

inline DrawList List(int w, int h, std::vector<DrawCommand> commands) {
    DrawList list;
    list.width = w;
    list.height = h;
    list.clear = kClear;
    list.commands = std::move(commands);
    return list;
}

}  // namespace engine::testing
