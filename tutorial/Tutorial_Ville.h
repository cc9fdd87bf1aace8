#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The village tutorial and the guides that follow it: the hints, the reroll guide and the markers
// on the build-able tiles. Its objects are set by the village scene.
class Tutorial_Ville : public engine::Component {
public:
    static engine::Ref<Tutorial_Ville> instance;
    static constexpr int kMarkedTiles = 16;  // tiles 1..16 get a build-able marker

    bool guideTileBuildOn = false;
    engine::Ref<engine::GameObject> obj_goWorldmapGuide;
    engine::Ref<engine::GameObject> obj_rerollGuide;  // carries the PickRerollGuide
    engine::Ref<engine::GameObject> obj_closePickboxGuide;
    engine::Ref<engine::GameObject> obj_buyBldGuide;
    engine::Ref<engine::GameObject> obj_tileBuildGuide;
    engine::Ref<engine::GameObject> obj_rerollPriceText;
    engine::Ref<engine::GameObject> obj_rerollPriceText_Free;
    // The buy bubble's label.
    engine::Ref<engine::Text> txt_buyBuilding;
    // Template of a tile marker, and the markers made from it (entry i over tile i + 1).
    engine::Prefab obj_TileSelect;
    std::array<engine::Ref<engine::GameObject>, kMarkedTiles> obj_TileSelectGroup{};

    void Awake() override;
    void OnDestroy() override;

    void Flow_Action(int code);
    void OpenBuyBldGuide();
    void CloseBuyBldGuide();
    void CreateBuildAbleTile();
    // Decides on the markers or the buy bubble a second later.
    void ShowBuildAbleTile();
    void ShowBuildAbleTileObejcs();
    void CloseAllBuildAbleTile();
    void Tutorial_Step13();
};
