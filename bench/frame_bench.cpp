// Frame times of a full village while the game saves: the village clock's once-a-second focus
// stamp, and a store save every second on top (the game data rows, as a trade writes them). Each
// frame is timed alone; the counters give the median, the 99th percentile and their ratio, with
// the saves going through the disk writer thread (as the game runs) and, in the same run, written
// on the frame's own thread (the writer stopped).
// It needs the desktop front end's game (vel_app); built without it (VEL_BENCH_WITH_APP unset) it
// only says so.
#include <benchmark/benchmark.h>

#ifdef VEL_BENCH_WITH_APP

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchVillage.h"
#include "core/GameManager.h"
#include "engine/save/DiskWriter.h"

namespace {

app::GameApp& Village() {
    static std::unique_ptr<app::GameApp> game = bench::FullVillage("vel-frame-bench");
    return *game;
}

constexpr int kFramesPerSecond = 30;
constexpr int kSeconds = 40;

void FramesWhileSaving(benchmark::State& state, bool writerThread) {
    auto& game = Village();
    auto* gm = GameManager::instance.get();
    if (!gm) {
        state.SkipWithError("no game manager");
        return;
    }
    if (writerThread) engine::DiskWriter::Start();
    else engine::DiskWriter::Stop();
    std::vector<double> micros, saves;
    for (auto _ : state) {
        for (int f = 0; f < kFramesPerSecond * kSeconds; ++f) {
            const auto start = std::chrono::steady_clock::now();
            game.Frame();
            if (f % kFramesPerSecond == kFramesPerSecond / 2) {
                const auto save = std::chrono::steady_clock::now();
                gm->SaveData();
                saves.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - save).count());
            }
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    engine::DiskWriter::Start();
    std::sort(micros.begin(), micros.end());
    const double median = micros[micros.size() / 2];
    const double p99 = micros[micros.size() * 99 / 100];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["max_us"] = micros.back();
    state.counters["p99_over_median"] = p99 / median;
    std::sort(saves.begin(), saves.end());
    state.counters["store_save_us"] = saves[saves.size() / 2];
}

void BM_FramesSavingThroughTheWriter(benchmark::State& state) { FramesWhileSaving(state, true); }
void BM_FramesSavingOnTheFrameThread(benchmark::State& state) { FramesWhileSaving(state, false); }
BENCHMARK(BM_FramesSavingThroughTheWriter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesSavingOnTheFrameThread)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#else

namespace {
void BM_FramesSavingThroughTheWriter(benchmark::State& state) {
    state.SkipWithError("frame_bench needs vel_app: link it and define VEL_BENCH_WITH_APP");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_FramesSavingThroughTheWriter);
}  // namespace

#endif
