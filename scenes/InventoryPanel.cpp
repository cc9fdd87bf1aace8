/*
 * Builds the village inventory: the menu button, the bottom panel with its type tabs and recycled
 * card list, and the sale confirmation. The widgets are stored in System_VilleU1, which runs the
 * opening, filtering, selling and closing, while UI_Inventory receives the tabs' images and
 * selection taps. A tab's position in the table is also the type number sent to the village, so
 * the look of the tabs and the list's filter depend on the same order. Cells are built by a
 * template function that the list holds, not directly by the panel.
 */
#include "scenes/InventoryPanel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/System_VilleU1.h"
#include "village/VilleCommon.h"
#include "village_features/Button_InvenCard.h"
#include "village_features/InventoryListManager.h"
#include "village_features/InventoryListView.h"
#include "village_features/Item_Inven.h"
#include "village_features/UI_Inventory.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

const Color kCancel(0.60f, 0.60f, 0.62f);
const Color kBuildAble(0.36f, 0.70f, 0.40f);
const Color kBuilded(0.55f, 0.55f, 0.58f);

// The list's step from one item to the next. The card is 10 units shorter, 180, and the difference
// is the gap between cards.
constexpr float kCellHeight = 190;

// The tabs: All, then the building types 1..5 (TypeA is residences ... TypeE landmarks).
struct Tab {
    const char* name;
    const char* handler;
    void (UI_Inventory::*select)();
    const char* term;
};
// The order is part of the meaning: the index is passed to RefreshInventoryList as the type, picks
// the icon's number and matches the digit in the term. Moving an entry would make its tab list
// another type.
constexpr std::array<Tab, 6> kTabs{{
    {"Tab_All", "UI_Inventory::BtnSelect_All", &UI_Inventory::BtnSelect_All, "Inventory/Tab_All"},
    {"Tab_TypeA", "UI_Inventory::BtnSelect_TypeA", &UI_Inventory::BtnSelect_TypeA, "Inventory/Tab_Type1"},
    {"Tab_TypeB", "UI_Inventory::BtnSelect_TypeB", &UI_Inventory::BtnSelect_TypeB, "Inventory/Tab_Type2"},
    {"Tab_TypeC", "UI_Inventory::BtnSelect_TypeC", &UI_Inventory::BtnSelect_TypeC, "Inventory/Tab_Type3"},
    {"Tab_TypeD", "UI_Inventory::BtnSelect_TypeD", &UI_Inventory::BtnSelect_TypeD, "Inventory/Tab_Type4"},
    {"Tab_TypeE", "UI_Inventory::BtnSelect_TypeE", &UI_Inventory::BtnSelect_TypeE, "Inventory/Tab_Type5"},
}};

// A small badge: a coloured box with a term on it, hidden at first.
GameObject* Badge(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color, const char* term) {
    auto* box = MakeImage(parent, name, {0, 0.5f}, pos, size, color);
    MakeTermLabel(&box->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, size, 26, Color::White(), term);
    // Hidden from the start, so a fresh cell shows no rank or status until one is switched on.
    box->gameObject().SetActive(false);
    return &box->gameObject();
}

// The cell model "Item_Inventory": one copy as a card with its button over the whole cell.
void InventoryCell(GameObject& root, const System_VilleU1* ville) {
    root.transform.sizeDelta = {1000, kCellHeight - 10};
    root.AddComponent<engine::Image>()->color = kCard;
    auto* item = root.AddComponent<Item_Inven>();
    // Picture on the left; name and level stars beside it; type, rank and status on the right,
    // so no mark covers the picture.
    item->image_Bld = MakeImage(&root, "Img_Building", {0, 0.5f}, {100, 0}, {160, 160}, Color::White());
    item->image_Bld->preserveAspect = true;
    // The box runs from x 195 to 695, between the picture's end at 180 and the rank badge's start
    // at 735. A long name shrinks from 36 down to 22 to stay on its one line.
    auto* name = MakeTermLabel(&root, "Txt_Name", {0, 0.5f}, {445, 34}, {500, 60}, 36, kInk);
    name->wrap = false;
    name->alignment = engine::Text::HAlign::Left;
    name->bestFit = true;
    name->minFontSize = 22;
    item->txt_bldName = name;
    GameObject* stars = MakeRect(&root, "Group_Stars", {0, 0.5f}, {300, -36}, {220, 44});
    // The 2 is the middle index of a row of five, giving x -84, -42, 0, 42 and 84 about the
    // group's centre.
    for (size_t s = 0; s < item->img_stars.size(); ++s)
        item->img_stars[s] = MakeImage(stars, "Star_" + std::to_string(s + 1), {0.5f, 0.5f},
                                       {(static_cast<float>(s) - 2.0f) * 42.0f, 0}, {38, 38},
                                       BuildingPanelLayout::StarUnlit(), "atlas_global/Icon_LevelStarPlain");
    auto* typeBox = MakeImage(&root, "Box_Type", {0, 0.5f}, {935, 40}, {64, 64}, kTypeIcon);
    item->typeBox = &typeBox->gameObject();
    item->typeIcon = MakeImage(&typeBox->gameObject(), "Icon_Type", {0.5f, 0.5f}, {0, 0}, {52, 52}, Color::White());
    // The template passes whatever its Ref yields, so the village can be null here; the cell is
    // then still built, with typeIcons left as they were.
    if (ville) item->typeIcons = ville->icon_BldType;
    // The badges form two pairs, rare with holy and build-able with built, and each pair shares
    // one position. Showing both of a pair would put one over the other.
    item->icon_gradeRare = Badge(&root, "Icon_Rare", {810, 40}, {150, 48}, kRare, "Pick/Title_Rare");
    item->icon_gradeHoly = Badge(&root, "Icon_Holy", {810, 40}, {150, 48}, kHoly, "Pick/Title_Holy");
    item->icon_buildAble = Badge(&root, "Icon_BuildAble", {845, -40}, {240, 52}, kBuildAble, "Inventory/Title_BuildAble");
    item->icon_builded = Badge(&root, "Icon_Builded", {845, -40}, {240, 52}, kBuilded, "Inventory/Title_Builded");

    auto* button = root.AddComponent<engine::Button>();
    auto* card = root.AddComponent<Button_InvenCard>();
    // The root also carries Item_Inven, so from this object the card's action can reach the copy
    // it stands for.
    card->obj_invenItem = &root;
    engine::Ref<Button_InvenCard> ref(card);
    button->onClick.Bind("Button_InvenCard::Button_Action", [ref] {
        if (auto* c = ref.get()) c->Button_Action();
    });
    // Comes last because it is given just the root: labels added after this call would not be
    // there for it to fit.
    FitButtonAndTitleLabels(root);
}

// Builds six tabs, each with two handlers: one changes the selected look through UI_Inventory, the
// other has the village refresh the list for that type.
void BuildTabs(GameObject* panel, System_VilleU1& ville) {
    GameObject* bar = MakeRect(panel, "Group_Tabs", {0.5f, 1}, {0, -190}, {1020, 110});
    auto* tabs = bar->AddComponent<UI_Inventory>();
    tabs->btn_InvenSelected = {"atlas_global/Tab_Unselected", "atlas_global/Tab_SelectedAll",
                               "atlas_global/Tab_SelectedType"};
    engine::Ref<UI_Inventory> tabsRef(tabs);
    engine::Ref<System_VilleU1> villeRef(&ville);
    for (size_t k = 0; k < kTabs.size(); ++k) {
        const Tab& tab = kTabs[k];
        // Six tabs at a step of 170 are centred on the bar: -425, -255, -85, 85, 255 and 425.
        // Being 160 wide they leave gaps of 10 and reach 505 to either side, inside the bar's 510.
        const float x = -425.0f + 170.0f * static_cast<float>(k);
        auto* button = MakeButton(bar, tab.name, {0.5f, 0.5f}, {x, 0}, {160, 100}, Color::White());
        tabs->btn_InvenMenu[k] = button->gameObject().GetComponent<engine::Image>();
        MakeTermLabel(&button->gameObject(), "Txt_Tab", {0.5f, 0.5f}, {0, -22}, {150, 44}, 26, kInk, tab.term);
        // The type's own icon over its name; the star over "All".
        const std::string icon = k == 0 ? "icon_Star" : "Icon_BldType_" + std::to_string(k);
        // The image is kept under the same index as the tab's background, so both can be restyled
        // together.
        tabs->icon_InvenMenu[k] = MakeImage(&button->gameObject(), "Icon_Tab", {0.5f, 1}, {0, -30}, {44, 44},
                                            Color::White(), ville::AtlasSprite(ville.atlas_global, icon));
        const auto select = tab.select;
        button->onClick.Bind(tab.handler, [tabsRef, select] {
            if (auto* t = tabsRef.get()) (t->*select)();
        });
        const int type = static_cast<int>(k);
        button->onClick.Bind("System_VilleU1::RefreshInventoryList", type, [villeRef, type] {
            if (auto* v = villeRef.get()) v->RefreshInventoryList(type);
        });
    }
}

void BuildList(GameObject* panel, System_VilleU1& ville) {
    // The view covers 60 to 840 units above the panel's bottom, clear of the tabs, which begin at
    // 995. Its 780 units show four cards of 190 and the edge of a fifth.
    GameObject* view = MakeRect(panel, "Inven_ScrollView", {0.5f, 0}, {0, 450}, {1020, 780});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = MakeRect(view, "Content", {0.5f, 1}, {0, 0}, {1020, 0});
    auto* list = view->AddComponent<engine::RecyclingList>();
    list->itemSize = kCellHeight;
    engine::Ref<System_VilleU1> ref(&ville);
    // The list may call the template later, so it captures a Ref and resolves the village each
    // time a cell is built.
    list->AddTemplate(InventoryListView::kCellTemplate, [ref](GameObject& root) { InventoryCell(root, ref.get()); });
    auto* listView = view->AddComponent<InventoryListView>();
    listView->listView = list;
    // The panel object is stored and not the InventoryListManager, which is added to it only at
    // the end of this function. Looking the component up before then would find nothing.
    listView->inventoryListManager = panel;
    ville.inven_scrollView = view;

    // A child of the panel and not of the scroll view, so it can be shown while the list is
    // hidden.
    auto* empty = MakeTermLabel(panel, "Inven_EmptyInfo", {0.5f, 0}, {0, 600}, {900, 200}, 40, kSoftInk,
                        "Inventory/Desc_Empty");
    empty->gameObject().SetActive(false);
    ville.inven_emptyInfo = &empty->gameObject();

    auto* manager = panel->AddComponent<InventoryListManager>();
    manager->obj_scrollView = view;
    ville.obj_InventoryManager = panel;
}

void BuildSaleConfirmation(GameObject* canvas, System_VilleU1& ville) {
    // The dark screen is shared with the demolition dialog through this field, so it is made only
    // when no earlier builder has done so.
    if (!ville.screenBlack_Depth2.get()) {
        ville.screenBlack_Depth2 = MakeBackdrop(canvas, "ScreenBlack_Depth2", kBackdrop);
    }
    GameObject* modal = MakeModalFrame(canvas, "Modal_ConfirmDelete", {0.5f, 0.5f}, {0, 0}, {860, 560}, kPanel);
    ville.modal_ConfirmDelete = modal;
    MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 80}, 48, kInk, "Inventory/Title_Sell");
    auto* desc =
        MakeTermLabel(modal, "Txt_DescDelete", {0.5f, 1}, {0, -180}, {760, 120}, 32, kSoftInk, "Inventory/Desc_Sell");
    desc->verticalAlignment = engine::Text::VAlign::Top;
    ville.txt_returnGold = MakeTermLabel(modal, "Txt_ReturnGold", {0.5f, 0.5f}, {0, -20}, {600, 80}, 52, kInk);

    auto* confirm = MakeTermButton(modal, "Btn_ConfirmDelete", {0.5f, 0}, {170, 90}, {300, 110}, kAction,
                               "Inventory/Btn_Sell", 40);
    // The sale leaves the confirmation open by itself; the same button closes it.
    BindVille(confirm, "System_VilleU1::DeleteInvenItem", ville, &System_VilleU1::DeleteInvenItem);
    // The cancel button below has this binding alone, so it closes the dialog without selling.
    BindVille(confirm, "System_VilleU1::DeactiveDeleteModal", ville, &System_VilleU1::DeactiveDeleteModal);
    auto* cancel =
        MakeTermButton(modal, "Btn_CancelDelete", {0.5f, 0}, {-170, 90}, {300, 110}, kCancel, "Config/Btn_Cancel", 40);
    BindVille(cancel, "System_VilleU1::DeactiveDeleteModal", ville, &System_VilleU1::DeactiveDeleteModal);
}

}  // namespace

void BuildInventoryPanel(GameObject* canvas, System_VilleU1& ville) {
    // The menu button opens the panel in its menu mode, on the whole list.
    auto* open = MakeTermButton(canvas, "Btn_MenuInventory", {0, 0}, {150, 110}, {250, 130}, kAction,
                            "Inventory/Btn_Inventory", 40);
    engine::Ref<System_VilleU1> ref(&ville);
    // The two zeros mean different things: here it is the panel's mode, in the next binding the
    // type number of the tab "All".
    open->onClick.Bind("System_VilleU1::InventoryConverter", 0, [ref] {
        if (auto* v = ref.get()) v->InventoryConverter(0);
    });
    open->onClick.Bind("System_VilleU1::RefreshInventoryList", 0, [ref] {
        if (auto* v = ref.get()) v->RefreshInventoryList(0);
    });
    BindVille(open, "System_VilleU1::ActiveInvenPanel", ville, &System_VilleU1::ActiveInvenPanel);

    // The centre is 620 up, half of the 1240 height, so the panel's lower edge rests on the
    // canvas's bottom.
    GameObject* panel = MakeRect(canvas, "Panel_Inventory", {0.5f, 0}, {0, 620}, {1080, 1240});
    panel->AddComponent<engine::Image>()->color = kPanel;
    ville.panel_Inventory = panel;
    MakeTermLabel(panel, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 90}, 56, kInk, "Inventory/Title_Inventory");
    auto* close = MakeCloseX(panel);
    BindVille(close, "System_VilleU1::Button_CloseInvenPanel", ville, &System_VilleU1::Button_CloseInvenPanel);
    BuildTabs(panel, ville);
    BuildList(panel, ville);
    panel->SetActive(false);

    // Built after the panel, on the same canvas, so that the dialog lies over the open inventory.
    BuildSaleConfirmation(canvas, ville);
}

}  // namespace scenes
