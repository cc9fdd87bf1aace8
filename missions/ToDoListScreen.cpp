// The mission list's screen: sections and rows kept in step with the store, the modal's opening
// and closing, and what the rows' buttons do (claim, locked reward, shortcut).
#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/Random.h"
#include "engine/base/TextUtil.h"
#include "engine/save/Preferences.h"
#include "engine/ui/RectLayout.h"
#include "missions/Item_ToDoList.h"
#include "missions/Tag_TodoGroup.h"
#include "missions/ToDoListManager.h"
#include "tutorial/Tutorial_Ville.h"
#include "village/System_VilleU1.h"
#include "village_features/V1_SpecialBldManager.h"
#include "village_features/V2_SpecialBldManager.h"
#include "village_features/V3_SpecialBldManager.h"
#include "worldmap/System_Airport.h"
#include "worldmap/System_World.h"

namespace {

// An unset object is passed over, so callers can hand in scene objects that the header allows to
// stay unset.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (auto* o = obj.get()) o->SetActive(on);
}

Tag_TodoGroup* TagOf(const engine::Ref<engine::GameObject>& obj) {
    auto* o = obj.get();
    return o ? o->GetComponent<Tag_TodoGroup>() : nullptr;
}

Item_ToDoList* ItemOf(const engine::Ref<engine::GameObject>& obj) {
    auto* o = obj.get();
    return o ? o->GetComponent<Item_ToDoList>() : nullptr;
}

}  // namespace

// The loaded village's own group comes first, then the island-wide group 0, then the other
// villages in ascending order. In village 2 that gives 2, 0, 1, 3. Relayout walks this order from
// top to bottom.
std::array<int, 4> ToDoListManager::SectionOrder(int ville) {
    switch (ville) {
        case 1: return {1, 0, 2, 3};
        case 2: return {2, 0, 1, 3};
        case 3: return {3, 0, 1, 2};
        default: return {0, 1, 2, 3};
    }
}

bool ToDoListManager::IsListOpen() const {
    auto* modal = modal_TodoList.get();
    return modal && modal->activeSelf();
}

// ---- Opening and closing

void ToDoListManager::ActivateModalToDoList() {
    auto* gm = GameManager::instance.get();
    // A set _tempMultiSwitch drops the tap before anything changes; SetMultiOpen is called only
    // once that test is passed.
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    if (auto* village = System_VilleU1::instance.get()) village->DeactiveInvenPanel();
    // _depth1 marks the first panel level as taken. When another panel holds it the list stays
    // closed, though the inventory call above has already been made.
    if (gm->_depth1) return;
    gm->_depth1 = true;
    Show(screen_black, true);
    // The modal goes active before SetStartTodo runs, so IsListOpen already answers true while the
    // first missions are being added.
    Show(modal_TodoList, true);
    Show(icon_new, false);
    if (auto* prefs = engine::Preferences::Current()) prefs->SetInt(kBadgeKey, 0);
    if (auto* village = System_VilleU1::instance.get()) Show(village->OverUI_Container, false);
    // The first opening gives a new player the first missions.
    SetStartTodo();
    // Comes after SetStartTodo because the text follows the store, which may just have received
    // its first missions.
    ShowEmptyText();
    // The rows come into view: village titles follow a new name, the gauges animate.
    for (auto& tag : Container_Tag)
        if (auto* t = TagOf(tag)) t->SetTitle();
    for (auto& row : Container_List)
        if (auto* item = ItemOf(row)) item->OnBecameVisible();
    gm->Haptic(1);
}

// The closing for a tap: it passes the _tempMultiSwitch guard and gives haptic feedback.
// CloseModalToDoList does the closing itself without that guard, so ShortCut can use it too.
void ToDoListManager::DeactivateModalToDoList() {
    auto* gm = GameManager::instance.get();
    if (!gm || gm->_tempMultiSwitch) return;
    gm->SetMultiOpen();
    CloseModalToDoList();
    gm->Haptic(1);
}

void ToDoListManager::CloseModalToDoList() {
    // Closing a list that is not open must not free the first level another panel holds.
    if (!IsListOpen()) return;
    // The add-mission modal lies on the second level over the list, so it is closed first;
    // otherwise it would stay up with no list beneath it.
    if (auto* modal = modal_addToDo.get(); modal && modal->activeSelf()) CloseModalAddTodo();
    Show(modal_TodoList, false);
    Show(screen_black, false);
    if (auto* village = System_VilleU1::instance.get()) Show(village->OverUI_Container, true);
    // Frees the first level that ActivateModalToDoList took. Without this the list could not open
    // again, since its opening stops at a set _depth1.
    if (auto* gm = GameManager::instance.get()) gm->_depth1 = false;
    if (auto* tutorial = Tutorial_Ville::instance.get()) Show(tutorial->obj_arrowPointer_ToDo, false);
}

// ---- Sections, rows and the content's size

void ToDoListManager::SetScrollViewSize(const std::string& type, const std::string& command) {
    const float step = type == "Tag" ? kTagHeight : type == "List" ? kRowHeight : 0;
    if (step == 0 || (command != "Add" && command != "Delete")) {
        engine::Log::Warn("SetScrollViewSize: '{}' '{}' is no size change", type, command);
        return;
    }
    // The height is a running sum, not a fresh measurement, so each tag or row that comes or goes
    // needs exactly one call. One tag with two rows gives 95 + 2 x 241 = 577 above the starting
    // height; deleting a row brings it to 336.
    height_y += command == "Add" ? step : -step;
    if (auto* content = rect_scrollView.get()) content->transform.sizeDelta = {width_x, height_y};
}

// Without a container or a template no tag is made and the height stays as it is. The new tag has
// no position yet; Relayout gives it one.
void ToDoListManager::MakeTag(int group) {
    auto* parent = UI_Container.get();
    if (!parent || !tagTemplate) return;
    auto* obj = engine::GameObject::Instantiate(tagTemplate, parent);
    obj->SetName("Tag_Group" + std::to_string(group));
    if (auto* tag = obj->GetComponent<Tag_TodoGroup>()) {
        // The group is set before the title and data are filled in. RemoveTag, ShowAddedMission
        // and Relayout later recognise the tag by this number.
        tag->typeGroup = group;
        tag->SetTitle();
        tag->SetData();
    }
    UI_Tag = obj;
    Container_Tag.emplace_back(obj);
    SetScrollViewSize("Tag", "Add");
    UI_Tag = nullptr;
}

Item_ToDoList* ToDoListManager::MakeRow(int kind) {
    auto* parent = UI_Container.get();
    auto found = dickList_ToDoData.find(kind);
    // The row is built from the store, so the kind must have its record there before this call.
    if (!parent || !rowTemplate || found == dickList_ToDoData.end()) return nullptr;
    const auto fields = engine::TextUtil::Split(found->second, ',');
    if (fields.size() < 3) return nullptr;
    auto* pool = rowPool.get();
    auto* obj = pool ? pool->Spawn(rowTemplate, parent) : engine::GameObject::Instantiate(rowTemplate, parent);
    auto* item = obj->GetComponent<Item_ToDoList>();
    if (!item) return nullptr;
    item->typeIndex = kind;
    // The record "0,10,3" gives group 0, maxCount "10" and progressCount "3". The last two stay
    // texts; a group that is no number counts as 0.
    item->typeGroup = engine::NumberText::ParseInt32(fields[0]).value_or(0);
    item->maxCount = fields[1];
    item->progressCount = fields[2];
    item->SetData();
    UI_ToDoList = obj;
    SetScrollViewSize("List", "Add");
    Container_List.emplace_back(obj);
    UI_ToDoList = nullptr;
    return item;
}

void ToDoListManager::SetGroup(int group) {
    std::vector<int>* list = GroupList(group);
    if (!list || list->empty() || !UI_Container) return;
    // The group lists are loaded in add order, so reversing puts the newest mission on top: {11,
    // 9, 6} becomes {6, 9, 11}. The list itself is turned, so a second call for the same group
    // would turn it back and add a second tag and second rows.
    std::reverse(list->begin(), list->end());
    MakeTag(group);
    for (int kind : *list)
        if (dickList_ToDoData.contains(kind)) MakeRow(kind);
}

Item_ToDoList* ToDoListManager::RowOf(int kind) const {
    for (auto& row : Container_List)
        if (auto* item = ItemOf(row); item && item->typeIndex == kind) return item;
    return nullptr;
}

// The group list must already hold the kind, because Relayout places rows by that list and would
// leave out a row it does not find there. The order of Container_List does not matter for the same
// reason.
void ToDoListManager::ShowAddedMission(int kind, int group) {
    if (!UI_Container) return;
    HideRemovedMission(kind);  // a kind added again shows one row
    bool tagged = false;
    for (auto& tag : Container_Tag)
        if (auto* t = TagOf(tag); t && t->typeGroup == group) tagged = true;
    if (!tagged) MakeTag(group);
    MakeRow(kind);
    Relayout();
    ShowEmptyText();
}

// Takes away only the row and its height. Closing the gap and dropping an emptied section are left
// to the caller, through Relayout or RemoveTag. A kind without a row changes nothing, so the
// height is never reduced for a row that was not there.
void ToDoListManager::HideRemovedMission(int kind) {
    auto at = std::find_if(Container_List.begin(), Container_List.end(), [&](const engine::Ref<engine::GameObject>& r) {
        auto* item = ItemOf(r);
        return item && item->typeIndex == kind;
    });
    if (at == Container_List.end()) return;
    // The pointer is taken before the erase, which removes the list's reference and makes `at`
    // unusable.
    engine::GameObject* obj = at->get();
    Container_List.erase(at);
    SetScrollViewSize("List", "Delete");
    // Rows can come from the pool or from a plain Instantiate, so the pool is asked first. Its own
    // rows go back for reuse; the others are destroyed.
    if (auto* pool = rowPool.get(); pool && pool->Owns(obj)) pool->Despawn(obj);
    else engine::GameObject::Destroy(obj);
}

void ToDoListManager::RemoveTag() {
    for (auto it = Container_Tag.begin(); it != Container_Tag.end();) {
        auto* tag = TagOf(*it);
        std::vector<int>* list = tag ? GroupList(tag->typeGroup) : nullptr;
        // A tag stays only while its group still has kinds. A tag object that is gone, or one that
        // lacks its component, is dropped as well. The iterator moves on only here, since erase
        // below already returns the next element.
        if (tag && list && !list->empty()) {
            ++it;
            continue;
        }
        if (auto* obj = it->get()) engine::GameObject::Destroy(obj);
        it = Container_Tag.erase(it);
        SetScrollViewSize("Tag", "Delete");
    }
    // Runs even when no tag was removed: RemoveList relies on it to move the remaining rows up
    // after a row has left.
    Relayout();
}

void ToDoListManager::RemoveList(int kind, int group) {
    // The kind must leave the list before RemoveTag looks at it. For a group holding only kind 7,
    // the list becomes empty here and its tag then goes; in the other order an empty section would
    // remain.
    if (auto* list = GroupList(group)) list->erase(std::remove(list->begin(), list->end(), kind), list->end());
    RemoveTag();
    ShowEmptyText();
}

void ToDoListManager::ShowEmptyText() { Show(obj_none, dickList_ToDoData.empty()); }

void ToDoListManager::Relayout() {
    float y = 0;
    auto place = [&](engine::GameObject* obj, float height) {
        if (!obj) return;
        // Everything hangs from the top centre of the content, so y grows downwards as a negative
        // offset. A first section with two rows puts its tag at 0, the rows at -95 and -336, and
        // the next tag at -577.
        obj->transform.anchorMin = obj->transform.anchorMax = {0.5f, 1};
        obj->transform.pivot = {0.5f, 1};
        obj->transform.anchoredPosition = {0, -y};
        y += height;
    };
    int sibling = 0;
    for (int group : SectionOrder(CurrentVille())) {
        for (auto& tag : Container_Tag) {
            auto* t = TagOf(tag);
            if (!t || t->typeGroup != group) continue;
            place(tag.get(), kTagHeight);
            // The order in the hierarchy follows the order on screen, with one counter running
            // through tags and rows alike.
            tag->SetSiblingIndex(sibling++);
            const std::vector<int>* list = GroupList(group);
            // A kind may be listed without having a row, for instance when the row template is
            // unset. It is skipped and takes up no height.
            for (int kind : *list)
                if (auto* item = RowOf(kind)) {
                    place(&item->gameObject(), kRowHeight);
                    item->gameObject().SetSiblingIndex(sibling++);
                }
        }
    }
}

void ToDoListManager::CloseAllRewardModal() {
    for (auto* modal : {&modal_rewardGold, &modal_rewardLava, &modal_rewardMati, &modal_rewardCore}) Show(*modal, false);
}

// ---- Rewards

int ToDoListManager::RewardDrawSpan(int totalLevel) { return totalLevel <= 9 ? 910 : 1000; }

ToDoListManager::Reward ToDoListManager::RewardOfDraw(int totalLevel, int draw) {
    // The bands are 600 for gold, 310 for lava and 30 for each rune. At total level 12 a draw of
    // 935 gives RuneEarth; up to level 9 anything from 600 is lava, and RewardDrawSpan keeps the
    // draw below 910 there.
    if (draw < 600) return Reward::Gold;
    if (totalLevel <= 9 || draw < 910) return Reward::Lava;
    if (draw < 940) return Reward::RuneEarth;
    if (draw < 970) return Reward::RuneFire;
    return Reward::RuneWind;
}

double ToDoListManager::RewardGold(double goldPerSec, int r) {
    const double g = goldPerSec <= 1 ? 1.0 : goldPerSec;
    // The widened 0.1f is slightly above 0.1, which decides results near a half. With g = 1 and r
    // = 65 the product is just over 6.5 and rounds to 7, while an exact 6.5 would round to the
    // even 6. Replacing it with 0.1 would change rewards.
    return std::nearbyint(g * r * static_cast<double>(0.1f));
}

// The three ruins take turns twice from Monday to Saturday, so Thursday (4) gives ruin 1 again.
// Any other value returns the draw unchanged, which is how Sunday gets its ruin.
int ToDoListManager::RuinOfDay(int weekday, int draw) {
    switch (weekday) {
        case 1: case 4: return 1;
        case 2: case 5: return 2;
        case 3: case 6: return 3;
        default: return draw;
    }
}

void ToDoListManager::ClaimReward(Item_ToDoList& row) {
    auto* gm = GameManager::instance.get();
    if (!gm) return;
    // The kind is copied at the start because ClearMission takes the row off the screen; the row
    // should not be read after that.
    const int kind = row.typeIndex;
    if (kind == 14) gm->_goldEarnToDo = false;
    auto& random = engine::Random::Shared();
    // The span and the bands must be chosen from the same total level, or a low level could draw
    // values meant for runes.
    const Reward reward = RewardOfDraw(gm->totalLevel, random.Range(0, RewardDrawSpan(gm->totalLevel)));
    auto* village = System_VilleU1::instance.get();
    auto* world = System_World::instance.get();
    const std::string atlas = village ? village->atlas_global : std::string("atlas_global");
    engine::Ref<engine::GameObject> chosen;
    int sound = 25;
    if (reward == Reward::Gold) {
        // The world map's income goes before the village's. With neither loaded the rate is 0,
        // which RewardGold lifts to 1. The factor 50..90 makes the reward worth about 5 to 9
        // seconds of income.
        const double gps = world ? world->GoldPerSec() : village ? village->GoldPerSec() : 0;
        const double amount = RewardGold(gps, random.RangeInclusive(50, 90));
        gm->AddGold(amount);
        if (auto* t = txt_rewardGold.get()) t->SetText("+" + ShortScaleString::parseDouble(amount, 2, 1000, true));
        chosen = modal_rewardGold;
    } else if (reward == Reward::Lava) {
        gm->AddLava(5);
        if (auto* t = txt_rewardLava.get()) t->SetText("+5");
        chosen = modal_rewardLava;
    } else {
        // The starting icon belongs to RuneEarth; fire and wind replace it below. There the comma
        // keeps the count and the icon under the same condition.
        const char* icon = "Icon_RuneNature";
        if (reward == Reward::RuneEarth) ++gm->totalCore_Earth;
        if (reward == Reward::RuneFire) ++gm->totalCore_Fire, icon = "Icon_RuneFire";
        if (reward == Reward::RuneWind) ++gm->totalCore_Wind, icon = "Icon_RuneWind";
        if (auto* t = txt_rewardCore.get()) t->SetText("+1");
        if (auto* image = image_iconCore.get()) image->sprite = atlas + "/" + icon;
        if (world) world->RefreshMuseumIcon();
        chosen = modal_rewardCore;
        sound = 27;
    }
    // The reward is saved before the mission leaves the store: a kill between the two saves then
    // leaves the mission to claim again at worst, never a lost reward.
    gm->SaveData();
    // All four popups are hidden first, so a reward still on screen from an earlier claim does not
    // stay beside the new one.
    CloseAllRewardModal();
    Show(chosen, true);
    if (auto* s = SoundManager::instance.get()) s->PlaySound(sound);
    if (village) village->UI_refresh();
    ClearMission(kind);
    gm->Haptic(1);
}

void ToDoListManager::ClearMission(int kind) {
    // The store is saved before the add order. A kill in between leaves the kind only in the
    // order, and LoadTodoList brings that in line with the store at the next load.
    RemoveMission(kind);
    totalListCount = static_cast<int>(dickList_ToDoData.size());
    if (auto* gm = GameManager::instance.get()) {
        auto& order = gm->todoList_KeyAddOrder;
        order.erase(std::remove(order.begin(), order.end(), kind), order.end());
    }
    SaveAddOrder();
}

void ToDoListManager::LockedReward() {
    auto* gm = GameManager::instance.get();
    auto* holder = obj_popupManager.get();
    auto* popups = holder ? holder->GetComponent<PopupManager>() : nullptr;
    // The alert and its sound need the popup manager; the haptic feedback comes either way.
    if (popups) {
        popups->ActiveModalAlert(45);
        if (auto* s = SoundManager::instance.get()) s->PlaySound(14);
    }
    if (gm) gm->Haptic(1);
}

// ---- Shortcuts

ToDoListManager::Shortcut ToDoListManager::ShortcutFor(int kind, int ville) {
    // Tested before the scene, because these two kinds lead to the shop from the map and from
    // every village.
    if (kind == 34 || kind == 37) return Shortcut::Shop;
    if (ville == 0) {
        switch (kind) {
            case 23: return Shortcut::Farm;
            case 24: return Shortcut::Lava;
            case 25: case 29: return Shortcut::Recycle;
            case 26: return Shortcut::Lighthouse;
            case 27: case 31: return Shortcut::Airport;
            case 28: return Shortcut::Ruin;
            case 30: return Shortcut::Harbor;
            case 36: return Shortcut::Friends;
            default: return Shortcut::CloseOnly;
        }
    }
    if ((kind >= 1 && kind <= 5) || kind == 32 || kind == 33) return Shortcut::PickBox;
    // Each special building can be reached only from its own village. Kind 20 leads to the donkey
    // road in village 1, but in village 2 or on the map it just closes the list.
    if (kind == 20 && ville == 1) return Shortcut::Donkey;
    if (kind == 21 && ville == 2) return Shortcut::Parasol;
    if (kind == 22 && ville == 3) return Shortcut::Castle;
    if (kind == 35) return Shortcut::PhotoMode;
    return Shortcut::CloseOnly;
}

namespace {

// The loaded village's special-building modal (the donkey road, parasol or old castle).
bool OpenSpecialBldModal(engine::GameObject* holder) {
    // Returns false when the holder is unset or carries none of the three managers, and ShortCut
    // then gives no haptic feedback.
    if (!holder) return false;
    if (auto* v1 = holder->GetComponent<V1_SpecialBldManager>()) v1->ActiveDonkeyModal();
    else if (auto* v2 = holder->GetComponent<V2_SpecialBldManager>()) v2->ActiveParasolModal();
    else if (auto* v3 = holder->GetComponent<V3_SpecialBldManager>()) v3->ActiveCastleModal();
    else return false;
    return true;
}

}  // namespace

void ToDoListManager::ShortCut(int kind) {
    // The list closes before the target opens, so _depth1 is free again by the time the next panel
    // is asked for.
    CloseModalToDoList();
    bool opened = false;
    switch (ShortcutFor(kind, CurrentVille())) {
        case Shortcut::Ruin:
            if (auto* world = System_World::instance.get()) {
                world->ActiveModalRuin(RuinOfToday());
                opened = true;
            }
            break;
        case Shortcut::Lighthouse:
        case Shortcut::Harbor:
            if (auto* world = System_World::instance.get()) {
                // Two targets share this branch, so ShortcutFor is asked again to tell them apart.
                // It depends only on its arguments and gives the same answer as in the switch.
                if (ShortcutFor(kind, CurrentVille()) == Shortcut::Lighthouse) world->ActiveModalLighthouse();
                else world->ActiveModalNewHarbor();
                opened = true;
            }
            break;
        case Shortcut::Farm:
        case Shortcut::Lava:
        case Shortcut::Recycle:
            if (auto* world = System_World::instance.get()) {
                const auto which = ShortcutFor(kind, CurrentVille());
                if (which == Shortcut::Farm) world->ActiveModalFarm();
                else if (which == Shortcut::Lava) world->ActiveModalLava();
                else world->ActiveModalRecycle();
                opened = true;
            }
            break;
        case Shortcut::Airport:
            if (auto* world = System_World::instance.get())
                if (auto* airport = world->GetComponent<System_Airport>()) {
                    airport->ActiveModalAirport();
                    opened = true;
                }
            break;
        case Shortcut::PickBox:
            if (auto* village = System_VilleU1::instance.get()) {
                village->ActivePickModal();
                opened = true;
            }
            break;
        case Shortcut::Donkey:
        case Shortcut::Parasol:
        case Shortcut::Castle:
            opened = OpenSpecialBldModal(obj_specialBldManger.get());
            break;
        default:
            // The shop, the other spots, the friend list and the photo mode are not in the game
            // yet: the shortcut only closes the list.
            break;
    }
    // `opened` is set only where a target was really called, so a shortcut that merely closes the
    // list gives no haptic feedback.
    if (opened)
        if (auto* gm = GameManager::instance.get()) gm->Haptic(1);
}
