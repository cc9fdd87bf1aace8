/*
 * Checks loading scenes at once, in the background and on top of one another. The fixture
 * registers three scenes by name and build index, each with a builder that creates one object, so
 * finding that object tells whether its scene is loaded. The background loads move on only as the
 * tests call Step, and their operation object reports progress and holds activation back. The last
 * tests cover failed requests and the order of building and waking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine.RegisterScene("Title", 0, [](Scene&) { GameObject::Create("Logo"); });
        engine.RegisterScene("Village", 1, [this](Scene&) {
            GameObject::Create("Ground");
            // Tells a scene that is merely being loaded from one whose objects have really been
            // built.
            ++villageBuilds;
        });
        engine.RegisterScene("Popup", 2, [](Scene&) { GameObject::Create("Dialog"); });
    }
    std::vector<std::string> Names(Scene* s) {
        std::vector<std::string> out;
        for (auto* o : s->RootObjects()) out.push_back(o->name());
        return out;
    }
    Engine engine;
    int villageBuilds = 0;
};

TEST_F(SceneTest, AsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    engine.LoadScene("Title");
    auto op = engine.LoadSceneAsync("Village");
    // Has to be cleared before the frames run, or the load would activate by itself after a few of
    // them.
    op->allowSceneActivation = false;
    int completed = 0;
    op->onCompleted = [&](AsyncOperation& o) {
        ++completed;
        // The operation already counts as done when its callback runs.
        EXPECT_TRUE(o.isDone());
    };
    // Below any real progress, so the first comparison holds even at 0.
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        engine.Step(kFrame);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While activation is held back, the builder has not run and the old scene stays active with
    // its objects.
    EXPECT_EQ(villageBuilds, 0);
    EXPECT_EQ(engine.ActiveScene()->name(), "Title");

    op->allowSceneActivation = true;
    engine.Step(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(villageBuilds, 1);
    EXPECT_EQ(engine.ActiveScene()->name(), "Village");
    EXPECT_EQ(GameObject::Find("Logo"), nullptr);
    // The level clock starts again at activation, and the time of the step that activated the
    // scene is not counted.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
}

TEST_F(SceneTest, AsyncLoadWithActivationCompletesAfterAFewFrames) {
    auto op = engine.LoadSceneAsync(1);
    int frames = 0;
    // The limit keeps a load that never finishes from hanging the test.
    while (!op->isDone() && frames < 20) {
        engine.Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, Engine::kAsyncLoadFrames);
    EXPECT_EQ(engine.ActiveScene()->buildIndex(), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneAndItsObjects) {
    engine.LoadScene("Village");
    engine.LoadScene("Popup", LoadMode::Additive);
    EXPECT_EQ(engine.ActiveScene()->name(), "Village");
    // An assertion that ends the test, since the next line indexes the second scene.
    ASSERT_EQ(engine.LoadedSceneCount(), 2);
    EXPECT_EQ(engine.LoadedScenes()[1]->name(), "Popup");
    EXPECT_THAT(Names(engine.SceneByName("Popup")), ElementsAre("Dialog"));
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
    EXPECT_NE(GameObject::Find("Dialog"), nullptr);

    engine.LoadScene("Title");  // single: both go
    EXPECT_EQ(engine.LoadedSceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Dialog"), nullptr);
    // Unloading a scene does not take away its registration, so the fixture's three are still
    // there.
    EXPECT_EQ(engine.RegisteredSceneCount(), 3);
}

TEST_F(SceneTest, UnknownScenesFailAndChangeNothing) {
    engine.LoadScene("Village");
    EXPECT_THROW(engine.LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(engine.LoadSceneAsync(99), std::invalid_argument);
    EXPECT_THROW(engine.RegisterScene("Village", 7, nullptr), std::invalid_argument);
    // A plain load replaces the current scene, so the name has to be checked before anything is
    // unloaded.
    EXPECT_EQ(engine.ActiveScene()->name(), "Village");
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
}

TEST_F(SceneTest, BuilderObjectsGoToTheSceneBeingBuiltAndAwakeAfterTheBuilder) {
    std::vector<std::string> log;
    struct Wired : Component {
        GameObject* target = nullptr;
        bool sawTarget = false;
        // Records whether target was set by the time Awake ran. Had Awake run inside AddComponent,
        // it would still have been null.
        void Awake() override { sawTarget = target != nullptr; }
    };
    Wired* wired = nullptr;
    engine.RegisterScene("Shop", 3, [&](Scene& s) {
        EXPECT_EQ(s.name(), "Shop");
        wired = GameObject::Create("Manager")->AddComponent<Wired>();
        wired->target = GameObject::Create("Panel");  // wired after AddComponent, as a scene file would be
    });
    engine.LoadScene("Village");
    engine.LoadScene("Shop", LoadMode::Additive);
    EXPECT_TRUE(wired->sawTarget);
    EXPECT_EQ(wired->gameObject().scene()->name(), "Shop");
    // Shop receives new objects only while its builder runs. An additive load does not make it the
    // active scene, so later objects go to Village again.
    EXPECT_EQ(GameObject::Create("later")->scene()->name(), "Village") << "the active scene afterwards";
}

}  // namespace
