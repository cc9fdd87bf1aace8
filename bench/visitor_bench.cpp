// One game frame of village 1 with 40 walking visitors, bubbles over some of them and a festival
// running; beside it the same frame's draw list (the combined mesh drawn in one pass).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "village_features/AI_Move.h"
#include "village_features/VisitorManager.h"

#ifndef VEL_DATA_DIR
#define VEL_DATA_DIR "data"
#endif

namespace {

app::GameApp& Crowd() {
    static std::unique_ptr<app::GameApp> game = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / "vel_visitor_bench";
        fs::remove_all(dir);
        app::AppOptions o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.resourcesDir = VEL_DATA_DIR;
        o.seed = 1;
        o.now = "2026-12-26T09:00:00Z";
        auto g = std::make_unique<app::GameApp>(o);
        std::istringstream script(
            "start\nwait 2\ntap Canvas/StartButton\nwait 8\nset stepTutorial 100\nset reachedLevel_VilleU1 30\n"
            "set currentLevel_VilleU1 20\npress VilleEntrance::ActiveVilleEntryModal 1\npress SceneMover::SceneMoveByRef\nwait 5\n");
        std::ostringstream out, err;
        app::ScriptRunner runner(*g, out, err);
        if (runner.Run(script) != 0) throw std::runtime_error("cannot reach the village: " + err.str());
        auto* crowd = VisitorManager::instance.get();
        if (!crowd) throw std::runtime_error("the village has no visitors");
        crowd->VisitorAddLogic(20);  // all 40, whatever the level worked out to
        for (int n = 1; n <= 3; ++n)
            if (auto* move = crowd->Walker(n * 5)) {
                move->Emotion_Tune();
                ++crowd->activeTune;
            }
        if (auto* move = crowd->Walker(30)) {
            move->Emotion_Reward();
            crowd->statusReward = true;
        }
        crowd->statusFestival = true;  // the festival's tick every 0.2 s
        g->Frame();
        return g;
    }();
    return *game;
}

void BM_VisitorFrame(benchmark::State& state) {
    auto& game = Crowd();
    for (auto _ : state) game.Frame();
    state.counters["walking"] = VisitorManager::instance ? VisitorManager::instance->currentActiveVisitor : 0;
}
BENCHMARK(BM_VisitorFrame)->Unit(benchmark::kMillisecond);

void BM_VisitorFrameDrawList(benchmark::State& state) {
    auto& game = Crowd();
    for (auto _ : state) {
        auto list = game.Draw();
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_VisitorFrameDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
