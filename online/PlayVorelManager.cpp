#include "online/PlayVorelManager.h"

#include "core/GameManager.h"
#include "engine/base/StaticReset.h"

std::string PlayVorelManager::privatedatakey;
std::string PlayVorelManager::myInviteCode;

namespace {
const bool kResetRegistered = [] {
    engine::StaticReset::Register(&PlayVorelManager::ResetStatics);
    return true;
}();
}  // namespace

void PlayVorelManager::Awake() {
    (void)kResetRegistered;
    if (auto* gm = GameManager::instance.get()) privatedatakey = TextOrEmpty(gm->UUID) + "_data";
}

void PlayVorelManager::ResetStatics() {
    privatedatakey.clear();
    myInviteCode.clear();
}
