#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Dispatcher.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;
class Object;
class RoutineTask;

// One engine per run: owns the scenes and everything in them, steps the frames with injected
// deltas and calls the components' callbacks in a fixed order.
//
// A frame (Step) runs, in this order:
//   a. the dispatcher's queue (asynchronous answers reach their handlers on the main thread);
//   b. Start of components that became active and enabled and have not started;
//   c. due delayed calls, then routines waiting for seconds, a condition or the next frame;
//   d. Update;  e. frame systems (tweens, audio fades);  f. LateUpdate;  g. OnGUI;
//   h. routines waiting for the end of the frame;
//   i. destroys whose delay has passed, then disabled/destroyed callbacks of everything destroyed,
//      then the memory goes;
//   j. scene loads asked for during the frame, and asynchronous loads that may activate.
// Components iterate in creation order. Neither Shutdown nor the destructor calls any callback of
// the game (OnDisable, OnDestroy): they behave as a killed process.
class Engine {
public:
    using FrameSystem = std::function<void(float dt, float unscaledDt)>;
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // The running engine for an operation that needs one; none is a std::logic_error naming `what`.
    static Engine& Require(const char* what);

    // One frame of `dt` unscaled seconds (finite, not negative).
    void Step(float dt);
    bool inFrame() const { return inFrame_; }

    // Time, as Time:: reads it.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
    long long frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    // The same clocks in full precision, for deadlines.
    double timeExact() const { return time_; }
    double unscaledTimeExact() const { return unscaledTime_; }
    unsigned long long endOfFrameEpoch() const { return endOfFrameEpoch_; }

    // Application state, forwarded to every component of an active object (enabled or not).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocus(bool focused);
    bool focused() const { return focused_; }

    Dispatcher& dispatcher() { return dispatcher_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Systems stepped once per frame after Update (phase e), in the order added. Adding a name
    // again replaces its function in place.
    void AddFrameSystem(std::string name, FrameSystem fn);
    bool RemoveFrameSystem(const std::string& name);

    // Scenes.
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    int RegisteredSceneCount() const { return static_cast<int>(registry_.size()); }
    // Takes effect at the end of the current frame when called during Step, at once otherwise.
    // An unknown scene throws std::invalid_argument and changes nothing.
    void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    // Frames an asynchronous load needs to reach 0.9.
    static constexpr int kAsyncLoadFrames = 3;
    // A scene load asked for and not yet built (plain or asynchronous).
    bool HasPendingLoads() const { return !pendingLoads_.empty() || !asyncLoads_.empty(); }

    Scene* ActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (without the scene that holds the kept objects).
    std::vector<Scene*> LoadedScenes() const { return loaded_; }
    int LoadedSceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* SceneByName(const std::string& name) const;
    Scene* SceneByBuildIndex(int buildIndex) const;
    // The scene of the objects kept with DontDestroyOnLoad; made on first use.
    Scene* DontDestroyOnLoadScene();
    // Moves a root object (and its hierarchy) to the root of another loaded scene.
    void MoveGameObjectToScene(GameObject* obj, Scene* scene);

    // A routine with no owning component: it lives until it ends, is stopped, or Shutdown.
    RoutineHandle StartRoutine(Routine routine);

    // Drops every object, routine, delayed call and pending load without calling back into the
    // game, as a killed process would, and leaves one empty scene. Registered scenes, frame
    // systems, time and screen size stay. Not allowed during Step.
    void Shutdown();

private:
    friend class Object;
    friend class GameObject;
    friend class Component;
    friend class RoutineTask;

    struct SceneEntry {
        std::string name;
        int buildIndex = -1;
        SceneBuilder builder;
    };
    struct PendingInvoke {
        Component* owner = nullptr;
        std::string name;
        double due = 0;
        float period = 0;
        bool repeating = false;
        long long frame = 0;  // frame count when scheduled: never runs in that frame
        unsigned long long seq = 0;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        std::weak_ptr<Object> target;
        double due = 0;
    };
    struct PendingLoad {
        SceneEntry entry;
        LoadMode mode = LoadMode::Single;
        std::shared_ptr<AsyncOperation> op;  // null for a plain load
    };

    // Called by GameObject and Component.
    Scene* CreationScene();
    void BeginBatch();
    void EndBatch();
    void DiscardBatch();
    void ComponentAttached(Component* c);
    void ComponentFreed(Component* c);
    void SyncComponent(Component& c);
    void HierarchyActivationChanged(GameObject& root);
    void Destroy(Object* obj, float delaySeconds);
    void MarkDestroyed(GameObject& obj);
    void MarkDestroyed(Component& c);
    void ScheduleInvoke(Component* owner, const std::string& name, float delay, float period, bool repeating);
    void CancelInvokes(Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string* name) const;
    RoutineHandle StartTask(Component* owner, Routine routine, std::string name);
    void StopTasks(const Component* owner, const std::string* name);

    const SceneEntry& FindEntry(const std::string& name) const;
    const SceneEntry& FindEntry(int buildIndex) const;
    void RequestLoad(const SceneEntry& entry, LoadMode mode);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(const SceneEntry& entry, LoadMode mode);
    void PerformLoad(const SceneEntry& entry, LoadMode mode);
    void UnloadScene(Scene& scene);

    void RunStarts();
    void RunInvokes();
    void RunRoutines(bool endOfFrame);
    // Update, LateUpdate and OnGUI each walk their own list of the components that may override
    // them (slots into components_, creation order), so a full village pays no empty calls.
    enum Phase { kUpdatePhase, kLateUpdatePhase, kGuiPhase, kPhaseCount };
    static void PhaseIdle(Component& c, Phase phase);
    void ForEachLive(Phase phase, void (Component::*fn)());
    void Unpark(Component& c);
    void RunDestroys();
    void FinalizeDestroyed();
    void FreeDestroyed();
    void RunPendingLoads();
    void Compact();
    void DropEverything();
    Scene* NewScene(std::string name, int buildIndex);

    Dispatcher dispatcher_;

    double time_ = 0;
    double unscaledTime_ = 0;
    double levelLoadTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    long long frameCount_ = 0;
    unsigned long long endOfFrameEpoch_ = 0;
    bool inFrame_ = false;
    bool paused_ = false;
    bool focused_ = true;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;

    std::vector<std::pair<std::string, FrameSystem>> frameSystems_;

    // Every attached component in creation order; freed ones leave a null until compaction.
    std::vector<Component*> components_;
    bool needsCompact_ = false;
    std::array<std::vector<std::uint32_t>, kPhaseCount> phases_;
    std::array<bool, kPhaseCount> phaseStale_{};
    struct Pass {
        int phase = -1;  // the phase whose list is being walked, or none
        size_t at = 0, end = 0;
    };
    Pass pass_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::vector<std::weak_ptr<Component>>> batches_;

    std::vector<PendingInvoke> invokes_;
    unsigned long long invokeSeq_ = 0;
    std::vector<std::shared_ptr<RoutineTask>> routines_;

    std::vector<std::shared_ptr<Object>> destroyQueue_;
    size_t finalizedUpTo_ = 0;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<SceneEntry> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // every scene ever made, for stable pointers
    std::vector<Scene*> loaded_;
    Scene* active_ = nullptr;
    Scene* ddol_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<PendingLoad> asyncLoads_;
};

}  // namespace engine
