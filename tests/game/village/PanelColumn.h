#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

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
