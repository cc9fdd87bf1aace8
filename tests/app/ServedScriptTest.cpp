/*
 * Checks that a script stops with an error when the game's service accepts a connection but never
 * replies, and how the player option is parsed. SilentService provides such a service on a local
 * port; the game gets its address as backend, and the runner has to give up after its own short
 * limit.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"

namespace fs = std::filesystem;

namespace {

// A loopback port that takes connections and never answers (nothing accepts them).
class SilentService {
public:
    SilentService() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname then writes the chosen port back
        // into addr.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 16) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(addr.sin_port);
    }
    // Closing resets the waiting connections, so the game's calls end.
    ~SilentService() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(ServedScript, AScriptWaitsForTheServiceOnlyBoundedly) {
    const fs::path dir = fs::temp_directory_path() / ("vel-served-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // The game's own call would wait far longer than the runner does.
    std::ofstream(dir / "data" / "settings.json") << R"({"backend_timeout_ms": 60000})";
    std::ostringstream out, err;
    int status = 0;
    {
        auto service = std::make_unique<SilentService>();
        app::AppOptions o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        o.resourcesDir = VEL_SOURCE_DIR "/data";
        o.seed = 7;
        o.backend = service->Url();
        app::GameApp game(o);
        game.SetServiceWaitSeconds(0.3);
        app::ScriptRunner runner(game, out, err);
        std::istringstream script("now 2026-12-26T09:00:00Z\nstart\nwait 3\nprint state\n");
        status = runner.Run(script);
        // Declared before the game, the service would otherwise outlive it, as locals are
        // destroyed in reverse order.
        service.reset();  // before the game goes, so its calls are not left waiting
    }
    fs::remove_all(dir);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str().rfind("error: line ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find("left a request unanswered for 0.3 s"), std::string::npos) << err.str();
    // The print after the wait was never reached.
    EXPECT_EQ(out.str(), "") << "the run ended at the wait";
}

TEST(ServedScript, PlayerOptionNamesTheFoldersAccount) {
    EXPECT_EQ(app::ParseOptions({"--player", "gs-alice"}).player, "gs-alice");
    // Leaving the option out gives an empty name, while passing an empty one is refused below.
    EXPECT_EQ(app::ParseOptions({}).player, "");
    for (const char* bad : {"G:device", "two words", "a|b", ""})
        EXPECT_THROW(app::ParseOptions({"--player", bad}), std::invalid_argument) << bad;
    EXPECT_THROW(app::ParseOptions({"--player"}), std::invalid_argument);
}

}  // namespace
