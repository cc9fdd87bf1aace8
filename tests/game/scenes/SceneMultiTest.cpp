// What "Scene_Multi" holds stays for the whole run, through every later scene change.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "scenes/SceneRegistry.h"

TEST(SceneMultiTest, WhatItHoldsOutlivesTheSceneChangesAfterIt) {
    engine::Engine eng;
    scenes::RegisterScenes(eng);
    eng.RegisterScene("Plain", 9, [](engine::Scene&) { engine::GameObject::Create("PlainRoot"); });
    // The same keeping as the registered builder's, over a scene that holds something.
    eng.RegisterScene("Held", 10, [](engine::Scene& s) {
        engine::GameObject::Create("Shop");
        scenes::KeepForTheRun(s);
    });
    eng.LoadScene("Plain");
    eng.LoadScene("Scene_Multi", engine::LoadMode::Additive);
    EXPECT_TRUE(eng.SceneByName("Scene_Multi"));
    eng.LoadScene("Held", engine::LoadMode::Additive);
    const engine::Ref<engine::GameObject> kept(engine::GameObject::Find("Shop"));
    ASSERT_TRUE(kept);
    for (int change = 0; change < 2; ++change) {
        eng.LoadScene("Plain");
        eng.Step(0.02f);
        EXPECT_TRUE(kept) << change;
        EXPECT_EQ(engine::GameObject::Find("Shop"), kept.get()) << change;
        EXPECT_FALSE(eng.SceneByName("Plain")->RootObjects().empty());
    }
}
