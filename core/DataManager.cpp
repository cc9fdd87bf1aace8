/*
 * Moves the game's data between the maps that live managers hold and their encrypted files. A
 * store operation finds the owner of its data, then goes through SaveStore or LoadStore, which log
 * failures and raise the player's notices. Without an owner a save or load does nothing, while a
 * delete needs only the file. Awake installs the logger, the recovery listener and the default
 * password, so it has to run before the first store is touched. Static state holds the lent
 * village maps, the library's last message and the paths whose last save failed. Presets replace
 * stores only after the old files were moved aside.
 */
#include "core/DataManager.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/GameDataRows.h"
#include "core/GameManager.h"
#include "core/SaveNotices.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/StaticReset.h"
#include "engine/save/AtomicFile.h"
#include "engine/save/DiskWriter.h"
#include "engine/save/SaveLibrary.h"
#include "engine/services/ClockService.h"
#include "missions/ToDoListManager.h"
#include "online/System_Friend.h"
#include "online/System_Homestay.h"
#include "worldmap/System_World.h"

using engine::SaveLibrary;
using engine::SaveSettings;

engine::Ref<DataManager> DataManager::instance;

namespace {

// One link for the whole process, built at first use. Its fields point into maps that the
// village's manager lends, so the link has to be cleared before those maps go away.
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

// Stores whose last save failed this run; each is written whole at its next save.
std::set<std::string>& FailedSaves() {
    // The initialiser runs once, so the reset is registered once. The registered function calls
    // FailedSaves itself and must therefore run only after the set is built; calling it during the
    // initialisation would re-enter an unfinished static.
    static std::set<std::string> failed = [] {
        engine::StaticReset::Register([] { FailedSaves().clear(); });
        return std::set<std::string>{};
    }();
    return failed;
}

// Writes the whole value under its key, not a difference. After a failed save the data still lives
// in the caller's map, so the next save that succeeds brings the file fully up to date.
template <class T>
bool SaveStore(const char* key, const std::string& path, const T& value) {
    // Cleared first, or a save that fails without a message would be logged with the reason of
    // some earlier operation.
    LastLibraryMessage().clear();
    if (SaveLibrary::Save(key, value, DataManager::StoreSettings(path))) {
        // erase returns 1 only when the previous save of this path failed, so an ordinary save
        // logs nothing. Two failures followed by a success give two errors and then this one
        // warning.
        if (FailedSaves().erase(path) > 0) engine::Log::Warn("store {} saved to {} again after a failed save", key, path);
        return true;
    }
    const std::string& reason = LastLibraryMessage();
    engine::Log::Error("store {} not saved to {}: {}; the file keeps its last saved value until the store's next save",
                       key, path, reason.empty() ? std::string("the save library refused the write") : reason);
    FailedSaves().insert(path);
    SaveNotices::Raise(SaveNotices::Kind::NotSaved);
    return false;
}

// Every recovery the save library settles reaches the log with its file, and the player once.
void HookRecoveryListener() {
    // Covers the recoveries the library makes by itself. Those found while reading a value in
    // ReadStoreValue go through StoreRecovered, which raises the same two kinds of notice.
    SaveLibrary::SetRecoveryListener([](const SaveLibrary::Recovery& r) {
        const std::string kept = r.keptAs.empty() ? "" : "; what could not be read is kept as " + r.keptAs.string();
        if (r.restored) {
            engine::Log::Warn("save file {} was restored from its backup{}", r.file.string(), kept);
            SaveNotices::Raise(SaveNotices::Kind::Restored);
        } else {
            engine::Log::Error("save file {} has no readable backup: its store starts again empty{}", r.file.string(),
                               kept);
            SaveNotices::Raise(SaveNotices::Kind::Reset);
        }
    });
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

// Each code here must have a file in TileFileOf, because the loops over this table dereference its
// result without a test. A new village has to be added there too, and in TileResourceName.
const char* const kVilleCodes[3] = {"V001", "V002", "V003"};

// The inventory and building counts of whichever hub is loaded: the world map first.
template <class T>
T* HubMap(T System_World::*worldField, T* LoadedVillageStores::*villageField) {
    // The world map holds its maps as members, so the address is taken; the village link already
    // holds pointers, which are returned as they are. Null means no hub is loaded, and the callers
    // then skip the save or load.
    if (auto* world = System_World::instance.get()) return &(world->*worldField);
    if (auto* village = DataManager::LoadedVillage()) return village->*villageField;
    return nullptr;
}

// A visited village lends its empty copies of the player's maps: writing them would wipe the
// player's own inventory, tiles or building counts, so no save of them runs during a visit.
bool RefusedInVisit(const char* store) {
    auto* gm = GameManager::instance.get();
    // Mirrors the order in HubMap: with the world map loaded the maps being saved are its own, so
    // the save goes ahead even if visitMode is set. The refusal needs the game manager, visitMode
    // on and no world map.
    if (!gm || !gm->visitMode || System_World::instance) return false;
    engine::Log::Error("save of {} refused: a visited village is shown, the player's own file stays as it is", store);
    return true;
}

// Two screens can hold the friend list. System_Friend's map wins when both exist, so a save then
// writes that one and a load fills only that one.
FriendListMap* FriendMap() {
    if (auto* friends = System_Friend::instance.get()) return &friends->DATAS_FriendList;
    if (auto* homestay = System_Homestay::instance.get()) return &homestay->DATAS_FriendList;
    return nullptr;
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::Awake() {
    // The first instance to wake keeps the role. A later one returns on the next line and leaves
    // the library's hooks and default password alone.
    if (!instance) instance = this;
    if (instance.get() != this) return;
    HookLibraryLogger();
    HookRecoveryListener();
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

bool DataManager::AnyStoreBesideRowsExists() {
    for (const char* path : {kInventoryFile, kBuildingCountFile, kFlightsFile, kFriendsListFile, kToDoListFile})
        if (SaveLibrary::FileExists(path)) return true;
    for (const char* code : kVilleCodes)
        if (SaveLibrary::FileExists(*TileFileOf(code))) return true;
    return false;
}

namespace {

// Fixed widths with leading zeros make the names sort by time: hour 7 is printed as 07. The
// resolution is one second, so the caller has to deal with a name already in use.
std::string ReplacedFolderName(std::chrono::system_clock::time_point now) {
    const auto t = engine::ClockService::Split(now);
    char buf[64];
    std::snprintf(buf, sizeof buf, "SaveData-replaced-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

}  // namespace

std::string DataManager::MoveToReplacedFolder(const std::vector<std::string>& names, bool* complete) {
    namespace fs = std::filesystem;
    // Set before the early returns, so having nothing to move counts as complete. Only a folder
    // that can't be made or a file that can't be moved turns it false.
    if (complete) *complete = true;
    const fs::path base = SaveLibrary::BaseFolder();
    const fs::path saves = base / "SaveData";
    std::error_code ec;
    if (!fs::is_directory(saves, ec)) return {};
    std::vector<fs::path> files;
    // Both branches keep regular files only. A name with no file behind it is skipped without an
    // error, so callers may list backups that were never written.
    if (names.empty()) {
        for (const auto& entry : fs::directory_iterator(saves, ec))
            if (entry.is_regular_file(ec)) files.push_back(entry.path());
    } else {
        for (const auto& name : names)
            if (fs::is_regular_file(saves / name, ec)) files.push_back(saves / name);
    }
    if (files.empty()) return {};

    const auto now = engine::ClockService::Current() ? engine::ClockService::Current()->Now()
                                                     : std::chrono::system_clock::now();
    std::string name = ReplacedFolderName(now);
    // Adds a number to the name until it is free. The first folder made within a second has no
    // suffix, the next gets \"-2\", then \"-3\".
    for (int n = 2; fs::exists(base / name, ec); ++n) name = ReplacedFolderName(now) + "-" + std::to_string(n);
    if (!fs::create_directory(base / name, ec)) {
        engine::Log::Error("could not make {} for the replaced saves ({}); nothing moved", name, ec.message());
        if (complete) *complete = false;
        return {};
    }
    int moved = 0;
    // One failed rename does not stop the rest, so some files may have moved when complete comes
    // back false. The returned name still tells where those went.
    for (const auto& file : files) {
        fs::rename(file, base / name / file.filename(), ec);
        if (ec) {
            engine::Log::Error("could not move {} aside: {}", file.filename().string(), ec.message());
            if (complete) *complete = false;
        } else {
            ++moved;
        }
    }
    // The renames went past the save library, so anything it remembers about these files is out of
    // date from here on.
    SaveLibrary::ClearFileCache();
    return moved > 0 ? name : std::string();
}

// Probes nine stores and their backups, eighteen paths at most, and only counts. Missing files
// don't matter, and the first file that opens or is damaged in another way ends the search with an
// empty answer, since a changed password would make all of them fail alike.
std::string DataManager::SavePasswordMismatch() {
    std::vector<std::string> stores = {kGamedataFile, kInventoryFile, kBuildingCountFile, kFlightsFile,
                                       kFriendsListFile, kToDoListFile};
    for (const char* code : kVilleCodes) stores.push_back(*TileFileOf(code));
    int failures = 0;
    for (const auto& store : stores) {
        for (const std::string& path : {store, store + ".bak"}) {
            switch (SaveLibrary::ProbeFile(StoreSettings(path))) {
                case SaveLibrary::Probe::Missing: break;
                case SaveLibrary::Probe::FailsAuthentication: ++failures; break;
                // One file that opens, or damage of another kind, is not a changed key.
                case SaveLibrary::Probe::Opens:
                case SaveLibrary::Probe::Damaged: return {};
            }
        }
    }
    // A single failing file could just be damaged, so one failure is left to the loads to handle.
    // Two failures with nothing that opens, for example a store and its own backup, are enough for
    // the message.
    if (failures < 2) return {};
    const auto base = SaveLibrary::BaseFolder();
    return "the saves in " + (base / "SaveData").string() +
           " do not open with the save password: every one of them fails its check the same way, so they were "
           "written under another password, not damaged. Set \"save_password\" in " +
           (base / "settings.json").string() +
           " back to the one they were written with (or remove it there to use the game's own); nothing was moved "
           "or changed";
}

// KeepAside renames the file before the line is logged, so the log can name the new place. An
// empty result means it was not moved, and the message then leaves that part out.
void DataManager::SetAsideUnread(const char* key, const std::string& path, const char* why) {
    const std::string aside = KeepAside(path);
    engine::Log::Error("store {} in {} {}{}", key, path, why, aside.empty() ? "" : "; kept as " + aside);
}

// The last step of ReadStoreValue once the main file has failed. It touches no file: the moves are
// done by then, and this only picks the log level and the notice.
void DataManager::StoreRecovered(const char* key, const std::string& path, bool fromBackup) {
    if (fromBackup) {
        engine::Log::Warn("store {} read from the backup of {}", key, path);
        SaveNotices::Raise(SaveNotices::Kind::Restored);
    } else {
        engine::Log::Error("store {} in {} has no readable backup: it starts again empty", key, path);
        SaveNotices::Raise(SaveNotices::Kind::Reset);
    }
}

std::string DataManager::KeepAside(const std::string& path) {
    engine::DiskWriter::Drain();  // the file as the queued saves leave it
    namespace fs = std::filesystem;
    const fs::path file = SaveLibrary::BaseFolder() / path;
    std::error_code ec;
    if (!fs::exists(file, ec)) return "";
    // Takes the first free number, so earlier files set aside are not overwritten: with
    // \".unreadable-1\" present the file becomes \".unreadable-2\". If all 9999 are taken, it
    // stays where it is and the result is empty.
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = file;
        aside += ".unreadable-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        if (ec) {
            engine::Log::Error("could not move {} aside: {}", file.string(), ec.message());
            return "";
        }
        // The file has just vanished from under its old name without the library's doing. A cached
        // copy could otherwise still answer the next key test or load of this path.
        SaveLibrary::ClearCache();
        return aside.string();
    }
    return "";
}

std::string DataManager::CopyAside(const std::string& path) {
    engine::DiskWriter::Drain();  // the file as the queued saves leave it
    namespace fs = std::filesystem;
    const fs::path file = SaveLibrary::BaseFolder() / path;
    std::string error;
    // Reads the raw bytes, without decrypting, so the copy is exact even when the content makes no
    // sense as a store. The original stays in place, unlike in KeepAside.
    const auto bytes = engine::AtomicFile::ReadAll(file, error);
    if (!bytes) return "";
    for (int n = 1; n < 10000; ++n) {
        fs::path copy = file;
        copy += ".faulty-" + std::to_string(n);
        std::error_code ec;
        if (fs::exists(copy, ec)) {
            // Loading the same faulty file at every start would otherwise add a copy each time. A
            // copy that can't be read compares unequal to the bytes in hand, so the search goes on
            // to the next number.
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
// The result points at the one static link, not at a snapshot: a later SetLoadedVillage or
// ClearLoadedVillage changes what a pointer already held shows. Fetch it afresh for each
// operation.
const LoadedVillageStores* DataManager::LoadedVillage() {
    return VillageLink().loaded() ? &VillageLink() : nullptr;
}

// ---- The seven stores

void DataManager::ES3_DATAS_Gamedata(const std::string& textCode) {
    // May be null, which turns save and load into no-ops. Delete does not use it and works before
    // any manager exists.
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
    // Looked up on every call because the hub changes with the scene. The same lookup serves save
    // and load, so both work on the map of the hub loaded at that moment.
    auto* map = HubMap(&System_World::DATAS_Inventory, &LoadedVillageStores::inventory);
    if (textCode == "save") {
        if (map && !RefusedInVisit(kInventoryKey)) SaveStore(kInventoryKey, kInventoryFile, *map);
    } else if (textCode == "load") {
        if (map) LoadStore(kInventoryKey, kInventoryFile, *map);
    } else if (textCode == "delete") {
        DeleteStoreFile(kInventoryFile);
    }
}

bool DataManager::LoadInventoryInto(InventoryMap& into) { return LoadStore(kInventoryKey, kInventoryFile, into); }

void DataManager::ES3_DATAS_BuildingCount(const std::string& textCode) {
    auto* map = HubMap(&System_World::DATAS_BuildingCount, &LoadedVillageStores::buildingCount);
    if (textCode == "save") {
        if (map && !RefusedInVisit(kBuildingCountKey)) SaveStore(kBuildingCountKey, kBuildingCountFile, *map);
    } else if (textCode == "load") {
        if (map) LoadStore(kBuildingCountKey, kBuildingCountFile, *map);
    } else if (textCode == "delete") {
        DeleteStoreFile(kBuildingCountFile);
    }
}

void DataManager::ES3_DATAS_TileSave(const std::string& textCode) {
    if (textCode == "delete") {
        // Delete clears the tile files of all three villages and needs none loaded, while save and
        // load below touch only the file of the village now loaded.
        for (const char* code : kVilleCodes) DeleteStoreFile(*TileFileOf(code));
        return;
    }
    auto* village = LoadedVillage();
    if (!village) return;
    // The village's code picks the file. A loaded village whose code has no tile file is passed
    // over without a log line.
    auto file = TileFileOf(*village->villeCode);
    if (!file) return;
    if (textCode == "save") {
        if (!RefusedInVisit(kTileSaveKey)) SaveStore(kTileSaveKey, *file, *village->tileSave);
    }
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
    // Refreshes the world map's inventory only. Unlike the inventory load above it has no fallback
    // to a village, so with no world map loaded nothing happens.
    if (auto* world = System_World::instance.get()) LoadStore(kInventoryKey, kInventoryFile, world->DATAS_Inventory);
}

// ---- The scratch tile map

void DataManager::ES3_DATAS_TempTileSave(const std::string& textCode, const std::string& villeCode) {
    auto file = TileFileOf(villeCode);
    if (!file) return;
    if (textCode == "save") {
        if (_TempDATAS_TileSave) SaveStore(kTileSaveKey, *file, *_TempDATAS_TileSave);
    } else if (textCode == "load") {
        // A new map takes the place of the old one even when the file is missing or unreadable.
        // After a load with a known code the scratch map is therefore never null, at worst empty,
        // and holds no tiles of the village handled before.
        auto loaded = std::make_shared<TileSaveMap>();
        if (SaveLibrary::FileExists(*file)) LoadStore(kTileSaveKey, *file, *loaded);
        _TempDATAS_TileSave = std::move(loaded);
    }
}

// The argument is a village code such as \"V002\", not an op word. With an unknown code or no
// scratch map it writes nothing, so a cleared map can't replace a village's file with an empty
// one.
void DataManager::ES3_DATAS_TileTimeRenewSave(const std::string& textCode) {
    auto file = TileFileOf(textCode);
    if (!file || !_TempDATAS_TileSave) return;
    SaveStore(kTileSaveKey, *file, *_TempDATAS_TileSave);
}

void DataManager::ES3_DATAS_TileTimeRenewLoad(const std::string& textCode) {
    auto file = TileFileOf(textCode);
    if (!file) return;
    auto loaded = std::make_shared<TileSaveMap>();
    // Swaps the map only after a full read, so a failed load leaves whatever was there. A caller
    // that needs to notice the failure has to set the scratch map to null first;
    // ES3_DATAS_TempTileSave would give an empty map instead.
    if (LoadStore(kTileSaveKey, *file, *loaded)) _TempDATAS_TileSave = std::move(loaded);
}

// ---- Preset sets

namespace {

// Written into the player's data folder, never into the installed game's files.
std::string PresetWritePath(const char* set, const char* name) {
    return std::string("PresetDatas/") + set + "/" + name + ".bytes";
}
// Gives the same relative path as PresetWritePath, but LoadPreset opens it through
// SaveSettings::Resource where SavePreset uses SaveSettings::File. The two layouts have to stay
// alike for a saved set to be usable as a resource.
std::string PresetResource(const char* set, const char* name) {
    return std::string("PresetDatas/") + set + "/" + name + ".bytes";
}
// Must know the same codes as TileFileOf: PresetLoad takes a name from here as proof that the tile
// file exists there.
const char* TileResourceName(const std::string& villeCode) {
    if (villeCode == "V001") return "data_tileSave_Ville001";
    if (villeCode == "V002") return "data_tileSave_Ville002";
    if (villeCode == "V003") return "data_tileSave_Ville003";
    return nullptr;
}

template <class T>
void SavePreset(const char* key, const std::string& path, const T& value) {
    // Presets don't pass through SaveStore: a failure is logged but is not remembered for a later
    // message and raises no notice to the player.
    LastLibraryMessage().clear();
    if (!SaveLibrary::Save(key, value, SaveSettings::File(path)))
        engine::Log::Error("preset {} not saved to {}: {}", key, path, LastLibraryMessage());
}

template <class T>
bool LoadPreset(const char* key, const std::string& resource, T& into) {
    // The target is assigned only after the whole value was read, so on false the caller's
    // variable is unchanged.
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

// Needs both a loaded village and the game manager, or writes nothing. The tiles come last because
// they alone depend on the village's code; with an unknown code the other three files are still
// written.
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
    const char* tileName = TileResourceName(*village->villeCode);
    // Everything is read into locals first. Until the old stores have been moved aside, neither
    // the running game nor its files are touched, so an unreadable preset does no harm.
    std::vector<std::string> rows;
    InventoryMap inventory;
    BuildingCountMap counts;
    TileSaveMap tiles;
    const bool haveRows = LoadPreset(kGamedataKey, PresetResource(set, "data_gamedata"), rows);
    const bool haveInventory = LoadPreset(kInventoryKey, PresetResource(set, "data_inventory"), inventory);
    const bool haveCounts = LoadPreset(kBuildingCountKey, PresetResource(set, "data_bldCount"), counts);
    // Without a resource name the load is not tried, and haveTiles stays false for the steps
    // below.
    const bool haveTiles = tileName && LoadPreset(kTileSaveKey, PresetResource(set, tileName), tiles);

    // A preset never deletes: the stores it replaces (and their backups) are kept aside first.
    std::vector<std::string> replaced;
    // Lists a store only if the preset has a value for it. The backup goes along because a later
    // load falls back on \".bak\" and could bring the replaced data back: the inventory adds both
    // \"data_inventory.es3\" and \"data_inventory.es3.bak\".
    const auto replace = [&](bool have, const std::string& file) {
        if (!have) return;
        const std::string name = std::filesystem::path(file).filename().string();
        replaced.push_back(name);
        replaced.push_back(name + ".bak");
    };
    replace(haveRows, kGamedataFile);
    replace(haveInventory, kInventoryFile);
    replace(haveCounts, kBuildingCountFile);
    // The dereference relies on tileName being set, which is so only for the three codes
    // TileFileOf knows.
    if (tileName) replace(haveTiles, *TileFileOf(*village->villeCode));
    if (replaced.empty()) return;
    bool complete = true;
    const std::string folder = MoveToReplacedFolder(replaced, &complete);
    // Ends before any value is handed to the game. An empty folder name with complete still true
    // is no failure: there were no old files to keep, and the preset is applied.
    if (!complete) {
        engine::Log::Error("preset {} not applied: the stores it replaces could not all be kept aside", set);
        return;
    }
    if (!folder.empty()) engine::Log::Warn("preset {}: the stores it replaces are kept in {}", set, folder);

    // Each part is applied on its own, so a set with only some readable files changes just those
    // stores and leaves the others as they were.
    if (haveRows) {
        gm->Data_Gamemanager = std::move(rows);
        gm->SetLoadedData();
        gm->SaveData();
    }
    if (haveInventory) {
        *village->inventory = std::move(inventory);
        ES3_DATAS_Inventory("save");
    }
    if (haveCounts) {
        *village->buildingCount = std::move(counts);
        ES3_DATAS_BuildingCount("save");
    }
    if (haveTiles) {
        *village->tileSave = std::move(tiles);
        ES3_DATAS_TileSave("save");
    }
}
