/*
 * Answers the leaderboard button: a tap that passes the guard with no first modal open goes to the
 * games service, if there is one, and ends with a haptic.
 */
#include "core/Btn_LeaderBoard.h"

#include "core/ConfigManager.h"
#include "platform/Platform.h"

void Btn_LeaderBoard::ShowLeaderboard() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (platform::Platform::HasCurrent())
        if (auto* games = platform::Platform::Current().games.get()) {
            if (games->IsAuthenticated())
                games->ShowLeaderboards();
            else
                games->Authenticate([](bool) {});
        }
    ConfigManager::Haptic();
}
