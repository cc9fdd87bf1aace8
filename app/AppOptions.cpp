/*
 * Turns the command-line words into an AppOptions, prints the help text and picks the default data
 * folder. ParseOptions walks the words once from left to right, so a repeated option keeps its
 * last value, and checks combinations of options after the walk, when their order no longer
 * matters. The resources folder is settled in layers: the built-in path, then VELMORINE_DATA, then
 * --resources. A bad word or combination throws std::invalid_argument with text meant for the
 * user.
 */
#include "app/AppOptions.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/LocalGamesService.h"

namespace app {

AppOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions o;
#ifdef VEL_DATA_DIR
    o.resourcesDir = VEL_DATA_DIR;
#endif
    if (const char* env = std::getenv("VELMORINE_DATA")) o.resourcesDir = env;
    // Moves i onto the option's value, so the loop's own ++i then goes on to the next option. The
    // size check comes first: with --seed as the last word it throws "--seed needs a value".
    auto value = [&](size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            o.script = value(i);
        } else if (a == "--data") {
            o.dataDir = value(i);
        } else if (a == "--resources") {
            o.resourcesDir = value(i);
        } else if (a == "--seed") {
            const std::string& v = value(i);
            size_t used = 0;
            unsigned long long n = 0;
            try {
                n = std::stoull(v, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // The whole word must be read: "12x" stops with used 2 of 3 and is refused. Text
            // without a number, or a number too large, throws in stoull and leaves used 0. An
            // empty word would match that 0, hence its own test, and stoull would wrap "-1" to a
            // huge number.
            if (used != v.size() || v.empty() || v[0] == '-')
                throw std::invalid_argument("--seed takes a whole number, not '" + v + "'");
            o.seed = n;
        } else if (a == "--backend") {
            o.backend = value(i);
        } else if (a == "--player") {
            o.player = value(i);
            if (!platform::LocalGamesService::IsAccountId(o.player))
                throw std::invalid_argument("--player takes 1 to 64 letters, digits, '-', '_' or '.', not '" +
                                            o.player + "'");
        } else if (a == "--now") {
            o.now = value(i);
        } else if (a == "--keep-data") {
            o.keepData = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad word later on the line still throws.
            o.help = true;
        } else {
            throw std::invalid_argument("unknown option '" + a + "'");
        }
    }
    if (!o.script.empty() && !o.headless)
        throw std::invalid_argument("--script needs --headless");
    if (o.keepData && (!o.headless || !o.dataDir.empty()))
        throw std::invalid_argument("--keep-data keeps the temporary folder of a headless run without --data");
    return o;
}

std::string Usage() {
    return "usage: velmorine [--data DIR] [--seed N] [--now STAMP] [--backend URL] [--player ID]\n"
           "       velmorine --headless [--script FILE] [--data DIR | --keep-data] [--seed N] [--now STAMP]\n"
           "  --headless      draw nothing; play the script from FILE or standard input\n"
           "  --data DIR      folder for saves, preferences and logs\n"
           "  --keep-data     headless without --data: keep the temporary data folder (named on stderr)\n"
           "  --seed N        seed of the random source\n"
           "  --now STAMP     start the clock at STAMP (2026-12-26T09:00:00Z)\n"
           "  --backend URL   a shared game service, http://127.0.0.1:PORT (velmorine-backend serve)\n"
           "  --player ID     the games-service account of this data folder, kept for later runs\n"
           "                  (without it a new folder makes its own)\n"
           "  --resources DIR the game's data folder (default: the one it was built with)\n";
}

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the folder would become
    // "/velmorine" at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/velmorine";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/velmorine";
    return "velmorine-data";
}

}  // namespace app
