/*
 * Fits a message banner to its text and slides it up into place below the top edge of the screen.
 * Show sets the term, measures, activates and then hands over to SlideIn, whose tween outlives the
 * call and therefore holds only a reference to the object.
 */
#include "core/AlertBanner.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

void AlertBanner::Show(const char* term) const {
    if (!Wired()) return;
    // The term must be set before the fitting, which measures the text as it is now.
    if (term) text->SetTerm(term);
    FitHeight(*text, text->gameObject(), *modal, kMinTextHeight, kMargin);
    const float x = static_cast<float>(ScreenWidth() / 2);
    // On a screen 1920 high the banner rests at 1740 and starts its slide at 1640.
    const float y = static_cast<float>(ScreenHeight()) - kTopOffset;
    modal->SetActive(true);
    SlideIn(*modal, x, y - kSlideDistance, y);
}

void AlertBanner::Hide() const {
    if (modal) modal->SetActive(false);
}

float AlertBanner::FitHeight(engine::Text& txt, engine::GameObject& textRect, engine::GameObject& frame,
                             float minTextHeight, float margin) {
    const float h = txt.PreferredHeight();
    engine::SetSizeWithCurrentAnchors(textRect, engine::RectAxis::Vertical, h);
    // The minimum applies to the frame only: a text 60 high keeps 60 but gets a frame of 200, one
    // of 150 gets 250.
    const float height = std::max(h, minTextHeight) + margin;
    engine::SetSizeWithCurrentAnchors(frame, engine::RectAxis::Vertical, height);
    return height;
}

void AlertBanner::SlideIn(engine::GameObject& obj, float x, float fromY, float toY) {
    auto& tweens = engine::TweenManager::Instance();
    // A slide still running would keep writing its own position against the new one.
    tweens.KillTarget(&obj);
    engine::SetScreenPosition(obj, {x, std::round(fromY)});
    engine::Ref<engine::GameObject> ref(&obj);
    auto t = tweens.To([ref, fromY] { return ref ? engine::ScreenPosition(*ref).y : fromY; },
                       [ref, x](float y) {
                           if (ref) engine::SetScreenPosition(*ref, {x, std::round(y)});
                       },
                       toY, kSlideSeconds);
    t->SetTarget(&obj).SetLink([ref] { return ref.alive(); }).SetSnapping(true);
}

int AlertBanner::ScreenWidth() { return static_cast<int>(engine::ScreenPixelSize().x); }
int AlertBanner::ScreenHeight() { return static_cast<int>(engine::ScreenPixelSize().y); }
