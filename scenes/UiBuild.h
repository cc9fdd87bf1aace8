#pragma once
#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Scene;
class Text;
class Image;
class Button;
}  // namespace engine

class System_VilleU1;

namespace scenes {

// Small builders for what a scene file would hold: a screen canvas, stretched panels, labels and
// buttons placed by anchors in reference units (1080 x 1920). Their images are all sliced, so a
// frame sprite given to one, now or by the game later, keeps its corners at any size.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
engine::GameObject* MakePanel(engine::GameObject* parent, const std::string& name, engine::Color color);
engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color);
// A button drawn with the global atlas's frame nearest its colour (sliced, so a later sprite swap
// stays sliced), tinted white with the colour's alpha; its label is white.
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, engine::Color color,
                           engine::Text** label = nullptr);

// The font term of the village panels' labels.
inline constexpr const char* kGlobalFont = "System/GlobalFont";

// The village panels' shared look.
namespace palette {
inline constexpr engine::Color kPanel(0.97f, 0.95f, 0.90f);
inline constexpr engine::Color kInk(0.20f, 0.18f, 0.16f);
inline constexpr engine::Color kSoftInk(0.45f, 0.42f, 0.40f);
inline constexpr engine::Color kBackdrop(0, 0, 0, 0.55f);
inline constexpr engine::Color kClose(0.80f, 0.36f, 0.32f);
inline constexpr engine::Color kPicture(0.78f, 0.87f, 0.95f);
inline constexpr engine::Color kTypeIcon(0.25f, 0.60f, 0.58f);
inline constexpr engine::Color kRare(0.53f, 0.47f, 0.82f);
inline constexpr engine::Color kHoly(0.93f, 0.72f, 0.25f);
inline constexpr engine::Color kYieldIcon(0.55f, 0.70f, 0.45f);
inline constexpr engine::Color kCard(1.0f, 0.99f, 0.96f);
inline constexpr engine::Color kBand(0.93f, 0.91f, 0.86f);
inline constexpr engine::Color kAction(0.30f, 0.55f, 0.85f);
inline constexpr engine::Color kGrey(0.62f, 0.62f, 0.62f);
inline constexpr engine::Color kDanger(0.85f, 0.38f, 0.32f);
}  // namespace palette

// A hidden full-screen backdrop that swallows the taps behind a modal.
engine::GameObject* MakeBackdrop(engine::GameObject* parent, const std::string& name, engine::Color color);
// The global atlas's button frame ("atlas_global/Frame_Button(<colour>)_m") nearest a colour.
std::string ButtonFrameFor(engine::Color color);
// A hidden modal drawn with the global popup frame, sliced and tinted by `color`.
engine::GameObject* MakeModalFrame(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size, engine::Color color);
engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 position, engine::Vec2 size, engine::Color color,
                         const std::string& sprite = "");
// A label in the global font showing `term` when one is given.
engine::Text* MakeTermLabel(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                            engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color,
                            const char* term = nullptr);
// A button whose label is `term` in the global font.
engine::Button* MakeTermButton(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, engine::Color color, const char* term,
                               float fontSize, engine::Text** label = nullptr);
// The "X" button in a panel's top-right corner.
engine::Button* MakeCloseX(engine::GameObject* panel);
// The close button drawn with the global atlas's close sprite, in a modal's top-right corner.
engine::Button* MakeCloseSprite(engine::GameObject* modal);

// The labels of buttons (on a button's object or under it) and of titles (objects named with
// "Title") stay on one line and shrink to fit their box, down to kLeastLabelShare of their size;
// other labels keep wrapping as paragraphs. The scene registry runs it over every scene built, and
// a template that builds labels later runs it over its own.
inline constexpr float kLeastLabelShare = 0.5f;
void FitButtonAndTitleLabels(engine::GameObject& root);
void FitButtonAndTitleLabels(engine::Scene& scene);
// The same one-line shrink for a label that names a thing in a box one line high (a building's name).
void FitOnOneLine(engine::Text* text);
// A short paragraph in a box a line or two high: it wraps, and shrinks (to the same least share) until it fits.
void FitInBox(engine::Text* text);

// Taps on `button` call `fn` on the village for as long as it lives; `handler` names it.
using VilleHandler = void (System_VilleU1::*)();
void BindVille(engine::Button* button, const std::string& handler, System_VilleU1& ville, VilleHandler fn);

}  // namespace scenes
