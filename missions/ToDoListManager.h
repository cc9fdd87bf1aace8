#pragma once
#include <string>
#include <vector>

#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The mission list. Here its store with the add order and the cap, the alarm missions that game
// conditions add and clear, the weighted draw of a new mission with its maker, and the reports of
// kinds 14 (gold), 15 and 16 (view and food ratio); the other kinds and the screen come with the
// mission list itself.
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

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Advances an open mission of that kind. Kind 14 (earn gold) grows by the game state's
    // `_tempEarnGold` up to its target; kinds 15 and 16 are complete while the group's village
    // view or food ratio is at the target, else "0"; kinds 6..11 (constructions, level-ups) move
    // one step up to the target; other kinds are not reported through here yet.
    void Update_ToDoProgress(int _index);
    // Raises the missions' new badge unless the list is open (the badge comes with the screen).
    void CheckNewIconStatus();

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
    void UpdateRatioMission(int kind, std::string& record);
    std::vector<int>* GroupList(int group);
    // Takes the kind out of the store and its group list; the store is saved.
    void RemoveMission(int kind);
    void SaveAddOrder();
};
