// The game-data rows reader on any text: never a crash, and what it keeps always writes back as
// ten rows. Input: the rows separated by line feeds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameDataRows.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

GameManager& Game() {
    static engine::Engine* engine = [] {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        return new engine::Engine();
    }();
    static GameManager* gm = [] {
        (void)engine;
        return engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }();
    return *gm;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> rows(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') rows.emplace_back();
        else rows.back() += c;
    }
    GameManager& gm = Game();
    GameDataRows::Parse(gm, rows);
    std::vector<std::string> written;
    GameDataRows::Build(gm, written);
    if (written.size() != GameDataRows::kRowCount) __builtin_trap();
    // What was written reads again without losing its shape.
    GameDataRows::Parse(gm, written);
    return 0;
}
