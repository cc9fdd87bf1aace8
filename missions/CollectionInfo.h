#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The widgets of one building-info screen: the world map's own, or the village manager's
// information panel.
struct BldInfoWidgets {
    engine::Ref<engine::GameObject> modal_BldInfo, group_bldInfoTopContent, group_bldInfoBotContent;
    engine::Ref<engine::Text> txt_bldInfoScore, txt_bldInfoName, txt_bldInfoTypeName, txt_bldInfoDesc,
        txt_bldInfoHeight;
    engine::Ref<engine::GameObject> bldInfo_RibbonRare, bldInfo_RibbonHoly, rect_bldInfoDesc;
    engine::Ref<engine::Image> bldInfo_TypeIcon, bldInfo_BldImage;
    std::array<engine::Ref<engine::Image>, 5> bldInfo_LvStars{};
    std::array<engine::Ref<engine::Image>, 8> bldInfo_BonusTypeIcon{}, bldInfo_BonusTypeBox{}, bldInfo_BonusTextBox{};
    std::array<engine::Ref<engine::Text>, 8> bldInfo_BonusText{};
    std::array<engine::Ref<engine::GameObject>, 5> bldInfo_TypeResource{};
    engine::Ref<engine::Text> txt_bldInfoResType1_Worker, txt_bldInfoResType2_Bed, txt_bldInfoResType2_Gold,
        txt_bldInfoResType2_Timer, txt_bldInfoResType3_Food, txt_bldInfoResType3_Gold, txt_bldInfoResType3_Timer,
        txt_bldInfoResType4_Gold, txt_bldInfoResType4_Timer;
    float originSize_BldInfo_x = 0, originSize_BldInfo_y = 0;
    float originPos_BldInfoContentTop_x = 0, originPos_BldInfoContentTop_y = 0;
    float originPos_BldInfoContentBot_x = 0, originPos_BldInfoContentBot_y = 0;
};

class System_VilleU1;

// The catalogue view of a building (level 1, the catalogue's own values) drawn into any set of
// building-info widgets from the village manager's catalogue: the collection's level 0, a building
// card's view of the village panel and the visit-mode panel all come through here. The caller has
// put the panel back to its designed layout; this fills it and adjusts the layout. False (nothing
// drawn) for a number without a catalogue row.
bool FillCatalogueInfo(const BldInfoWidgets& w, const System_VilleU1& village, int itemNum);
// The village manager's information panel as a set of widgets.
BldInfoWidgets VillageInfoWidgets(const System_VilleU1& village);
// Back to the designed size and positions of those widgets, both ribbons hidden.
void ResetInfoLayout(const BldInfoWidgets& w);
// Records the widgets' current size and group positions as their designed ones.
void RecordInfoLayout(BldInfoWidgets& w);

// The building-info screen on the world map, with its own widgets. Level below 1: the catalogue
// view; 1 to 5: the player's copy of that level.
class CollectionInfo_World : public engine::Component, public BldInfoWidgets {
public:
    engine::Ref<engine::GameObject> screen_black;
    bool isBldInfoActive = false;

    void Start() override;
    void ActiveBldInfoModal(int itemNum, int itemRank);
    void DeactiveBldInfoModal();
};

// The building-info screen in a village, on the village manager's information panel; its close
// is the village's (System_VilleU1::DeactiveBldInfoModal), which brings the collection back.
class CollectionInfo_Ville : public engine::Component {
public:
    void Start() override;
    void ActiveBldInfoModal(int itemNum, int itemLevel);
};
