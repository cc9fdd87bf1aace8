/*
 * Lays out the building collection: a menu button, a modal with header figures, a star-bonus line
 * and a recycled grid of cells, and an information view for the village or for the map. Each of
 * the two scene builders makes one CollectionManager, passes it to BuildCollectionModal, which
 * stores the widgets in the manager's fields, and then gives it an information object of its own.
 * Taps travel back through engine::Ref handles that are tested before use, so a handler whose
 * target is gone does nothing. This code sets geometry, sprites and bindings; the counts and the
 * cells' contents are not filled in here.
 */
#include "scenes/CollectionScreen.h"

#include <string>

#include "core/PopupManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "missions/CollectionInfo.h"
#include "missions/CollectionManager.h"
#include "scenes/BuildingInfoPanel.h"
#include "scenes/UiBuild.h"
#include "village/BuildingPanelLayout.h"
#include "village/System_VilleU1.h"
#include "worldmap/System_World.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace palette;

namespace {

constexpr Vec2 kCell{225, 290};
constexpr int kColumns = 4;
const Color kCover(0.30f, 0.30f, 0.34f, 0.72f);
const Color kBonusBox(0.90f, 0.94f, 1.0f);

// One cell: the picture, the type icon, the rank mark, five stars and the cover of a building
// never obtained; the whole cell is the button.
void CellTemplate(GameObject& root) {
    root.transform.sizeDelta = kCell;
    root.AddComponent<engine::Image>()->color = kCard;
    auto* item = root.AddComponent<Item_Collection>();
    engine::Ref<Item_Collection> ref(item);
    // The button's handler goes through a Ref to the Item_Collection on the same root, tested at
    // the tap, instead of keeping the raw pointer.
    root.AddComponent<engine::Button>()->onClick.Bind("Item_Collection::OpenBldInfoModal", [ref] {
        if (auto* c = ref.get()) c->OpenBldInfoModal();
    });
    item->image_Bld = MakeImage(&root, "Img_Building", {0.5f, 1}, {0, -110}, {190, 190}, Color::White());
    item->image_Bld->preserveAspect = true;
    item->typeIcon = MakeImage(&root, "Icon_Type", {0, 1}, {32, -32}, {44, 44}, Color::White());
    // Sprite numbers start at 1 while the array starts at 0, so typeIcons[0] holds the icon of
    // type 1.
    for (size_t t = 0; t < item->typeIcons.size(); ++t)
        item->typeIcons[t] = "atlas_global/Icon_BldType_" + std::to_string(t + 1);
    // The rare and holy marks share one corner position, so showing both at once would draw one
    // over the other.
    item->icon_gradeRare =
        &MakeImage(&root, "Icon_GradeRare", {1, 1}, {-32, -32}, {44, 44}, Color::White(), "atlas_global/Icon_GradeRare")
             ->gameObject();
    item->icon_gradeHoly =
        &MakeImage(&root, "Icon_GradeHoly", {1, 1}, {-32, -32}, {44, 44}, Color::White(), "atlas_global/Icon_GradeHoly")
             ->gameObject();
    // The plain (white) star, tinted lit or unlit as the info screen's: a gold sprite would hide the
    // unlit colour.
    GameObject* stars = MakeRect(&root, "Group_Stars", {0.5f, 0}, {0, 40}, {210, 40});
    item->group_stars = stars;
    // Subtracting 2 centres the five stars on the group: s = 0 to 4 gives x -80, -40, 0, 40 and
    // 80. At 32 units wide they leave gaps of 8 and span 192 of the group's 210.
    for (size_t s = 0; s < 5; ++s)
        item->itemStarLv[s] = MakeImage(stars, "Star_" + std::to_string(s + 1), {0.5f, 0.5f},
                                        {(static_cast<float>(s) - 2.0f) * 40.0f, 0}, {32, 32},
                                        BuildingPanelLayout::StarUnlit(), "atlas_global/Icon_LevelStarPlain");
    // The cover hides the stars' group but shows the first star lit under it.
    GameObject* cover = MakeRect(&root, "Screen_Unlock", {0.5f, 0.5f}, {0, 0}, kCell);
    // Made after the picture and the marks so that it lies over them; at alpha 0.72 they still
    // show through, darkened.
    cover->AddComponent<engine::Image>()->color = kCover;
    MakeTermLabel(cover, "Txt_NotCollected", {0.5f, 0}, {0, 40}, {210, 44}, 28, Color::White(), "UI/Title_NotCollected")
        ->alignment = engine::Text::HAlign::Center;
    item->screen_unlock = cover;
}

// Finds the popup manager of the scene that is running, looked up at each call. The map is asked
// first, and when a System_World exists the village is not tried, even if the map's holder is
// empty. The result is null without a scene manager, a holder or the component, so callers must
// test it.
PopupManager* ScenePopups() {
    GameObject* holder = nullptr;
    if (auto* world = System_World::instance.get()) holder = world->obj_popupManager.get();
    else if (auto* village = System_VilleU1::instance.get()) holder = village->obj_popupManager.get();
    return holder ? holder->GetComponent<PopupManager>() : nullptr;
}

// The manager sits on an object of its own and not on the modal, so hiding the modal does not
// deactivate it.
CollectionManager* NewManager() {
    return GameObject::Create("CollectionManager")->AddComponent<CollectionManager>();
}

// Shared by the village and the map. The backdrop is made before the frame so that it lies behind
// it, and every widget the manager works with is stored in its fields on the way. Both end up
// hidden, waiting for ActiveModalCollection.
void BuildCollectionModal(GameObject* parent, CollectionManager* manager) {
    engine::Ref<CollectionManager> ref(manager);
    manager->screen_Black = MakeBackdrop(parent, "Screen_BlackCollection", kBackdrop);
    GameObject* modal = MakeModalFrame(parent, "Modal_Collection", {0.5f, 0.5f}, {0, -40}, {1000, 1560}, kPanel);
    manager->modal_Collection = modal;
    MakeTermLabel(modal, "Txt_Title", {0.5f, 1}, {0, -70}, {760, 80}, 56, kInk, "UI/Title_Collection")->alignment =
        engine::Text::HAlign::Center;
    MakeCloseSprite(modal)->onClick.Bind("CollectionManager::DeactiveModalCollection", [ref] {
        if (auto* m = ref.get()) m->DeactiveModalCollection();
    });

    // The header: collected and stars, each after its caption (room for "1,405 / 1,405"), and the
    // bonus line.
    auto figure = [&](const std::string& name, float x, const char* caption) {
        // Caption and value meet near x: for x = -250 the right-aligned caption covers -450 to
        // -250 and the left-aligned value -240 to 40, which leaves 10 units between them.
        auto* title = MakeTermLabel(modal, name + "Title", {0.5f, 1}, {x - 100, -160}, {200, 50}, 32, kSoftInk, caption);
        title->alignment = engine::Text::HAlign::Right;
        auto* value = MakeTermLabel(modal, name, {0.5f, 1}, {x + 150, -160}, {280, 50}, 34, kInk);
        value->alignment = engine::Text::HAlign::Left;
        value->SetFontTerm("System/SingleFont");
        return value;
    };
    manager->txt_collectCount = figure("Txt_CollectCount", -250, "UI/Title_CollectCount");
    manager->txt_starCount = figure("Txt_StarCount", 200, "UI/Title_StarCount");
    GameObject* bonus = MakeRect(modal, "Group_StarBonus", {0.5f, 1}, {0, -235}, {900, 70});
    bonus->AddComponent<engine::Image>()->color = kBonusBox;
    // Wide enough for the longest language at the full 1,405 stars; one line, shrinking if ever needed.
    auto* line = MakeTermLabel(bonus, "Txt_StarBonus", {0.5f, 0.5f}, {-40, 0}, {800, 60}, 34, kInk);
    line->alignment = engine::Text::HAlign::Center;
    line->verticalAlignment = engine::Text::VAlign::Middle;
    line->richText = true;
    line->wrap = false;
    line->bestFit = true;
    line->minFontSize = 24;
    manager->txt_starBonus = line;
    auto* help = MakeButton(bonus, "Btn_StarBonus", {1, 0.5f}, {-40, 0}, {60, 60}, kAction);
    MakeImage(&help->gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {44, 44}, Color::White(), "atlas_global/Icon_Star");
    // The bubble points at this button: the scene's popup layer is built without one on the map.
    engine::Ref<GameObject> helpRef(&help->gameObject());
    // The popup manager is looked up at the tap, not when the button is built. The button is
    // handed over before the opening call, so the popup already has its anchor when it opens; with
    // no popup manager the tap does nothing.
    help->onClick.Bind("PopupManager::ActiveModalStarBonus", [helpRef] {
        if (auto* popups = ScenePopups()) {
            if (helpRef) popups->rect_btnStarBonus = helpRef;
            popups->ActiveModalStarBonus();
        }
    });

    // The grid, under the header; it starts at the modal's first showing, when the book is built.
    GameObject* view = MakeRect(modal, "Collection_ScrollView", {0.5f, 1}, {0, -905}, {940, 1230});
    // The mask cuts off cells that scroll out of the view, which runs from 290 to 1520 units below
    // the modal's top: 20 under the bonus line and 40 above the frame's lower edge.
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = MakeRect(view, "Content", {0.5f, 1}, {0, 0}, {940, 20});
    // With the pivot on the top edge, a change of the content's height extends it downward and
    // leaves the first row in place.
    content->transform.pivot = {0.5f, 1};
    scroll->content = content;
    auto* grid = view->AddComponent<engine::RecyclingGrid>();
    grid->columnCount = kColumns;
    grid->cellSize = kCell;
    // The columns take 4 * 225 = 900 of the 940 units, so the three gaps share the remaining 40,
    // about 13.3 each. Change the cell width and the column count together: five columns of 225
    // would need 1125 and make the gap negative.
    grid->spacing = {(940 - kColumns * kCell.x) / (kColumns - 1), 12};
    grid->paddingTop = 6;
    grid->paddingBottom = 6;
    // The key is the list class's own constant, so a change of the name there is followed here.
    grid->AddTemplate(CollectionList::kCellTemplate, CellTemplate);
    auto* list = view->AddComponent<CollectionList>();
    list->loopGridView = grid;
    manager->obj_scrollView = view;
    manager->screen_Black->SetActive(false);
    modal->SetActive(false);
}

}  // namespace

GameObject* BuildCollectionButton(GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                                  CollectionManager& manager) {
    engine::Ref<CollectionManager> ref(&manager);
    auto* open = MakeTermButton(parent, "Btn_MenuCollection", anchor, position, size, kAction, "UI/Menu_Collection", 32);
    open->onClick.Bind("CollectionManager::ActiveModalCollection", [ref] {
        if (auto* m = ref.get()) m->ActiveModalCollection();
    });
    // The mark's centre lies 10 units inside the button's top right corner, so its 40 unit box
    // sticks out 10 beyond both edges.
    auto* mark = MakeRect(&open->gameObject(), "AlarmIcon_MenuCollection", {1, 1}, {-10, -10}, {40, 40});
    mark->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_NewMark";
    mark->SetActive(false);
    return mark;
}

// An entry that already has a Button keeps it, and one is added only where there is none. Unlike
// BuildCollectionButton this makes no new-mark.
void BindCollectionButton(GameObject& entry, CollectionManager& manager) {
    engine::Ref<CollectionManager> ref(&manager);
    auto* button = entry.GetComponent<engine::Button>();
    if (!button) button = entry.AddComponent<engine::Button>();
    button->onClick.Bind("CollectionManager::ActiveModalCollection", [ref] {
        if (auto* m = ref.get()) m->ActiveModalCollection();
    });
}

// The manager is made first because the button's handler needs it.
CollectionManager* BuildVillageCollection(GameObject* parent, System_VilleU1& ville, Vec2 buttonPosition) {
    CollectionManager* manager = NewManager();
    // The button first, so the open collection's backdrop covers it.
    ville.alarmIcon_menuCollection = BuildCollectionButton(parent, {0, 1}, buttonPosition, {170, 110}, *manager);
    BuildCollectionModal(parent, manager);
    GameObject* info = GameObject::Create("CollectionInfo");
    info->AddComponent<CollectionInfo_Ville>();
    manager->obj_CollectionInfo = info;
    return manager;
}

CollectionManager* BuildWorldCollection(System_World& world) {
    GameObject* canvas = MakeCanvas("Canvas_Collection", 30);
    CollectionManager* manager = NewManager();
    BuildCollectionModal(canvas, manager);
    // The sprite names start at level 2, so index 0 gets Icon_BonusLock_Lv2 and index k gets level
    // k + 2.
    for (size_t k = 0; k < world.icon_BonusUnlock.size(); ++k)
        world.icon_BonusUnlock[k] = "atlas_global/Icon_BonusLock_Lv" + std::to_string(k + 2);

    // The map's own building-info screen, over the collection.
    GameObject* holder = MakeRect(canvas, "CollectionInfo_World", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* info = holder->AddComponent<CollectionInfo_World>();
    // Made before the panel body so that it dims the collection but lies behind the information
    // panel.
    info->screen_black = MakeBackdrop(holder, "Screen_BlackInfo", kBackdrop);
    // This overload takes no village, as there may be none on the map. A bottom room of 40 makes
    // the panel 1300 + 40 = 1340 units tall, which fits the 1920 of the holder.
    BuildingPanelBody body = BuildBuildingPanelBody(holder, "Modal_BldInfo", 40);
    WireInfoWidgets(*info, body);
    engine::Ref<CollectionInfo_World> ref(info);
    MakeCloseSprite(body.modal)->onClick.Bind("CollectionInfo_World::DeactiveBldInfoModal", [ref] {
        if (auto* i = ref.get()) i->DeactiveBldInfoModal();
    });
    info->screen_black->SetActive(false);
    // Shown until its start records the designed geometry, which hides it.
    body.modal->SetActive(true);
    // The manager receives the holder, which stays active itself; its backdrop and modal are what
    // get shown and hidden.
    manager->obj_CollectionInfo = holder;
    return manager;
}

}  // namespace scenes
