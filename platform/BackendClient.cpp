/*
 * Holds the shared client in an atomic pointer, so threads may set and read it without a data
 * race; whoever sets the client keeps it alive.
 */
#include "platform/BackendClient.h"

#include <atomic>
#include <stdexcept>

namespace platform {

namespace {
std::atomic<BackendClient*> g_shared{nullptr};
}

BackendClient& BackendClient::Shared() {
    BackendClient* client = g_shared.load();
    if (!client) throw std::logic_error("no backend client set (BackendClient::SetShared)");
    return *client;
}

void BackendClient::SetShared(BackendClient* client) { g_shared.store(client); }

bool BackendClient::HasShared() { return g_shared.load() != nullptr; }

}  // namespace platform
