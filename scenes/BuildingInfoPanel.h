#pragma once
#include <array>
#include <string>

class System_VilleU1;
struct BldInfoWidgets;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace scenes {

// What the building information and placement panels lay out alike: the panel hanging from its
// top edge, its picture, type, stars, the top group (name, score, height, description) anchored to
// the top, the bottom group (ribbons, the eight bonus slots, the yield groups) anchored to the
// bottom `bottomRoom` units up, so the building-panel layout rule can move them.
struct BuildingPanelBody {
    engine::GameObject* modal = nullptr;
    engine::GameObject* top = nullptr;
    engine::GameObject* bottom = nullptr;
    engine::GameObject* ribbonRare = nullptr;
    engine::GameObject* ribbonHoly = nullptr;
    engine::Image* image = nullptr;
    engine::Image* typeIcon = nullptr;
    engine::Text* typeName = nullptr;
    engine::Text* name = nullptr;
    engine::Text* score = nullptr;
    engine::Text* height = nullptr;
    engine::Text* desc = nullptr;
    std::array<engine::Image*, 5> stars{};
    std::array<engine::Image*, 8> slotIcon{}, slotBox{}, slotTextBox{};
    std::array<engine::Text*, 8> slotText{};
    std::array<engine::GameObject*, 5> yieldGroups{};
    engine::Text *worker = nullptr, *hotelBed = nullptr, *hotelGold = nullptr, *hotelTimer = nullptr,
                 *food = nullptr, *foodGold = nullptr, *foodTimer = nullptr, *shopGold = nullptr,
                 *shopTimer = nullptr;
};

// The top group's figures, as every building card shows them: the score and the height, each after
// its caption, on the row at `rowY`, and the description hanging from `descY` (growing down).
struct BuildingFigures {
    engine::Text* score = nullptr;
    engine::Text* height = nullptr;
    engine::Text* desc = nullptr;
};
BuildingFigures BuildBuildingFigures(engine::GameObject* top, float rowY, float descY);

// The eight bonus slots under their title, on the panel's bottom group.
void BuildBonusSlots(engine::GameObject* group, BuildingPanelBody& body);
// The hidden yield groups of building types 1..4, and with `landmarkGroup` an empty one for 5.
void BuildYieldGroups(engine::GameObject* group, BuildingPanelBody& body, bool landmarkGroup);

// The height of the body over its bottom room: header, picture and top group, then the bottom
// group, each clear of the next whatever the rank. A panel is this plus its bottom room.
constexpr float kBuildingPanelBody = 1300;

// A hidden building panel named `name` on `canvas`, kBuildingPanelBody + `bottomRoom` units tall,
// over the shared backdrop (made first when missing).
BuildingPanelBody BuildBuildingPanelBody(engine::GameObject* canvas, System_VilleU1& ville, const std::string& name,
                                         float bottomRoom);
// The same without the village's backdrop (the world map's building-info screen).
BuildingPanelBody BuildBuildingPanelBody(engine::GameObject* canvas, const std::string& name, float bottomRoom);

// Wires a panel body into a building-info screen's own widgets (the map's collection screen, the
// visit-mode panel).
void WireInfoWidgets(BldInfoWidgets& w, const BuildingPanelBody& body);

// The shared dim backdrop of the building panels ("Screen_BldInfo"), made once and hidden.
engine::GameObject* BuildingPanelBackdrop(engine::GameObject* canvas, System_VilleU1& ville);

// The building information panel ("Modal_BldInfo") over the shared backdrop, with its close
// control (System_VilleU1::DeactiveBldInfoModal) and its sell group "DisableDeleteBld" (the sell
// button runs System_VilleU1::ActiveDeleteModal), and the catalogue view's backdrop
// "Screen_OverVilleInfo"; all hidden and wired into the village manager's fields.
void BuildBuildingInfoPanel(engine::GameObject* canvas, System_VilleU1& ville);

}  // namespace scenes
