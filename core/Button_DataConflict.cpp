/*
 * Answers the data conflict question by sending a restore or by closing the modal, and calls the
 * matching tutorial hook while the tutorial runs.
 */
#include "core/Button_DataConflict.h"

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "online/PlayVorelManager.h"

bool Button_DataConflict::TutorialRunning() {
    auto* gm = GameManager::instance.get();
    // Step 98 still counts as running, 99 does not; without a game manager the answer is no.
    return gm && gm->stepTutorial <= kTutorialOverStep;
}

void Button_DataConflict::OverLoadData() {
    if (!ConfigManager::PassTapGuard()) return;
    // Calling an empty std::function throws, so the hook is tested first.
    if (TutorialRunning() && initShopTutorial) initShopTutorial();
    // A restore that is not sent leaves the question up, so the player can still keep the game.
    auto* manager = backend.get();
    if (!manager || !manager->PV_OverLoad_PrivateData()) engine::Log::Info("cloud restore not sent");
    ConfigManager::Haptic();
}

void Button_DataConflict::DeactiveModalDataConflict() {
    if (!ConfigManager::PassTapGuard()) return;
    if (auto* gm = GameManager::instance.get()) gm->_dataConflict = false;
    ConfigManager::Show(modal_DataConflict, false);
    ConfigManager::Show(screen_blue, false);
    ConfigManager::Haptic();
    if (TutorialRunning() && resumeWorldmapTutorial) resumeWorldmapTutorial();
}
