#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The village's visitors. For now only the festival flag that the music and the village clock
// read; the walkers, bubbles and festivals themselves come with the visitors' own work.
class VisitorManager : public engine::Component {
public:
    static engine::Ref<VisitorManager> instance;

    // A festival is running in the village.
    bool statusFestival = false;

    void Awake() override;
};
