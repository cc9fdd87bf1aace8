/*
 * Turns the interface tree into a flat list of draw commands in screen pixels; nothing is drawn
 * here. Collect walks UiTree::Flatten in order, and each enabled Image, RawImage or Text starts
 * from a copy of its object's rectangle and clip, to which its own colour, picture or text is
 * added. Immediate labels follow at the end of the list.
 */
#include "engine/ui/UiDraw.h"

#include <algorithm>

#include "engine/base/RichText.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Unmask.h"

namespace engine {

namespace {

// Scales canvas units to pixels and turns upward y into downward y, so the top edge of the
// rectangle becomes its new y. With s 2 and a screen 1000 high, y 100 and height 50 give y 1000 -
// 300 = 700 and height 100.
Rect ToPixels(const Rect& r, float s, float screenHeight) {
    return {r.x * s, screenHeight - (r.y + r.height) * s, r.width * s, r.height * s};
}

DrawCommand::Fill FillOf(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Horizontal: return DrawCommand::Fill::Horizontal;
        case Image::FillMethod::Vertical: return DrawCommand::Fill::Vertical;
        case Image::FillMethod::Radial360: return DrawCommand::Fill::Radial;
        case Image::FillMethod::None: break;
    }
    return DrawCommand::Fill::None;
}

DrawCommand::Align AlignOf(Text::HAlign a) {
    switch (a) {
        case Text::HAlign::Center: return DrawCommand::Align::Center;
        case Text::HAlign::Right: return DrawCommand::Align::Right;
        case Text::HAlign::Left: break;
    }
    return DrawCommand::Align::Left;
}

DrawCommand::VAlign VAlignOf(Text::VAlign a) {
    switch (a) {
        case Text::VAlign::Middle: return DrawCommand::VAlign::Middle;
        case Text::VAlign::Bottom: return DrawCommand::VAlign::Bottom;
        case Text::VAlign::Top: break;
    }
    return DrawCommand::VAlign::Top;
}

// Takes the hole's shape from the first enabled Image on the object; with none, the hole keeps
// only its rectangle.
DrawHole HoleOf(const Unmask& unmask, float screenHeight) {
    const GameObject& obj = unmask.gameObject();
    const float s = CanvasScaleOf(obj);
    DrawHole hole;
    hole.rect = ToPixels(unmask.HoleRect(), s, screenHeight);
    for (Image* img : obj.GetComponents<Image>()) {
        if (!img->enabled()) continue;
        hole.sprite = img->sprite;
        if (img->type == Image::Type::Sliced && !img->sprite.empty())
            if (auto border = SpriteAtlas::BorderOf(img->sprite)) {
                const Vec2 scale = FrameOf(obj).scale;
                hole.sliced = true;
                hole.border = *border;
                hole.sliceScale = {s * scale.x, s * scale.y};
            }
        break;
    }
    return hole;
}

}  // namespace

DrawList UiDraw::Collect(Engine& engine) {
    DrawList list;
    list.width = engine.screenWidth();
    list.height = engine.screenHeight();
    const float screenH = static_cast<float>(list.height);

    for (const UiTree::Node& n : UiTree::Flatten()) {
        float s = n.rootCanvas->ScaleFactor();
        Rect canvasRect = n.frame.CanvasRect();
        // A collapsed rectangle drops every component of the object, text included.
        if (canvasRect.width <= 0 || canvasRect.height <= 0) continue;
        DrawCommand base;
        base.rect = ToPixels(canvasRect, s, screenH);
        if (n.clipped) {
            base.clip = true;
            base.clipRect = ToPixels(n.clip, s, screenH);
        }
        auto tinted = [&](Color c) {
            // Group alpha multiplies the component's own, so 0.8 in a group at 0.5 gives 0.4. `c`
            // is a copy, which leaves the component's colour as it was.
            c.a *= n.group.alpha;
            return c.Clamped();
        };
        // A hole's image only gives the hole its shape; the overlay around it is what shows.
        const bool isHole = n.object->GetComponent<Unmask>() != nullptr;
        Unmask* hole = Unmask::CuttingOver(*n.object);
        for (auto& comp : n.object->components()) {
            if (comp->IsDestroyed() || !comp->enabled()) continue;
            // A fresh copy for each component, since cmd is moved into the list and must not carry
            // fields from one component to the next.
            DrawCommand cmd = base;
            if (auto* img = dynamic_cast<Image*>(comp.get())) {
                if (isHole) continue;
                cmd.color = tinted(img->color);
                cmd.kind = img->sprite.empty() ? DrawCommand::Kind::Box : DrawCommand::Kind::Image;
                cmd.sprite = img->sprite;
                cmd.fill = FillOf(img->fillMethod);
                // Without a fill method the image's own fillAmount is ignored and 1 stands for the
                // whole picture.
                cmd.fillAmount = cmd.fill == DrawCommand::Fill::None ? 1.0f : img->fillAmount();
                // Filled images keep drawing whole-stretched: a bar's crop and a pie cut the sprite.
                if (img->type == Image::Type::Sliced && cmd.fill == DrawCommand::Fill::None && !img->sprite.empty()) {
                    if (auto border = SpriteAtlas::BorderOf(img->sprite)) {
                        cmd.sliced = true;
                        cmd.border = *border;
                        // One sprite pixel is one unit of the image's own rect.
                        cmd.sliceScale = {s * n.frame.scale.x, s * n.frame.scale.y};
                    }
                }
                // Only a plain box is cut; an image with a sprite on the same object gets no hole.
                if (hole && cmd.kind == DrawCommand::Kind::Box) cmd.hole = HoleOf(*hole, screenH);
            } else if (auto* raw = dynamic_cast<RawImage*>(comp.get())) {
                cmd.color = tinted(raw->color);
                cmd.kind = raw->texture.empty() ? DrawCommand::Kind::Box : DrawCommand::Kind::Image;
                cmd.sprite = raw->texture;
            } else if (auto* txt = dynamic_cast<Text*>(comp.get())) {
                if (txt->text().empty()) continue;
                cmd.color = tinted(txt->color);
                cmd.kind = DrawCommand::Kind::Text;
                if (txt->richText) {
                    RichText rich = RichText::Parse(txt->text());
                    cmd.text = std::move(rich.visible);
                    // Runs are passed on only when the text is styled; otherwise cmd.runs keeps
                    // its default, as it does for plain text.
                    if (rich.Styled()) cmd.runs = std::move(rich.runs);
                } else {
                    cmd.text = txt->text();
                }
                // DrawnFontSize is in the label's own units; the canvas scale and the object's
                // vertical scale take it to pixels, so 20 at scales 2 and 1.5 gives 60.
                cmd.fontSize = txt->DrawnFontSize() * s * n.frame.scale.y;
                cmd.bestFit = txt->bestFit;
                // Capped at fontSize, just as FitFontSize does when nothing fits: fontSize 12 with
                // minFontSize 16 gives 12 before scaling.
                cmd.minFontSize = txt->bestFit ? std::min(txt->minFontSize, txt->fontSize) * s * n.frame.scale.y : 0;
                cmd.font = txt->font;
                cmd.wrap = txt->wrap;
                cmd.align = AlignOf(txt->alignment);
                cmd.valign = VAlignOf(txt->verticalAlignment);
            } else {
                continue;
            }
            // Tested after tinting, so a group faded to 0 leaves no commands for its members.
            if (cmd.color.a <= 0 || (cmd.kind == DrawCommand::Kind::Text && cmd.fontSize <= 0)) continue;
            list.commands.push_back(std::move(cmd));
        }
    }

    // These labels bypass the tree: their rectangle and font size are used as they are, without
    // ToPixels or a canvas scale, so they must already be in screen pixels.
    for (const auto& label : ImmediateLabel::Current()) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.rect = label.rect;
        cmd.text = label.text;
        cmd.fontSize = label.fontSize;
        cmd.color = label.color.Clamped();
        cmd.align = DrawCommand::Align::Left;
        cmd.valign = DrawCommand::VAlign::Top;
        list.commands.push_back(std::move(cmd));
    }
    return list;
}

}  // namespace engine
