#pragma once
#include <string>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameManager;
class JsonBuildInfoData;

// Another player's village shown in place of the player's own while `GameManager::visitMode` is
// set: the visited buildings stand on their tiles and the visit interface replaces the village's.
class VisitModeManager : public engine::Component {
public:
    static constexpr const char* kHeartFilled = "Icon_LikeHeart_Fill(L)";

    TileSaveMap DATAS_OtherTileSave;
    engine::Ref<engine::GameObject> camera_FrontView, camera_BackView, canvas_Main, canvas_Visitmode, modal_LikeLimit;
    engine::Ref<engine::Text> txt_villeName, txt_userName, txt_villeLV, txt_villeScore;
    engine::Ref<engine::Image> img_Heart;
    std::string _villeCode;  // the village's like preference
    engine::Ref<engine::GameObject> obj_showBldInfo;  // carries ShowBldInfo, the visited buildings' information

    void Start() override;
    // Places the visited buildings from their tile records (working, levelling up, level-up done,
    // carrying garbage); any other record leaves its tile bare.
    void LoadBuilding();

    // Takes village `villeNum` (1..3) of a public summary into the visit fields. The summary is
    // another player's data: a tile record that does not fit the village (`tileCount` tiles) is
    // left out, a level outside 0..the village's cap or a trophy level outside 0..3 reads as 0,
    // each with a logged error. False for a village number outside 1..3 (nothing is written).
    static bool TakeVisitedVille(GameManager& gm, const JsonBuildInfoData& info, int villeNum, int tileCount);
    // The like preference of a village code ("" for an unknown code).
    static std::string LikeKeyOf(const std::string& villeCode);
};
