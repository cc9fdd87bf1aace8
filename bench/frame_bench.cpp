// Frame times of a full village while the game saves: the village clock's once-a-second focus
// stamp, and a store save every second on top (the game data rows, as a trade writes them). Each
// frame is timed alone; the counters give the median, the 99th percentile and their ratio, for
// seconds saving through the disk writer thread (as the game runs, "writer_") and, alternating
// with them in the same run, seconds writing on the frame's own thread ("inline_", the writer
// stopped).
// It needs the desktop front end's game (vel_app); built without it (VEL_BENCH_WITH_APP unset) it
// only says so.
#include <benchmark/benchmark.h>

#ifdef VEL_BENCH_WITH_APP

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "BenchVillage.h"
#include "core/GameManager.h"
#include "engine/save/DiskWriter.h"

namespace {

app::GameApp& Village() {
    static std::unique_ptr<app::GameApp> game = bench::FullVillage("vel-frame-bench");
    return *game;
}

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

constexpr int kFramesPerSecond = 30;
constexpr int kSeconds = 40;

struct Spread {
    std::vector<double> wall, cpu, saves;
    void Report(benchmark::State& state, const char* prefix) {
        auto at = [](std::vector<double>& v, int percent) {
            std::sort(v.begin(), v.end());
            return v[v.size() * static_cast<size_t>(percent) / 100];
        };
        const std::string p = prefix;
        const double median = at(wall, 50), p99 = at(wall, 99);
        state.counters[p + "median_us"] = median;
        state.counters[p + "p99_us"] = p99;
        state.counters[p + "p99_over_median"] = p99 / median;
        // The frame thread's own processor time: the spread without a busy machine's preemptions
        // (a flush waited for is no processor time either).
        state.counters[p + "cpu_p99_over_median"] = at(cpu, 99) / at(cpu, 50);
        state.counters[p + "store_save_us"] = at(saves, 50);
    }
};

// Seconds of play alternating between the two ways of saving, so both meet the same machine.
void BM_FramesWhileSaving(benchmark::State& state) {
    auto& game = Village();
    auto* gm = GameManager::instance.get();
    if (!gm) {
        state.SkipWithError("no game manager");
        return;
    }
    for (int f = 0; f < kFramesPerSecond * 2; ++f) game.Frame();  // warm
    Spread queued, direct;
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    for (auto _ : state) {
        for (int second = 0; second < 2 * kSeconds; ++second) {
            const bool writer = second % 2 == 0;
            if (writer) engine::DiskWriter::Start();
            else engine::DiskWriter::Stop();
            Spread& into = writer ? queued : direct;
            for (int f = 0; f < kFramesPerSecond; ++f) {
                const auto start = Clock::now();
                const double cpuStart = ThreadCpuMicros();
                game.Frame();
                if (f == kFramesPerSecond / 2) {
                    const auto save = Clock::now();
                    gm->SaveData();
                    into.saves.push_back(us(Clock::now() - save));
                }
                into.cpu.push_back(ThreadCpuMicros() - cpuStart);
                into.wall.push_back(us(Clock::now() - start));
            }
        }
    }
    engine::DiskWriter::Start();
    queued.Report(state, "writer_");
    direct.Report(state, "inline_");
}
BENCHMARK(BM_FramesWhileSaving)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#else

namespace {
void BM_FramesWhileSaving(benchmark::State& state) {
    state.SkipWithError("frame_bench needs vel_app: link it and define VEL_BENCH_WITH_APP");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_FramesWhileSaving);
}  // namespace

#endif
