#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "missions/CollectionInfo.h"

// The building information of a visited village: a panel of its own on the visit screen that
// shows the tapped building's catalogue values at level 1, whatever the visited copy's level.
class ShowBldInfo : public engine::Component, public BldInfoWidgets {
public:
    engine::Ref<engine::GameObject> screen_black;
    int bldIndex = -1;  // catalogue index (building number - 1), set by the caller before each opening
    bool isBldInfoActive = false;

    // Hides the panel and records its designed size and group positions.
    void Start() override;
    // Opens the panel for `bldIndex`, or closes it when it is open. The index comes from another
    // player's tile record: one outside the catalogue opens nothing and is logged.
    void ActiveBldInfoModal_VisitMode();
    void CloseBldInfoModal();
    // The close button: under the tap guard.
    void DeactiveBldInfoModal();
};
