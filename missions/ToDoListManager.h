#pragma once
#include "core/StoreTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The mission list. Here only its store and the gold report that GameManager::AddGold sends; the
// draw, the other kinds and the screen come with the mission list itself.
class ToDoListManager : public engine::Component {
public:
    static engine::Ref<ToDoListManager> instance;

    ToDoDataMap dickList_ToDoData;  // kind -> "group,target,progress"
    float todo_rerollTime = 420;
    bool timer_Stop = false;

    void Awake() override;
    void Start() override;

    // Advances an open mission of that kind. Kind 14 (earn gold) grows by the game state's
    // `_tempEarnGold` up to its target; other kinds are not reported through here yet.
    void Update_ToDoProgress(int _index);
    // Raises the missions' new badge unless the list is open (the badge comes with the screen).
    void CheckNewIconStatus();
};
