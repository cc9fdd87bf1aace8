/*
 * Builds the developer panel on the main canvas: a switch button that carries Debug_CheatKey, and
 * a hidden panel whose buttons call that component. A local table pairs each label with a member
 * function, and one loop turns the rows into buttons. The lessons button goes to the village
 * tutorial's instance instead.
 */
#include "scenes/DebugPanel.h"

#include <string>

#include "core/Debug_CheatKey.h"
#include "core/FPS_Check.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "tutorial/Tutorial_Ville.h"

namespace scenes {

using engine::Color;
using engine::GameObject;

Debug_CheatKey* BuildDebugPanel(GameObject* mainCanvas) {
    if (!mainCanvas) return nullptr;
    // Developer tool: its labels are plain English.
    engine::Text* label = nullptr;
    auto* toggle = MakeButton(mainCanvas, "Btn_Debug", {0, 0}, {90, 300}, {140, 90}, Color(0.55f, 0.10f, 0.10f), &label);
    label->SetText("DEBUG");
    label->fontSize = 30;
    // The component sits on the switch and not on the panel, so it stays active while the panel is
    // hidden.
    auto* cheat = toggle->gameObject().AddComponent<Debug_CheatKey>();
    engine::Ref<Debug_CheatKey> ref(cheat);
    toggle->onClick.Bind("Debug_CheatKey::DebugModeSwitch", [ref] {
        if (auto* c = ref.get()) c->DebugModeSwitch();
    });

    GameObject* panel = MakeRect(mainCanvas, "Debug_UI", {0.5f, 0.5f}, {0, 0}, {700, 980});
    panel->AddComponent<engine::Image>()->color = Color(0.08f, 0.08f, 0.10f, 0.92f);
    struct Row {
        const char* name;
        const char* text;
        const char* handler;
        void (Debug_CheatKey::*op)();
    };
    // The handler string is just the name given to the binding; the call itself goes through op,
    // so the two must be kept in step when a row is added.
    const Row rows[] = {
        {"Btn_AddGold", "+50000 gold", "Debug_CheatKey::AddGold", &Debug_CheatKey::AddGold},
        {"Btn_AddLava", "+5000 lava", "Debug_CheatKey::AddLava", &Debug_CheatKey::AddLava},
        {"Btn_AddMati", "+5000 Mati", "Debug_CheatKey::AddMati", &Debug_CheatKey::AddMati},
        {"Btn_SaveHigh", "Save as High preset", "Debug_CheatKey::SaveToResource_High", &Debug_CheatKey::SaveToResource_High},
        {"Btn_LoadHigh", "Load High preset", "Debug_CheatKey::LoadToResource_High", &Debug_CheatKey::LoadToResource_High},
        {"Btn_SaveLow", "Save as Low preset", "Debug_CheatKey::SaveToResource_Low", &Debug_CheatKey::SaveToResource_Low},
        {"Btn_LoadLow", "Load Low preset", "Debug_CheatKey::LoadToResource_Low", &Debug_CheatKey::LoadToResource_Low},
    };
    float y = 400;
    for (const auto& row : rows) {
        engine::Text* text = nullptr;
        auto* b = MakeButton(panel, row.name, {0.5f, 0.5f}, {0, y}, {600, 100}, Color(0.25f, 0.25f, 0.32f), &text);
        text->SetText(row.text);
        text->fontSize = 36;
        // Copied out of the row because the table is local and is gone by the time the button is
        // tapped.
        auto op = row.op;
        b->onClick.Bind(row.handler, [ref, op] {
            if (auto* c = ref.get()) (c->*op)();
        });
        // Buttons 100 high at a step of 130 leave gaps of 30: 400, 270, 140 and so on. After the
        // loop y is the place of the lessons button.
        y -= 130;
    }
    // The village tutorial's lessons of steps 17 to 28: nothing in play starts them.
    engine::Text* lessonText = nullptr;
    auto* lessons = MakeButton(panel, "Btn_TutorialLessons", {0.5f, 0.5f}, {0, y}, {600, 100}, Color(0.25f, 0.25f, 0.32f),
                               &lessonText);
    lessonText->SetText("Tutorial lessons");
    lessonText->fontSize = 36;
    // The instance is looked up at the tap, so without a running village tutorial the button does
    // nothing.
    lessons->onClick.Bind("Tutorial_Ville::Tutorial_Step16", [] {
        if (auto* tutorial = Tutorial_Ville::instance.get()) tutorial->Tutorial_Step16();
    });
    panel->SetActive(false);
    cheat->Debug_UI = panel;

    // Parented to the canvas and not to the panel, so hiding the panel leaves it active.
    GameObject::Create("FPS_Check", mainCanvas)->AddComponent<FPS_Check>();
    return cheat;
}

}  // namespace scenes
