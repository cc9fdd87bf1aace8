#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL.h>

#include "engine/sdl/SdlFontCache.h"
#include "engine/sdl/SdlSpriteCache.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Point where a ray from the centre at this clockwise angle from straight up leaves the unit square.
SdlRenderer::Point Edge(float angle) {
    float dx = std::sin(angle), dy = -std::cos(angle);
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// Drawn through DrawBox as a plain fill.
bool IsBox(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Box || (c.kind == DrawCommand::Kind::Image && c.sprite.empty());
}

// Where a box or polygon can put pixels, before its clip; false when that can't be told.
bool Extent(const DrawCommand& c, float& x0, float& y0, float& x1, float& y1) {
    if (c.kind == DrawCommand::Kind::Polygon) {
        if (c.points.empty()) return false;
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (const Vec2& p : c.points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return true;
    }
    if (!IsBox(c)) return false;
    const Rect& r = c.rect;
    x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

}  // namespace

struct SdlRenderer::Run {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool opaque = false;
    bool clip = false;
    Rect clipRect;
    // Bands help SDL's own rasteriser only; a GPU would just get more calls.
    bool software = false;
    // Device pixels per list pixel, and the list's size in its pixels.
    float scale = 1;
    float viewWidth = 0, viewHeight = 0;
    // The insides of the last holes drawn, by what they show: a hole that stays put costs one
    // copy a frame, not a pass over its pixels.
    std::vector<std::pair<std::string, SDL_Texture*>> holes;
    ~Run() {
        for (auto& [key, texture] : holes) SDL_DestroyTexture(texture);
    }
};

namespace {

// SDL fills a triangle by testing every pixel of its bounding box: a big slanted face costs up to
// twice its area, and more. Past this many device pixels of box a face goes band by band.
constexpr float kBandedFace = 10000;
constexpr float kBandRows = 16;  // device pixels

// Whether SDL would take this fan for a rectangle fill: an axis-aligned quad.
bool AxisAlignedQuad(const std::vector<Vec2>& p) {
    if (p.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

// The span of x the triangle reaches between rows ya and yb; false when it doesn't reach them.
bool SpanBetween(const Vec2 (&t)[3], double ya, double yb, double& lo, double& hi) {
    lo = 1e300, hi = -1e300;
    auto take = [&](double x) { lo = std::min(lo, x), hi = std::max(hi, x); };
    for (int i = 0; i < 3; ++i) {
        const Vec2 p = t[i], q = t[(i + 1) % 3];
        if (p.y >= ya && p.y <= yb) take(p.x);
        for (double y : {ya, yb})
            if ((p.y - y) * (q.y - y) < 0) take(p.x + (double(q.x) - p.x) * (y - p.y) / (double(q.y) - p.y));
    }
    return lo <= hi;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& dataDir)
    : renderer_(renderer),
      fonts_(std::make_unique<SdlFontCache>((std::filesystem::path(dataDir) / "Fonts").string())),
      sprites_(std::make_unique<SdlSpriteCache>(renderer, (std::filesystem::path(dataDir) / "Sprites").string())),
      texts_(std::make_unique<SdlTextCache>(renderer, *fonts_)),
      run_(std::make_unique<Run>()) {
    SDL_RendererInfo info{};
    run_->software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() = default;

std::vector<SdlRenderer::Point> SdlRenderer::FillShape(DrawCommand::Fill fill, float amount) {
    if (fill == DrawCommand::Fill::None) amount = 1;
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    switch (fill) {
        case DrawCommand::Fill::Horizontal:
            return {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}};
        case DrawCommand::Fill::Vertical:
            return {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}};
        case DrawCommand::Fill::Radial: {
            if (amount >= 1) break;
            constexpr float kTurn = 6.2831853f;
            const float end = amount * kTurn;
            std::vector<Point> shape{{0.5f, 0.5f}, {0.5f, 0}};
            // Corners in clockwise order from the top: top-right, bottom-right, bottom-left, top-left.
            const Point corners[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
            for (int k = 0; k < 4; ++k)
                if ((k * 2 + 1) * kTurn / 8 < end) shape.push_back(corners[k]);
            shape.push_back(Edge(end));
            return shape;
        }
        case DrawCommand::Fill::None:
            break;
    }
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

std::vector<bool> SdlRenderer::HiddenCommands(const DrawList& list, float margin) {
    const std::vector<DrawCommand>& commands = list.commands;
    std::vector<bool> hidden(commands.size(), false);
    // The biggest opaque boxes met so far going back from the end, shrunk by the margin.
    struct Cover {
        float x0, y0, x1, y1;
        float Area() const { return (x1 - x0) * (y1 - y0); }
    };
    constexpr size_t kCovers = 8;
    std::vector<Cover> covers;
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        float x0, y0, x1, y1;
        if (!covers.empty() && Extent(c, x0, y0, x1, y1))
            for (const Cover& k : covers)
                if (x0 >= k.x0 && y0 >= k.y0 && x1 <= k.x1 && y1 <= k.y1) {
                    hidden[i] = true;
                    break;
                }
        if (!IsBox(c) || c.hole || c.fill != DrawCommand::Fill::None || Channel(c.color.Clamped().a) != 255) continue;
        if (!(c.rect.width > 0 && c.rect.height > 0) || !Extent(c, x0, y0, x1, y1)) continue;
        Cover k{x0 + margin, y0 + margin, x1 - margin, y1 - margin};
        if (c.clip) {
            // The clip is widened to whole pixels when applied, so the rect itself bounds it.
            k.x0 = std::max(k.x0, c.clipRect.x), k.y0 = std::max(k.y0, c.clipRect.y);
            k.x1 = std::min(k.x1, c.clipRect.x + c.clipRect.width);
            k.y1 = std::min(k.y1, c.clipRect.y + c.clipRect.height);
        }
        if (!(k.x1 > k.x0 && k.y1 > k.y0)) continue;
        if (covers.size() < kCovers) {
            covers.push_back(k);
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [](const Cover& a, const Cover& b) { return a.Area() < b.Area(); });
            if (smallest->Area() < k.Area()) *smallest = k;
        }
    }
    return hidden;
}

SdlRenderer::SliceGrid SdlRenderer::Slices(const DrawCommand& c, int spriteWidth, int spriteHeight) {
    // One axis: the corners' sizes in the sprite and on screen.
    auto axis = [](float start, float length, float lead, float trail, float scale, int texels, float* pos, int* tex) {
        const int n = std::max(texels, 1);
        lead = std::max(lead, 0.0f), trail = std::max(trail, 0.0f);
        if (lead + trail > static_cast<float>(n)) {
            const float k = static_cast<float>(n) / (lead + trail);
            lead *= k, trail *= k;
        }
        tex[0] = 0;
        tex[1] = std::clamp(static_cast<int>(std::lround(lead)), 0, n);
        tex[2] = std::clamp(n - static_cast<int>(std::lround(trail)), tex[1], n);
        tex[3] = n;
        length = std::max(length, 0.0f);
        float a = static_cast<float>(tex[1]) * std::max(scale, 0.0f);
        float b = static_cast<float>(n - tex[2]) * std::max(scale, 0.0f);
        if (a + b > length) {
            const float k = length / (a + b);
            a *= k, b *= k;
        }
        pos[0] = start, pos[1] = start + a, pos[2] = start + length - b, pos[3] = start + length;
    };
    SliceGrid g{};
    // The sprite's top rows are the border's top: v runs down as the list's y does.
    axis(c.rect.x, c.rect.width, c.border.left, c.border.right, c.sliceScale.x, spriteWidth, g.x, g.u);
    axis(c.rect.y, c.rect.height, c.border.top, c.border.bottom, c.sliceScale.y, spriteHeight, g.y, g.v);
    return g;
}

void SdlRenderer::DrawShape(const std::vector<Point>& shape, const Rect& r, const Color& color, SDL_Texture* texture) {
    if (shape.size() < 3) return;
    const SDL_Color tint = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.size());
    for (const Point& p : shape)
        vertices.push_back({{r.x + p.u * r.width, r.y + p.v * r.height}, tint, {p.u, p.v}});
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < shape.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    // Untextured geometry blends by the draw mode: an opaque fill needs none.
    const bool plain = !texture && tint.a == 255;
    if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (plain) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawBox(const DrawCommand& c, bool placeholder) {
    const Color color = c.color.Clamped();
    const Rect& r = c.rect;
    if (r.width <= 0 || r.height <= 0) return;
    std::vector<Point> shape = FillShape(c.fill, c.fillAmount);
    if (shape.empty()) return;

    if (!placeholder) {
        if (color.a <= 0) return;
        if (shape.size() == 4 && c.fill == DrawCommand::Fill::None) {
            const Uint8 alpha = Channel(color.a);
            SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
            SDL_FRect rect{r.x, r.y, r.width, r.height};
            // An opaque fill is a plain fill; blending it would give the same pixels slower.
            if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &rect);
            if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
            DrawShape(shape, r, color, nullptr);
        }
        return;
    }

    // A missing sprite: its shape with the corners cut, and an outline in a darker shade, drawn
    // even for a clear tint so the layout can be read.
    Color fillColor = color;
    fillColor.a = std::max(color.a, 0.35f) * 0.6f;
    if (c.fill == DrawCommand::Fill::None) {
        const float cut = std::min({6.0f, r.width / 4, r.height / 4});
        const float cu = cut / r.width, cv = cut / r.height;
        shape = {{cu, 0}, {1 - cu, 0}, {1, cv}, {1, 1 - cv}, {1 - cu, 1}, {cu, 1}, {0, 1 - cv}, {0, cv}};
    }
    DrawShape(shape, r, fillColor, nullptr);
    const Color edge{color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, std::max(color.a, 0.5f)};
    SDL_SetRenderDrawColor(renderer_, Channel(edge.r), Channel(edge.g), Channel(edge.b), Channel(edge.a));
    std::vector<SDL_FPoint> outline;
    for (const Point& p : shape) outline.push_back({r.x + p.u * (r.width - 1), r.y + p.v * (r.height - 1)});
    outline.push_back(outline.front());
    SDL_RenderDrawLinesF(renderer_, outline.data(), static_cast<int>(outline.size()));
}

void SdlRenderer::DrawHoled(const DrawCommand& c) {
    const Rect& o = c.rect;
    const Rect& h = c.hole->rect;
    const Color color = c.color.Clamped();
    if (o.width <= 0 || o.height <= 0 || color.a <= 0) return;
    // The hole's part of the box, in whole pixels.
    const float ix0 = std::max(o.x, std::floor(h.x)), iy0 = std::max(o.y, std::floor(h.y));
    const float ix1 = std::min(o.x + o.width, std::ceil(h.x + h.width)), iy1 = std::min(o.y + o.height, std::ceil(h.y + h.height));
    if (!(ix1 > ix0 && iy1 > iy0) || !std::isfinite(ix0 + iy0 + ix1 + iy1)) {
        DrawCommand whole = c;
        whole.hole.reset();
        return DrawBox(whole, false);
    }
    auto band = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        DrawCommand part = c;
        part.hole.reset();
        part.rect = {x0, y0, x1 - x0, y1 - y0};
        DrawBox(part, false);
    };
    band(o.x, o.y, o.x + o.width, iy0);
    band(o.x, iy1, o.x + o.width, o.y + o.height);
    band(o.x, iy0, ix0, iy1);
    band(ix1, iy0, o.x + o.width, iy1);

    // Inside: the box's colour with the sprite's alpha taken away. No sprite: a plain rectangle.
    if (c.hole->sprite.empty()) return;
    const SDL_Surface* shape = sprites_->Pixels(c.hole->sprite);
    if (!shape) return;
    const int w = static_cast<int>(ix1 - ix0), hgt = static_cast<int>(iy1 - iy0);
    const SDL_Color tint = ToSdl(color);
    std::string key = c.hole->sprite;
    for (float v : {h.x, h.y, h.width, h.height, ix0, iy0, ix1, iy1, c.hole->sliceScale.x, c.hole->sliceScale.y})
        key += ',' + std::to_string(std::lround(v * 4));
    key += c.hole->sliced ? ",s" : ",n";
    for (Uint8 ch : {tint.r, tint.g, tint.b, tint.a}) key += ',' + std::to_string(ch);

    auto& cache = run_->holes;
    SDL_Texture* texture = nullptr;
    for (auto& [k, t] : cache)
        if (k == key) texture = t;
    if (!texture) {
        // Where each pixel falls in the sprite: nine slices like an image, or stretched.
        DrawCommand sliced;
        sliced.rect = h;
        sliced.border = c.hole->border;
        sliced.sliceScale = c.hole->sliceScale;
        if (!c.hole->sliced) sliced.border = {};
        const SliceGrid g = Slices(sliced, shape->w, shape->h);
        auto texel = [](const float (&pos)[4], const int (&tex)[4], float p, int n) {
            int k = 0;
            while (k < 2 && p > pos[k + 1]) ++k;
            const float span = pos[k + 1] - pos[k];
            const float f = span > 0 ? (p - pos[k]) / span : 0;
            return std::clamp(static_cast<int>(static_cast<float>(tex[k]) + f * static_cast<float>(tex[k + 1] - tex[k])), 0, n - 1);
        };
        SDL_Surface* inside = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_RGBA32);
        if (!inside) return;
        const auto* src = static_cast<const Uint8*>(shape->pixels);
        for (int y = 0; y < hgt; ++y) {
            const int ty = texel(g.y, g.v, iy0 + static_cast<float>(y) + 0.5f, shape->h);
            auto* row = static_cast<Uint8*>(inside->pixels) + y * inside->pitch;
            for (int x = 0; x < w; ++x) {
                const int tx = texel(g.x, g.u, ix0 + static_cast<float>(x) + 0.5f, shape->w);
                // Outside the hole's own rectangle (its rounding) nothing is cut.
                const float px = ix0 + static_cast<float>(x) + 0.5f, py = iy0 + static_cast<float>(y) + 0.5f;
                const bool in = px >= h.x && px < h.x + h.width && py >= h.y && py < h.y + h.height;
                const Uint8 cut = in ? src[ty * shape->pitch + tx * 4 + 3] : 0;
                Uint8* d = row + x * 4;
                d[0] = tint.r, d[1] = tint.g, d[2] = tint.b;
                d[3] = static_cast<Uint8>(tint.a * (255 - cut) / 255);
            }
        }
        texture = SDL_CreateTextureFromSurface(renderer_, inside);
        SDL_FreeSurface(inside);
        if (!texture) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        constexpr size_t kKept = 4;
        if (cache.size() >= kKept) {
            SDL_DestroyTexture(cache.front().second);
            cache.erase(cache.begin());
        }
        cache.emplace_back(std::move(key), texture);
    }
    SDL_FRect dst{ix0, iy0, static_cast<float>(w), static_cast<float>(hgt)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void SdlRenderer::DrawImage(const DrawCommand& c) {
    if (c.sprite.empty()) return DrawBox(c, false);
    const SdlSpriteCache::Sprite* sprite = sprites_->Get(c.sprite);
    if (!sprite) {
        ++missingSprites_;
        return DrawBox(c, true);
    }
    const Color color = c.color.Clamped();
    if (color.a <= 0 || c.rect.width <= 0 || c.rect.height <= 0) return;
    std::vector<Point> shape = FillShape(c.fill, c.fillAmount);
    if (shape.empty()) return;
    if (c.sliced && c.fill == DrawCommand::Fill::None && !c.border.Empty())
        return DrawSliced(c, sprite->texture, sprite->width, sprite->height, color);
    if (c.fill == DrawCommand::Fill::None) {
        SDL_SetTextureColorMod(sprite->texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(sprite->texture, Channel(color.a));
        SDL_FRect dst{c.rect.x, c.rect.y, c.rect.width, c.rect.height};
        SDL_RenderCopyF(renderer_, sprite->texture, nullptr, &dst);
        return;
    }
    // Geometry takes its tint from the vertices only.
    SDL_SetTextureColorMod(sprite->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sprite->texture, 255);
    DrawShape(shape, c.rect, color, sprite->texture);
}

void SdlRenderer::DrawSliced(const DrawCommand& c, SDL_Texture* texture, int width, int height, const Color& color) {
    SliceGrid g = Slices(c, width, height);
    // SDL's software copy cuts each rect's start and size to whole device pixels on its own, so
    // parts ending at a fraction would leave a seam: put every edge on a device pixel, half a
    // pixel in, which that cut then lands on exactly. Other renderers take the edges as they are.
    const float s = run_->scale;
    auto onDevice = [s](float* e) {
        for (int i = 0; i < 4; ++i) e[i] = std::round(e[i] * s);
    };
    if (run_->software) onDevice(g.x), onDevice(g.y);
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float w = g.x[col + 1] - g.x[col], h = g.y[row + 1] - g.y[row];
            const SDL_Rect src{g.u[col], g.v[row], g.u[col + 1] - g.u[col], g.v[row + 1] - g.v[row]};
            if (w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) continue;  // a part with no size
            SDL_FRect dst{g.x[col], g.y[row], w, h};
            if (run_->software) dst = {(g.x[col] + 0.5f) / s, (g.y[row] + 0.5f) / s, (w + 0.5f) / s, (h + 0.5f) / s};
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        }
}

void SdlRenderer::DrawPolygon(const DrawCommand& c) {
    if (c.points.size() < 3) return;
    const Color color = c.color.Clamped();
    if (color.a <= 0) return;
    const SDL_Color tint = ToSdl(color);
    const bool opaque = tint.a == 255;
    Run& run = *run_;
    if (opaque && !AxisAlignedQuad(c.points) && DrawBanded(c, tint)) return;
    const bool sameClip = run.clip == c.clip && (!c.clip || run.clipRect == c.clipRect);
    if (!run.indices.empty() && (run.opaque != opaque || !sameClip)) FlushPolygons();
    if (run.indices.empty()) {
        if (!ApplyClip(c)) return;
        run.opaque = opaque;
        run.clip = c.clip;
        run.clipRect = c.clipRect;
    }
    // A fan from the first point; every polygon keeps its own vertices, so SDL still sees each
    // one's triangles as it would in a call of its own.
    const int first = static_cast<int>(run.vertices.size());
    for (const Vec2& p : c.points) run.vertices.push_back({{p.x, p.y}, tint, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(c.points.size()); ++i) {
        run.indices.push_back(first);
        run.indices.push_back(first + i);
        run.indices.push_back(first + i + 1);
    }
}

bool SdlRenderer::DrawBanded(const DrawCommand& c, SDL_Color tint) {
    Run& run = *run_;
    const double s = run.scale;
    // SDL turns a clip into device pixels by rounding that differs from version to version: the
    // bands overlap by a few device pixels and reach past the view (SDL stops at the view), and a
    // face with a clip of its own goes in bands only when nothing is scaled.
    if (!run.software || (c.clip && s != 1)) return false;
    const double pad = 3 / s;
    double cx0 = std::floor(-pad), cy0 = std::floor(-pad);
    double cx1 = std::ceil(run.viewWidth + pad), cy1 = std::ceil(run.viewHeight + pad);
    if (c.clip) {
        const Rect& k = c.clipRect;
        cx0 = std::max(cx0, std::floor(double(k.x))), cy0 = std::max(cy0, std::floor(double(k.y)));
        cx1 = std::min(cx1, std::ceil(double(k.x) + k.width)), cy1 = std::min(cy1, std::ceil(double(k.y) + k.height));
    }
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Vec2& p : c.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        x0 = std::min(x0, double(p.x)), x1 = std::max(x1, double(p.x));
        y0 = std::min(y0, double(p.y)), y1 = std::max(y1, double(p.y));
    }
    const double boxW = std::min(x1, cx1) - std::max(x0, cx0), boxH = std::min(y1, cy1) - std::max(y0, cy0);
    if (!(boxW > 0 && boxH > 0) || boxW * boxH * s * s < kBandedFace || boxH * s < 2 * kBandRows) return false;

    FlushPolygons();
    // Clips a little wider than the triangle and overlapping from band to band: every pixel of it
    // is still SDL's own call, drawn once or twice in the same opaque colour.
    const double rows = std::ceil(std::max(kBandRows / s, 4.0));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (size_t i = 1; i + 1 < c.points.size(); ++i) {
        const Vec2 t[3] = {c.points[0], c.points[i], c.points[i + 1]};
        const SDL_Vertex v[3] = {{{t[0].x, t[0].y}, tint, {0, 0}},
                                 {{t[1].x, t[1].y}, tint, {0, 0}},
                                 {{t[2].x, t[2].y}, tint, {0, 0}}};
        const double top = std::max(cy0, std::floor(std::min({t[0].y, t[1].y, t[2].y}) - pad));
        const double bottom = std::min(cy1, std::ceil(std::max({t[0].y, t[1].y, t[2].y}) + pad));
        for (double y = top; y < bottom; y += rows) {
            const double end = std::min(bottom, y + rows + pad);
            double lo, hi;
            if (!SpanBetween(t, y - pad, end + pad, lo, hi)) continue;
            lo = std::max(cx0, std::floor(lo - pad)), hi = std::min(cx1, std::ceil(hi + pad));
            if (hi <= lo) continue;
            const SDL_Rect band{static_cast<int>(lo), static_cast<int>(y), static_cast<int>(hi - lo),
                                static_cast<int>(std::ceil(end - y))};
            SDL_RenderSetClipRect(renderer_, &band);
            SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
        }
    }
    // The run is empty: whatever comes next sets its own clip.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlRenderer::FlushPolygons() {
    Run& run = *run_;
    if (run.indices.empty()) return;
    // Opaque faces replace what is under them: blending them would only cost time.
    if (run.opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, run.vertices.data(), static_cast<int>(run.vertices.size()),
                       run.indices.data(), static_cast<int>(run.indices.size()));
    if (run.opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    run.vertices.clear();
    run.indices.clear();
}

bool SdlRenderer::ApplyClip(const DrawCommand& c) {
    if (!c.clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    const Rect& k = c.clipRect;
    int x0 = static_cast<int>(std::floor(k.x)), y0 = static_cast<int>(std::floor(k.y));
    int x1 = static_cast<int>(std::ceil(k.x + k.width)), y1 = static_cast<int>(std::ceil(k.y + k.height));
    if (x1 <= x0 || y1 <= y0) return false;  // nothing of the command can show
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

void SdlRenderer::Draw(const DrawList& list) {
    missingSprites_ = 0;
    run_->vertices.clear();
    run_->indices.clear();
    // Three device pixels of slack for the rounding of covers and faces, in the list's pixels.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float scale = std::min(sx, sy);
    const std::vector<bool> hidden = HiddenCommands(list, scale > 0 ? 3 / scale : 3);
    run_->scale = scale > 0 ? scale : 1;
    run_->viewWidth = static_cast<float>(list.width);
    run_->viewHeight = static_cast<float>(list.height);
    if (list.width <= 0 || list.height <= 0) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        run_->viewWidth = static_cast<float>(w) / run_->scale;
        run_->viewHeight = static_cast<float>(h) / run_->scale;
    }

    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color clear = list.clear.Clamped();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (size_t i = 0; i < list.commands.size(); ++i) {
        if (hidden[i]) continue;
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::Polygon) {
            DrawPolygon(c);
            continue;
        }
        FlushPolygons();
        if (!ApplyClip(c)) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Box:
                if (c.hole) DrawHoled(c);
                else DrawBox(c, false);
                break;
            case DrawCommand::Kind::Image:
                DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                texts_->Draw(c);
                break;
            case DrawCommand::Kind::Polygon:
                break;
        }
    }
    FlushPolygons();
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_->EndFrame();
}

}  // namespace engine
