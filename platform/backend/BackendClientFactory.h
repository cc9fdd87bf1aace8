#pragma once
#include <memory>
#include <string>

#include "engine/base/Dispatcher.h"
#include "engine/base/Settings.h"
#include "platform/DataFolder.h"
#include "platform/GamesService.h"
#include "platform/LocalGamesService.h"
#include "platform/backend/BackendTransport.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/PlayVORELPlugin.h"

namespace platform {

// Makes the game's backend client from the settings: the service in-process on a store file in
// the data folder (the default), or the shared service at a loopback URL.
class BackendClientFactory {
public:
    // "http://127.0.0.1:PORT"; empty = in-process.
    static constexpr const char* kSettingUrl = "backend_url";
    // Store file name inside the data folder, for the in-process form.
    static constexpr const char* kSettingStore = "backend_store";
    static constexpr const char* kSettingTimeoutMs = "backend_timeout_ms";
    static constexpr const char* kDefaultStore = "backend.sqlite";

    // games: the sign-in whose token proves a games-service identity (may be null: then only
    // device identities work). When it is a LocalGamesService, the in-process service checks
    // its tokens with the key in the data folder, and the shared service signs them: its
    // sign-ins and renewals are sent there. urlOverride (the --backend option) wins over the
    // setting when not empty. The in-process store holds only this device's copy of the online
    // data: a damaged one is moved aside ("<store>.corrupt-<n>", with its -wal and -shm) and a
    // fresh one started, and storeReset (when given) gets where it went; a shared service's
    // store is never touched.
    // Throws std::invalid_argument for a URL that is not loopback HTTP, std::runtime_error
    // when the store cannot be opened.
    static std::unique_ptr<PlayVOREL::Plugin> Make(const DataFolder& folder,
                                                    engine::Dispatcher& dispatcher,
                                                    const engine::Settings& settings,
                                                    GamesService* games,
                                                    BackendService::Clock clock = {},
                                                    const std::string& urlOverride = "",
                                                    std::string* storeReset = nullptr);

    // The sign-in of a games-service account at the service behind transport.
    static LocalGamesService::TokenIssuer IssuerAt(std::shared_ptr<BackendTransport> transport);
};

}  // namespace platform
