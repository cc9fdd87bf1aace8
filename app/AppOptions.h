#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::string script;      // headless: file to play; empty = standard input
    std::string dataDir;     // saves, preferences, logs; empty = the default for the mode
    std::optional<uint64_t> seed;
    std::string now;         // clock start as a stamp; empty = the system clock's now
    std::string resourcesDir;  // the shipped data/ folder
    std::string backend;     // a shared game service (http://127.0.0.1:PORT); empty = in-process
    std::string player;      // the games-service account of the data folder; empty = its own
    bool keepData = false;   // headless without --data: keep the temporary data folder at exit
    bool help = false;
};

// Throws std::invalid_argument with a message for the user on a bad command line.
AppOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();
// ~/.local/share/velmorine, or $XDG_DATA_HOME/velmorine.
std::string DefaultDataDir();

}  // namespace app
