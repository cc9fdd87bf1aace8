#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "engine/base/Dispatcher.h"
#include "engine/base/Settings.h"
#include "platform/backend/BackendClientFactory.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/SqliteDb.h"
#include "tests/platform/TempFolder.h"

using platform::BackendRequest;
using platform::BackendService;
using platform::SqliteDb;
namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Mode(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// A store with a few accounts and values, closed.
void MakeStore(const std::string& path) {
    BackendService service(path, [] { return int64_t{1'767'225'600}; });
    for (int i = 0; i < 40; ++i) {
        BackendRequest r;
        r.op = "SetUUID";
        r.uuid = "G:p" + std::to_string(i);
        service.Handle(r);
    }
}

// Damage as it comes: a file that never was a database, and one whose pages after the first
// were overwritten (it opens, and only reading it all shows the damage).
struct Damage {
    const char* what;
    void (*apply)(const std::string& path);
};
const Damage kDamages[] = {
    {"not a database", [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(9000, 'x'); }},
    {"pages overwritten",
     [](const std::string& path) {
         MakeStore(path);
         std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096);
         const std::string junk(static_cast<size_t>(fs::file_size(path)) - 4096, '\xA5');
         f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     }},
};

TEST(BackendStoreFileTest, ADamagedLocalStoreIsKeptAsideAndAFreshOneServes) {
    for (const auto& damage : kDamages) {
        TempFolder tmp;
        platform::DataFolder folder(tmp.path());
        const std::string path = folder.PathOf(platform::BackendClientFactory::kDefaultStore);
        damage.apply(path);
        const std::string before = Read(path);
        std::ofstream(path + "-wal", std::ios::binary) << "wal of the damaged store";

        engine::Dispatcher dispatcher;
        std::string reset;
        auto client = platform::BackendClientFactory::Make(folder, dispatcher, engine::Settings(), nullptr, {}, "", &reset);
        EXPECT_EQ(reset, path + ".corrupt-1") << damage.what;
        EXPECT_EQ(Read(path + ".corrupt-1"), before) << damage.what;
        EXPECT_EQ(Read(path + ".corrupt-1-wal"), "wal of the damaged store") << damage.what;

        int state = 0;
        std::string openId;
        client->SetUUID("G:me", [&](int s, auto&, auto&, auto&) { state = s; });
        client->AccessEvent([&](int s, auto&, auto&, const platform::Dict& d) {
            state = s;
            openId = d.GetString("open_id");
        });
        dispatcher.Drain();
        EXPECT_EQ(state, platform::Configure::PV_API_STATE_SUCCESS) << damage.what;
        EXPECT_EQ(openId.size(), 6u) << damage.what;
        client.reset();

        // Damaged again: the first copy stays, the second goes beside it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged again";
        std::string second;
        platform::BackendClientFactory::Make(folder, dispatcher, engine::Settings(), nullptr, {}, "", &second);
        EXPECT_EQ(second, path + ".corrupt-2") << damage.what;
        EXPECT_EQ(Read(path + ".corrupt-1"), before) << damage.what;

        // A sound store is kept as it is.
        std::string none;
        platform::BackendClientFactory::Make(folder, dispatcher, engine::Settings(), nullptr, {}, "", &none);
        EXPECT_EQ(none, "") << damage.what;
        EXPECT_FALSE(fs::exists(path + ".corrupt-3")) << damage.what;
    }
}

// The shared service's store is the players' cloud copy: a damaged one stops the server with
// the reason, and nothing is moved or rewritten.
TEST(BackendStoreFileTest, TheSharedServiceNeverSetsItsStoreAside) {
    TempFolder tmp;
    const std::string path = tmp.Sub("shared.sqlite");
    kDamages[0].apply(path);
    const std::string before = Read(path);
    EXPECT_THROW(BackendService service(path), SqliteDb::Damaged);
    EXPECT_EQ(Read(path), before);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

// The store holds cloud snapshots and credential hashes: owner-only whatever the umask, its
// -wal and -shm too, and an older store readable by others is narrowed when opened.
TEST(BackendStoreFileTest, StoreFilesAreOwnerOnly) {
    TempFolder tmp;
    const mode_t old = ::umask(022);
    {
        const std::string fresh = tmp.Sub("fresh.sqlite");
        BackendService service(fresh);
        BackendRequest r;
        r.op = "SetUUID";
        r.uuid = "G:a";
        service.Handle(r);
        for (const std::string& file : {fresh, fresh + "-wal", fresh + "-shm"}) {
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_EQ(Mode(file), 0600u) << file;
        }
    }
    const std::string older = tmp.Sub("older.sqlite");
    MakeStore(older);
    ::chmod(older.c_str(), 0644);
    {
        BackendService service(older);
        EXPECT_EQ(Mode(older), 0600u);
        EXPECT_EQ(Mode(older + "-wal"), 0600u);
    }
    ::umask(old);
}

}  // namespace
