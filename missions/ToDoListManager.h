#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The mission list: its store with the add order and the cap, the first missions, the alarm
// missions that game conditions add and clear, the weighted draw of a new mission with its maker,
// the reports of every drawn kind, the badge state and the add-a-mission-by-ad operations. The
// list screen and the add-mission modal's own objects come with the screen; until then the scene
// objects below may stay unset.
class Item_ToDoList;

class ToDoListManager : public engine::Component {
public:
    static engine::Ref<ToDoListManager> instance;

    ToDoDataMap dickList_ToDoData;  // kind -> "group,target,progress"
    float todo_rerollTime = 420;
    bool timer_Stop = false;
    // The mission being added and its record (Add_ToDoList reads both).
    int pickNumIndex = 0;
    std::string todo_dataString;
    // Cap on open missions, set from the island level when the manager starts.
    int maxListCount = 8;
    int totalListCount = 1;
    int _oldestIndex = 0;
    // Open kinds by group (0 island-wide, 1..3 a village), for the screen.
    std::vector<int> list_group0, list_group1, list_group2, list_group3;
    // Set by the maker when the drawn kind may not be offered now.
    bool rePick = false;
    // Set when a kind-38 mission (watch ads) is made.
    bool isPickToDoAdWatch = false;
    // The object carrying the draw's weights (Ratio_PickArray); Awake makes one with the shipped
    // weights when the scene wires none.
    engine::Ref<engine::GameObject> obj_pickRatio;
    // Weights set in code (tools, tests) in place of obj_pickRatio's; empty by default.
    std::vector<int> pickRatio;
    // The screen's objects the operations here show and hide (each may be unset): the new badge,
    // the list modal, the add-mission modal with its dimming screen, and the period's countdown.
    engine::Ref<engine::GameObject> icon_new, modal_TodoList, modal_addToDo, screen_Depth2;
    engine::Ref<engine::Text> txt_ToDoTimer;

    // ---- The list screen (each may be unset: the operations then keep only the store).
    engine::Ref<engine::GameObject> screen_black, obj_none, UI_Container, rect_scrollView, UI_Tag, UI_ToDoList;
    // The scene's templates of a section tag and of a row, and the pool the rows come from.
    engine::Prefab tagTemplate, rowTemplate;
    engine::Ref<engine::ObjectPool> rowPool;
    float width_x = 0, height_y = 0;
    std::vector<engine::Ref<engine::GameObject>> Container_Tag, Container_List;
    static constexpr float kTagHeight = 95, kRowHeight = 241;
    // The reward popups, the scene's popup manager (alert 45) and the shortcut targets.
    engine::Ref<engine::GameObject> modal_rewardGold, modal_rewardLava, modal_rewardMati, modal_rewardCore;
    engine::Ref<engine::Text> txt_rewardGold, txt_rewardLava, txt_rewardMati, txt_rewardCore;
    engine::Ref<engine::Image> image_iconCore;
    engine::Ref<engine::GameObject> obj_popupManager;
    // Carries the village's special-building manager (V1_, V2_ or V3_SpecialBldManager).
    engine::Ref<engine::GameObject> obj_specialBldManger;

    void ActivateModalToDoList();
    void DeactivateModalToDoList();
    void CloseModalToDoList();
    bool IsListOpen() const;
    void SetGroup_0() { SetGroup(0); }
    void SetGroup_1() { SetGroup(1); }
    void SetGroup_2() { SetGroup(2); }
    void SetGroup_3() { SetGroup(3); }
    void SetGroup(int group);
    // type "Tag" or "List", command "Add" or "Delete".
    void SetScrollViewSize(const std::string& type, const std::string& command);
    // Destroys the tags of empty groups.
    void RemoveTag();
    // The kind leaves its group list; tags of empty groups go; the empty text shows exactly when
    // the store is empty.
    void RemoveList(int kind, int group);
    void CloseAllRewardModal();
    // The row of a kind, if it is shown.
    Item_ToDoList* RowOf(int kind) const;

    // Rewards and shortcuts of the rows' buttons.
    enum class Reward { Gold, Lava, RuneEarth, RuneFire, RuneWind };
    void ClaimReward(Item_ToDoList& row);
    void LockedReward();
    void ShortCut(int kind);
    // The claimed mission leaves the store (saved), the screen and the add order (saved).
    void ClearMission(int kind);
    // Draws happen up to this value (exclusive): 910 below total level 10, else 1000.
    static int RewardDrawSpan(int totalLevel);
    static Reward RewardOfDraw(int totalLevel, int draw);
    // half-to-even(max(gold per second, 1) x r x (double)0.1f).
    static double RewardGold(double goldPerSec, int r);
    // 1 Monday .. 7 Sunday; `draw` 1..3 is used on Sunday.
    static int RuinOfDay(int weekday, int draw);
    // The ruin of the world clock's weekday; only Sunday draws, so other days leave the random
    // sequence alone.
    static int RuinOfToday();
    // Where a shortcut leads from the loaded scene (`ville` 0 the map, 1..3 a village).
    enum class Shortcut { CloseOnly, Shop, Farm, Lava, Recycle, Lighthouse, Airport, Ruin, Harbor, Friends,
                          PickBox, Donkey, Parasol, Castle, PhotoMode };
    static Shortcut ShortcutFor(int kind, int ville);
    // The section order of the loaded scene.
    static std::array<int, 4> SectionOrder(int ville);

    static constexpr const char* kTimerKey = "ToDoTimer";
    static constexpr const char* kBadgeKey = "alarm_ToDoList";
    static constexpr const char* kAdSource = "TodoList_Add";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Advances an open mission of that kind by its rule: counted kinds one step up to the target
    // (the village kinds 6..10, 12, 13 and 35 only while the mission's village is loaded; another
    // village's report leaves the mission as it is); kind 14 by the game state's `_tempEarnGold`;
    // the condition kinds 15, 16, 20..22 and 29..33 are complete while their condition holds at
    // the report, else "0". Saves the store; a completion raises the badge.
    void Update_ToDoProgress(int _index);
    // Raises the missions' new badge and sets "alarm_ToDoList" to 1, unless the list is open.
    void CheckNewIconStatus();
    // The loaded store into the screen's group lists, in add order. The add order is brought in
    // line with the store first (a kill between their two saves leaves them apart): its open
    // kinds keep their order, open kinds it lacks follow in ascending order.
    void LoadTodoList();
    // The first missions, once per player: starts "ToDoTimer" and adds kinds 11, 9, 6, 8, 7 and
    // alarm 1031. Nothing when "ToDoTimer" exists.
    void SetStartTodo();

    // The add-mission modal over the open list (second level) and its closers.
    void ActivateModalAddTodo();
    void DeactivateModalAddTodo();
    void CloseModalAddTodo();
    // Asks for a rewarded ad that adds a mission; the timer waits until the ad ends.
    void WatchAdToAddToDo();
    // The ad paid: a new period starts now and one mission is drawn.
    void AdFinishCallBack();
    // The ad failed or was skipped: the timer runs again.
    void AdFailCallBack();
    // The countdown of the period, when the scene shows one.
    void ShowTimerText(const std::string& text);
    // One tick of the mission timer, shared by the village and world clocks: shows the time to the
    // next draw through timerText, draws one mission however many periods passed and moves the
    // stamp to now less the part period. False when the period is no positive number of seconds.
    bool TickMissionTimer(double maxWait, std::string (*timerText)(float));

    // 1..3 for the loaded village "V001".."V003", 0 on the world map.
    static int CurrentVille();
    // Distinct building numbers 1..281 with an entry in the loaded hub's inventory.
    static int DistinctOwnedBuildings();

    // Adds mission `pickNumIndex` with record `todo_dataString`; past the cap the oldest by add
    // order leaves (complete or not). Saves the store and the add order.
    void Add_ToDoList();
    // Once the mission list has started (preference "ToDoTimer") and the kind is not open, adds
    // the alarm mission of that kind (1001..1036) with its record.
    void AddAlarmToDo(int _indexCode);
    // Removes the open mission of that kind, if any, with its place in the add order.
    void Clear_AlarmToDo(int _index);
    // 8 below island level 3, 10 at 3, 12 at 4, 15 from 5.
    void AddListMax();

    // Draws one new mission kind by the weights, again while the kind is open or the maker
    // refuses it, and adds it (the oldest leaves at the cap).
    void RandomPick();
    // The record of kind `pickNumIndex` (1..38) in `todo_dataString`, or `rePick` when it may not
    // be offered now. Looks at the game state, not at the store.
    void ToDoList_Maker();
    // Villages the missions may name: 1 up to island level 7, 2 up to 15, else 3.
    int CalcUnlockedVilleCount() const;

    // The kind a draw value 0..999 falls on: the first k with W(k-1) <= a < W(k), else the last.
    static int KindOfDraw(const std::vector<int>& weights, int a);
    // The shipped weights of kinds 1..38, summing to 1000 (Ratio_PickArray::ShippedRatio).
    static std::vector<int> DefaultPickRatio();
    // The weights the draw uses: pickRatio when set, else obj_pickRatio's; empty when neither.
    const std::vector<int>& DrawWeights() const;
    // Kind 6..10 is refused once the village holds this many buildings (village 1..3).
    static int VilleBuildingCap(int ville);
    static constexpr int kTotalBuildings = 281;

    // The alarm record of a kind for village number `ville` (0 for none), empty for no alarm kind.
    static std::string AlarmRecord(int kind, int ville);

private:
    // The rule of kind `kind` over its record; false leaves the record as it is.
    bool NextProgress(int kind, const std::vector<std::string>& fields, std::string& next, bool& complete);
    std::vector<int>* GroupList(int group);
    // Takes the kind out of the store and its group list; the store is saved.
    void RemoveMission(int kind);
    void SaveAddOrder();
    // The screen's side of the store's changes.
    void ShowAddedMission(int kind, int group);
    void HideRemovedMission(int kind);
    void MakeTag(int group);
    Item_ToDoList* MakeRow(int kind);
    // Places tags and rows top to bottom in their order and sizes the content.
    void Relayout();
    void ShowEmptyText();
};
