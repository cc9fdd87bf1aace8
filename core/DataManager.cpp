#include "core/DataManager.h"

#include <filesystem>
#include <system_error>

#include "core/GameDataRows.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/SaveLibrary.h"
#include "missions/ToDoListManager.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "worldmap/System_World.h"

using engine::SaveLibrary;
using engine::SaveSettings;

engine::Ref<DataManager> DataManager::instance;

namespace {

LoadedVillageStores& VillageLink() {
    static LoadedVillageStores link;
    return link;
}

std::string& LastLibraryMessage() {
    static std::string message;
    return message;
}

// The save library reports through one logger; the stores keep its last line as the reason
// of a failed save and pass everything on to the game's log.
void HookLibraryLogger() {
    SaveLibrary::SetLogger([](const std::string& message) {
        LastLibraryMessage() = message;
        engine::Log::Warn("save library: {}", message);
    });
}

template <class T>
bool SaveStore(const char* key, const std::string& path, const T& value) {
    LastLibraryMessage().clear();
    if (SaveLibrary::Save(key, value, DataManager::StoreSettings(path))) return true;
    const std::string& reason = LastLibraryMessage();
    engine::Log::Error("store {} not saved to {}: {}; the file keeps its last saved value", key, path,
                       reason.empty() ? std::string("the save library refused the write") : reason);
    return false;
}

// Key test with the library's defaults, then the load with the store settings; the field is
// replaced only by a value that was read whole. An unreadable value is kept aside, so the next
// save of what the game holds can't overwrite it.
template <class T>
bool LoadStore(const char* key, const std::string& path, T& into) {
    auto value = DataManager::ReadStoreValue<T>(key, path);
    if (!value) return false;
    into = std::move(*value);
    return true;
}

void DeleteStoreFile(const std::string& path) {
    if (SaveLibrary::FileExists(path)) SaveLibrary::DeleteFile(path);
}

const char* const kVilleCodes[3] = {"V001", "V002", "V003"};

// The inventory and building counts of whichever hub is loaded: the world map first.
template <class T>
T* HubMap(T System_World::*worldField, T* LoadedVillageStores::*villageField) {
    if (auto* world = System_World::instance.get()) return &(world->*worldField);
    if (auto* village = DataManager::LoadedVillage()) return village->*villageField;
    return nullptr;
}

FriendListMap* FriendMap() {
    if (auto* friends = System_Friend::instance.get()) return &friends->DATAS_FriendList;
    if (auto* homestay = System_Homestay::instance.get()) return &homestay->DATAS_FriendList;
    return nullptr;
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::Awake() {
    if (!instance) instance = this;
    if (instance.get() != this) return;
    HookLibraryLogger();
    // Key and file tests use the library's defaults; with the save password as the default
    // password they can read the key list of the encrypted stores.
    SaveLibrary::SetDefaultPassword(engine::Settings::Current().GetString("save_password"));
}

void DataManager::OnDestroy() {}

// ---- Settings and names

SaveSettings DataManager::StoreSettings(const std::string& path) {
    return SaveSettings::Encrypted(path, engine::Settings::Current().GetString("save_password"));
}

std::optional<std::string> DataManager::TileFileOf(const std::string& villeCode) {
    if (villeCode == "V001") return std::string("SaveData/data_tileSave_Ville001.es3");
    if (villeCode == "V002") return std::string("SaveData/data_tileSave_Ville002.es3");
    if (villeCode == "V003") return std::string("SaveData/data_tileSave_Ville003.es3");
    return std::nullopt;
}

bool DataManager::AnyStoreExists() {
    for (const char* path : {kGamedataFile, kInventoryFile, kBuildingCountFile, kFlightsFile, kFriendsListFile,
                             kToDoListFile})
        if (SaveLibrary::FileExists(path)) return true;
    for (const char* code : kVilleCodes)
        if (SaveLibrary::FileExists(*TileFileOf(code))) return true;
    return false;
}

std::string DataManager::KeepAside(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file = SaveLibrary::BaseFolder() / path;
    std::error_code ec;
    if (!fs::exists(file, ec)) return "";
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = file;
        aside += ".unreadable-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        if (ec) {
            engine::Log::Error("could not move {} aside: {}", file.string(), ec.message());
            return "";
        }
        SaveLibrary::ClearCache();
        return aside.string();
    }
    return "";
}

std::string DataManager::CopyAside(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file = SaveLibrary::BaseFolder() / path;
    std::string error;
    const auto bytes = engine::AtomicFile::ReadAll(file, error);
    if (!bytes) return "";
    for (int n = 1; n < 10000; ++n) {
        fs::path copy = file;
        copy += ".faulty-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(copy, ec)) {
            std::string ignored;
            if (engine::AtomicFile::ReadAll(copy, ignored) == bytes) return copy.string();
            continue;
        }
        if (!engine::AtomicFile::Write(copy, *bytes, engine::AtomicFile::WriteOptions{}, error)) {
            engine::Log::Error("could not copy {} aside: {}", file.string(), error);
            return "";
        }
        return copy.string();
    }
    return "";
}

const std::string& DataManager::LastSaveLibraryMessage() { return LastLibraryMessage(); }

void DataManager::SetLoadedVillage(LoadedVillageStores village) { VillageLink() = std::move(village); }
void DataManager::ClearLoadedVillage() { VillageLink() = LoadedVillageStores{}; }
const LoadedVillageStores* DataManager::LoadedVillage() {
    return VillageLink().loaded() ? &VillageLink() : nullptr;
}

// ---- The seven stores

void DataManager::ES3_DATAS_Gamedata(const std::string& textCode) {
    auto* gm = GameManager::instance.get();
    if (textCode == "save") {
        if (gm) SaveStore(kGamedataKey, kGamedataFile, gm->Data_Gamemanager);
    } else if (textCode == "load") {
        if (gm) LoadStore(kGamedataKey, kGamedataFile, gm->Data_Gamemanager);
    } else if (textCode == "delete") {
        DeleteStoreFile(kGamedataFile);
    }
}

void DataManager::ES3_DATAS_Inventory(const std::string& textCode) {
    auto* map = HubMap(&System_World::DATAS_Inventory, &LoadedVillageStores::inventory);
    if (textCode == "save") {
        if (map) SaveStore(kInventoryKey, kInventoryFile, *map);
    } else if (textCode == "load") {
        if (map) LoadStore(kInventoryKey, kInventoryFile, *map);
    } else if (textCode == "delete") {
        DeleteStoreFile(kInventoryFile);
    }
}

void DataManager::ES3_DATAS_BuildingCount(const std::string& textCode) {
    auto* map = HubMap(&System_World::DATAS_BuildingCount, &LoadedVillageStores::buildingCount);
    if (textCode == "save") {
        if (map) SaveStore(kBuildingCountKey, kBuildingCountFile, *map);
    } else if (textCode == "load") {
        if (map) LoadStore(kBuildingCountKey, kBuildingCountFile, *map);
    } else if (textCode == "delete") {
        DeleteStoreFile(kBuildingCountFile);
    }
}

void DataManager::ES3_DATAS_TileSave(const std::string& textCode) {
    if (textCode == "delete") {
        for (const char* code : kVilleCodes) DeleteStoreFile(*TileFileOf(code));
        return;
    }
    auto* village = LoadedVillage();
    if (!village) return;
    auto file = TileFileOf(*village->villeCode);
    if (!file) return;
    if (textCode == "save") SaveStore(kTileSaveKey, *file, *village->tileSave);
    else if (textCode == "load") LoadStore(kTileSaveKey, *file, *village->tileSave);
}

void DataManager::ES3_DATAS_Flights(const std::string& textCode) {
    auto* gm = GameManager::instance.get();
    if (textCode == "save") {
        if (gm) SaveStore(kFlightsKey, kFlightsFile, gm->DATAS_ListFlights);
    } else if (textCode == "load") {
        if (gm) LoadStore(kFlightsKey, kFlightsFile, gm->DATAS_ListFlights);
    } else if (textCode == "delete") {
        DeleteStoreFile(kFlightsFile);
    }
}

void DataManager::ES3_DATAS_FriendsList(const std::string& textCode) {
    auto* map = FriendMap();
    if (textCode == "save") {
        if (map) SaveStore(kFriendsListKey, kFriendsListFile, *map);
    } else if (textCode == "load") {
        if (map) LoadStore(kFriendsListKey, kFriendsListFile, *map);
    } else if (textCode == "delete") {
        DeleteStoreFile(kFriendsListFile);
    }
}

void DataManager::ES3_DATAS_ToDoList(const std::string& textCode) {
    auto* missions = ToDoListManager::instance.get();
    if (textCode == "save") {
        if (missions) SaveStore(kToDoListKey, kToDoListFile, missions->dickList_ToDoData);
    } else if (textCode == "load") {
        if (missions) LoadStore(kToDoListKey, kToDoListFile, missions->dickList_ToDoData);
    } else if (textCode == "delete") {
        DeleteStoreFile(kToDoListFile);
    }
}

void DataManager::ES3_Reference_Inventory() {
    if (auto* world = System_World::instance.get()) LoadStore(kInventoryKey, kInventoryFile, world->DATAS_Inventory);
}

// ---- The scratch tile map

void DataManager::ES3_DATAS_TempTileSave(const std::string& textCode, const std::string& villeCode) {
    auto file = TileFileOf(villeCode);
    if (!file) return;
    if (textCode == "save") {
        if (_TempDATAS_TileSave) SaveStore(kTileSaveKey, *file, *_TempDATAS_TileSave);
    } else if (textCode == "load") {
        auto loaded = std::make_shared<TileSaveMap>();
        if (SaveLibrary::FileExists(*file)) LoadStore(kTileSaveKey, *file, *loaded);
        _TempDATAS_TileSave = std::move(loaded);
    }
}

void DataManager::ES3_DATAS_TileTimeRenewSave(const std::string& textCode) {
    auto file = TileFileOf(textCode);
    if (!file || !_TempDATAS_TileSave) return;
    SaveStore(kTileSaveKey, *file, *_TempDATAS_TileSave);
}

void DataManager::ES3_DATAS_TileTimeRenewLoad(const std::string& textCode) {
    auto file = TileFileOf(textCode);
    if (!file) return;
    auto loaded = std::make_shared<TileSaveMap>();
    if (LoadStore(kTileSaveKey, *file, *loaded)) _TempDATAS_TileSave = std::move(loaded);
}

// ---- Preset sets

namespace {

// Written into the player's data folder, never into the installed game's files.
std::string PresetWritePath(const char* set, const char* name) {
    return std::string("PresetDatas/") + set + "/" + name + ".bytes";
}
std::string PresetResource(const char* set, const char* name) {
    return std::string("PresetDatas/") + set + "/" + name + ".bytes";
}
const char* TileResourceName(const std::string& villeCode) {
    if (villeCode == "V001") return "data_tileSave_Ville001";
    if (villeCode == "V002") return "data_tileSave_Ville002";
    if (villeCode == "V003") return "data_tileSave_Ville003";
    return nullptr;
}

template <class T>
void SavePreset(const char* key, const std::string& path, const T& value) {
    LastLibraryMessage().clear();
    if (!SaveLibrary::Save(key, value, SaveSettings::File(path)))
        engine::Log::Error("preset {} not saved to {}: {}", key, path, LastLibraryMessage());
}

template <class T>
bool LoadPreset(const char* key, const std::string& resource, T& into) {
    auto value = SaveLibrary::Load<T>(key, SaveSettings::Resource(resource));
    if (!value) {
        engine::Log::Error("preset {} missing or unreadable in {}", key, resource);
        return false;
    }
    into = std::move(*value);
    return true;
}

}  // namespace

void DataManager::SavePresetData_High() { PresetSave("High"); }
void DataManager::SavePresetData_Low() { PresetSave("Low"); }
void DataManager::LoadPresetData_High() { PresetLoad("High"); }
void DataManager::LoadPresetData_Low() { PresetLoad("Low"); }

void DataManager::PresetSave(const char* set) {
    auto* village = LoadedVillage();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    SavePreset(kGamedataKey, PresetWritePath(set, "data_gamedata"), gm->Data_Gamemanager);
    SavePreset(kInventoryKey, PresetWritePath(set, "data_inventory"), *village->inventory);
    SavePreset(kBuildingCountKey, PresetWritePath(set, "data_bldCount"), *village->buildingCount);
    const char* tileName = TileResourceName(*village->villeCode);
    if (!tileName) return;
    SavePreset(kTileSaveKey, PresetWritePath(set, tileName), *village->tileSave);
}

void DataManager::PresetLoad(const char* set) {
    auto* village = LoadedVillage();
    auto* gm = GameManager::instance.get();
    if (!village || !gm) return;
    if (LoadPreset(kGamedataKey, PresetResource(set, "data_gamedata"), gm->Data_Gamemanager)) {
        gm->SetLoadedData();
        gm->SaveData();
    }
    if (LoadPreset(kInventoryKey, PresetResource(set, "data_inventory"), *village->inventory))
        ES3_DATAS_Inventory("save");
    if (LoadPreset(kBuildingCountKey, PresetResource(set, "data_bldCount"), *village->buildingCount))
        ES3_DATAS_BuildingCount("save");
    const char* tileName = TileResourceName(*village->villeCode);
    if (!tileName) return;
    if (LoadPreset(kTileSaveKey, PresetResource(set, tileName), *village->tileSave)) ES3_DATAS_TileSave("save");
}
