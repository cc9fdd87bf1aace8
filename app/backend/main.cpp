// velmorine-backend: the game service as its own program on a loopback port, and the operator's
// commands on its store.
#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "platform/backend/BackendCommand.h"

namespace {
std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }
}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::BackendCommand::Hooks hooks;
    hooks.keepRunning = [] { return !g_stop.load(); };
    return platform::BackendCommand::Run(args, std::cout, std::cerr, hooks);
}
