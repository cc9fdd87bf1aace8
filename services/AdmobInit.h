#pragma once
#include "engine/core/Component.h"

// Starts the backfill network's service when its scene starts.
class AdmobInit : public engine::Component {
public:
    void Start() override;
};
