#pragma once
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The button floating over a spot of the map: the spot's name in a frame, a lock while the island
// is below `unlockLevel`, then the able or the plain status icon. The map calls `SpotStatusCheck`
// and `IconStatus`; a tap runs `OpenSpot`. Each spot's class says what makes its icon able and
// which modal its tap opens; a button object without one is only a picture.
class SpotButton : public engine::Component {
public:
    static constexpr float kFrameHeight = 80;
    static constexpr float kLockedFrameWidth = 180;
    static constexpr float kNamePadding = 130;

    int unlockLevel = 1;
    engine::Ref<engine::GameObject> modal_unlockInfo;  // carries Modal_UnlockInfo
    engine::Ref<engine::GameObject> icon_spotStatus, icon_spotStatusAble, icon_spotLocker, obj_textSpotName;
    engine::Ref<engine::Text> txt_spotName;
    engine::Ref<engine::GameObject> image_frame;

    // The locked look (lock, a 180 x 80 frame), or the name in a frame 130 wider and the status icon.
    virtual void SpotStatusCheck();
    // Below the unlock level nothing; else the able icon when the spot's condition holds.
    virtual void IconStatus();
    // The tap: the double-tap guard, nothing over an open first-level modal, the unlock-level
    // modal while locked, else the first level taken and the spot's modal opened.
    void OpenSpot();

    bool Locked() const;

protected:
    virtual bool Able() const { return false; }
    virtual void OpenModal() {}
};
