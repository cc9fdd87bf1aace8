// The headless game for the crash test. It plays a script as `velmorine --headless` does, writes
// every file step of the save files and the preferences to a trace, and can end the process at
// one of those steps as a kill would: no destructor, no flush, no exit handler.
//
//   crash_play --trace FILE [--stop-at N] -- VELMORINE-OPTIONS (with --headless --script FILE)
//
// Trace lines, each written whole with one write(2) so that a stopped process leaves no torn
// line:
//   line K                                 script line K (from 1) begins
//   step N before|after OPERATION PATH [HASH]
// PATH is relative to the data folder; HASH (FNV-1a of the new content) comes with writes.
// Reaching --stop-at N, the process writes step N and exits with kStoppedStatus.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CrashTrace.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/save/AtomicFile.h"

namespace {

int g_trace = -1;
long long g_step = 0;
long long g_stopAt = -1;
std::string g_dataPrefix;

void TraceLine(const std::string& line) {
    const std::string whole = line + "\n";
    if (::write(g_trace, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) {
        std::perror("crash_play: trace");
        ::_exit(3);
    }
}

void OnFileStep(const engine::AtomicFile::Event& event) {
    std::string path = event.path.string();
    if (path + "/" == g_dataPrefix) path = ".";
    else if (path.rfind(g_dataPrefix, 0) == 0) path.erase(0, g_dataPrefix.size());
    std::string line = "step " + std::to_string(g_step) + (event.done ? " after " : " before ") +
                       crash::OperationName(event.operation) + " " + path;
    if (event.bytes) line += " " + crash::HashText(*event.bytes);
    TraceLine(line);
    if (g_step++ == g_stopAt) ::_exit(crash::kStoppedStatus);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string trace;
    size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--trace" && i + 1 < args.size()) {
            trace = args[++i];
        } else if (args[i] == "--stop-at" && i + 1 < args.size()) {
            g_stopAt = std::stoll(args[++i]);
        } else {
            std::cerr << "usage: crash_play --trace FILE [--stop-at N] -- VELMORINE-OPTIONS\n";
            return 2;
        }
    }
    app::AppOptions options;
    try {
        options = app::ParseOptions(std::vector<std::string>(args.begin() + static_cast<long>(std::min(i + 1, args.size())),
                                                             args.end()));
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 2;
    }
    if (trace.empty() || options.script.empty() || options.dataDir.empty()) {
        std::cerr << "crash_play needs --trace, --script and --data\n";
        return 2;
    }
    g_trace = ::open(trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (g_trace < 0) {
        std::perror(trace.c_str());
        return 2;
    }
    g_dataPrefix = options.dataDir + "/";
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "error: cannot read the script " << options.script << "\n";
        return 2;
    }
    engine::AtomicFile::SetOperationHookForTests(&OnFileStep);
    try {
        app::GameApp game(options);
        app::ScriptRunner runner(game, std::cout, std::cerr);
        std::string line;
        for (int number = 1; std::getline(script, line); ++number) {
            TraceLine("line " + std::to_string(number));
            try {
                runner.Execute(line);
            } catch (const app::ScriptError& e) {
                std::cerr << "error: line " << number << ": " << e.what() << "\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "error: the game failed: " << e.what() << "\n";
        return 2;
    }
    engine::AtomicFile::SetOperationHookForTests(nullptr);
    return 0;
}
