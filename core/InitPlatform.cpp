#include "core/InitPlatform.h"

#include "platform/Platform.h"

void InitPlatform::Start() {
    // Our games service carries the achievements too; its own sign-in is the login's to start.
    if (platform::Platform::HasCurrent() && platform::Platform::Current().games) {
        auto& games = *platform::Platform::Current().games;
        games.InitializeAchievements({cloudSaving, autoSignIn, autoCloudLoad});
        games.Initialize();
        initialized_ = true;
    }
}
