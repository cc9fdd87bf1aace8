#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// The velmorine-backend program's commands:
//   serve --db FILE [--port PORT]     (the games-service token key: FILE.games_key, owner-only)
//   admin --db FILE record KEY (JSON | @FILE)
//   admin --db FILE mail (OPENID | '*') ITEM_CODE COUNT DAYS [MESSAGE]
//   admin --db FILE coupon CODE ITEM_CODE COUNT [--uses N] [--expires EPOCH_SECONDS]
//   admin --db FILE featured DATE OPENID1 OPENID2 OPENID3
//   admin --db FILE fault fail-next N
//   admin --db FILE dump
// Returns the exit code; errors go to err with the usage, nothing is changed on bad input.
class BackendCommand {
public:
    // serve runs until keepRunning answers false (checked a few times a second); onListening
    // gets the bound port once the server is up.
    struct Hooks {
        std::function<bool()> keepRunning;
        std::function<void(int port)> onListening;
    };

    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Hooks& hooks = {});
    static const char* Usage();
};

}  // namespace platform
