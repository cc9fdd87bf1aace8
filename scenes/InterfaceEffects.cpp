/*
 * Adds moving highlights to existing interface objects. Each function puts a clip over the target,
 * places a highlight image to the left inside it, and attaches the animation component with its
 * timings; the movement itself is that component's work.
 */
#include "scenes/InterfaceEffects.h"

#include "core/Ani_FlashBanner.h"
#include "core/Ani_FlashScroll.h"
#include "core/Ani_ShiningUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::GameObject;

namespace {

constexpr const char* kShineSprite = "atlas_global/Image_Shining";

// A clip over the whole object, under which the highlight moves.
GameObject* Clip(GameObject& target, const char* name) {
    // With the anchors in opposite corners a size of zero means exactly the parent's size, so the
    // clip follows the target when it is resized.
    GameObject* clip = MakeRect(&target, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    clip->transform.anchorMin = {0, 0};
    clip->transform.anchorMax = {1, 1};
    clip->AddComponent<engine::RectMask>();
    return clip;
}

engine::Image* Highlight(GameObject* clip, float x, float width, float height, float alpha) {
    engine::Image* shine = MakeImage(clip, "Image_Shining", {0.5f, 0.5f}, {x, 0}, {width, height},
                                     engine::Color(1, 1, 1, alpha), kShineSprite);
    // The highlight lies over the target, so as a raycast target it would catch the taps meant for
    // the button below.
    shine->raycastTarget = false;
    return shine;
}

// sizeDelta is the full size only while the object's anchors coincide; on a stretched object it is
// the difference from the parent's size, and the start positions below would come out wrong.
float Width(const GameObject& obj) { return obj.transform.sizeDelta.x; }
float Height(const GameObject& obj) { return obj.transform.sizeDelta.y; }

}  // namespace

void AddShine(GameObject& target, float timeDelay, float timeInterval) {
    // The highlight starts left of the object and ends at x 280, past a button's right edge.
    GameObject* clip = Clip(target, "Shine");
    engine::Image* shine = Highlight(clip, -Ani_ShiningUI::kShineX, 120, Height(target) * 1.2f, 0);
    // Placed on the target, which it pulses, whereas the two flash animations sit on the highlight
    // they move. The highlight starts at alpha 0, so it is invisible until the animation raises
    // it.
    auto* ani = target.AddComponent<Ani_ShiningUI>();
    ani->img_shining = shine;
    ani->img_targetObject = target.GetComponent<engine::Image>();
    ani->time_delay = timeDelay;
    ani->time_interval = timeInterval;
}

void AddFlashBanner(GameObject& banner, float durationTime, float intervalTime) {
    GameObject* clip = Clip(banner, "Flash");
    // Starts wholly outside the clip: for a banner 900 wide the centre is at -550 and the right
    // edge at -480, short of the banner's edge at -450.
    engine::Image* shine = Highlight(clip, -Width(banner) / 2 - 100, 140, Height(banner) * 1.2f, 0.8f);
    auto* ani = shine->gameObject().AddComponent<Ani_FlashBanner>();
    ani->durationTime = durationTime;
    ani->intervalTime = intervalTime;
}

void AddFlashScroll(GameObject& tag, float delayTime, float durationTime, float intervalTime) {
    GameObject* clip = Clip(tag, "Flash");
    // The same start for a narrower highlight: a tag 200 wide gives a centre of -160 and a right
    // edge of -130, 30 short of the tag's edge at -100.
    engine::Image* shine = Highlight(clip, -Width(tag) / 2 - 60, 60, Height(tag) * 1.4f, 0.8f);
    auto* ani = shine->gameObject().AddComponent<Ani_FlashScroll>();
    ani->delayTime = delayTime;
    ani->durationTime = durationTime;
    ani->intervalTime = intervalTime;
}

}  // namespace scenes
