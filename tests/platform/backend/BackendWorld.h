#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Dispatcher.h"
#include "engine/base/Settings.h"
#include "platform/LocalGamesService.h"
#include "platform/backend/BackendClientFactory.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/InProcessTransport.h"
#include "platform/backend/PlayVORELPlugin.h"
#include "tests/platform/TempFolder.h"

// One service and the players' games around it, in either form: the service in-process or
// behind its loopback HTTP server.
enum class Form { InProcess, Http };

inline std::string FormName(const ::testing::TestParamInfo<Form>& info) {
    return info.param == Form::InProcess ? "InProcess" : "Http";
}

struct Reply {
    int state = -100;
    std::string message;
    std::string raw;
    platform::Dict dict;
    int calls = 0;
    bool ok() const { return state == platform::Configure::PV_API_STATE_SUCCESS; }
};

class BackendWorld {
public:
    using Plugin = platform::PlayVOREL::Plugin;
    static constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01

    struct Player {
        std::string folder;
        std::unique_ptr<platform::LocalGamesService> games;
        std::unique_ptr<Plugin> plugin;
    };

    explicit BackendWorld(Form form) : form_(form) {
        key = platform::GamesTokenKey::LoadOrCreate(platform::DataFolder(tmp.Sub("service-keys")),
                                                   "games_key");
        service = std::make_shared<platform::BackendService>(
            tmp.Sub("service.sqlite"), [this] { return now.load(); }, key);
        if (form_ == Form::Http) {
            server = std::make_unique<platform::BackendServer>(service);
            port = server->Start(0);
        }
    }
    ~BackendWorld() {
        players.clear();
        if (server) server->Stop();
    }

    std::unique_ptr<platform::BackendTransport> Transport() const {
        if (form_ == Form::Http) return std::make_unique<platform::HttpTransport>(port, 3000);
        return std::make_unique<platform::InProcessTransport>(service);
    }

    // A player whose device folder is folderName; with accountId, signed in to the games
    // service under it through the service, which signs the token. The account's secret lives
    // in accountFolder, so players sharing it are one person's devices. A player whose games
    // service mints its own tokens (forger) signs them with a key of its own.
    Player& AddPlayer(const std::string& folderName, const std::string& accountId = "",
                      const std::string& accountFolder = "accounts", bool forger = false) {
        auto p = std::make_unique<Player>();
        p->folder = tmp.Sub(folderName);
        platform::DataFolder folder(p->folder);
        platform::PlayVOREL::Plugin::TokenSource tokens;
        if (!accountId.empty()) {
            engine::Settings s;
            s.Set(platform::LocalGamesService::kSettingAccountId, accountId);
            p->games = std::make_unique<platform::LocalGamesService>(
                platform::DataFolder(tmp.Sub(accountFolder)), dispatcher, s, [this] { return now.load(); });
            if (!forger)
                p->games->UseRemoteIssuer(platform::BackendClientFactory::IssuerAt(Transport()));
            platform::GamesService::Options o;
            o.idToken = true;
            p->games->Configure(o);
            p->games->Initialize();
            bool answered = false;
            p->games->Authenticate([&](bool) { answered = true; });
            WaitFor([&] { return answered; });
            auto* g = p->games.get();
            tokens = [g] { return g->FreshToken(); };
        }
        p->plugin = std::make_unique<Plugin>(dispatcher, Transport(), folder, tokens);
        players.push_back(std::move(p));
        return *players.back();
    }

    // Starts a call with a callback that fills the reply, then drains until it came (over
    // HTTP the answer comes from the worker thread) and a little longer, to see a second one.
    template <class Start>
    Reply Call(Start start) {
        auto reply = std::make_shared<Reply>();
        const auto mainThread = std::this_thread::get_id();
        start([reply, mainThread](int state, const std::string& message, const std::string& raw,
                                  const platform::Dict& dict) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            reply->state = state;
            reply->message = message;
            reply->raw = raw;
            reply->dict = dict;
            ++reply->calls;
        });
        EXPECT_EQ(reply->calls, 0) << "answered inside the call";
        WaitFor([&] { return reply->calls > 0; });
        dispatcher.Drain();
        EXPECT_EQ(reply->calls, 1);
        return *reply;
    }

    template <class Done>
    void WaitFor(Done done, int timeoutMs = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done() && std::chrono::steady_clock::now() < until) {
            dispatcher.Drain();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // SetUUID then the access event; returns the open id.
    std::string SignIn(Player& p, const std::string& uuid, const std::string& nickname = "") {
        Reply set = Call([&](auto cb) { p.plugin->SetUUID(uuid, cb); });
        EXPECT_TRUE(set.ok()) << set.message;
        if (!nickname.empty()) {
            EXPECT_TRUE(Call([&](auto cb) { p.plugin->SetNickname(nickname, cb); }).ok());
        }
        Reply access = Call([&](auto cb) { p.plugin->AccessEvent(cb); });
        EXPECT_TRUE(access.ok()) << access.message;
        return access.dict.GetString("open_id");
    }

    TempFolder tmp;
    engine::Dispatcher dispatcher;
    std::atomic<int64_t> now{kStart};
    std::shared_ptr<platform::BackendService> service;
    std::unique_ptr<platform::BackendServer> server;
    int port = 0;
    std::vector<std::unique_ptr<Player>> players;

    std::shared_ptr<platform::GamesTokenKey> key;

private:
    Form form_;
};
