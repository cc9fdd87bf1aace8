// Cost of drawing a full village frame on the desktop: village 1 with a building model on every
// tile and a timer overlay above each, the world projected and sorted, the interface on top,
// drawn offscreen with SDL's software renderer, beside the cost of one game frame (1/30 s).
// BM_RenderWorldFrame draws the same built village through a fixed perspective camera with no
// interface over it, so the world's faces are timed whatever the village scene puts on top.
// With VEL_BENCH_SHOTS set to a folder, each rendered frame is also saved there as a PNG, to see
// what is being timed.
// It needs the desktop front end (vel_app); built without it (VEL_BENCH_WITH_APP unset) it only
// says so.
#include <benchmark/benchmark.h>

#ifdef VEL_BENCH_WITH_APP

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "BenchVillage.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "buildings/BuildingModel.h"
#include "buildings/UI_OverInfo.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/ui/WorldDraw.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

#ifndef VEL_DATA_DIR
#define VEL_DATA_DIR "data"
#endif

namespace {

namespace fs = std::filesystem;

app::GameApp& Village() {
    static std::unique_ptr<app::GameApp> game = bench::FullVillage("vel-render-bench");
    return *game;
}

// A camera of its own over the built village: 50 degrees down over the open area, 60 degrees of
// view, not the main camera, so the game's frames don't see it.
engine::Camera& WorldCamera() {
    static engine::Camera* camera = [] {
        Village();
        auto* obj = engine::GameObject::Create("Bench Camera");
        obj->transform.localPosition = {-10.2f, 19.9f, -12.96f};
        obj->transform.localEulerAngles = {50, 0, 0};
        auto* c = obj->AddComponent<engine::Camera>();
        c->fieldOfView = 60;
        return c;
    }();
    return *camera;
}

engine::DrawList WorldFrame() {
    engine::DrawList list;
    list.width = 1080;
    list.height = 1920;
    list.clear = WorldCamera().backgroundColor;
    engine::WorldDraw::Collect(list, &WorldCamera());
    return list;
}

// Resident memory of the process in MB (what the window's caches add shows against a headless
// game's frame).
double ResidentMb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

void SaveShot(engine::SdlOffscreen& offscreen, const char* name) {
    const char* dir = std::getenv("VEL_BENCH_SHOTS");
    if (!dir || !*dir) return;
    std::string error;
    if (!offscreen.SavePng((fs::path(dir) / name).string(), &error)) std::fprintf(stderr, "%s\n", error.c_str());
}

void BM_GameFrame(benchmark::State& state) {
    auto& game = Village();
    for (auto _ : state) game.Frame();
    state.counters["resident_mb"] = ResidentMb();
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

// The draw list alone: world faces projected, culled, shaded and sorted, then the interface.
void BM_CollectVillageFrame(benchmark::State& state) {
    auto& game = Village();
    size_t commands = 0;
    for (auto _ : state) {
        auto list = game.Draw();
        commands = list.commands.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_CollectVillageFrame)->Unit(benchmark::kMillisecond);

// The whole frame into pixels, as a shot or the window's software fallback draws it.
void BM_RenderVillageFrame(benchmark::State& state) {
    auto& game = Village();
    engine::SdlOffscreen offscreen(1080, 1920);
    if (!offscreen.ok()) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    // The yardstick, in the same loop: one opaque box over the whole screen, the least a frame
    // of this size costs the renderer.
    engine::DrawList fill;
    fill.width = 1080;
    fill.height = 1920;
    fill.clear = engine::Color(0, 0, 0, 1);
    engine::DrawCommand box;
    box.kind = engine::DrawCommand::Kind::Box;
    box.rect = {0, 0, 1080, 1920};
    box.color = engine::Color(0.2f, 0.5f, 0.3f, 1);
    fill.commands.push_back(box);
    using Clock = std::chrono::steady_clock;
    Clock::duration village{}, plain{};
    const double before = ResidentMb();
    for (auto _ : state) {
        const auto start = Clock::now();
        offscreen.Draw(game.Draw());
        const auto drawn = Clock::now();
        offscreen.Draw(fill);
        plain += Clock::now() - drawn;
        village += drawn - start;
    }
    const double n = static_cast<double>(state.iterations());
    auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["village_ms"] = ms(village);
    state.counters["fill_ms"] = ms(plain);
    state.counters["village_over_fill"] = ms(village) / ms(plain);
    state.counters["resident_mb"] = ResidentMb();
    state.counters["drawing_adds_mb"] = ResidentMb() - before;
    offscreen.Draw(game.Draw());  // the shot shows the village, not the yardstick
    SaveShot(offscreen, "village_frame.png");
}
BENCHMARK(BM_RenderVillageFrame)->Unit(benchmark::kMillisecond);

// Every tile built, seen through a perspective camera: the world's faces alone, into pixels.
void BM_RenderWorldFrame(benchmark::State& state) {
    const engine::DrawList list = WorldFrame();
    engine::SdlOffscreen offscreen(1080, 1920);
    if (!offscreen.ok()) {
        state.SkipWithError(offscreen.error().c_str());
        return;
    }
    for (auto _ : state) offscreen.Draw(list);
    state.counters["commands"] = static_cast<double>(list.commands.size());
    SaveShot(offscreen, "world_frame.png");
}
BENCHMARK(BM_RenderWorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace

#else

namespace {
void BM_RenderVillageFrame(benchmark::State& state) {
    state.SkipWithError("render_bench needs vel_app: link it and define VEL_BENCH_WITH_APP");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_RenderVillageFrame);
}  // namespace

#endif
