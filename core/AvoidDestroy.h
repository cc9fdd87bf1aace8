#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Keeps its object through every later scene change. The last one to start is Instance; there
// is no check for an earlier one, so a scene must carry it on one object only.
class AvoidDestroy : public engine::Component {
public:
    static engine::Ref<AvoidDestroy> Instance;

    void Start() override;
};
