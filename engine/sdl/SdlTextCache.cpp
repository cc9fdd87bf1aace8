/*
 * Draws text commands from cached textures, each holding a whole laid-out block of lines. Draw
 * asks Find for the block; on a miss Find picks a pixel size, wraps the text, splits each line by
 * face and style, merges the rendered glyphs into one surface and uploads it. Plain blocks are
 * stored white and tinted when drawn, while rich blocks carry their own colours and take only the
 * alpha. EndFrame advances the frame counter that Draw stamps on blocks, and drops those left
 * undrawn too long.
 */
#include "engine/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/base/TextUtil.h"
#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/TextWrap.h"

namespace engine {

namespace {

struct Run {
    TTF_Font* font;
    std::string text;
};

// Rounds to the nearest whole size, halves upward, and keeps it within 1 to 1000: 13.5 gives 14
// and 0.2 gives 1. Find relies on a whole size passing through unchanged.
int PixelSize(float fontSize) {
    return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 1000);
}

// Splits a line into runs that one face draws: the main face where it has the glyph, else the
// fallback where that has it, else the main face's missing-glyph box.
std::vector<Run> Runs(std::string_view line, TTF_Font* main, TTF_Font* fallback) {
    std::vector<Run> runs;
    size_t i = 0;
    while (i < line.size()) {
        size_t start = i;
        // DecodeUtf8 moves i past the character, so start to i is its full byte sequence and a run
        // never splits one.
        char32_t c = TextUtil::DecodeUtf8(line, i);
        TTF_Font* face = main;
        // ASCII stays with the main face without a glyph lookup. The fallback is used only when it
        // has a glyph the main face lacks.
        if (fallback && c >= 0x80 && !TTF_GlyphIsProvided32(main, c) && TTF_GlyphIsProvided32(fallback, c))
            face = fallback;
        if (runs.empty() || runs.back().font != face) runs.push_back({face, {}});
        runs.back().text.append(line.substr(start, i - start));
    }
    return runs;
}

// A run that can't be measured adds nothing to the total.
int Width(const std::vector<Run>& runs) {
    int total = 0;
    for (const auto& run : runs) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

// Copies a white glyph surface into the block, keeping the stronger coverage where glyphs touch.
// Lays a rendered run's pixels onto the block at (dx, dy), clipped to it; `put` merges one pixel.
template <class Put>
void MergePixels(SDL_Surface* block, SDL_Surface* glyphs, int dx, int dy, Put put) {
    // Converting first lets `put` rely on alpha being the top eight bits of each pixel, as it is
    // in the block.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return;
    SDL_LockSurface(src);
    SDL_LockSurface(block);
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        // Rows and columns outside the block are skipped one by one, as dy can be negative when a
        // face is taller than its line.
        if (ty < 0 || ty >= block->h) continue;
        auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + ty * block->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= block->w) continue;
            put(s[x], d[tx]);
        }
    }
    SDL_UnlockSurface(block);
    SDL_UnlockSurface(src);
    SDL_FreeSurface(src);
}

void MergeAlpha(SDL_Surface* block, SDL_Surface* glyphs, int dx, int dy) {
    MergePixels(block, glyphs, dx, dy, [](Uint32 s, Uint32& d) {
        // The larger alpha is kept, not the sum, so overlapping edges of 0x40 and 0xC0 stay at
        // 0xC0. The colour is always white, ready for tinting.
        Uint32 a = std::max(s >> 24, d >> 24);
        d = (a << 24) | 0x00FFFFFFu;
    });
}

// As MergeAlpha, in a colour of its own (a rich-text block holds its colours, untinted).
void MergeColour(SDL_Surface* block, SDL_Surface* glyphs, int dx, int dy, SDL_Color colour) {
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | Uint32{colour.b};
    MergePixels(block, glyphs, dx, dy, [rgb](Uint32 s, Uint32& d) {
        const Uint32 a = s >> 24;
        // On equal alpha the pixel drawn first keeps its colour.
        if (a > (d >> 24)) d = (a << 24) | rgb;
    });
}

// One piece of a rich line: a face, its style and its colour.
struct Piece {
    TTF_Font* font;
    bool bold;
    SDL_Color colour;
    std::string text;
};

// The style is state on a font object that other measurements share, so callers set it back to
// normal once they have measured or rendered.
void Style(TTF_Font* font, bool bold) { TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL); }

int PieceWidth(const Piece& p) {
    Style(p.font, p.bold);
    int w = 0, h = 0;
    const int ok = TTF_SizeUTF8(p.font, p.text.c_str(), &w, &h);
    Style(p.font, false);
    return ok == 0 ? w : 0;
}

// Alpha is fixed at 255 because the command's own alpha is applied to the whole texture at draw
// time. A channel of 0.5 becomes 128.
SDL_Color Channels(const Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// The pieces of one drawn line, which starts at byte `at` of the command's visible text.
std::vector<Piece> RichPieces(const DrawCommand& c, std::string_view line, size_t at, TTF_Font* main,
                              TTF_Font* fallback) {
    std::vector<Piece> pieces;
    size_t runStart = 0;
    for (const auto& run : c.runs) {
        const size_t runEnd = runStart + run.length;
        // Intersects the run with the line, both in bytes of the visible text. With runs of 5 and
        // 6 bytes and a 5-byte line at 3, the first gives 3 to 5 and the second 5 to 8. Bytes that
        // no run covers yield no piece.
        const size_t from = std::max(runStart, at), to = std::min(runEnd, at + line.size());
        if (from < to) {
            const SDL_Color colour = Channels(run.colored ? run.color : c.color);
            for (auto& face : Runs(line.substr(from - at, to - from), main, fallback))
                pieces.push_back({face.font, run.bold, colour, std::move(face.text)});
        }
        runStart = runEnd;
    }
    return pieces;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, block] : blocks_)
        if (block.texture) SDL_DestroyTexture(block.texture);
}

namespace {

// Lines of the command at a pixel size with the real faces; false when no face opens.
bool LinesAt(SdlFontCache& fonts, const DrawCommand& c, int px, std::vector<std::string>& lines, bool& fits) {
    TTF_Font* main = fonts.Get(c.font, px);
    if (!main) return false;
    TTF_Font* fallback = fonts.Fallback(px);
    // Rich text measures bold throughout: never narrower than what is drawn.
    const bool rich = !c.runs.empty();
    const auto measure = [&](std::string_view s) {
        if (!rich) return static_cast<float>(Width(Runs(s, main, fallback)));
        int total = 0;
        for (auto& run : Runs(s, main, fallback)) total += PieceWidth({run.font, true, {}, std::move(run.text)});
        return static_cast<float>(total);
    };
    // Unwrapped text gets a limit no line can reach, so its width is judged only by the check at
    // the end.
    const float width = c.wrap ? c.rect.width : std::numeric_limits<float>::max();
    bool broken = false;
    lines = TextWrap::Lines(c.text, width, measure, &broken);
    // A pixel of slack each way: the rect is in float pixels, the faces in whole ones.
    fits = !broken && static_cast<float>(lines.size()) * SdlTextCache::kLineSpacing * static_cast<float>(px) <=
                          c.rect.height + 1;
    // Measured again here because an unwrapped line may be wider than the rect without being
    // broken.
    for (const auto& line : lines) fits = fits && measure(line) <= c.rect.width + 1;
    return true;
}

}  // namespace

std::vector<std::string> SdlTextCache::WrapLines(const DrawCommand& c) {
    std::vector<std::string> lines;
    bool fits = false;
    if (!LinesAt(fonts_, c, PixelSize(c.fontSize), lines, fits)) return {};
    return lines;
}

// Finds the largest whole size that fits, between the least size and the asked one, by binary
// search. This assumes that when a size fits, the smaller ones do too.
int SdlTextCache::FittedPixelSize(const DrawCommand& c) {
    const int px = PixelSize(c.fontSize);
    if (!c.bestFit) return px;
    std::vector<std::string> lines;
    auto fitsAt = [&](int size) {
        bool fits = true;
        // When no face opens there is nothing to shrink, so the size counts as fitting and the
        // search ends at once.
        return !LinesAt(fonts_, c, size, lines, fits) || fits;
    };
    if (fitsAt(px)) return px;
    // The least size is capped at px, so a minimum above the asked size can't enlarge the text.
    int lo = std::min(px, PixelSize(c.minFontSize));
    int hi = px - 1;
    // The least size is returned even when the text doesn't fit at it.
    if (hi < lo || !fitsAt(lo)) return lo;
    while (lo < hi) {
        // Here lo fits and hi + 1 doesn't. Rounding up matters: with lo 10 and hi 11, rounding
        // down would try 10 forever. From 10 to 19 with 14 the largest fit, it tries 15, 12, 13,
        // 14.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fitsAt(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

// Returns the cached block or builds it. Whatever changes the pixels must be in the key; a plain
// label's colour and any command's alpha are left out because Draw applies them, so a fade reuses
// one block.
SdlTextCache::Block* SdlTextCache::Find(const DrawCommand& c) {
    // An unwrapped label is keyed apart from every real width.
    const int wrapWidth = c.wrap ? static_cast<int>(std::lround(std::max(0.0f, c.rect.width))) : -1;
    std::string key = fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}", c.font, c.fontSize, wrapWidth,
                                  static_cast<int>(c.align), c.text);
    // A best fit depends on the whole rect and the least size; it is worked out once per block.
    if (c.bestFit) key += fmt::format("\x1f{}\x1f{}\x1f{}", c.rect.width, c.rect.height, c.minFontSize);
    // A rich block holds its colours, the label's among them.
    const bool rich = !c.runs.empty();
    if (rich) {
        key += fmt::format("\x1frich\x1f{}\x1f{}\x1f{}", c.color.r, c.color.g, c.color.b);
        for (const auto& run : c.runs)
            key += fmt::format("\x1f{}:{}:{}:{}:{}:{}", run.length, run.bold, run.colored, run.color.r, run.color.g,
                               run.color.b);
    }
    if (auto it = blocks_.find(key); it != blocks_.end()) return &it->second;

    Block block;
    DrawCommand wrapped = c;
    // Lays out at the rounded width the key holds, so widths of 99.8 and 100.3 share a block that
    // suits both.
    if (c.wrap) wrapped.rect.width = static_cast<float>(wrapWidth);
    const int px = FittedPixelSize(wrapped);
    // The size is replaced only when the fit changed it; otherwise a fractional size such as 13.4
    // still sets the line spacing while the face opens at 13.
    if (px != PixelSize(c.fontSize)) wrapped.fontSize = static_cast<float>(px);
    TTF_Font* main = fonts_.Get(c.font, px);
    if (main) {
        TTF_Font* fallback = fonts_.Fallback(px);
        std::vector<std::string> lines = WrapLines(wrapped);
        std::vector<std::vector<Piece>> runs;
        std::vector<int> widths;
        int maxWidth = 1;
        // Searching from the end of the previous line tells repeats apart: in "go go" wrapped to
        // two lines, the second "go" is found at 3, not 0.
        size_t cursor = 0;
        for (const auto& line : lines) {
            std::vector<Piece> pieces;
            if (rich) {
                // Each line is a stretch of the visible text; the wrap only drops spaces between.
                const size_t at = c.text.find(line, cursor);
                const size_t start = at == std::string::npos ? cursor : at;
                pieces = RichPieces(c, line, start, main, fallback);
                cursor = start + line.size();
            } else {
                for (auto& run : Runs(line, main, fallback))
                    pieces.push_back({run.font, false, {255, 255, 255, 255}, std::move(run.text)});
            }
            int width = 0;
            for (const auto& piece : pieces) width += PieceWidth(piece);
            runs.push_back(std::move(pieces));
            widths.push_back(width);
            maxWidth = std::max(maxWidth, widths.back());
        }
        const float lineHeight = kLineSpacing * wrapped.fontSize;
        const int faceHeight = TTF_FontHeight(main);
        // Centres the face in its line: a 24-pixel line and a 20-pixel face give 2. It is negative
        // when the face is the taller.
        const int inset = static_cast<int>(std::lround((lineHeight - faceHeight) / 2));
        // The block must also hold the last line's full face. Two 18-pixel lines with a 22-pixel
        // face need 36 by spacing, but the inset is -2 and the last face ends at 18 - 2 + 22 = 38.
        int height = std::max(1, static_cast<int>(std::ceil(lines.size() * lineHeight)));
        if (!lines.empty())
            height = std::max(height, static_cast<int>(std::lround((lines.size() - 1) * lineHeight)) + inset + faceHeight);

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, maxWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            // Starts fully transparent, so any glyph coverage wins the merge.
            SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
            for (size_t i = 0; i < lines.size(); ++i) {
                // Lines are aligned against the widest one, not the rect: beside a 100-pixel line,
                // a 60-pixel line starts at 0, 40 or 20 for left, right or centre.
                int x = c.align == DrawCommand::Align::Left     ? 0
                        : c.align == DrawCommand::Align::Right ? maxWidth - widths[i]
                                                                : (maxWidth - widths[i]) / 2;
                const int y = static_cast<int>(std::lround(i * lineHeight)) + inset;
                for (const auto& run : runs[i]) {
                    Style(run.font, run.bold);
                    // Rendered white even for rich text, since both merges read only the alpha.
                    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
                    Style(run.font, false);
                    if (!glyphs) continue;
                    // Faces differ in ascent; sit the fallback on the main face's baseline.
                    const int baseline = y + TTF_FontAscent(main) - TTF_FontAscent(run.font);
                    if (rich) MergeColour(surface, glyphs, x, baseline, run.colour);
                    else MergeAlpha(surface, glyphs, x, baseline);
                    x += glyphs->w;
                    SDL_FreeSurface(glyphs);
                }
            }
            block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            block.width = surface->w;
            block.height = surface->h;
            SDL_FreeSurface(surface);
            if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Stored even without a texture, so a failed block isn't rebuilt on each draw. The pointer is
    // good until EndFrame erases the entry.
    return &(blocks_[key] = block);
}

void SdlTextCache::Draw(const DrawCommand& c) {
    if (c.text.empty()) return;
    Color color = c.color.Clamped();
    // Invisible text returns before Find, so it neither builds a block nor keeps one alive.
    if (color.a <= 0) return;
    Block* block = Find(c);
    // Stamped before the texture check, so blocks that failed to build age by the same rule.
    block->lastUsed = frame_;
    if (!block->texture) return;

    const Rect& r = c.rect;
    // A block wider than the rect isn't cut here: it overhangs on the right, on the left, or
    // equally on both sides when centred.
    float x = c.align == DrawCommand::Align::Left     ? r.x
              : c.align == DrawCommand::Align::Right ? r.x + r.width - block->width
                                                      : r.x + (r.width - block->width) / 2;
    float y = c.valign == DrawCommand::VAlign::Top      ? r.y
              : c.valign == DrawCommand::VAlign::Bottom ? r.y + r.height - block->height
                                                         : r.y + (r.height - block->height) / 2;
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    // The modulation stays on the texture between draws, so it is set each time; commands of
    // different colours can share one block.
    if (c.runs.empty()) SDL_SetTextureColorMod(block->texture, channel(color.r), channel(color.g), channel(color.b));
    else SDL_SetTextureColorMod(block->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(block->texture, channel(color.a));
    // The target has the block's own size, so glyphs are copied unscaled, and the corner is
    // rounded to a whole pixel.
    SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), block->width, block->height};
    SDL_RenderCopy(renderer_, block->texture, nullptr, &dst);
}

// Meant to run once per frame after the draws, as it defines what a frame is here. A block last
// drawn in frame n goes once the counter passes n + kKeepFrames.
void SdlTextCache::EndFrame() {
    ++frame_;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
