#include "platform/backend/BackendClientFactory.h"

#include <algorithm>
#include <stdexcept>

#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/Configure.h"
#include "platform/backend/HttpClient.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InProcessTransport.h"

namespace platform {

namespace {
std::shared_ptr<BackendService> OpenLocalStore(const std::string& path, const BackendService::Clock& clock,
                                               const std::shared_ptr<GamesTokenKey>& key,
                                               std::string* storeReset) {
    try {
        // Looked at read-only first: opening a damaged store for writing may already rewrite
        // its -wal, which is to be kept aside as it was.
        if (::access(path.c_str(), F_OK) == 0) SqliteDb(path, SqliteDb::Access::ReadOnly).CheckIntegrity();
        return std::make_shared<BackendService>(path, clock, key);
    } catch (const SqliteDb::Damaged& e) {
        const std::string moved = SqliteDb::MoveAside(path);
        engine::Log::Error("backend store {} is damaged ({}); moved to {}, starting a fresh one", path,
                           e.what(), moved);
        if (storeReset) *storeReset = moved;
    }
    return std::make_shared<BackendService>(path, clock, key);
}
}  // namespace

LocalGamesService::TokenIssuer BackendClientFactory::IssuerAt(
    std::shared_ptr<BackendTransport> transport) {
    return [transport](const std::string& userId, const std::string& secret,
                       const std::string& displayName) {
        BackendRequest request;
        request.op = BackendService::kGamesSignIn;
        request.uuid = userId;
        request.credential = secret;
        request.args = nlohmann::ordered_json{{"displayName", displayName}};
        const BackendAnswer answer = transport->Exchange(request);
        LocalGamesService::IssuedToken issued;
        const auto token = answer.data.find("token");
        const auto lifetime = answer.data.find("lifetime");
        if (answer.state != Configure::PV_API_STATE_SUCCESS || token == answer.data.end() ||
            !token->is_string() || lifetime == answer.data.end() || !lifetime->is_number_integer()) {
            issued.error = answer.message.empty() ? "no token in the answer" : answer.message;
            return issued;
        }
        issued.token = token->get<std::string>();
        issued.lifetime = lifetime->get<int64_t>();
        return issued;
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
    auto* local = dynamic_cast<LocalGamesService*>(games);
    std::unique_ptr<BackendTransport> transport;
    if (url.empty()) {
        const std::string store = settings.GetString(kSettingStore, kDefaultStore);
        std::shared_ptr<GamesTokenKey> key;
        if (local) key = GamesTokenKey::LoadOrCreate(folder, LocalGamesService::kSecretFile);
        auto service = OpenLocalStore(folder.PathOf(store), clock, key, storeReset);
        transport = std::make_unique<InProcessTransport>(std::move(service));
    } else {
        auto port = HttpClient::LoopbackPort(url);
        if (!port)
            throw std::invalid_argument("backend URL must be http://127.0.0.1:PORT, not " + url);
        const int timeout = static_cast<int>(
            settings.GetInt(kSettingTimeoutMs, HttpTransport::kDefaultTimeoutMs));
        transport = std::make_unique<HttpTransport>(*port, std::max(100, timeout));
        if (local) local->UseRemoteIssuer(IssuerAt(std::make_shared<HttpTransport>(*port, std::max(100, timeout))));
    }
    PlayVOREL::Plugin::TokenSource tokens;
    if (local)
        tokens = [local] { return local->FreshToken(); };
    else if (games)
        tokens = [games] { return games->IsAuthenticated() ? games->IdToken() : std::string(); };
    return std::make_unique<PlayVOREL::Plugin>(dispatcher, std::move(transport), folder,
                                               std::move(tokens));
}

}  // namespace platform
