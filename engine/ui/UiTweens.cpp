/*
 * Builds tweens from a getter, a setter, an end value and a duration. Each shortcut picks the
 * field or accessor pair to drive and goes through Make, which guards the target and registers the
 * tween with the TweenManager. Moves first decide between canvas and world coordinates, and
 * DOCounter adds its own stored number because a label holds only text.
 */
#include "engine/ui/UiTweens.h"

#include <functional>

#include "engine/base/NumberCulture.h"
#include "engine/base/NumberText.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Both closures hold a Ref instead of the raw pointer and look the target up at each call. Once it
// is gone the getter yields a default V and the setter does nothing, so a step that still runs
// before the link ends the tween does no harm. T and V are spelled out by callers because lambdas
// don't deduce to std::function.
template <class T, class V>
TweenPtr Make(T* target, std::function<V(T&)> get, std::function<void(T&, V)> set, V end, float duration) {
    if (!target) return nullptr;
    Ref<T> ref(target);
    std::function<V()> g = [ref, get] { T* t = ref.get(); return t ? get(*t) : V{}; };
    std::function<void(V)> s = [ref, set](V v) { if (T* t = ref.get()) set(*t, v); };
    TweenPtr tw = TweenManager::Instance().To(g, s, end, duration);
    tw->SetTarget(target).SetLink([ref] { return ref.alive(); });
    return tw;
}

// One Transform field of the object.
template <class V>
TweenPtr TransformField(GameObject* obj, V Transform::*field, V end, float duration) {
    return Make<GameObject, V>(
        obj, [field](GameObject& o) { return o.transform.*field; },
        [field](GameObject& o, V v) { o.transform.*field = v; }, end, duration);
}

// The colour, or only its alpha, of an Image or a Text.
template <class G>
TweenPtr GraphicColor(G* graphic, Color end, float duration) {
    return Make<G, Color>(
        graphic, [](G& g) { return g.color; }, [](G& g, Color c) { g.color = c; }, end, duration);
}
// Writes the alpha channel alone, so red, green and blue can be changed by other code while the
// fade runs. GraphicColor overwrites the whole colour, alpha included, at each step.
template <class G>
TweenPtr GraphicAlpha(G* graphic, float endAlpha, float duration) {
    return Make<G, float>(
        graphic, [](G& g) { return g.color.a; }, [](G& g, float a) { g.color.a = a; }, endAlpha, duration);
}

bool IsUi(const GameObject& obj) { return obj.GetComponentInParent<Canvas>() != nullptr; }

}  // namespace

TweenPtr DOMove(GameObject* obj, Vec3 end, float duration) {
    if (!obj) return nullptr;
    // The choice is made once, when the tween is created; moving the object under or out of a
    // canvas later does not switch it. On an interface object the tween is two-dimensional and
    // end.z is ignored.
    if (IsUi(*obj))
        return Make<GameObject, Vec2>(
            obj, [](GameObject& o) { return CanvasPosition(o); },
            [](GameObject& o, Vec2 v) { SetCanvasPosition(o, v); }, Vec2{end.x, end.y}, duration);
    return Make<GameObject, Vec3>(
        obj, [](GameObject& o) { return o.WorldPosition(); },
        [](GameObject& o, Vec3 v) { o.SetWorldPosition(v); }, end, duration);
}

TweenPtr DOLocalMove(GameObject* obj, Vec3 end, float duration) {
    if (!obj) return nullptr;
    // As in DOMove, the interface branch drops end.z; the other one drives all three components of
    // localPosition.
    if (IsUi(*obj))
        return Make<GameObject, Vec2>(
            obj, [](GameObject& o) { return UiLocalPosition(o); },
            [](GameObject& o, Vec2 v) { SetUiLocalPosition(o, v); }, Vec2{end.x, end.y}, duration);
    return TransformField(obj, &Transform::localPosition, end, duration);
}

TweenPtr DOAnchorPos(GameObject* obj, Vec2 end, float duration) {
    return TransformField(obj, &Transform::anchoredPosition, end, duration);
}

// Touches only x, so it can run beside a DOAnchorPosY on the same object. DOAnchorPos writes both
// components and would compete with either.
TweenPtr DOAnchorPosX(GameObject* obj, float end, float duration) {
    return Make<GameObject, float>(
        obj, [](GameObject& o) { return o.transform.anchoredPosition.x; },
        [](GameObject& o, float v) { o.transform.anchoredPosition.x = v; }, end, duration);
}

TweenPtr DOAnchorPosY(GameObject* obj, float end, float duration) {
    return Make<GameObject, float>(
        obj, [](GameObject& o) { return o.transform.anchoredPosition.y; },
        [](GameObject& o, float v) { o.transform.anchoredPosition.y = v; }, end, duration);
}

TweenPtr DOScale(GameObject* obj, Vec3 end, float duration) {
    return TransformField(obj, &Transform::localScale, end, duration);
}

// Scales all three axes alike, z included: 0.5 becomes (0.5, 0.5, 0.5).
TweenPtr DOScale(GameObject* obj, float end, float duration) { return DOScale(obj, Vec3{end, end, end}, duration); }

TweenPtr DOSizeDelta(GameObject* obj, Vec2 end, float duration) {
    return TransformField(obj, &Transform::sizeDelta, end, duration);
}

TweenPtr DOFade(Image* image, float endAlpha, float duration) {
    return GraphicAlpha(image, endAlpha, duration);
}

TweenPtr DOFade(Text* text, float endAlpha, float duration) {
    return GraphicAlpha(text, endAlpha, duration);
}

TweenPtr DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return Make<CanvasGroup, float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, endAlpha,
        duration);
}

TweenPtr DOColor(Image* image, Color end, float duration) {
    return GraphicColor(image, end, duration);
}

TweenPtr DOColor(Text* text, Color end, float duration) {
    return GraphicColor(text, end, duration);
}

// Goes through the accessors, not a field, so whatever SetFillAmount does to a value applies at
// each step.
TweenPtr DOFillAmount(Image* image, float end, float duration) {
    return Make<Image, float>(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, end,
        duration);
}

TweenPtr DOCounter(Text* text, int from, int to, float duration, float delay) {
    if (!text) return nullptr;
    // The language is looked up each time a number is shown, so a change of language during the
    // count shows from the next step on. Without a Localization the invariant culture is used.
    auto show = [](Text& t, int v) {
        Localization* loc = Localization::Current();
        const NumberCulture& culture = loc ? NumberCulture::ForLanguage(loc->Language()) : NumberCulture::Invariant();
        t.SetText(NumberText::Format(static_cast<std::int32_t>(v), "#,0", culture));
    };
    // The current count lives here because it can't be read back from the formatted text. It is
    // shared so that the getter and setter, which are copied into separate closures, see the same
    // number and it lasts as long as they do.
    auto value = std::make_shared<int>(from);
    // Shown at once, so the label already reads `from` while a delay runs.
    show(*text, from);
    TweenPtr tw = Make<Text, int>(
        text, [value](Text&) { return *value; },
        [value, show](Text& t, int v) {
            *value = v;
            show(t, v);
        },
        to, duration);
    // A zero or negative delay is not passed on.
    if (tw && delay > 0) tw->SetDelay(delay);
    return tw;
}

}  // namespace engine
