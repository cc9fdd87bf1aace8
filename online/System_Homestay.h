#pragma once
#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The homestay manager of a village scene. Here only its copy of the friend map, read from the
// friends store when the manager starts.
class System_Homestay : public engine::Component {
public:
    static engine::Ref<System_Homestay> instance;

    FriendListMap DATAS_FriendList;

    void Awake() override;
    void Start() override;
};
