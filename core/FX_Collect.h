#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ObjectPool;
class RectAnimation;
}  // namespace engine

// The collect effect: it rises from a building on the screen (following the camera), then flies
// to the village level icon, which pops, and goes back to its pool. Its flight is the
// RectAnimation on the same object, whose duration and ease the scene sets.
class FX_Collect : public engine::Component {
public:
    static constexpr float kRiseEnd = 320;
    static constexpr float kRiseSeconds = 1.8f;
    static constexpr float kTargetSize = 88;

    engine::Ref<engine::GameObject> targetUI;
    engine::Ref<engine::GameObject> baseObject;
    engine::Ref<engine::ObjectPool> pool;  // the pool it came from; without one it only hides
    engine::Vec3 basePos{};
    float addYpos = 0;
    float _posRise = 60;
    bool isMoveAble = false;

    void SpawnObject();
    void MoveToTarget();
    void DespawnObject();
    void LateUpdate() override;

private:
    engine::RectAnimation* Flight() const;
};
