#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Physics.h"
#include "engine/ui/Text.h"

// The modal that tells the level at which locked content opens. Whoever opens it writes
// `unlockLevel` first; it applies no guard of its own.
class Modal_UnlockInfo : public engine::Component {
public:
    static constexpr int kSoundOpen = 34;
    int unlockLevel = 0;
    engine::Ref<engine::GameObject> screenBlack, modal_unlockInfo;
    engine::Ref<engine::Text> txt_unlockLevel;

    void ActiveUnlockInfoModal();
    void DeactiveUnlockInfoModal();
};

// What every tap point of a village scene shares: the guard order of a tap, the bounce, and the
// unlock-level test of the stations.
namespace tap_points {

// Steps 2 to 4 of a tap: the double-tap guard, the inventory panel closed, no other first-level
// modal open (and, when `photoRefuses`, photo mode off). False ends the tap silently.
bool PassGuards(bool photoRefuses);
// Scales `obj` to `scale` and back in 0.16 s, then runs `then` (while `owner` lives).
void Bounce(engine::Component& owner, float scale, std::function<void()> then);
// Opens the unlock-level modal on `holder` with `level`.
void OpenUnlockInfo(const engine::Ref<engine::GameObject>& holder, int level);

}  // namespace tap_points

// A special-building station: opens its building's modal once the village has reached
// `unlockLevel`, else the unlock-level modal with that level.
class SpecialStation : public engine::Component, public engine::Tappable {
public:
    int unlockLevel = 1;
    engine::Ref<engine::GameObject> specialBldManger;
    engine::Ref<engine::GameObject> modal_unlockInfo;

    void OnTapped() override { Open(); }
    virtual void Open() = 0;

protected:
    // The village's own reached level against unlockLevel: the building's modal or the notice.
    void LevelTest(int reachedLevel, const std::function<void()>& openModal);
    // The donkey road's, the parasol's and the old castle's tap: refused in visit mode (they would
    // otherwise open the player's own upgrade inside another player's village), then the guards
    // and the level test at once.
    void OpenAtOnce(int reachedLevel, const std::function<void()>& openModal);
    // The cable car's and the cathedral's: refused in visit mode and in photo mode; sound 0, a
    // bounce, then `delayed` (the inventory closed again, the level test and sound 1).
    void OpenWithBounce(std::function<void()> delayed);
    // The delayed part of the bounced stations.
    void DelayedLevelTest(const std::function<void()>& openModal);
};

class DonkeyStation : public SpecialStation {
public:
    void Open() override { OpenDonkeyStation(); }
    void OpenDonkeyStation();
};

class CableCar_Station : public SpecialStation {
public:
    void Open() override { OpenCableCar(); }
    void OpenCableCar();
    void CheckUnlockLevel();
};

class Cathedral : public SpecialStation {
public:
    void Open() override { OpenCathedral(); }
    void OpenCathedral();
    void CheckUnlockLevel();
};

class ParasolManager : public SpecialStation {
public:
    void Open() override { OpenParasolManager(); }
    void OpenParasolManager();
};

class OldCastle : public SpecialStation {
public:
    void Open() override { OpenOldCastle(); }
    void OpenOldCastle();
};

// A board on locked content: always the unlock-level modal with its own level; silent in visit
// mode, in photo mode, outside a village and during the village tutorial.
class SignBoard : public engine::Component, public engine::Tappable {
public:
    int unlockLevel = 0;
    engine::Ref<engine::GameObject> modal_unlockInfo;

    void OnTapped() override { OpenSign(); }
    void OpenSign();
};
