#pragma once
#include <vector>

class PopupManager;

namespace engine {
class GameObject;
}

namespace scenes {

enum class PopupLayerKind { Village, WorldMap };

// The head-up display objects of a scene that the layer's bubbles point at. Those carrying a
// Button get it bound to their opener, with the index of their place in the list.
struct PopupLayerAnchors {
    // Village tooltip buttons in tooltip order: 0 worker, 1 visitor, 2 festival, 3 and on cruise.
    std::vector<engine::GameObject*> menuButtons;
    // World-map tooltip buttons: 0 island level, 1 total visitors.
    std::vector<engine::GameObject*> worldmapButtons;
    std::vector<engine::GameObject*> aroundBonusTips;
    engine::GameObject* starBonusButton = nullptr;
    engine::GameObject* airportHelpButton = nullptr;
};

// Builds a scene's popup layer: a root canvas "Canvas_Popup" drawn above the scene's own canvases,
// carrying the PopupManager, with the alert banner, the tooltip and information bubbles and the
// reward-building, VIP result, homestay bonus (village) and weather (world map) popups, all
// hidden. The scene hub's `obj_popupManager` is the returned component's object. Call it inside
// the scene builder, after the head-up display whose objects are given as anchors.
PopupManager* BuildPopupLayer(PopupLayerKind kind, const PopupLayerAnchors& anchors = {}, int sortingOrder = 50);

}  // namespace scenes
