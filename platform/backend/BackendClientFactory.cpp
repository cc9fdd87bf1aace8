#include "platform/backend/BackendClientFactory.h"

#include <algorithm>
#include <stdexcept>

#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/LocalGamesService.h"
#include "platform/backend/HttpClient.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InProcessTransport.h"

namespace platform {

namespace {
std::shared_ptr<BackendService> OpenLocalStore(const std::string& path, const BackendService::Clock& clock,
                                               const BackendService::TokenVerifier& verifier,
                                               std::string* storeReset) {
    try {
        // Looked at read-only first: opening a damaged store for writing may already rewrite
        // its -wal, which is to be kept aside as it was.
        if (::access(path.c_str(), F_OK) == 0) SqliteDb(path, SqliteDb::Access::ReadOnly).CheckIntegrity();
        return std::make_shared<BackendService>(path, clock, verifier);
    } catch (const SqliteDb::Damaged& e) {
        const std::string moved = SqliteDb::MoveAside(path);
        engine::Log::Error("backend store {} is damaged ({}); moved to {}, starting a fresh one", path,
                           e.what(), moved);
        if (storeReset) *storeReset = moved;
    }
    return std::make_shared<BackendService>(path, clock, verifier);
}
}  // namespace

BackendService::TokenVerifier BackendClientFactory::VerifierOf(GamesService* games) {
    auto* local = dynamic_cast<LocalGamesService*>(games);
    if (!local) return {};
    return [local](const std::string& token) -> std::optional<std::string> {
        auto claims = local->VerifyToken(token);
        if (!claims) return std::nullopt;
        return claims->userId;
    };
}

std::unique_ptr<PlayVOREL::Plugin> BackendClientFactory::Make(const DataFolder& folder,
                                                               engine::Dispatcher& dispatcher,
                                                               const engine::Settings& settings,
                                                               GamesService* games,
                                                               BackendService::Clock clock,
                                                               const std::string& urlOverride,
                                                               std::string* storeReset) {
    const std::string url = urlOverride.empty() ? settings.GetString(kSettingUrl) : urlOverride;
    std::unique_ptr<BackendTransport> transport;
    if (url.empty()) {
        const std::string store = settings.GetString(kSettingStore, kDefaultStore);
        auto service = OpenLocalStore(folder.PathOf(store), clock, VerifierOf(games), storeReset);
        transport = std::make_unique<InProcessTransport>(std::move(service));
    } else {
        auto port = HttpClient::LoopbackPort(url);
        if (!port)
            throw std::invalid_argument("backend URL must be http://127.0.0.1:PORT, not " + url);
        const int timeout = static_cast<int>(
            settings.GetInt(kSettingTimeoutMs, HttpTransport::kDefaultTimeoutMs));
        transport = std::make_unique<HttpTransport>(*port, std::max(100, timeout));
    }
    PlayVOREL::Plugin::TokenSource tokens;
    if (games)
        tokens = [games] { return games->IsAuthenticated() ? games->IdToken() : std::string(); };
    return std::make_unique<PlayVOREL::Plugin>(dispatcher, std::move(transport), folder,
                                               std::move(tokens));
}

}  // namespace platform
