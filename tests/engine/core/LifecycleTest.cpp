/*
 * Runs small scenes in a real engine and compares the exact order in which component callbacks
 * fire. Components append entries to a string vector; a test steps the engine, compares the log
 * and clears it before the next stage. Awake and OnEnable run while a component is being added to
 * an active object, and Start waits for a Step. Destroy works in two stages: the object is marked
 * at once, and its callbacks and release come at the end of the frame. The FrameOrderTest cases
 * check the phases within a frame and which components a pass visits while they come and go.
 */
#include <functional>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class LifecycleTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so log goes before engine. That works only because
    // the engine's destructor runs no component callbacks, which ShutdownAndDestructorCallNothing
    // checks; otherwise a Recorder would write to a vector that is gone.
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, CallbackOrderAcrossSceneChangeKeepsDontDestroyOnLoad) {
    engine.RegisterScene("Title", 0, [&](Scene&) {
        GameObject::Create("titleObj")->AddComponent<Recorder>(log, "title");
        auto* keeper = GameObject::Create("keeper");
        keeper->AddComponent<Recorder>(log, "keep")->recordUpdates = false;
        keeper->DontDestroyOnLoad();
    });
    engine.RegisterScene("Village", 1, [&](Scene&) { GameObject::Create("villageObj")->AddComponent<Recorder>(log, "village"); });

    engine.LoadScene("Title");
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("title:Awake", "title:OnEnable", "keep:Awake", "keep:OnEnable", "title:Start",
                                 "keep:Start", "title:Update", "title:LateUpdate"));
    log.clear();

    struct Loader : Component {
        void Update() override { Engine::Current()->LoadScene("Village"); }
    };
    GameObject::Find("titleObj")->AddComponent<Loader>();
    engine.Step(kFrame);  // asks for the load in Update; it happens at the end of the frame
    // No keep entry appears: the keeper is neither disabled nor destroyed by the scene change. The
    // old scene is torn down completely before the new one is built, and the new object gets its
    // Start only in the next Step.
    EXPECT_THAT(log, ElementsAre("title:Update", "title:LateUpdate", "title:OnDisable", "title:OnDestroy",
                                 "village:Awake", "village:OnEnable"));
    log.clear();
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("village:Start", "village:Update", "village:LateUpdate"));

    ASSERT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("keeper")->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("titleObj"), nullptr);
    EXPECT_EQ(engine.ActiveScene()->name(), "Village");
    // The scene that holds the keeper is not counted, and Title is gone, so only Village remains.
    EXPECT_EQ(engine.LoadedSceneCount(), 1);
}

TEST_F(LifecycleTest, StartSeesFieldsSetByTheInstantiatingCode) {
    struct Tile : Component {
        int number = 0;
        int seenInAwake = -1, seenInStart = -1;
        void Awake() override { seenInAwake = number; }
        void Start() override { seenInStart = number; }
    };
    // The field is set after AddComponent returns, yet Awake must already see 1: Instantiate holds
    // Awake back until the template function has finished. With a plain AddComponent on an active
    // object, Awake would have run before the assignment.
    Prefab prefab = [](GameObject& root) { root.AddComponent<Tile>()->number = 1; };
    GameObject* obj = GameObject::Instantiate(prefab);
    Tile* tile = obj->GetComponent<Tile>();
    EXPECT_EQ(tile->seenInAwake, 1) << "Awake runs after the template wired its fields";
    tile->number = 42;
    // Start runs inside this Step, so it sees the 42 assigned after Instantiate, while Awake saw
    // the template's 1.
    engine.Step(kFrame);
    EXPECT_EQ(tile->seenInStart, 42);
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndEnableFollowsHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    auto* rec = child->AddComponent<Recorder>(log, "c");
    rec->recordUpdates = false;
    EXPECT_THAT(log, IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("c:Awake", "c:OnEnable"));
    log.clear();

    // An object is active in the hierarchy only if it and its ancestors are all active. Of these
    // three calls only the first changes that for child, so a single OnDisable is logged.
    child->SetActive(false);
    parent->SetActive(false);  // child already inactive: nothing more
    child->SetActive(true);    // still inactive in hierarchy
    EXPECT_THAT(log, ElementsAre("c:OnDisable"));
    log.clear();

    parent->SetActive(true);
    rec->SetEnabled(false);
    // Repeating the same state is no change and must not log a second OnDisable.
    rec->SetEnabled(false);
    EXPECT_THAT(log, ElementsAre("c:OnEnable", "c:OnDisable"));
    log.clear();

    // Re-parenting under an inactive object deactivates the subtree.
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // Child is still under the active parent here, so enabling logs OnEnable; the move under off
    // then logs OnDisable. The move leaves the child's own flag alone, which is why activeSelf
    // stays true below.
    rec->SetEnabled(true);
    child->SetParent(off);
    EXPECT_THAT(log, ElementsAre("c:OnEnable", "c:OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, StartRunsOnlyOnceAndOnlyWhenActiveAndEnabled) {
    auto* obj = GameObject::Create("o");
    auto* rec = obj->AddComponent<Recorder>(log, "r");
    rec->recordUpdates = false;
    // Awake and OnEnable have already run inside AddComponent. Disabling before the first Step
    // keeps Start pending until a Step finds the component enabled.
    rec->SetEnabled(false);
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("r:Awake", "r:OnEnable", "r:OnDisable"));
    log.clear();
    rec->SetEnabled(true);
    engine.Step(kFrame);
    // Switching off and on again repeats OnDisable and OnEnable, but Start has been used up and is
    // not logged a second time.
    rec->SetEnabled(false);
    rec->SetEnabled(true);
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("r:OnEnable", "r:Start", "r:OnDisable", "r:OnEnable"));
}

TEST_F(LifecycleTest, DestroyedObjectIsSkippedByTagSearchInTheSameHandler) {
    for (const char* n : {"a", "b"}) GameObject::Create(n)->SetTag("Visitor");
    struct Cleaner : Component {
        std::vector<GameObject*> afterDestroy;
        void Update() override {
            // Takes a, which was created first. It is only marked here and its memory stays until
            // the frame ends, but the search on the next line must already leave it out.
            GameObject::Destroy(GameObject::FindGameObjectsWithTag("Visitor").front());
            afterDestroy = GameObject::FindGameObjectsWithTag("Visitor");
        }
    };
    auto* cleaner = GameObject::Create("cleaner")->AddComponent<Cleaner>();
    // Keep this to one frame: an Update destroys one of the two tagged objects, so a third would
    // call front() on an empty vector.
    engine.Step(kFrame);
    ASSERT_EQ(cleaner->afterDestroy.size(), 1u);
    EXPECT_EQ(cleaner->afterDestroy[0]->name(), "b");
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyMarksAtOnceCallsBackAtEndOfFrameAndHandlesReadNull) {
    auto* obj = GameObject::Create("victim");
    auto* child = GameObject::Create("kid", obj);
    auto* rec = child->AddComponent<Recorder>(log, "kid");
    rec->recordUpdates = false;
    // The handles turn null as soon as their target is marked, while the raw pointers obj and
    // child can still be read until the next Step ends. Marking obj marks its child as well.
    Ref<Recorder> ref = rec;
    Ref<GameObject> objRef = obj;
    engine.Step(kFrame);
    log.clear();

    GameObject::Destroy(obj);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(objRef);
    EXPECT_THAT(log, IsEmpty()) << "callbacks wait for the end of the frame";
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("kid:OnDisable", "kid:OnDestroy"));
    EXPECT_THAT(engine.ActiveScene()->RootObjects(), IsEmpty());
}

TEST_F(LifecycleTest, DelayedDestroyUsesSceneTimeAndComponentsCanBeDestroyedAlone) {
    auto* obj = GameObject::Create("fx");
    auto* rec = obj->AddComponent<Recorder>(log, "fx");
    rec->recordUpdates = false;
    // The delay counts scaled time, even though the scale is set afterwards. At 0.5 a frame of
    // 1/30 s adds 1/60 s, so 2 s takes 120 frames: 90 reach 1.5 s, and 31 more make 121, one to
    // spare for rounding.
    GameObject::Destroy(obj, 2.0f);
    engine.SetTimeScale(0.5f);
    for (int i = 0; i < 90; ++i) engine.Step(kFrame);  // 1.5 s of scene time
    EXPECT_FALSE(obj->IsDestroyed());
    for (int i = 0; i < 31; ++i) engine.Step(kFrame);
    EXPECT_EQ(GameObject::Find("fx"), nullptr);
    EXPECT_EQ(log.back(), "fx:OnDestroy");

    log.clear();
    auto* holder = GameObject::Create("holder");
    auto* a = holder->AddComponent<Recorder>(log, "a");
    a->recordUpdates = false;
    // GetComponent stops finding the component at once; its callbacks wait for the Step, after
    // which components() is empty too. The holder itself lives on.
    Component::Destroy(a);
    EXPECT_EQ(holder->GetComponent<Recorder>(), nullptr);
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"));
    EXPECT_TRUE(holder->components().empty());
    EXPECT_FALSE(holder->IsDestroyed());
}

TEST_F(LifecycleTest, PauseAndFocusReachActiveObjectsOnly) {
    GameObject::Create("on")->AddComponent<Recorder>(log, "on")->recordUpdates = false;
    auto* off = GameObject::Create("off");
    off->AddComponent<Recorder>(log, "off")->recordUpdates = false;
    off->SetActive(false);
    log.clear();
    // These setters call the components directly, with no Step in between, so the log can be
    // compared right after them.
    engine.SetFocus(false);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.SetFocus(true);
    EXPECT_THAT(log, ElementsAre("on:Blur", "on:Pause", "on:Resume", "on:Focus"));
}

TEST_F(LifecycleTest, ShutdownAndDestructorCallNothing) {
    auto engine2 = std::make_unique<Engine>();
    GameObject::Create("x")->AddComponent<Recorder>(log, "x")->recordUpdates = false;
    engine2->Step(kFrame);
    log.clear();
    engine2->Shutdown();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(GameObject::Find("x"), nullptr);
    // Shutdown drops the objects, but the engine still takes new ones; y gives the destructor
    // something to tear down.
    GameObject::Create("y")->AddComponent<Recorder>(log, "y")->recordUpdates = false;
    log.clear();
    engine2.reset();
    EXPECT_THAT(log, IsEmpty());
    // The fixture's engine is still alive, but destroying a later one does not make it current
    // again.
    EXPECT_EQ(Engine::Current(), nullptr);
}

TEST(FindTest, ByNameAndPathOverActiveObjects) {
    Engine engine;
    auto* ui = GameObject::Create("UI");
    auto* top = GameObject::Create("TopBar", ui);
    auto* gold = GameObject::Create("Gold", top);
    auto* hidden = GameObject::Create("Hidden", ui);
    hidden->SetActive(false);
    // A second Gold under an inactive object: Find must pass over it and return the one in TopBar,
    // while FindChild can reach it by path.
    GameObject::Create("Gold", hidden);

    EXPECT_EQ(GameObject::Find("Gold"), gold);
    EXPECT_EQ(GameObject::Find("/UI/TopBar/Gold"), gold);
    // Without a leading slash the path may begin at any depth, here one level below the root.
    EXPECT_EQ(GameObject::Find("TopBar/Gold"), gold);
    EXPECT_EQ(GameObject::Find("/TopBar/Gold"), nullptr) << "a leading slash anchors at the root";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(ui->FindChild("Hidden/Gold")->parent(), hidden) << "FindChild sees inactive objects";
    EXPECT_EQ(gold->Path(), "UI/TopBar/Gold");

    hidden->SetSiblingIndex(0);
    EXPECT_EQ(ui->GetChild(0), hidden);
    EXPECT_EQ(top->GetSiblingIndex(), 1);
    hidden->SetAsLastSibling();
    EXPECT_EQ(hidden->GetSiblingIndex(), 1);
    // Gold is a descendant of ui, so this would make ui its own ancestor.
    EXPECT_THROW(ui->SetParent(gold), std::invalid_argument);
}

}  // namespace

namespace {

TEST(FrameOrderTest, EveryPhaseRunsInItsPlace) {
    Engine engine;
    std::vector<std::string> log;
    struct Probe : Component {
        std::vector<std::string>* log = nullptr;
        // The callback reads log through this when it runs, so it can be registered before the
        // test assigns log. An Awake that used log would come too early, since AddComponent runs
        // it before returning.
        Probe() { RegisterInvokable("Call", [this] { log->push_back("invoke"); }); }
        Routine Waits() {
            // Start begins this routine in frame 1, so it resumes in frame 2, after the delayed
            // calls and before Update.
            co_await NextFrame{};
            log->push_back("routine");
            // Resumes after OnGUI. Destruction is handled later still, which is why the Destroy
            // below leads to OnDestroy in the same frame.
            co_await EndOfFrame{};
            log->push_back("end of frame");
            GameObject::Destroy(&gameObject());  // callbacks still in this frame
        }
        void Start() override {
            log->push_back("Start");
            Invoke("Call", 0);
            StartCoroutine(Waits());
        }
        void Update() override { log->push_back("Update"); }
        void LateUpdate() override { log->push_back("LateUpdate"); }
        void OnGUI() override { log->push_back("OnGUI"); }
        void OnDestroy() override { log->push_back("OnDestroy"); }
    };
    engine.AddFrameSystem("tweens", [&](float dt, float) { log.push_back(dt > 0 ? "system" : "system0"); });
    GameObject::Create("probe")->AddComponent<Probe>()->log = &log;
    // Posted before the first Step, so it runs at the start of that frame, ahead of Start.
    engine.dispatcher().Post([&] { log.push_back("dispatch"); });
    engine.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("dispatch", "Start", "Update", "system", "LateUpdate", "OnGUI"));
    log.clear();
    engine.Step(0.1f);
    EXPECT_THAT(log, ElementsAre("invoke", "routine", "Update", "system", "LateUpdate", "OnGUI", "end of frame",
                                 "OnDestroy"));
    EXPECT_TRUE(engine.RemoveFrameSystem("tweens"));
    EXPECT_THROW(engine.Step(-1), std::invalid_argument);
}

// The phases walk only the components that override them, and still in creation order while
// components come, go and switch off in the middle of a pass.
TEST(FrameOrderTest, EachPhaseCallsItsOverridersInCreationOrderAsComponentsComeAndGo) {
    Engine engine;
    std::vector<std::string> log;
    struct Idle : Component {};
    struct Updater : Component {
        std::vector<std::string>* log = nullptr;
        std::string name;
        std::function<void()> during;
        void Update() override {
            log->push_back(name + ":U");
            // The hook is emptied before it is called, so it fires in one pass only and could set
            // a new hook for a later one.
            if (during) std::exchange(during, nullptr)();
        }
    };
    struct Late : Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late:L"); }
        void OnGUI() override { log->push_back("late:G"); }
    };
    auto updater = [&](const std::string& name) {
        auto* u = GameObject::Create(name)->AddComponent<Updater>();
        u->log = &log;
        u->name = name;
        return u;
    };
    auto* a = updater("a");
    // These override no phase and sit between a and the rest in creation order, so a pass has to
    // get from a to b without being thrown off by them.
    for (int i = 0; i < 50; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    GameObject::Create("late")->AddComponent<Late>()->log = &log;
    auto* b = updater("b");
    auto* c = updater("c");
    engine.Step(kFrame);
    // A phase finishes for all components before the next begins: late was created before b and c
    // but logs after them, because it overrides only the later phases.
    EXPECT_THAT(log, ElementsAre("a:U", "b:U", "c:U", "late:L", "late:G"));

    // a destroys b (marked at once), switches c off, and adds d: none of them runs this pass.
    a->during = [&] {
        GameObject::Destroy(&b->gameObject());
        c->SetEnabled(false);
        updater("d");
    };
    log.clear();
    // The object of b is released at the end of this Step, so the pointer b must not be used from
    // here on.
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("a:U", "late:L", "late:G"));
    log.clear();
    engine.Step(kFrame);  // after the memory of b went and the list was compacted
    EXPECT_THAT(log, ElementsAre("a:U", "d:U", "late:L", "late:G"));
    // Back on, c takes its old place by creation order, between a and d, rather than joining at
    // the end.
    c->SetEnabled(true);
    for (int i = 0; i < 3; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    updater("e");
    log.clear();
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("a:U", "c:U", "d:U", "e:U", "late:L", "late:G"));
}

}  // namespace

namespace {

// Components that can't run (switched off, on an inactive object) leave the phase lists; switched
// on again they run as before: in the same pass when their place is still ahead, and from the
// next phase on otherwise.
TEST(FrameOrderTest, SwitchedOffComponentsComeBackInTheirTurn) {
    Engine engine;
    std::vector<std::string> log;
    struct Runner : Component {
        std::vector<std::string>* log = nullptr;
        std::string name;
        std::function<void()> during;
        void Update() override {
            log->push_back(name + ":U");
            if (during) std::exchange(during, nullptr)();
        }
        void LateUpdate() override { log->push_back(name + ":L"); }
    };
    auto runner = [&](const std::string& name) {
        auto* r = GameObject::Create(name)->AddComponent<Runner>();
        r->log = &log;
        r->name = name;
        return r;
    };
    auto* a = runner("a");
    auto* b = runner("b");
    auto* c = runner("c");
    engine.Step(kFrame);
    b->SetEnabled(false);
    a->gameObject().SetActive(false);
    log.clear();
    for (int i = 0; i < 2; ++i) engine.Step(kFrame);  // left out of the lists meanwhile
    EXPECT_THAT(log, ElementsAre("c:U", "c:L", "c:U", "c:L"));

    // c's update switches b on behind it (b runs from the late pass) and a's object on: a is ahead
    // of nobody, so it too waits for the late pass.
    c->during = [&] {
        b->SetEnabled(true);
        a->gameObject().SetActive(true);
    };
    log.clear();
    engine.Step(kFrame);
    // The two rejoin in creation order, a before b, although the hook switched b on first.
    EXPECT_THAT(log, ElementsAre("c:U", "a:L", "b:L", "c:L"));

    // Switched on by an earlier component in the same pass, a later one still updates this frame.
    c->SetEnabled(false);
    // One whole frame with c off lets it leave the lists, so that in the next one it has to be put
    // back in the middle of a pass.
    engine.Step(kFrame);
    a->during = [&] { c->SetEnabled(true); };
    log.clear();
    engine.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("a:U", "b:U", "c:U", "a:L", "b:L", "c:L"));
}

}  // namespace
