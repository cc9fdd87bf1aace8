// The save library's file reader on any bytes, as a plain and as an encrypted store: never a
// crash, and a file it can't read is moved aside rather than left to be overwritten.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/save/OrderedMap.h"
#include "engine/save/SaveLibrary.h"

namespace fs = std::filesystem;
using engine::SaveLibrary;
using engine::SaveSettings;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("vel_save_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(f / "SaveData");
        SaveLibrary::SetBaseFolder(f);
        SaveLibrary::SetLogger([](const std::string&) {});
        SaveLibrary::SetDefaultPassword("fuzz_pw");
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // A file may ask for up to ten million key-derivation rounds; keep each input fast.
    if (bytes.size() >= 12 && bytes.compare(0, 4, "VSAV") == 0) {
        std::uint32_t iterations;
        std::memcpy(&iterations, bytes.data() + 8, 4);
        if (iterations > 2000) {
            iterations = 1000;
            std::memcpy(bytes.data() + 8, &iterations, 4);
        }
    }
    SaveLibrary::ClearCache();
    fs::remove_all(folder / "SaveData");
    fs::create_directories(folder / "SaveData");
    {
        std::ofstream out(folder / "SaveData/store.es3", std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const auto plain = SaveSettings::File("SaveData/store.es3");
    const auto sealed = SaveSettings::Encrypted("SaveData/store.es3", "fuzz_pw");
    for (const auto& s : {plain, sealed}) {
        SaveLibrary::KeyExists("DATAS_Gamedata", s);
        (void)SaveLibrary::Keys(s);
        (void)SaveLibrary::LoadJson("DATAS_Gamedata", s);
        (void)SaveLibrary::Load<std::vector<std::string>>("DATAS_Gamedata", s);
        (void)SaveLibrary::Load<engine::OrderedMap<int, std::vector<std::string>>>("DATAS_Inventory", s);
        (void)SaveLibrary::Load<engine::OrderedMap<int, std::array<std::string, 5>>>("DATAS_TileSave", s);
        (void)SaveLibrary::Load<engine::OrderedMap<std::string, std::vector<std::string>>>("DATAS_FriendsList", s);
        (void)SaveLibrary::Load<engine::OrderedMap<int, int>>("DATAS_BuildingCount", s);
        (void)SaveLibrary::Load<engine::OrderedMap<int, std::string>>("DATAS_Todolist", s);
    }
    return 0;
}
