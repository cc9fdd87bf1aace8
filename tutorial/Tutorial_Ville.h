#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The village tutorial and the guides that follow it: the hints, the reroll guide and the markers
// on the build-able tiles. Its objects are set by the village scene.
class Tutorial_Ville : public engine::Component {
public:
    static engine::Ref<Tutorial_Ville> instance;

    bool guideTileBuildOn = false;
    engine::Ref<engine::GameObject> obj_goWorldmapGuide;
    engine::Ref<engine::GameObject> obj_rerollGuide;  // carries the PickRerollGuide
    engine::Ref<engine::GameObject> obj_closePickboxGuide;
    engine::Ref<engine::GameObject> obj_buyBldGuide;
    engine::Ref<engine::GameObject> obj_tileBuildGuide;
    engine::Ref<engine::GameObject> obj_rerollPriceText;
    engine::Ref<engine::GameObject> obj_rerollPriceText_Free;

    void Awake() override;
    void OnDestroy() override;

    void Flow_Action(int code);
    void OpenBuyBldGuide();
    void CloseBuyBldGuide();
    void CreateBuildAbleTile();
    void ShowBuildAbleTile();
    void CloseAllBuildAbleTile();
    void Tutorial_Step13();
};
