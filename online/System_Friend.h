#pragma once
#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The friend manager of the world map. Here only its friend map, read from its store when the
// manager starts; its keys also name the preferences holding each friend's gift stamp.
class System_Friend : public engine::Component {
public:
    static engine::Ref<System_Friend> instance;
    static constexpr int kMaxFriends = 50;

    FriendListMap DATAS_FriendList;

    void Awake() override;
    void Start() override;
};
