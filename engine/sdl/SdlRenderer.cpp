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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& dataDir)
    : renderer_(renderer),
      fonts_(std::make_unique<SdlFontCache>((std::filesystem::path(dataDir) / "Fonts").string())),
      sprites_(std::make_unique<SdlSpriteCache>(renderer, (std::filesystem::path(dataDir) / "Sprites").string())),
      texts_(std::make_unique<SdlTextCache>(renderer, *fonts_)) {}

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
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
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
            SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
            SDL_FRect rect{r.x, r.y, r.width, r.height};
            SDL_RenderFillRectF(renderer_, &rect);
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

void SdlRenderer::DrawPolygon(const DrawCommand& c) {
    if (c.points.size() < 3) return;
    const Color color = c.color.Clamped();
    if (color.a <= 0) return;
    const SDL_Color tint = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(c.points.size());
    for (const Vec2& p : c.points) vertices.push_back({{p.x, p.y}, tint, {0, 0}});
    std::vector<int> indices;
    indices.reserve((c.points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < c.points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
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
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color clear = list.clear.Clamped();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawCommand& c : list.commands) {
        if (!ApplyClip(c)) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Box:
                DrawBox(c, false);
                break;
            case DrawCommand::Kind::Image:
                DrawImage(c);
                break;
            case DrawCommand::Kind::Text:
                texts_->Draw(c);
                break;
            case DrawCommand::Kind::Polygon:
                DrawPolygon(c);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_->EndFrame();
}

}  // namespace engine
