// One game frame of village 1 with 40 walking visitors, bubbles over some of them and a festival
// running; beside it the same frame's draw list (the combined mesh drawn in one pass).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "BenchVillage.h"
#include "village_features/AI_Move.h"
#include "village_features/VisitorManager.h"

namespace {

app::GameApp& Crowd() {
    static std::unique_ptr<app::GameApp> game = [] {
        auto g = bench::InVillage("vel_visitor_bench", "set currentLevel_VilleU1 20\n");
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
