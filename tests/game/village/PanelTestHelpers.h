#pragma once
#include <string>
#include <vector>

#include "buildings/Tile_Control.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "village/BuildingPanelLayout.h"
#include "village/CopyRecord.h"
#include "village/List_TilesVilleU1.h"
#include "village/System_VilleU1.h"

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

// The type icons and lock icons the scene gives the building panels.
inline void GivePanelIcons(System_VilleU1& v) {
    v.icon_BldType = {"T1", "T2", "T3", "T4", "T5"};
    v.icon_BonusUnlock = {"Lock2", "Lock3", "Lock4", "Lock5"};
}

// The type names the scene holds, on `canvas`.
inline void GiveTypeNames(System_VilleU1& v, engine::GameObject* canvas) {
    const char* names[5] = {"UI/Type_Residence", "UI/Type_Hotel", "UI/Type_Restaurant", "UI/Type_Shopping",
                            "UI/Type_Landmark"};
    for (size_t t = 0; t < 5; ++t) {
        v.txt_typeName[t] = engine::GameObject::Create("TypeName", canvas)->AddComponent<engine::Text>();
        v.txt_typeName[t]->SetTerm(names[t]);
    }
}

// Tiles 1..9 in a 3 x 3 square (tile 5 in the middle, tile 1 top left), the rest up to `count` alone.
inline void MakeSquareTiles(System_VilleU1& v, int count) {
    auto* tiles = engine::GameObject::Create("Tiles")->AddComponent<List_TilesVilleU1>();
    tiles->tile_VilleU1.clear();
    auto at = [](int row, int column) {
        return row < 0 || row > 2 || column < 0 || column > 2 ? 0 : row * 3 + column + 1;
    };
    for (int t = 1; t <= count; ++t) {
        auto* tile = engine::GameObject::Create("Tile_" + std::to_string(t));
        auto* control = tile->AddComponent<Tile_Control>();
        control->tile_Postion_Num = t;
        if (t <= 9) {
            const int r = (t - 1) / 3, c = (t - 1) % 3;
            control->tile_Around = {at(r - 1, c - 1), at(r - 1, c), at(r - 1, c + 1), at(r, c - 1),
                                    at(r, c + 1),     at(r + 1, c - 1), at(r + 1, c), at(r + 1, c + 1)};
        }
        tiles->tile_VilleU1.push_back(tile);
    }
    v.SetTileCount(count);
}

// A new copy of bldNum in the inventory at a level; returns its serial.
inline int NewCopy(System_VilleU1& v, int bldNum, int level = 1) {
    v.AddPickToInven(bldNum - 1);
    const int serial = v.DATAS_BuildingCount.at(bldNum);
    if (level != 1) v.EditInvenData(bldNum, serial, CopyRecord::Level, std::to_string(level));
    return serial;
}

// How a bonus slot's box looks: pulsing while active, else by its colour.
inline System_VilleU1::BonusLook SlotLook(const engine::Image* box) {
    using Look = System_VilleU1::BonusLook;
    if (engine::TweenManager::Instance().IsTweening(box)) return Look::Active;
    if (box->color == BuildingPanelLayout::SlotBoxLocked()) return Look::Locked;
    if (box->color == BuildingPanelLayout::SlotBoxLit()) return Look::Available;
    return Look::Rest;
}
