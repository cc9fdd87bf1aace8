#include "scenes/MissionListScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "missions/Item_ToDoList.h"
#include "missions/Tag_TodoGroup.h"
#include "missions/ToDoListManager.h"
#include "scenes/UiBuild.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

const Color kPanel(0.97f, 0.95f, 0.90f);
const Color kInk(0.20f, 0.18f, 0.16f);
const Color kRow(1, 1, 1);
const Color kTrack(0.86f, 0.84f, 0.80f);
const Color kGo(0.20f, 0.45f, 0.75f);
const Color kClaim(0.24f, 0.62f, 0.34f);
const Color kLocked(0.55f, 0.55f, 0.58f);

// The target is looked up through the Ref at each click, not when the handler is bound. `op` has
// to be callable without arguments; its return value is dropped.
template <class F>
void Bind(engine::Button* button, const std::string& name, ToDoListManager& todo, F op) {
    engine::Ref<ToDoListManager> ref(&todo);
    button->onClick.Bind(name, [ref, op] {
        if (auto* t = ref.get()) (t->*op)();
    });
}

// Only moves the term next to the name, where MakeTermLabel takes it last. The label is returned
// so that a caller can set its alignment in the same statement.
engine::Text* Term(GameObject* parent, const std::string& name, const char* term, Vec2 anchor, Vec2 pos, Vec2 size,
                   float fontSize, Color color) {
    return MakeTermLabel(parent, name, anchor, pos, size, fontSize, color, term);
}

// A section tag: a coloured band with the section's title.
void TagTemplate(GameObject& root) {
    // The width of 940 is shared by tags, rows and the scroll content, so change the three
    // together.
    root.transform.sizeDelta = {940, 85};
    auto* tag = root.AddComponent<Tag_TodoGroup>();
    tag->frame_Tag = root.AddComponent<engine::Image>();
    tag->frame_Tag->color = Tag_TodoGroup::kIsland;
    auto* title = MakeLabel(&root, "Txt_TagTitle", {0.5f, 0.5f}, {0, 0}, {880, 70}, 40, Color::White());
    title->alignment = engine::Text::HAlign::Left;
    title->verticalAlignment = engine::Text::VAlign::Middle;
    title->SetFontTerm("System/GlobalFont");
    tag->txt_TagTitle = title;
}

// One row: the icon on the left, the description and gauge in the middle, the button on the right.
void RowTemplate(GameObject& root) {
    root.transform.sizeDelta = {940, 231};
    root.AddComponent<engine::Image>()->color = kRow;
    auto* item = root.AddComponent<Item_ToDoList>();
    // The button handlers below capture this Ref instead of the raw pointer, so a click on a row
    // whose component is gone is ignored.
    engine::Ref<Item_ToDoList> ref(item);

    GameObject* iconBox = MakeRect(&root, "IconBox", {0, 0.5f}, {105, 0}, {170, 170});
    auto* bldType = MakeImage(iconBox, "Icon_BldType", {0.5f, 0.5f}, {0, 0}, {110, 110}, Color::White());
    // The three typeIcon entries are stacked on the centre of the same box: 0 is the building
    // type, 1 the circular gauge with its icon, 2 the single picture. Each entry is a whole
    // object, so switching entry 1 takes its gauge and inner icon along.
    item->typeIcon[0] = &bldType->gameObject();
    item->image_bldType = bldType;
    // Sprite numbers start at 1 while the array starts at 0: index 0 gets
    // "atlas_global/Icon_BldType_1".
    for (size_t t = 0; t < item->image_bldIcon.size(); ++t)
        item->image_bldIcon[t] = "atlas_global/Icon_BldType_" + std::to_string(t + 1);
    GameObject* ratio = MakeRect(iconBox, "Icon_Ratio", {0.5f, 0.5f}, {0, 0}, {170, 170});
    auto* circle = MakeImage(ratio, "Image_CircleGauge", {0.5f, 0.5f}, {0, 0}, {160, 160}, Item_ToDoList::kGreen);
    // With a radial fill the circle is drawn as an arc that follows the fill amount, which is not
    // set here.
    circle->fillMethod = engine::Image::FillMethod::Radial360;
    item->image_circleGauge = circle;
    item->image_mainRatioIcon = MakeImage(ratio, "Image_MainRatioIcon", {0.5f, 0.5f}, {0, 0}, {90, 90}, Color::White());
    item->typeIcon[1] = ratio;
    auto* single = MakeImage(iconBox, "Image_SingleIcon", {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::White());
    single->preserveAspect = true;
    item->typeIcon[2] = &single->gameObject();
    item->image_singleIcon = single;

    auto* desc = MakeLabel(&root, "Txt_ToDoDesc", {0, 1}, {440, -90}, {470, 150}, 34, kInk);
    desc->alignment = engine::Text::HAlign::Left;
    desc->verticalAlignment = engine::Text::VAlign::Middle;
    desc->SetFontTerm("System/GlobalFont");
    item->txt_ToDoDesc = desc;

    // With centred pivots the bar covers x from 205 to 675 of the 940 wide row. The icon box ends
    // at 190 and the count label starts at 720, so widening the bar soon touches one of them.
    GameObject* bar = MakeRect(&root, "Obj_BarGauge", {0, 0}, {440, 36}, {470, 28});
    bar->AddComponent<engine::Image>()->color = kTrack;
    auto* fill = MakeImage(bar, "Image_BarGauge", {0.5f, 0.5f}, {0, 0}, {470, 28}, Item_ToDoList::kOrange);
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    item->image_barGauge = fill;
    // The round cap is a sibling of the fill, not its child, and starts at the bar's left end.
    // Changing the fill amount does not move it; it has to be positioned separately, and
    // recoloured together with the fill.
    item->image_barGaugeRound = MakeImage(bar, "Image_BarGaugeRound", {0, 0.5f}, {0, 0}, {14, 28},
                                          Item_ToDoList::kOrange);
    item->obj_barGauge = bar;
    auto* count = MakeLabel(&root, "Txt_ToDoCount", {1, 0}, {-120, 36}, {200, 44}, 32, kInk);
    count->alignment = engine::Text::HAlign::Center;
    count->SetFontTerm("System/SingleFont");
    item->obj_progressText = &count->gameObject();
    item->txt_ToDoCount = count;

    struct ButtonDef {
        const char* name;
        const char* term;
        Color color;
        const char* handler;
        void (Item_ToDoList::*op)();
    };
    // The position in this table is the index in typeButton, so reordering the entries changes
    // which button a given index selects. The first two look the same and differ only in their
    // handler; the two reward buttons share a caption but differ in colour and handler.
    const ButtonDef buttons[4] = {
        {"Btn_ShortCut", "ToDo/Btn_ShortCut", kGo, "Item_ToDoList::Btn_ShortCut", &Item_ToDoList::Btn_ShortCut},
        {"Btn_HelpInfo", "ToDo/Btn_ShortCut", kGo, "Item_ToDoList::Btn_HelpInfo", &Item_ToDoList::Btn_HelpInfo},
        {"Btn_RewardOff", "ToDo/Btn_Reward", kLocked, "Item_ToDoList::Btn_RewardOff", &Item_ToDoList::Btn_RewardOff},
        {"Btn_RewardOn", "ToDo/Btn_Reward", kClaim, "Item_ToDoList::Btn_RewardOn", &Item_ToDoList::Btn_RewardOn},
    };
    for (size_t i = 0; i < 4; ++i) {
        const ButtonDef& spec = buttons[i];
        auto* button = MakeTermButton(&root, spec.name, {1, 0.5f}, {-120, 30}, {200, 100}, spec.color, spec.term, 36);
        // `spec` refers to an array that ends with this function, while the handler lives on with
        // the button. The method pointer is therefore copied out and captured by value.
        auto op = spec.op;
        button->onClick.Bind(spec.handler, [ref, op] {
            if (auto* row = ref.get()) (row->*op)();
        });
        // The four buttons lie on the same spot, so all start hidden and a fresh row shows none
        // until one is switched on.
        button->gameObject().SetActive(false);
        item->typeButton[i] = &button->gameObject();
    }
}

// Shared builder of the four reward popups. `amount` is written without a check and must point to
// a variable; `icon` may be null when the caller has no need to change the picture later.
GameObject* RewardPopup(GameObject* canvas, const std::string& name, const char* sprite, engine::Text** amount,
                        engine::Image** icon, ToDoListManager& todo) {
    GameObject* modal = MakeModalFrame(canvas, name, {0.5f, 0.5f}, {0, 0}, {700, 640}, kPanel);
    Term(modal, "Txt_Title", "ToDo/Title_Reward", {0.5f, 1}, {0, -70}, {620, 70}, 50, kInk);
    auto* image = MakeImage(modal, "Icon", {0.5f, 0.5f}, {0, 60}, {160, 160}, Color::White(),
                            std::string("atlas_global/") + sprite);
    image->preserveAspect = true;
    if (icon) *icon = image;
    auto* text = MakeLabel(modal, "Txt_Amount", {0.5f, 0.5f}, {0, -70}, {600, 70}, 54, kInk);
    text->alignment = engine::Text::HAlign::Center;
    text->SetFontTerm("System/SingleFont");
    *amount = text;
    auto* ok = MakeTermButton(modal, "Btn_OK", {0.5f, 0}, {0, 100}, {360, 110}, kClaim, "ToDo/Btn_Confirm", 42);
    // The confirm button of each reward popup calls the same method, so it does not need to know
    // which popup it belongs to.
    Bind(ok, "ToDoListManager::CloseAllRewardModal", todo, &ToDoListManager::CloseAllRewardModal);
    return modal;
}

}  // namespace

void BuildMissionListScreen(GameObject* buttonParent, Vec2 buttonPosition, ToDoListManager& todo, GameObject* popups) {
    todo.obj_popupManager = popups;
    // The menu button with its badge.
    auto* open = MakeTermButton(buttonParent, "Btn_ToDoList", {0, 1}, buttonPosition, {170, 110}, kGo,
                                "ToDo/Menu_ToDoList", 32);
    Bind(open, "ToDoListManager::ActivateModalToDoList", todo, &ToDoListManager::ActivateModalToDoList);
    // As a child of the button, pinned to its top-right corner, the badge moves and hides with it.
    // It starts off.
    auto* badge = MakeRect(&open->gameObject(), "Icon_New", {1, 1}, {-10, -10}, {40, 40});
    badge->AddComponent<engine::Image>()->sprite = "atlas_global/Icon_NewMark";
    badge->SetActive(false);
    todo.icon_new = badge;

    // The number is the canvas's place in the drawing order; the nickname editor's canvas uses 45
    // and so lies over this one.
    GameObject* canvas = MakeCanvas("Canvas_ToDoList", 30);
    todo.screen_black = MakeBackdrop(canvas, "Screen_Black", palette::kBackdrop);
    GameObject* modal = MakeModalFrame(canvas, "Modal_ToDoList", {0.5f, 0.5f}, {0, -40}, {1000, 1560}, kPanel);
    todo.modal_TodoList = modal;
    Term(modal, "Txt_Title", "ToDo/Title_ToDoList", {0.5f, 1}, {0, -70}, {760, 80}, 56, kInk);
    Bind(MakeCloseSprite(modal), "ToDoListManager::DeactivateModalToDoList", todo,
         &ToDoListManager::DeactivateModalToDoList);
    // The next draw's countdown and the add-a-mission button.
    Term(modal, "Txt_NextMission", "ToDo/Title_NextMission", {0, 1}, {250, -160}, {420, 50}, 32, kInk)->alignment =
        engine::Text::HAlign::Left;
    // Made without a text or a term, so the label stays blank until the countdown is written
    // through txt_ToDoTimer.
    auto* timer = MakeLabel(modal, "Txt_ToDoTimer", {0, 1}, {560, -160}, {200, 50}, 34, kInk);
    timer->SetFontTerm("System/SingleFont");
    todo.txt_ToDoTimer = timer;
    auto* add = MakeTermButton(modal, "Btn_AddToDo", {1, 1}, {-140, -160}, {200, 80}, kClaim, "ToDo/Btn_AddToDo", 32);
    Bind(add, "ToDoListManager::ActivateModalAddTodo", todo, &ToDoListManager::ActivateModalAddTodo);

    // With a centred pivot the view reaches from 200 to 1560 below the modal's top. It begins just
    // where the add button's row ends (160 + 80 / 2) and stops at the modal's lower edge.
    GameObject* view = MakeRect(modal, "ToDo_ScrollView", {0.5f, 1}, {0, -880}, {960, 1360});
    // Clips the rows that are scrolled past the view's edges.
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* content = MakeRect(view, "Content", {0.5f, 1}, {0, 0}, {940, 20});
    // Pivoting on the top edge makes the content grow downwards, so the start of the list stays in
    // place when the height, only 20 here, is changed to suit the rows.
    content->transform.pivot = {0.5f, 1};
    scroll->content = content;
    // Both fields name the same object: resizing one resizes the parent that the other refers to.
    todo.rect_scrollView = content;
    todo.UI_Container = content;
    // This notice belongs to the modal and not to the content, so it neither scrolls nor counts
    // among the rows.
    auto* none = Term(modal, "Obj_None", "ToDo/Desc_NoMission", {0.5f, 0.5f}, {0, 0}, {800, 120}, 40,
                      palette::kSoftInk);
    none->alignment = engine::Text::HAlign::Center;
    todo.obj_none = &none->gameObject();

    // Only the functions are stored; each runs later with the object it has to fit out.
    todo.tagTemplate = TagTemplate;
    todo.rowTemplate = RowTemplate;
    auto* pool = GameObject::Create("ToDo_RowPool", canvas);
    todo.rowPool = pool->AddComponent<engine::ObjectPool>();

    // The add-mission modal over the list, with its watch-ad button.
    todo.screen_Depth2 = MakeBackdrop(canvas, "Screen_Depth2", palette::kBackdrop);
    GameObject* addModal = MakeModalFrame(canvas, "Modal_AddToDo", {0.5f, 0.5f}, {0, 0}, {860, 700}, kPanel);
    todo.modal_addToDo = addModal;
    Term(addModal, "Txt_Title", "ToDo/Title_AddToDo", {0.5f, 1}, {0, -70}, {700, 70}, 50, kInk);
    Term(addModal, "Txt_Desc", "ToDo/Desc_AddToDo", {0.5f, 0.5f}, {0, 60}, {760, 200}, 38, kInk)->alignment =
        engine::Text::HAlign::Center;
    auto* watch = MakeTermButton(addModal, "Btn_WatchAd", {0.5f, 0}, {0, 110}, {440, 120}, kClaim, "ToDo/Btn_WatchAd",
                                 40);
    Bind(watch, "ToDoListManager::WatchAdToAddToDo", todo, &ToDoListManager::WatchAdToAddToDo);
    Bind(MakeCloseSprite(addModal), "ToDoListManager::DeactivateModalAddTodo", todo,
         &ToDoListManager::DeactivateModalAddTodo);

    engine::Text* amount = nullptr;
    engine::Image* core = nullptr;
    todo.modal_rewardGold = RewardPopup(canvas, "Modal_RewardGold", "Image_GoldPack1", &amount, nullptr, todo);
    todo.txt_rewardGold = amount;
    todo.modal_rewardLava = RewardPopup(canvas, "Modal_RewardLava", "Lava_m", &amount, nullptr, todo);
    todo.txt_rewardLava = amount;
    todo.modal_rewardMati = RewardPopup(canvas, "Modal_RewardMati", "Mati_s", &amount, nullptr, todo);
    todo.txt_rewardMati = amount;
    todo.modal_rewardCore = RewardPopup(canvas, "Modal_RewardCore", "Icon_RuneNature", &amount, &core, todo);
    todo.txt_rewardCore = amount;
    todo.image_iconCore = core;
    // A braced list in a range-for needs a single element type, hence get() on the two stored
    // fields beside the plain pointers.
    for (auto* hidden : {todo.screen_black.get(), modal, todo.screen_Depth2.get(), addModal}) hidden->SetActive(false);
}

}  // namespace scenes
