#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

// The interface's own animations, placed on scene objects as a scene file would carry them. The
// highlights they move are clipped to their object and never take a tap.

// A periodic shine: the object pulses while a highlight sweeps across it and fades.
void AddShine(engine::GameObject& target, float timeDelay = 0, float timeInterval = 15);
// A banner's sweep: a highlight crosses it every durationTime + intervalTime seconds.
void AddFlashBanner(engine::GameObject& banner, float durationTime = 1.2f, float intervalTime = 4);
// A tag's sweep: as the banner's, with a longer run, first after delayTime.
void AddFlashScroll(engine::GameObject& tag, float delayTime, float durationTime = 2, float intervalTime = 3);

}  // namespace scenes
