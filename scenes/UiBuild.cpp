/*
 * Assembles canvases, panels, labels, buttons and modals from engine objects, the larger builders
 * calling the smaller ones: a placed rectangle becomes a label or a button, and those become the
 * term and close variants. The builders keep no state between calls, and each returns the new
 * object or component so the caller can go on adjusting it. Backdrops and modals come back
 * inactive. The fitting functions belong after the builders, since they derive the smallest font
 * size from the size a label has at that moment.
 */
#include "scenes/UiBuild.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr const char* kPopupFrame = "atlas_global/Frame_Popup";
// Largest gap at each side of a button's label. Narrow buttons use 6% of their width instead: 96
// wide gives 5.76 a side and a label box of 84.48, while 400 wide reaches this cap and gives 372.
constexpr float kButtonLabelInset = 14;

// The button frames of the global atlas by the colour of their body (tools/make_sprites.py).
constexpr std::array<std::pair<const char*, engine::Color>, 6> kFrames{{
    {"Blue", engine::Color(0x3f / 255.0f, 0x8e / 255.0f, 0xe0 / 255.0f)},
    {"Gray", engine::Color(0x9a / 255.0f, 0xa0 / 255.0f, 0xa8 / 255.0f)},
    {"Purple", engine::Color(0x9a / 255.0f, 0x5a / 255.0f, 0xd8 / 255.0f)},
    {"MidSky", engine::Color(0x4f / 255.0f, 0xc0 / 255.0f, 0xe8 / 255.0f)},
    {"Yellow", engine::Color(0xf2 / 255.0f, 0xb8 / 255.0f, 0x30 / 255.0f)},
    {"Green", engine::Color(0x4c / 255.0f, 0xb8 / 255.0f, 0x60 / 255.0f)},
}};
}  // namespace

// Each colour becomes red against green, yellow against blue, and mean brightness; the smallest
// squared distance wins, with brightness weighted a quarter. For (0.3, 0.3, 0.3) the Gray frame
// scores about 0.03 and Green about 0.20, while squared RGB distance would give 0.33 and 0.18.
// Alpha plays no part.
std::string ButtonFrameFor(engine::Color color) {
    // Hue and saturation decide, lightness counts less: a dark grey is the grey frame, not the
    // green one that plain RGB distance would pick.
    auto opponent = [](engine::Color c) {
        return std::array<float, 3>{c.r - c.g, (c.r + c.g) / 2 - c.b, (c.r + c.g + c.b) / 3};
    };
    const auto want = opponent(color);
    const char* best = kFrames[0].first;
    float bestDistance = 1e30f;
    for (const auto& [name, c] : kFrames) {
        const auto have = opponent(c);
        const float da = have[0] - want[0], db = have[1] - want[1], dl = have[2] - want[2];
        const float d = da * da + db * db + 0.25f * dl * dl;
        // Strictly less, so on a tie the frame listed first stays.
        if (d < bestDistance) bestDistance = d, best = name;
    }
    return std::string("atlas_global/Frame_Button(") + best + ")_m";
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

GameObject* MakePanel(GameObject* parent, const std::string& name, engine::Color color) {
    GameObject* go = GameObject::Create(name, parent);
    // Anchors at opposite corners with no extra size make the panel follow its parent's size.
    go->transform.anchorMin = {0, 0};
    go->transform.anchorMax = {1, 1};
    go->transform.sizeDelta = {0, 0};
    auto* image = go->AddComponent<engine::Image>();
    image->type = engine::Image::Type::Sliced;  // a frame put on it later keeps its corners
    image->color = color;
    return go;
}

GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    // Both anchors sit on one point, so `size` is the rectangle's own size and does not grow with
    // the parent; `position` is the offset from that point.
    go->transform.anchorMin = anchor;
    go->transform.anchorMax = anchor;
    go->transform.anchoredPosition = position;
    go->transform.sizeDelta = size;
    return go;
}

engine::Text* MakeLabel(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        float fontSize, engine::Color color) {
    GameObject* go = MakeRect(parent, name, anchor, position, size);
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = engine::Text::HAlign::Center;
    text->verticalAlignment = engine::Text::VAlign::Middle;
    return text;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           engine::Color color, engine::Text** label) {
    GameObject* go = MakeRect(parent, name, anchor, position, size);
    // The frame carries the colour; the tint only keeps the alpha asked for.
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = ButtonFrameFor(color);
    image->type = engine::Image::Type::Sliced;
    image->color = engine::Color(1, 1, 1, color.a);
    auto* button = go->AddComponent<engine::Button>();
    // The label keeps clear of the frame's rim on both sides; a long one shrinks inside that.
    const Vec2 labelBox{size.x - 2 * std::min(kButtonLabelInset, size.x * 0.06f), size.y};
    // The starting size is 45% of the button's height, 43.2 for a button 96 high; callers wanting
    // another size set it afterwards.
    engine::Text* text =
        MakeLabel(go, "Label", {0.5f, 0.5f}, {0, 0}, labelBox, size.y * 0.45f, engine::Color::White());
    if (label) *label = text;
    return button;
}

GameObject* MakeBackdrop(GameObject* parent, const std::string& name, engine::Color color) {
    GameObject* screen = MakePanel(parent, name, color);
    // The caller has to show it, and separately from the modal it belongs to, as nothing here
    // links the two.
    screen->SetActive(false);
    return screen;
}

GameObject* MakeModalFrame(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           engine::Color color) {
    GameObject* modal = MakeRect(parent, name, anchor, position, size);
    // The popup frame's body is near white, so the tint still gives the colour asked for.
    auto* image = modal->AddComponent<engine::Image>();
    image->sprite = kPopupFrame;
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    modal->SetActive(false);
    return modal;
}

engine::Image* MakeImage(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         engine::Color color, const std::string& sprite) {
    auto* image = MakeRect(parent, name, anchor, position, size)->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    // Sprites without a border draw stretched all the same; a frame set now or later keeps its corners.
    image->type = engine::Image::Type::Sliced;
    return image;
}

engine::Text* MakeTermLabel(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                            float fontSize, engine::Color color, const char* term) {
    auto* text = MakeLabel(parent, name, anchor, position, size, fontSize, color);
    text->SetFontTerm(kGlobalFont);
    // Without a term the label keeps the global font and waits for its text from the caller.
    if (term) text->SetTerm(term);
    return text;
}

engine::Button* MakeTermButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                               engine::Color color, const char* term, float fontSize, engine::Text** label) {
    // A local pointer, because the label is needed here even when the caller passes null for
    // `label`.
    engine::Text* text = nullptr;
    auto* button = MakeButton(parent, name, anchor, position, size, color, &text);
    text->SetFontTerm(kGlobalFont);
    if (term) text->SetTerm(term);
    // Has to follow MakeButton, which sets a size from the button's height.
    text->fontSize = fontSize;
    if (label) *label = text;
    return button;
}

engine::Button* MakeCloseX(GameObject* panel) {
    engine::Text* label = nullptr;
    auto* close = MakeButton(panel, "Btn_Close", {1, 1}, {-64, -64}, {96, 96}, palette::kClose, &label);
    label->SetText("X");
    label->fontSize = 48;
    return close;
}

engine::Button* MakeCloseSprite(GameObject* modal) {
    // White keeps the tint neutral at full alpha, so the close sprite shows its own colours. The
    // frame picked for white is replaced just below, while the sliced drawing stays.
    auto* close = MakeButton(modal, "Btn_Close", {1, 1}, {-60, -60}, {90, 90}, engine::Color::White());
    close->GetComponent<engine::Image>()->sprite = "atlas_global/Btn_Close";
    return close;
}

void FitButtonAndTitleLabels(GameObject& root) {
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
        bool fit = text->gameObject().name().find("Title") != std::string::npos;
        // The walk starts at the label's own object and goes on past `root` to the top of the
        // hierarchy, so a template placed inside a button has its labels fitted too.
        for (const GameObject* o = &text->gameObject(); o && !fit; o = o->parent())
            fit = o->GetComponent<engine::Button>() != nullptr;
        if (fit) FitOnOneLine(text);
    }
}

void FitInBox(engine::Text* text) {
    text->bestFit = true;
    text->wrap = true;
    // Taken from the current font size, so set that first: 48 gives a floor of 24, and a later
    // change of fontSize does not move the floor.
    text->minFontSize = text->fontSize * kLeastLabelShare;
}

void FitOnOneLine(engine::Text* text) {
    text->bestFit = true;
    // The only difference from FitInBox: a long name shrinks instead of breaking onto a second
    // line.
    text->wrap = false;
    text->minFontSize = text->fontSize * kLeastLabelShare;
}

void FitButtonAndTitleLabels(engine::Scene& scene) {
    for (GameObject* root : scene.RootObjects()) FitButtonAndTitleLabels(*root);
}

void BindVille(engine::Button* button, const std::string& handler, System_VilleU1& ville, VilleHandler fn) {
    // The handler holds a Ref rather than the reference itself and checks it on each tap, so a tap
    // does nothing once the Ref yields null.
    engine::Ref<System_VilleU1> ref(&ville);
    button->onClick.Bind(handler, [ref, fn] {
        if (auto* v = ref.get()) (v->*fn)();
    });
}

}  // namespace scenes
