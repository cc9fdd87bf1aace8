#pragma once
#include "engine/core/Component.h"

// The way from a village back to the world map. Its confirmation modal and ad come with the
// village's menu; `ExitVille` is what the confirmation (and the visit screen's leave button) runs.
class Menu_WorldMap : public engine::Component {
public:
    // Ends a visit (or a running festival) and loads the world map through the loading scene.
    void ExitVille();
};
