#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The shop of the world map. Here only what the map-side building adds reach: the scene object
// that carries BldAddManager, through which shop packs, random boxes, VIP rewards, mail, coupons
// and friend rewards add buildings while the map is loaded.
class ShopManager : public engine::Component {
public:
    static engine::Ref<ShopManager> instance;

    engine::Ref<engine::GameObject> obj_bldAddManager;

    void Awake() override;
    void OnDestroy() override;
};
