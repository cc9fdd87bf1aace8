#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"

// A headless game over the shipped data in its own data folder, played by runner scripts.
class HeadlessGameFixture : public ::testing::Test {
protected:
    HeadlessGameFixture(std::string folder, std::uint64_t seed) : folder_(std::move(folder)), seed_(seed) {}

    void SetUp() override {
        // One folder per test process: ctest runs the cases side by side.
        dir = std::filesystem::temp_directory_path() /
              (folder_ + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        app::AppOptions o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.resourcesDir = VEL_SOURCE_DIR "/data";
        o.seed = seed_;
        o.now = "2026-12-26T09:00:00Z";
        game = std::make_unique<app::GameApp>(o);
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(dir);
    }
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        app::ScriptRunner runner(*game, out, err);
        ASSERT_EQ(0, runner.Run(in)) << err.str();
    }

    std::filesystem::path dir;
    std::unique_ptr<app::GameApp> game;

private:
    std::string folder_;
    std::uint64_t seed_;
};
