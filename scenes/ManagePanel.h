#pragma once

class System_VilleU1;
class System_Homestay;

namespace engine {
class GameObject;
}

namespace scenes {

// The management panel of a placed building ("Modal_BldManage") over the shared backdrop: the
// building panel body, the view status, the neighbour and total bonuses with the bonus-detail
// popup, the homestay button of residences and the level-up, demolition and close buttons; wired
// into the village manager's fields and bound by name. Hidden at first. Build it before the
// level-up panel and the demolition question, so they draw over it.
void BuildManagePanel(engine::GameObject* canvas, System_VilleU1& ville, System_Homestay* homestay);
// The level-up panel's name plate (txt_MaterialName, txt_MaterialTypeName) over its top edge;
// after BuildLevelUpPanel.
void BuildLevelUpHeader(System_VilleU1& ville);

}  // namespace scenes
