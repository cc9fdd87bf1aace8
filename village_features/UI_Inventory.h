#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// The six filter tabs of the inventory panel (All, TypeA..TypeE): only their looks; the scene
// binds the refill of the list to the same buttons.
class UI_Inventory : public engine::Component {
public:
    static constexpr int kTabs = 6;
    std::array<engine::Ref<engine::Image>, kTabs> icon_InvenMenu{};
    std::array<engine::Ref<engine::Image>, kTabs> btn_InvenMenu{};
    // [0] unselected tab, [1] selected All tab, [2] selected type tab.
    std::array<std::string, 3> btn_InvenSelected{};

    void Start() override;
    void ResetUI();
    void BtnSelect_All();
    void BtnSelect_TypeA();
    void BtnSelect_TypeB();
    void BtnSelect_TypeC();
    void BtnSelect_TypeD();
    void BtnSelect_TypeE();
    // Tab 0..5 selected, the others unselected.
    void SelectTab(int tab);
};
