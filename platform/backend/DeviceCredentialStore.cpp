/*
 * Keeps a JSON object of identity-to-credential strings on disk and rereads it on every Find and
 * Keep, so only the last damage report stays in memory. One mutex covers each whole load, change
 * and write, so two Keep calls on the same store cannot lose each other's entry.
 */
#include "platform/backend/DeviceCredentialStore.h"

#include <nlohmann/json.hpp>

#include "engine/base/BoundedJson.h"

namespace platform {

namespace {
using Json = nlohmann::ordered_json;

// The file's map, or an empty one; a damaged file is moved aside, never overwritten in place.
Json LoadMap(const DataFolder& folder, std::string& problem) {
    auto text = folder.ReadText(DeviceCredentialStore::kFile);
    if (!text) return Json::object();
    Json map = engine::BoundedJson::Parse<Json>(*text);
    if (map.is_object()) return map;
    // The caller goes on with an empty map, so a Keep that follows writes a new file holding just
    // its own entry.
    const std::string moved = folder.MoveAside(DeviceCredentialStore::kFile);
    problem = std::string(DeviceCredentialStore::kFile) + " was damaged and was moved to " + moved;
    return Json::object();
}
}  // namespace

DeviceCredentialStore::DeviceCredentialStore(DataFolder folder) : folder_(std::move(folder)) {}

std::optional<std::string> DeviceCredentialStore::Find(const std::string& uuid) {
    std::lock_guard lock(mutex_);
    Json map = LoadMap(folder_, problem_);
    auto it = map.find(uuid);
    // A value that is not a string counts as absent; get would throw on it.
    if (it == map.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void DeviceCredentialStore::Keep(const std::string& uuid, const std::string& credential) {
    std::lock_guard lock(mutex_);
    Json map = LoadMap(folder_, problem_);
    map[uuid] = credential;
    folder_.WriteAtomic(kFile, map.dump() + "\n", 0600);
}

std::string DeviceCredentialStore::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

}  // namespace platform
