/*
 * Gives the village manager six builder callbacks, each of which dresses the root object it is
 * handed with primitive shapes, an idle animation and a particle component. Nothing is created
 * when the callbacks are assigned; the shapes appear only when one is called with a root. The
 * callbacks capture nothing, so they keep no tie to the manager and one can serve many roots.
 * Positions are local to the root, with y = 0 as the ground and negative z as the front.
 */
#include "scenes/VillageEffects.h"
#include "scenes/WorldBuild.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/IdleAnimation.h"
#include "engine/fx/ParticleEffect.h"
#include "village/System_VilleU1.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {

void Part(GameObject& root, const std::string& name, const char* shape, Vec3 at, Vec3 size, Color color) {
    MakeShape(&root, name, shape, at, size, color);
}

// `count` shapes on a circle of `radius` around the effect's foot, at `height` (+ `rise` per one).
void Ring(GameObject& root, const std::string& name, const char* shape, int count, float radius, float height,
          float rise, Vec3 size, Color color) {
    // Shape k sits at k/count of a full turn, starting at the front (sin 0 = 0, -cos 0 = -1) and
    // moving towards +x. A count of zero skips the loop, so the division is never reached.
    for (int k = 0; k < count; ++k) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
        // The height cycles through three steps instead of climbing: with height 0.05 and rise
        // 0.15, the shapes lie at 0.05, 0.20, 0.35, then 0.05 again.
        Part(root, name + "_" + std::to_string(k + 1), shape,
             {std::sin(a) * radius, height + rise * static_cast<float>(k % 3), -std::cos(a) * radius}, size, color);
    }
}

void Animate(GameObject& root, engine::IdleAnimation::Kind kind, float amount, float period) {
    auto* idle = root.AddComponent<engine::IdleAnimation>();
    idle->kind = kind;
    idle->amount = amount;
    idle->period = period;
}

// The manager plays the particles of an effect it spawns; the shapes stand for them.
void Particles(GameObject& root, bool loop) { root.AddComponent<engine::ParticleEffect>(true, 1.0f, loop); }

const Color kWood(0.62f, 0.44f, 0.26f), kDust(0.80f, 0.74f, 0.62f), kSmoke(0.62f, 0.62f, 0.64f);

}  // namespace

void MakeVillageEffects(System_VilleU1& ville) {
    // The only effect here whose particles loop, because a building site lasts until the work
    // ends; the others pass false.
    ville.FX_Construct = [](GameObject& root) {
        root.SetName("FX_Construct");
        Part(root, "Foundation", "box", {0, 0.06f, 0}, {2.2f, 0.12f, 2.2f}, Color(0.74f, 0.66f, 0.52f));
        for (int k = 0; k < 4; ++k) {
            // The two bits of k choose the corner: k % 2 the x side, k / 2 the z side. So 0 is
            // (-0.9, -0.9), 1 is (0.9, -0.9), 2 is (-0.9, 0.9) and 3 is (0.9, 0.9).
            const float x = k % 2 ? 0.9f : -0.9f, z = k / 2 ? 0.9f : -0.9f;
            Part(root, "Post_" + std::to_string(k + 1), "box", {x, 0.8f, z}, {0.12f, 1.6f, 0.12f}, kWood);
        }
        Part(root, "Beam_Front", "box", {0, 1.55f, -0.9f}, {1.9f, 0.1f, 0.1f}, kWood);
        Part(root, "Beam_Back", "box", {0, 1.55f, 0.9f}, {1.9f, 0.1f, 0.1f}, kWood);
        Part(root, "Bricks", "box", {-0.3f, 0.35f, 0.1f}, {0.9f, 0.45f, 0.7f}, Color(0.78f, 0.42f, 0.32f));
        Part(root, "Cone", "cone", {0.7f, 0.3f, -0.75f}, {0.3f, 0.45f, 0.3f}, Color(0.96f, 0.55f, 0.15f));
        // The crate swings on the crane's hook.
        auto* crate = GameObject::Create("Crate", &root);
        // The offset belongs to the crate object and the box sits at its origin, so the two move
        // as one.
        crate->transform.localPosition = {0.35f, 1.15f, 0};
        Part(*crate, "Box", "box", {}, {0.45f, 0.45f, 0.45f}, Color(0.90f, 0.70f, 0.30f));
        // Animated on the crate, not on the root, or the posts and the foundation would bob with
        // it.
        Animate(*crate, engine::IdleAnimation::Kind::Bob, 0.25f, 0.9f);
        Particles(root, true);
    };
    ville.FX_Dust = [](GameObject& root) {
        root.SetName("FX_Dust");
        Ring(root, "Puff", "dome", 6, 1.1f, 0.05f, 0.15f, {0.8f, 0.6f, 0.8f}, kDust);
        Animate(root, engine::IdleAnimation::Kind::Scale, 0.25f, 0.35f);
        Particles(root, false);
    };
    ville.FX_LevelUp = [](GameObject& root) {
        root.SetName("FX_LevelUp");
        Ring(root, "Spark", "pyramid", 6, 1.0f, 1.4f, 0.4f, {0.25f, 0.4f, 0.25f}, Color(1.0f, 0.84f, 0.25f));
        Animate(root, engine::IdleAnimation::Kind::Bob, 0.6f, 0.5f);
        Particles(root, false);
    };
    ville.FX_Destroy = [](GameObject& root) {
        root.SetName("FX_Destroy");
        Ring(root, "Cloud", "dome", 7, 1.0f, 0.1f, 0.35f, {1.1f, 0.8f, 1.1f}, kSmoke);
        // Half the cloud's radius and no rise, so the rubble lies level in the middle of the
        // smoke.
        Ring(root, "Rubble", "box", 4, 0.5f, 0.15f, 0.0f, {0.35f, 0.3f, 0.35f}, Color(0.55f, 0.45f, 0.38f));
        Animate(root, engine::IdleAnimation::Kind::Scale, 0.2f, 0.4f);
        Particles(root, false);
    };
    ville.FX_BldSelect = [](GameObject& root) {
        root.SetName("FX_BldSelect");
        Part(root, "Ring", "cylinder", {0, 0.04f, 0}, {2.5f, 0.06f, 2.5f}, Color(1.0f, 0.95f, 0.62f));
        Animate(root, engine::IdleAnimation::Kind::Scale, 0.08f, 0.3f);
        Particles(root, false);
    };
    ville.FX_BldCleanUp = [](GameObject& root) {
        root.SetName("FX_BldCleanUp");
        Ring(root, "Shine", "dome", 5, 0.9f, 0.6f, 0.3f, {0.3f, 0.3f, 0.3f}, Color(0.70f, 0.95f, 0.70f));
        Animate(root, engine::IdleAnimation::Kind::Bob, 0.5f, 0.5f);
        Particles(root, false);
    };
}

}  // namespace scenes
