// The lighthouse's wind on the world map: hidden with the map's start, and once shown each gust
// runs its path, rests a second at its end and runs again with a new length.
#include <gtest/gtest.h>

#include "../core/StartupFixture.h"
#include "core/FX_Wind.h"
#include "engine/core/GameObject.h"
#include "engine/fx/PathTween.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/tween/TweenManager.h"
#include "worldmap/System_World.h"

namespace {

class WorldWindTest : public StartupFixture {};

TEST_F(WorldWindTest, TheGustsWaitHiddenThenRunRestAndRunAgain) {
    ASSERT_TRUE(StartTitle());
    engine_->LoadScene(2);
    Play(0.5);
    auto* world = System_World::instance.get();
    ASSERT_TRUE(world && world->FX_WindGroup);
    EXPECT_FALSE(world->FX_WindGroup->activeSelf());
    auto winds = world->FX_WindGroup->GetComponentsInChildren<FX_Wind>(true);
    ASSERT_EQ(winds.size(), 3u);

    world->FX_WindGroup->SetActive(true);
    Play(0.1);
    FX_Wind* wind = winds[0];
    auto* path = wind->GetComponent<engine::PathTween>();
    auto* trail = wind->GetComponent<engine::TrailRenderer>();
    ASSERT_TRUE(path && trail && wind->thisWind.get() == &wind->gameObject());
    const float first = wind->duration;
    EXPECT_FLOAT_EQ(first, path->duration);
    EXPECT_TRUE(path->isPlaying());
    EXPECT_TRUE(trail->emitting);

    // At the end of the path the trail stops and the gust rests...
    Play(first);
    EXPECT_FALSE(path->isPlaying());
    EXPECT_FALSE(trail->emitting);
    // ...then sets off again, its trail back, the next run between its length and 2 s longer.
    Play(1.1);
    EXPECT_TRUE(path->isPlaying());
    EXPECT_TRUE(trail->emitting);
    EXPECT_FLOAT_EQ(trail->time, wind->time);
    EXPECT_GE(path->duration, first);
    EXPECT_LE(path->duration, first + FX_Wind::kExtraDuration);
}

}  // namespace
