#pragma once
#include <array>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class DialogueBox;
class Image;
}  // namespace engine

// The village tutorial and the guides that follow it. While the step is 98 or less it leads a new
// player: a step operation changes the step and starts the guide's dialogue; the dialogue's last
// line sets up a guidance (banner, hole in the dark screen, pointers); what the player then does
// comes back as a flow code from the game's own operations. After the tutorial it keeps the
// hints, the reroll guide and the markers on the build-able tiles. Its objects are set by the
// village scene.
class Tutorial_Ville : public engine::Component {
public:
    static engine::Ref<Tutorial_Ville> instance;
    static constexpr int kMarkedTiles = 16;  // tiles 1..16 get a build-able marker
    static constexpr int kTargets = 13;
    static constexpr int kItemIcons = 7;

    // ---- The guided tutorial's objects
    engine::Ref<engine::DialogueBox> DialogManager;
    std::string character_guide = "Vera";
    engine::Ref<engine::GameObject> obj_tutorial;     // root of the overlay
    engine::Ref<engine::GameObject> obj_dialogAsset;  // the dialogue's visible window
    engine::Ref<engine::GameObject> obj_hand;
    engine::Ref<engine::GameObject> obj_screenBlack;
    engine::Ref<engine::GameObject> obj_unmaskArea;  // Image (the hole's shape) + Unmask
    engine::Ref<engine::GameObject> obj_circlePointer;
    engine::Ref<engine::GameObject> obj_arrowPointer;  // carries UI_ArrowPosition
    engine::Ref<engine::GameObject> obj_arrowPointer_hori;
    engine::Ref<engine::GameObject> FX_Particle;
    std::vector<engine::Ref<engine::GameObject>> target_object;
    engine::Ref<engine::GameObject> modal_mission;
    engine::Ref<engine::Text> txt_missionText;
    std::array<engine::Ref<engine::GameObject>, 2> image_missionType{};
    engine::Ref<engine::Image> image_missionBldType;
    engine::Ref<engine::GameObject> obj_tileEmptyUI;  // Image + UI_TileGuide
    engine::Ref<engine::GameObject> obj_cameraController, obj_mainCamera;
    std::string image_BigCircle = "atlas_global/Image_BigCircle";
    // Item guides.
    engine::Ref<engine::GameObject> obj_itemGuide, frame_itemGuide;
    engine::Ref<engine::Text> txt_itemGuide;
    std::vector<engine::Ref<engine::GameObject>> icon_itemGuide;
    engine::Ref<engine::Image> graph_circleRatio;
    engine::Ref<engine::GameObject> obj_invenScrollView;  // carries the inventory's ScrollRect
    // The gold-collection counters; nothing starts those lessons, so they stay clear.
    int count_earnGold = 0;
    double amount_earnGold = 0;
    bool countGoldStatus = false;

    // ---- The guides after the tutorial
    bool guideTileBuildOn = false;
    engine::Ref<engine::GameObject> obj_goWorldmapGuide;
    engine::Ref<engine::GameObject> obj_rerollGuide;  // carries the PickRerollGuide
    engine::Ref<engine::GameObject> obj_closePickboxGuide;
    engine::Ref<engine::GameObject> obj_buyBldGuide;
    engine::Ref<engine::GameObject> obj_tileBuildGuide;
    engine::Ref<engine::GameObject> obj_rerollPriceText;
    engine::Ref<engine::GameObject> obj_rerollPriceText_Free;
    engine::Ref<engine::GameObject> obj_arrowPointer_ToDo;
    // The buy bubble's label.
    engine::Ref<engine::Text> txt_buyBuilding;
    // Template of a tile marker, and the markers made from it (entry i over tile i + 1).
    engine::Prefab obj_TileSelect;
    std::array<engine::Ref<engine::GameObject>, kMarkedTiles> obj_TileSelectGroup{};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- The machine
    void Flow_Action(int code);
    void ControlObject(const std::string& id);
    void ControlHand(const std::string& what);
    void CloseMission();
    void CloseItemGuide();
    void CameraBlock();
    void CameraFree();
    // Seconds per character of the guide's lines for a "Config_Language" value (0: unset).
    static float TypingDelay(int language);

    // ---- Steps
    void Tutorial_Step01();
    void Tutorial_Step02();
    void Tutorial_Step03();
    void Tutorial_Step04() {}  // a gold lesson nothing starts
    void Tutorial_Step05();
    void Tutorial_Step06();
    void Tutorial_Step07();
    void Tutorial_Step08() {}  // a gold lesson nothing starts
    void Tutorial_Step09();
    void Tutorial_Step10();
    void Tutorial_Step11();
    void Tutorial_Step12();
    void Tutorial_Step13();
    void Tutorial_Step16();
    void Tutorial_Step17();
    void Tutorial_Step18();
    void Tutorial_Step19();
    void Tutorial_Step20();
    void Tutorial_Step21();
    void Tutorial_Step22();
    // Called by a building when its gold is collected at step 4 or 8.
    void CountGold();
    void EarnGold();

    // ---- Pointers and item guides
    void ShowUI(int n);  // ShowUI_V001 .. ShowUI_V024
    void OpenCardPointer();
    void OpenInventory();
    void Step02_ItemGuide1();
    void Step05_ItemGuide1();
    void Step13_ItemGuide1();
    void Step17_ItemGuide1();
    void Step18_ItemGuide1();

    // ---- Build guides
    void OpenBuyBldGuide();
    void CloseBuyBldGuide();
    void CreateBuildAbleTile();
    // Decides on the markers or the buy bubble a second later.
    void ShowBuildAbleTile();
    void ShowBuildAbleTileObejcs();
    void CloseAllBuildAbleTile();
    void ClosePickboxGuide();
    void CloseTileBuildGuide();
    void CloseGoWorldmapGuide();

private:
    // Step change: set, cohort value, step event and, when `save`, the save (`saveFirst` saves
    // before reporting, as the changes inside a guidance or a flow code do); `more` sends a step's
    // own event after the step event.
    void StepChange(int step, bool save = true, bool saveFirst = false, const std::function<void()>& more = {});
    void Say(std::vector<std::pair<std::string, std::function<void()>>> lines);
    void SizeDialogWindow(float raiseAbove);
    void ShowBanner(const std::string& term);
    void DismissBanner();
    void BannerStyle0(const std::string& typeIcon);
    void HoleOver(int target, const std::string& sprite, bool enableImage);
    void HoleImage(bool enabled);
    void MarkTile(int tile, float xOffset = 0, bool fitHole = true);
    void MarkerHeight(float addYpos);
    void MarkerSize(float size);
    void MarkerTween(float size);
    void GuidesOff();
    void Arrow(engine::Vec2 anchors, engine::Vec2 pos);
    void PickBoxArrow();
    void ArrowAboveHole(float raise, bool keepAnchors = false);
    void ArrowFollow(bool on, float addYpos = -1);
    void Circle(float size);
    // Camera rig moves at once or over 2 s, to the stop the steps name by its x.
    void CameraTo(float x, bool timed);
    void CameraHigh(bool timed);
    void CameraOver(int tile, float offset, bool timed);
    void RememberCamera();
    void Later(const std::string& name, float seconds);
    void ItemGuide(const std::string& term, std::vector<int> icons, int graph);
    float TargetHalfHeight(int target) const;
    void Resume(int saved);
    void Complete();

    bool cameraKnown_ = false;
    float cameraStartX_ = 0, cameraLookX_ = 0;  // the scene's own view, before any move
};
