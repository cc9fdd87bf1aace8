#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LoadedVillageStores.h"
#include "core/StoreTypes.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/save/SaveLibrary.h"
#include "engine/save/SaveSettings.h"

// The one way the game reads, writes and deletes its stores: seven store operations over nine
// encrypted files, the scratch tile map for a village that is not loaded, and the preset sets.
// Each store operation takes an op word compared exactly: "save", "load" or "delete"; any other
// word (also "Save") does nothing. A failed save keeps the old file whole and is logged as an
// error with the store's key and the reason; the store is written whole again at its next save,
// and the player is told once a run (SaveNotices). A load that finds its key holding a value it
// can't read, or a file that reads without its key, keeps that file aside and tries the backup,
// so no later save overwrites the player's data. Every store restored from its backup or started
// again is logged with its file and told to the player once a run.
class DataManager : public engine::Component {
public:
    static engine::Ref<DataManager> instance;

    // The scratch tile map; null is "none" (the away-time shift clears it before each village).
    // Loads replace the map object, so whoever was handed the old one keeps it.
    std::shared_ptr<TileSaveMap> _TempDATAS_TileSave = std::make_shared<TileSaveMap>();

    DataManager();
    ~DataManager() override;
    void Awake() override;
    void OnDestroy() override;

    void ES3_DATAS_Gamedata(const std::string& textCode);
    void ES3_DATAS_Inventory(const std::string& textCode);
    // The inventory store's load into another map (the collection's own copy on the world map);
    // false, the map untouched, when the store holds no readable inventory.
    static bool LoadInventoryInto(InventoryMap& into);
    void ES3_DATAS_BuildingCount(const std::string& textCode);
    void ES3_DATAS_TileSave(const std::string& textCode);
    void ES3_DATAS_Flights(const std::string& textCode);
    void ES3_DATAS_FriendsList(const std::string& textCode);
    void ES3_DATAS_ToDoList(const std::string& textCode);
    void ES3_Reference_Inventory();
    void ES3_DATAS_TempTileSave(const std::string& textCode, const std::string& villeCode);
    void ES3_DATAS_TileTimeRenewSave(const std::string& textCode);
    void ES3_DATAS_TileTimeRenewLoad(const std::string& textCode);

    void SavePresetData_High();
    void SavePresetData_Low();
    void LoadPresetData_High();
    void LoadPresetData_Low();

    // The loaded village, lent by its manager (see LoadedVillageStores); cleared with ClearLoadedVillage.
    static void SetLoadedVillage(LoadedVillageStores village);
    static void ClearLoadedVillage();
    static const LoadedVillageStores* LoadedVillage();  // null when no village is loaded

    // ---- Store names and settings, shared with the start-up and the debug views.
    static constexpr const char* kGamedataKey = "DATAS_Gamedata";
    static constexpr const char* kGamedataFile = "SaveData/data_gamedata.es3";
    static constexpr const char* kInventoryKey = "DATAS_Inventory";
    static constexpr const char* kInventoryFile = "SaveData/data_inventory.es3";
    static constexpr const char* kBuildingCountKey = "DATAS_BuildingCount";
    static constexpr const char* kBuildingCountFile = "SaveData/data_bldCount.es3";
    static constexpr const char* kTileSaveKey = "DATAS_TileSave";
    static constexpr const char* kFlightsKey = "DATAS_Flights";
    static constexpr const char* kFlightsFile = "SaveData/data_flights.es3";
    static constexpr const char* kFriendsListKey = "DATAS_FriendsList";
    static constexpr const char* kFriendsListFile = "SaveData/data_friendsList.es3";
    static constexpr const char* kToDoListKey = "DATAS_Todolist";
    static constexpr const char* kToDoListFile = "SaveData/data_todolist.es3";
    // "SaveData/data_tileSave_Ville001.es3" for "V001" and so on; nullopt for any other code.
    static std::optional<std::string> TileFileOf(const std::string& villeCode);
    // Encryption AES under the game's save password setting, built afresh for each call.
    static engine::SaveSettings StoreSettings(const std::string& path);
    // True when any of the nine store files exists.
    static bool AnyStoreExists();
    // True when any store file but the game-data rows exists.
    static bool AnyStoreBesideRowsExists();
    // Moves the given files of the save folder (names inside "SaveData"; every file there when
    // empty) into a new dated folder beside it ("SaveData-replaced-YYYYMMDD-HHMMSS", a number
    // added when that exists), which the game never reads. Returns its name, empty when nothing
    // moved; `complete` tells whether every file went.
    static std::string MoveToReplacedFolder(const std::vector<std::string>& names = {}, bool* complete = nullptr);
    // The start-up's key check: when every store file there is (two or more, backups counted)
    // fails its authentication, the saves were written under another save password, not damaged;
    // the message says so and names the setting. Empty when the saves open (or are damaged in
    // other ways, which the loads recover from). Reads nothing into the game and moves nothing.
    static std::string SavePasswordMismatch();
    // Moves a file that holds the key in a form the game can't read out of the way, so the next
    // save does not overwrite it. Returns the new path, empty when nothing was moved.
    static std::string KeepAside(const std::string& path);
    // Copies a file whose value was read only in part to "<file>.faulty-<n>" before the game saves
    // over it; no new copy when one with the same bytes is already there. Returns the copy's path.
    static std::string CopyAside(const std::string& path);

    // The whole stored value of a store, read with the store settings after the key test. A key
    // whose value does not read as T (another kind, a malformed value) is kept aside with
    // KeepAside, then the file's backup is tried the same way; nullopt when no readable value is
    // left.
    template <class T>
    static std::optional<T> ReadStoreValue(const char* key, const std::string& path) {
        if (engine::SaveLibrary::KeyExists(key, path)) {
            if (auto value = engine::SaveLibrary::Load<T>(key, StoreSettings(path))) return value;
            SetAsideUnread(key, path, "could not be read");
        } else {
            // Read without its key, the file would be saved over as an empty store.
            if (!engine::SaveLibrary::FileExists(path)) return std::nullopt;
            SetAsideUnread(key, path, "holds no such key");
        }
        const std::string backup = path + ".bak";
        if (engine::SaveLibrary::KeyExists(key, backup)) {
            if (auto value = engine::SaveLibrary::Load<T>(key, StoreSettings(backup))) {
                StoreRecovered(key, path, true);
                return value;
            }
            const std::string backupAside = KeepAside(backup);
            engine::Log::Error("backup of store {} could not be read either{}", key,
                               backupAside.empty() ? "" : "; kept as " + backupAside);
        }
        StoreRecovered(key, path, false);
        return std::nullopt;
    }
    // The last line the save library logged (the reason a save or load failed).
    static const std::string& LastSaveLibraryMessage();

private:
    static void SetAsideUnread(const char* key, const std::string& path, const char* why);
    // Logs the store's outcome and raises the notice: read from its backup, or started again.
    static void StoreRecovered(const char* key, const std::string& path, bool fromBackup);
    void PresetSave(const char* set);
    void PresetLoad(const char* set);
};
