// Cost of the game's eager saves: an inventory-sized store written and read through the save
// library (encrypted, atomic, with backup), beside the same JSON written plainly with fsync; and
// the map's gold per second, which reads the inventory's store again first.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <chrono>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "core/CSV_Reader.h"
#include "core/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/DiskWriter.h"
#include "engine/save/SaveLibrary.h"
#include "village/CopyRecord.h"
#include "worldmap/System_World.h"
#include "engine/save/SaveCrypto.h"
#include "engine/save/Preferences.h"

namespace {
namespace fs = std::filesystem;
using engine::OrderedMap;
using engine::SaveLibrary;
using engine::SaveSettings;
using Texts = std::vector<std::string>;

constexpr int kBuildings = 300;
constexpr int kCopies = 2000;

// A copy record has 23 comma-joined fields; field 0 is the building number, 1 the serial.
std::string CopyRecord(int building, int serial) {
    std::string r = std::to_string(building) + "," + std::to_string(serial);
    for (int f = 2; f < 23; ++f) r += "," + std::to_string((building * 31 + serial * 7 + f) % 1000);
    return r;
}

OrderedMap<int, int> BuildingCounts() {
    OrderedMap<int, int> m;
    for (int b = 1; b <= kBuildings; ++b) m[b] = b % 7;
    return m;
}

OrderedMap<int, Texts> Inventory() {
    OrderedMap<int, Texts> m;
    for (int i = 0; i < kCopies; ++i) {
        int building = 1 + (i * 37) % kBuildings;
        auto& list = m[building];
        list.push_back(CopyRecord(building, static_cast<int>(list.size()) + 1));
    }
    return m;
}

OrderedMap<int, std::array<std::string, 5>> TileLike() {
    OrderedMap<int, std::array<std::string, 5>> m;
    for (int i = 1; i <= kCopies; ++i) {
        m[i] = {std::to_string(1 + i % kBuildings), std::to_string(i), "3", "01/02/2025 10:20:30", "3600"};
    }
    return m;
}

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "vel-save-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        SaveLibrary::ResetForTests();
        SaveLibrary::SetBaseFolder(path);
        SaveLibrary::SetDefaultPassword("Bench_pw_1");
    }
    ~Folder() {
        SaveLibrary::ResetForTests();
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

SaveSettings Encrypted(const std::string& file) { return SaveSettings::Encrypted("SaveData/" + file, ""); }

template <class T>
void SaveEncrypted(benchmark::State& state, const T& value, const char* file) {
    Folder folder;
    const auto s = Encrypted(file);
    SaveLibrary::Save("K", value, s);  // the file and its key exist, as after the first save
    for (auto _ : state) benchmark::DoNotOptimize(SaveLibrary::Save("K", value, s));
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder.path / "SaveData" / file));
}

// The frame's share of the same inventory save while the game's disk writer runs: the JSON text,
// the sealing and the flushes happen on the writer thread; each save waits for the previous one
// outside the timing, as saves a second apart would.
void BM_SaveInventoryThroughWriter(benchmark::State& state) {
    Folder folder;
    const auto inventory = Inventory();
    const auto s = Encrypted("inv.es3");
    engine::DiskWriter::Start();
    SaveLibrary::Save("K", inventory, s);
    for (auto _ : state) {
        state.PauseTiming();
        engine::DiskWriter::Drain();
        SaveLibrary::Load<int>("none", s);  // the finished write is taken in, as the next frame would
        state.ResumeTiming();
        benchmark::DoNotOptimize(SaveLibrary::Save("K", inventory, s));
    }
    engine::DiskWriter::Stop();
}

void BM_SaveBuildingCounts(benchmark::State& state) { SaveEncrypted(state, BuildingCounts(), "cnt.es3"); }
void BM_SaveInventory(benchmark::State& state) { SaveEncrypted(state, Inventory(), "inv.es3"); }
void BM_SaveTileRecords(benchmark::State& state) { SaveEncrypted(state, TileLike(), "tile.es3"); }

// Repeated loads: the decoded file is cached, so only the typed conversion is paid.
void BM_LoadInventoryCached(benchmark::State& state) {
    Folder folder;
    const auto s = Encrypted("inv.es3");
    SaveLibrary::Save("K", Inventory(), s);
    for (auto _ : state) benchmark::DoNotOptimize(SaveLibrary::Load<OrderedMap<int, Texts>>("K", s));
}

// Loads from disk: read, decrypt, parse, convert (key derivation cached).
void BM_LoadInventoryFromDisk(benchmark::State& state) {
    Folder folder;
    const auto s = Encrypted("inv.es3");
    SaveLibrary::Save("K", Inventory(), s);
    for (auto _ : state) {
        SaveLibrary::ClearFileCache();
        benchmark::DoNotOptimize(SaveLibrary::Load<OrderedMap<int, Texts>>("K", s));
    }
}

void BM_LoadTileFromDisk(benchmark::State& state) {
    Folder folder;
    const auto s = Encrypted("tile.es3");
    SaveLibrary::Save("K", TileLike(), s);
    for (auto _ : state) {
        SaveLibrary::ClearFileCache();
        benchmark::DoNotOptimize(SaveLibrary::Load<OrderedMap<int, std::array<std::string, 5>>>("K", s));
    }
}

// Baseline: the same JSON text written plainly to a temporary, fsynced and renamed.
void BM_PlainJsonFsync(benchmark::State& state) {
    Folder folder;
    nlohmann::ordered_json value;
    engine::SaveValueCodec<OrderedMap<int, Texts>>::Encode(Inventory(), value);
    nlohmann::ordered_json doc;
    doc["K"] = {{"kind", "map<int,list<string>>"}, {"value", value}};
    const fs::path file = folder.path / "plain.json";
    const fs::path tmp = folder.path / "plain.json.tmp";
    for (auto _ : state) {
        const std::string text = doc.dump();
        FILE* f = std::fopen(tmp.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
        std::rename(tmp.c_str(), file.c_str());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}

// What each eager save would cost without the derived-key cache.
void BM_KeyDerivation100k(benchmark::State& state) {
    engine::SaveCrypto crypto;
    auto salt = engine::SaveCrypto::NewSalt();
    for (auto _ : state) {
        crypto.ClearKeys();
        benchmark::DoNotOptimize(crypto.DeriveKey("Bench_pw_1", *salt, 100000));
    }
}

// The once-a-second focus stamp: one preference set, written atomically, among ~60 other keys.
void BM_PreferenceStamp(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / "vel_bench_prefs";
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Preferences prefs(dir);
    for (int i = 0; i < 60; ++i) prefs.SetString("Key_" + std::to_string(i), "2026-12-26T09:00:00Z");
    int n = 0;
    for (auto _ : state) prefs.SetString("Stamp_AppFocus", "2026-12-26T09:00:" + std::to_string(10 + n++ % 50) + "Z");
    fs::remove_all(dir);
}
// The map's gold per second over an inventory of working copies: the store read again (the
// decoded file cached, as after the village's last save), then the rule over every copy.
void BM_WorldGoldPerSec(benchmark::State& state) {
    Folder folder;
    SaveLibrary::SetResourcesRoot(VEL_SOURCE_DIR "/data");
    CSV_Reader::SetResourcesRoot(VEL_SOURCE_DIR "/data");
    {
        engine::Engine eng;
        auto* data = engine::GameObject::Create("GameManager")->AddComponent<DataManager>();
        auto* world = engine::GameObject::Create("System_World")->AddComponent<System_World>();
        for (int i = 0; i < kCopies; ++i) {
            ::CopyRecord c;
            c.bldNum = 1 + (i * 37) % ::CopyRecord::kBuildingCount;
            auto& list = world->DATAS_Inventory[c.bldNum];
            c.serial = static_cast<int>(list.size()) + 1;
            c.status = 3;
            c.earnGold = 10 + i % 90;
            list.push_back(c.ToText());
        }
        data->ES3_DATAS_Inventory("save");
        for (auto _ : state) benchmark::DoNotOptimize(world->GoldPerSec());
        state.counters["copies"] = kCopies;
    }
}
BENCHMARK(BM_WorldGoldPerSec)->Unit(benchmark::kMicrosecond);
// The fair comparison, interleaved in one loop so the disk's moods hit all three alike: the
// game's encrypted save of the inventory; a plain write of the same JSON bytes (built once,
// outside the loop) with the same flushes (temporary file, fsync, backup link, rename, folder
// fsync); and SQLite (WAL, synchronous=FULL) writing the same records, one row per building, in
// one transaction.
void BM_SaveAgainstPlainWriteAndSqlite(benchmark::State& state) {
    Folder folder;
    const auto inventory = Inventory();
    const auto s = Encrypted("inv.es3");
    SaveLibrary::Save("K", inventory, s);
    nlohmann::ordered_json value;
    engine::SaveValueCodec<OrderedMap<int, Texts>>::Encode(inventory, value);
    nlohmann::ordered_json doc;
    doc["K"] = {{"kind", engine::SaveValueCodec<OrderedMap<int, Texts>>::Kind()}, {"value", value}};
    const std::string plain = doc.dump();
    const fs::path plainFile = folder.path / "SaveData" / "plain.json";
    engine::AtomicFile::WriteOptions backup;
    backup.keepBackup = true;

    sqlite3* db = nullptr;
    if (sqlite3_open((folder.path / "stores.db").c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE kv(k INTEGER PRIMARY KEY, v TEXT NOT NULL);", nullptr, nullptr, nullptr);
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& [building, copies] : inventory) {
        std::string joined;
        for (const auto& c : copies) joined += (joined.empty() ? "" : "|") + c;
        rows.emplace_back(building, std::move(joined));
    }
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(k, v) VALUES(?, ?)", -1, &put, nullptr);

    using Clock = std::chrono::steady_clock;
    Clock::duration saved{}, written{}, committed{};
    // Each way takes its turn first: a flush also pays for what the one before it left, so a
    // fixed order would favour whoever follows.
    auto timed = [](auto&& run) {
        const auto start = Clock::now();
        run();
        return Clock::now() - start;
    };
    auto save = [&] { benchmark::DoNotOptimize(SaveLibrary::Save("K", inventory, s)); };
    auto write = [&] {
        std::string error;
        if (!engine::AtomicFile::Write(plainFile, plain, backup, error)) state.SkipWithError(error.c_str());
    };
    auto commit = [&] {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& [k, v] : rows) {
            sqlite3_bind_int(put, 1, k);
            sqlite3_bind_text(put, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            sqlite3_step(put);
            sqlite3_reset(put);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    int turn = 0;
    for (auto _ : state) {
        switch (turn++ % 3) {
            case 0:
                saved += timed(save);
                written += timed(write);
                committed += timed(commit);
                break;
            case 1:
                written += timed(write);
                committed += timed(commit);
                saved += timed(save);
                break;
            default:
                committed += timed(commit);
                saved += timed(save);
                written += timed(write);
                break;
        }
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
    const double n = static_cast<double>(state.iterations());
    auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["save_ms"] = ms(saved);
    state.counters["plain_ms"] = ms(written);
    state.counters["sqlite_ms"] = ms(committed);
    state.counters["save_over_plain"] = ms(saved) / ms(written);
    state.counters["sqlite_over_plain"] = ms(committed) / ms(written);
    state.counters["bytes"] = static_cast<double>(plain.size());
}

BENCHMARK(BM_SaveAgainstPlainWriteAndSqlite)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_PreferenceStamp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBuildingCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInventory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInventoryThroughWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTileRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadInventoryCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadInventoryFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTileFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainJsonFsync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyDerivation100k)->Unit(benchmark::kMillisecond);

}  // namespace
