/*
 * Paints the six inventory filter tabs: every button handler and the start-up reset go through
 * SelectTab, which repaints all the tabs on each call, so no selected index is stored.
 */
#include "village_features/UI_Inventory.h"

namespace {
const engine::Color kUnselectedIcon(181.0f / 255, 181.0f / 255, 181.0f / 255, 1);
}

void UI_Inventory::Start() { ResetUI(); }

void UI_Inventory::SelectTab(int tab) {
    for (int k = 0; k < kTabs; ++k) {
        const auto at = static_cast<size_t>(k);
        const bool selected = k == tab;
        if (auto* icon = icon_InvenMenu[at].get()) icon->color = selected ? engine::Color::White() : kUnselectedIcon;
        // SelectTab(3) gives tab 3 sprite [2] and the other five sprite [0]; sprite [1] appears
        // just for tab 0.
        if (auto* back = btn_InvenMenu[at].get())
            back->sprite = !selected ? btn_InvenSelected[0] : (k == 0 ? btn_InvenSelected[1] : btn_InvenSelected[2]);
    }
}

void UI_Inventory::ResetUI() { SelectTab(0); }
void UI_Inventory::BtnSelect_All() { SelectTab(0); }
void UI_Inventory::BtnSelect_TypeA() { SelectTab(1); }
void UI_Inventory::BtnSelect_TypeB() { SelectTab(2); }
void UI_Inventory::BtnSelect_TypeC() { SelectTab(3); }
void UI_Inventory::BtnSelect_TypeD() { SelectTab(4); }
void UI_Inventory::BtnSelect_TypeE() { SelectTab(5); }
