#pragma once
#include <string>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The homestay manager of a village scene. Here its copy of the friend map, read from the friends
// store when the manager starts, the residence the management panel hands over, and the two
// panels its button opens: the stay-out question for a friend staying there, and the list of
// friends to host. Moving a friend in or out comes with the homestays themselves.
class System_Homestay : public engine::Component {
public:
    static engine::Ref<System_Homestay> instance;

    FriendListMap DATAS_FriendList;

    // The residence the management panel shows: building number, copy serial, tile, its workers,
    // whether a friend stays there (0 no, 1 yes) and that friend's nickname.
    int _tempBldNum = 0;
    int _tempSubBldNum = 0;
    int _tempTileNum = 0;
    int _tempWorker = 0;
    int _tempStatus = 0;
    std::string _homestayNickName;

    // Second-level panels (each may be unset): the stay-out question with the staying friend's
    // nickname, and the list of friends to host.
    engine::Ref<engine::GameObject> modal_StayOut, modal_HomestayList, screenBlack_Depth2;
    engine::Ref<engine::Text> txt_stayOutNickName;
    // The village's popup layer, for the network alert (the village manager's when unset).
    engine::Ref<engine::GameObject> obj_popupManager;

    System_Homestay();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The management panel's homestay button: only while a first-level panel is open and no
    // second-level one. A staying friend opens the stay-out question; otherwise, with a network,
    // the list of friends to host (filled 1 s later); without one alert 14 and sound 14.
    void OpenHomestayList();
    void CloseStayOut();
    void CloseHomestayList();
    // The list's filling, 1 s after it opened.
    void LoadHomestayList();
};
