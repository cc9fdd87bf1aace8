// The mission list on the world map: opened from the header, island-wide missions first.
#include <gtest/gtest.h>

#include <algorithm>

#include "../core/StartupFixture.h"
#include "engine/save/Preferences.h"
#include "engine/ui/RectLayout.h"
#include "missions/Tag_TodoGroup.h"
#include "missions/ToDoListManager.h"

// Loads the world map through the normal title start and checks the mission list there. Missions
// are added through the manager that the scene created, the order of the sections is read from
// their positions on screen, and then the header button's place and the opened list are checked.
class ToDoListMapTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_TRUE(StartTitle());
        engine_->LoadScene(2);
        Play(0.5);
        ASSERT_EQ(ActiveSceneName(), "WorldMap");
    }
};

TEST_F(ToDoListMapTest, TheHeaderOpensTheListWithTheIslandFirst) {
    auto* todo = ToDoListManager::instance.get();
    ASSERT_TRUE(todo && todo->UI_Container);
    engine::Preferences::Current()->SetString(ToDoListManager::kTimerKey, "2026-12-26T09:00:00Z");
    // The village mission goes in first, so an island section on top can only come from the
    // scene's ordering, not from the order of adding.
    for (auto [kind, record] : {std::pair{7, "2,1,0"}, std::pair{11, "0,2,0"}}) {
        todo->pickNumIndex = kind;
        todo->todo_dataString = record;
        todo->Add_ToDoList();
    }
    // Positions become more negative further down, so sorting by the negated y lists the sections
    // from top to bottom.
    std::vector<std::pair<float, int>> at;
    for (const auto& tag : todo->Container_Tag)
        at.emplace_back(-tag->transform.anchoredPosition.y, tag->GetComponent<Tag_TodoGroup>()->typeGroup);
    std::sort(at.begin(), at.end());
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].second, 0);
    EXPECT_EQ(at[1].second, 2);

    // The button sits in the header, clear of its other entries.
    auto* button = engine::GameObject::Find("Canvas/Header/Btn_ToDoList");
    auto* mail = engine::GameObject::Find("Canvas/Header/Menu_Mailbox");
    ASSERT_TRUE(button && mail);
    const auto b = engine::CanvasRect(*button), m = engine::CanvasRect(*mail);
    // The two rectangles do not overlap sideways: one begins at or after the other's right edge.
    EXPECT_TRUE(b.x >= m.x + m.width || m.x >= b.x + b.width);
    EXPECT_FALSE(todo->IsListOpen());
    todo->ActivateModalToDoList();
    EXPECT_TRUE(todo->IsListOpen());
    // Opening the list also takes away the mark for new missions.
    EXPECT_FALSE(todo->icon_new->activeSelf());
}
