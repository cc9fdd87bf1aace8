/*
 * Answers the achievements button: the tap guard and the open-modal check come first, and without
 * a platform or games service only the haptic follows.
 */
#include "core/Btn_Achivement.h"

#include "core/ConfigManager.h"
#include "platform/Platform.h"

void Btn_Achivement::ShowAchivement() {
    if (!ConfigManager::PassTapGuard()) return;
    if (ConfigManager::FirstModalOpen()) return;
    if (platform::Platform::HasCurrent())
        if (auto* games = platform::Platform::Current().games.get()) {
            if (games->IsAuthenticated())
                games->ShowAchievements();
            else
                games->Authenticate([](bool) {});
        }
    ConfigManager::Haptic();
}
