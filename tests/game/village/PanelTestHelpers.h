#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "village/BuildingPanelLayout.h"

// What is wrong with a panel's column of widgets, listed top to bottom: the panel must lie on
// the screen, hold every widget, and each widget must end above the next one starts.
inline std::string ColumnFaults(const engine::GameObject& panel, const std::vector<const engine::GameObject*>& column) {
    const engine::Rect screen = engine::CanvasRect(*panel.parent());
    const engine::Rect p = engine::CanvasRect(panel);
    const auto inside = [](const engine::Rect& outer, const engine::Rect& r) {
        return r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width &&
               r.y + r.height <= outer.y + outer.height;
    };
    std::string faults;
    if (!inside(screen, p)) faults += " off the screen;";
    for (size_t k = 0; k < column.size(); ++k) {
        const engine::Rect r = engine::CanvasRect(*column[k]);
        if (!inside(p, r)) faults += " " + column[k]->name() + " outside;";
        if (k + 1 < column.size()) {
            const engine::Rect next = engine::CanvasRect(*column[k + 1]);
            if (next.y + next.height > r.y + 0.01f) faults += " " + column[k]->name() + " over " + column[k + 1]->name() + ";";
        }
    }
    return faults;
}

// What the village scene's start records of a building panel: its designed size and where its two
// content groups stand, into the manager's origin fields.
struct PanelOrigin {
    float &w, &h, &topX, &topY, &botX, &botY;
};
inline void RecordPanel(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::GameObject>& top,
                        const engine::Ref<engine::GameObject>& bottom, PanelOrigin into) {
    BuildingPanelLayout layout;
    layout.panel = panel;
    layout.topGroup = top;
    layout.bottomGroup = bottom;
    const auto& o = layout.Record();
    into.w = o.size.x, into.h = o.size.y;
    into.topX = o.top.x, into.topY = o.top.y;
    into.botX = o.bottom.x, into.botY = o.bottom.y;
}
