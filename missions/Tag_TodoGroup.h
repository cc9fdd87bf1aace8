#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A section tag of the mission list: island-wide (0) or a village (1..3) with its name.
class Tag_TodoGroup : public engine::Component {
public:
    int typeGroup = 0;
    engine::Ref<engine::Image> frame_Tag;
    engine::Ref<engine::Text> txt_TagTitle;

    static const engine::Color kVillage, kIsland;

    // Colours the tag by its group.
    void SetData();
    // The title: the game's name for the island, else the village's current name.
    void SetTitle();
};
