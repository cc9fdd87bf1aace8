#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// A building card: one catalogue building (not an owned copy) with its picture, type and rank.
// Whoever fills it sets the numbers and then calls showCardInfo; the rank badge follows the loaded
// hub's catalogue, so a card that carries only its number (the world map's) draws right too.
class Item_UnlockContent : public engine::Component {
public:
    int item_BldNum = 0;   // building number, 1-based
    int item_bldType = 0;  // 1..5
    int item_BldRank = 0;  // 0 normal, 1 rare, 2 holy; read again from the catalogue on drawing

    // Set in the card's model.
    engine::Ref<engine::Image> image_Bld;
    engine::Ref<engine::GameObject> typeBox;
    engine::Ref<engine::Image> typeIcon;
    std::array<std::string, 5> typeIcons{};  // sprites by type 1..5
    engine::Ref<engine::GameObject> icon_gradeRare, icon_gradeHoly;
    int sortInvenType = 0;  // non-zero hides the type box

    void Start() override;
    // Shows the card and draws it from the three numbers.
    void showCardInfo();
    // The info button: the building's catalogue view on the collection's info screen.
    void OpenBldInfoModal();
    // The card's picture in a village: the catalogue view of the village's information panel, over
    // the first-level panel the card lies on (the level-up popup, the village info panel).
    void ActiveBldInfoModal();
    // The catalogue rank of building `bldNum` in whichever hub is loaded; `fallback` without one.
    static int CatalogueRank(int bldNum, int fallback);
};
